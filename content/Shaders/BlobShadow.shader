<!-- A soft shade on the ground for the shadow of a figure drawn as a picture: darkest under its feet, gone at the edge
     of the square. It leaves the depth alone, and comes before the pictures, which stand over it. -->
<Shader blend="alpha" depthWrite="false" queue="2001" cull="off">
  <Float name="_Darkness" value="0.45"/>
  <Common><![CDATA[
    VARYING vec2 vUv;
    VARYING float vFog;
  ]]></Common>
  <Vertex><![CDATA[
    void main() {
      Vertex vertex = WorldVertex();
      vUv = aUv * 2.0 - 1.0;
      vFog = FogAmount(vertex.position);
      gl_Position = Project(vertex.position);
    }
  ]]></Vertex>
  <Fragment><![CDATA[
    void main() {
      float shade = (1.0 - smoothstep(0.25, 1.0, length(vUv))) * _Darkness * (1.0 - clamp(vFog, 0.0, 1.0));
      oColor = vec4(0.0, 0.0, 0.0, shade);
    }
  ]]></Fragment>
</Shader>
