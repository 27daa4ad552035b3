<!-- Lit, with bands of light that drift over it. -->
<Shader base="Lit">
  <Float name="_Speed" value="1"/>
  <Float name="_Glitter" value="0.07"/>
  <Common>VARYING vec4 vWaves;</Common>
  <Vertex><![CDATA[
    void main() {
      Vertex vertex = WorldVertex();
      vec2 place = vertex.position.xz;
      vWaves = vec4(dot(place, vec2(0.31, 0.17)), dot(place, vec2(-0.13, 0.41)), dot(place, vec2(0.57, -0.33)),
                    dot(place, vec2(0.07, 0.11))) + uTime * _Speed * vec4(0.11, -0.08, 0.14, 0.03);
      Shade(vertex);
    }
  ]]></Vertex>
  <Fragment><![CDATA[
    void main() {
      float height = dot(abs(fract(vWaves) - 0.5), vec4(1.0));
      oColor = Shaded();
      oColor.rgb += _Glitter * smoothstep(1.22, 1.27, height);
    }
  ]]></Fragment>
</Shader>
