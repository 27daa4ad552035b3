<!-- What canvases draw with, and the base for the materials of graphics. Depth is dropped, so no local z is clipped. -->
<Shader blend="alpha" queue="3000" depthTest="false" depthWrite="false" cull="off">
  <Color name="_Color"/>
  <Texture name="_MainTex"/>
  <Keyword name="STENCIL"/>
  <Keyword name="OUTSIDE_MASKS"/>
  <Common><![CDATA[
    VARYING vec4 vColor;
    VARYING vec2 vUv;
  ]]></Common>
  <Vertex><![CDATA[
    void main() {
      Vertex vertex = WorldVertex();
      vColor = vertex.color * _Color;
      vUv = aUv;
      gl_Position = Project(vertex.position);
      gl_Position.z = 0.0;
    }
  ]]></Vertex>
  <Fragment><![CDATA[
    void main() {
      vec4 texel = texture(_MainTex, vUv);
      #ifdef STENCIL
      if (texel.a < 0.5) discard;
      #endif
      oColor = texel * vColor;
    }
  ]]></Fragment>
</Shader>
