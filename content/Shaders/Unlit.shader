<!-- Vertex colour times colour times texture. -->
<Shader>
  <Color name="_Color"/>
  <Texture name="_MainTex"/>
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
    }
  ]]></Vertex>
  <Fragment><![CDATA[
    void main() {
      oColor = vColor;
      #ifdef HAS_MainTex
      oColor *= texture(_MainTex, vUv);
      #endif
    }
  ]]></Fragment>
</Shader>
