<!-- Lays the new picture over the kept one, weighing it by `_AccumOrig`. -->
<Shader base="Screen/Copy" blend="alpha">
  <Float name="_AccumOrig" value="0.2"/>
  <Fragment><![CDATA[
    void main() { oColor = vec4(textureLod(_MainTex, vUv, 0.0).rgb, _AccumOrig); }
  ]]></Fragment>
</Shader>
