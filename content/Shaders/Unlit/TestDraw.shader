<!-- Lines that tools draw over the screen, such as the debug panel's graph of frame times: each in its vertex colour,
     see-through where the colour is. -->
<Shader blend="alpha" queue="3000" depthTest="false" depthWrite="false" cull="off">
  <Common><![CDATA[
    VARYING vec4 vColor;
  ]]></Common>
  <Vertex><![CDATA[
    void main() {
      Vertex vertex = WorldVertex();
      vColor = vertex.color;
      gl_Position = Project(vertex.position);
    }
  ]]></Vertex>
  <Fragment><![CDATA[
    void main() {
      oColor = vColor;
    }
  ]]></Fragment>
</Shader>
