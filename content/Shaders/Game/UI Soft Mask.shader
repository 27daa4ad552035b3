<!-- A graphic that fades out over "_ClipSoftX" pixels inside "_CusClipRect" (x min, y min, x max, y max on the screen). -->
<Shader base="Canvas">
  <Vector name="_CusClipRect" value="0 0 100000 100000"/>
  <Float name="_ClipSoftX" value="30"/>
  <Fragment><![CDATA[
    void main() {
      vec4 color = texture(_MainTex, vUv) * vColor;
      vec2 p = gl_FragCoord.xy;
      float inside = min(min(p.x - _CusClipRect.x, _CusClipRect.z - p.x), min(p.y - _CusClipRect.y, _CusClipRect.w - p.y));
      oColor = vec4(color.rgb, color.a * clamp(inside / max(_ClipSoftX, 0.001), 0.0, 1.0));
    }
  ]]></Fragment>
</Shader>
