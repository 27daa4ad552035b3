<!-- The base of all full-screen passes. -->
<Shader depthTest="false" depthWrite="false" cull="off">
  <Texture name="_MainTex"/>
  <Keyword name="OVER" blend="premultiplied"/>
  <Common>VARYING vec2 vUv;</Common>
  <Vertex>void main() { vUv = aUv; gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0); }</Vertex>
  <Fragment>void main() { oColor = texture(_MainTex, vUv); }</Fragment>
</Shader>
