<!-- The see-through box over a building that is being placed: `_TintColor` says whether it may stand there. It is
     strongest at its foot and fades towards its top. -->
<Shader base="UnlitTransparent">
  <Color name="_TintColor" value="#00FF0066"/>
  <Common><![CDATA[
    VARYING float vRise;
  ]]></Common>
  <Vertex><![CDATA[
    void main() {
      Vertex vertex = WorldVertex();
      vColor = vertex.color * _Color;
      vUv = aUv;
      vRise = clamp(aPosition.y + 0.5, 0.0, 1.0);
      gl_Position = Project(vertex.position);
    }
  ]]></Vertex>
  <Fragment><![CDATA[
    void main() {
      oColor = vColor * _TintColor;
      oColor.a *= 1.0 - 0.65 * vRise;
    }
  ]]></Fragment>
</Shader>
