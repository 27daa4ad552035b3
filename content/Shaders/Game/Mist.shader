<!-- Drifting wisps on a plane, which thin out towards its edges. -->
<Shader blend="alpha" queue="2900" depthWrite="false" cull="off">
  <Color name="_Color"/>
  <Float name="_Thickness" value="0.5"/>
  <Common><![CDATA[
    VARYING vec4 vPlaceAndWisps;
    VARYING vec3 vLight;
  ]]></Common>
  <Vertex><![CDATA[
    void main() {
      vec3 place = WorldVertex().position;
      vec2 wisps = vec2(dot(place.xz, vec2(0.083, 0.047)), dot(place.xz, vec2(-0.031, 0.071)));
      vPlaceAndWisps = vec4(aPosition.xz * 2.0, wisps + uTime * vec2(0.03, -0.02));
      vLight = min(AmbientLight(vec3(0.0, 1.0, 0.0)) + SunLight(vec3(0.0, 1.0, 0.0)), 1.0) * _Color.rgb;
      gl_Position = Project(place);
    }
  ]]></Vertex>
  <Fragment><![CDATA[
    void main() {
      vec2 inside = min((1.0 - abs(vPlaceAndWisps.xy)) * 4.0, 1.0);
      vec2 wisps = abs(fract(vPlaceAndWisps.zw) - 0.5);
      oColor = vec4(vLight, _Color.a * _Thickness * inside.x * inside.y * (0.35 + wisps.x + wisps.y));
    }
  ]]></Fragment>
</Shader>
