<!-- A diary line's text, shown only left of "_MovePoint".x, the reveal front on the screen in pixels. -->
<Shader base="Canvas">
  <Vector name="_MovePoint" value="0 0 0 0"/>
  <Fragment><![CDATA[
    void main() {
      if (gl_FragCoord.x > _MovePoint.x) discard;
      vec4 texel = texture(_MainTex, vUv);
      #ifdef STENCIL
      if (texel.a < 0.5) discard;
      #endif
      oColor = texel * vColor;
    }
  ]]></Fragment>
</Shader>
