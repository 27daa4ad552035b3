<!-- A grey graphic: "GrayScale" 1 takes all colour out, 0 leaves it. -->
<Shader base="Canvas">
  <Float name="GrayScale" value="1"/>
  <Fragment><![CDATA[
    void main() {
      vec4 color = texture(_MainTex, vUv) * vColor;
      float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
      oColor = vec4(mix(color.rgb, vec3(luminance), GrayScale), color.a);
    }
  ]]></Fragment>
</Shader>
