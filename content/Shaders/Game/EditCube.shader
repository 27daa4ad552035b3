<!-- The see-through box over a building that is being placed: `_TintColor` says whether it may stand there. -->
<Shader base="UnlitTransparent">
  <Color name="_TintColor" value="#00FF0066"/>
  <Fragment><![CDATA[
    void main() {
      oColor = vColor * _TintColor;
    }
  ]]></Fragment>
</Shader>
