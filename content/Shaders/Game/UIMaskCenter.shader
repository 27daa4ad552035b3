<!-- A picture that fades out towards its edges, round its middle. -->
<Shader base="Canvas">
  <Float name="_Softness" value="0.35"/>
  <Fragment><![CDATA[
    void main() {
      vec4 color = texture(_MainTex, vUv) * vColor;
      float from_middle = length(vUv - vec2(0.5)) * 2.0;
      oColor = vec4(color.rgb, color.a * (1.0 - smoothstep(1.0 - _Softness, 1.0, from_middle)));
    }
  ]]></Fragment>
</Shader>
