<!-- Ink over a text, between the span's ends in "_Point" (x and y of the left end, then of the right), with soft edges
     of "_Radius"; none until a touch has opened the span. It wavers a little with "_InkTime". -->
<Shader base="Canvas">
  <Vector name="_Point" value="1 0 1 0"/>
  <Float name="_Radius" value="0.15"/>
  <Float name="_InkTime" value="0"/>
  <Float name="_ClickTimeL" value="0"/>
  <Float name="_ClickTimeR" value="0"/>
  <Fragment><![CDATA[
    void main() {
      vec4 color = texture(_MainTex, vUv) * vColor;
      float wave = 0.015 * sin(vUv.y * 18.0 + _InkTime * 2.0);
      float left = smoothstep(_Point.x - _Radius, _Point.x, vUv.x + wave);
      float right = 1.0 - smoothstep(_Point.z, _Point.z + _Radius, vUv.x - wave);
      float touched = step(0.00005, _Point.z - _Point.x);
      oColor = vec4(color.rgb, color.a * left * right * touched);
    }
  ]]></Fragment>
</Shader>
