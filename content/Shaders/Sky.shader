<!-- From the fog's colour at the horizon up to the tint. -->
<Shader depthWrite="false" cull="off">
  <Color name="_Tint" value="#6FB7EE"/>
  <Float name="_Exposure" value="1"/>
  <Common>VARYING vec3 vDirection;</Common>
  <Vertex><![CDATA[
    void main() {
      vec2 corner = aPosition.xy * 2.0;
      vDirection = vec3(corner / vec2(uProjection[0][0], uProjection[1][1]), 1.0) * mat3(uView);
      gl_Position = vec4(corner, 1.0, 1.0);
    }
  ]]></Vertex>
  <Fragment><![CDATA[
    void main() {
      float depth = 1.0 - clamp(normalize(vDirection).y * 2.0, 0.0, 1.0);
      oColor = vec4(mix(_Tint.rgb * _Exposure, uFogColor.rgb, depth * depth), 1.0);
    }
  ]]></Fragment>
</Shader>
