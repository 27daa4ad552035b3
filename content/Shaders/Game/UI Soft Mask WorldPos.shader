<!-- A graphic that fades out over "_ClipSoftX" units inside "_CusClipRect" (x min, y min, x max, y max), which is in
     the space that "_ClipSpace" takes world positions to: that of the mask's parent. -->
<Shader base="Canvas">
  <Vector name="_CusClipRect" value="-100000 -100000 100000 100000"/>
  <Float name="_ClipSoftX" value="30"/>
  <Matrix name="_ClipSpace"/>
  <Common><![CDATA[
    VARYING vec2 vClip;
  ]]></Common>
  <Vertex><![CDATA[
    void main() {
      Vertex vertex = WorldVertex();
      vColor = vertex.color * _Color;
      vUv = aUv;
      vClip = (_ClipSpace * vec4(vertex.position, 1.0)).xy;
      gl_Position = Project(vertex.position);
      gl_Position.z = 0.0;
    }
  ]]></Vertex>
  <Fragment><![CDATA[
    void main() {
      vec4 color = texture(_MainTex, vUv) * vColor;
      vec2 p = vClip;
      float inside = min(min(p.x - _CusClipRect.x, _CusClipRect.z - p.x), min(p.y - _CusClipRect.y, _CusClipRect.w - p.y));
      oColor = vec4(color.rgb, color.a * clamp(inside / max(_ClipSoftX, 0.001), 0.0, 1.0));
    }
  ]]></Fragment>
</Shader>
