<!-- Drifting wisps that thin out towards the edges of their mesh: the sides of a flat plane, and the rims of the puffs of
     a bank, which are turned away from the eye. `_Spread` is the half size, along x and z of the mesh, of the plane over
     which it thins out; `_Rim` how much the puffs' rims thin it. -->
<Shader blend="alpha" queue="2900" depthWrite="false" cull="off">
  <Color name="_Color"/>
  <Float name="_Thickness" value="0.5"/>
  <Vector name="_Spread" value="0.5 0.5 0 0"/>
  <Float name="_Rim" value="0"/>
  <Common><![CDATA[
    VARYING vec4 vPlaceAndWisps;
    VARYING vec4 vLightAndRim;
  ]]></Common>
  <Vertex><![CDATA[
    void main() {
      Vertex vertex = WorldVertex();
      vec3 place = vertex.position;
      vec2 wisps = vec2(dot(place.xz, vec2(0.083, 0.047)), dot(place.xz, vec2(-0.031, 0.071)));
      vPlaceAndWisps = vec4(aPosition.xz / max(_Spread.xy, vec2(0.0001)), wisps + uTime * vec2(0.03, -0.02));
      float towards = dot(vertex.normal, normalize(uCameraPosition.xyz - place));
      // Mist is lit mostly from above, whichever of its sides the eye sees, so that no puff has a dark underside.
      vec3 lit = normalize(vertex.normal * sign(towards) + vec3(0.0, 2.0, 0.0));
      vec3 light = min(AmbientLight(lit) + SunLight(lit), 1.0) * _Color.rgb;
      float facing = abs(towards);
      vLightAndRim = vec4(light, mix(1.0, smoothstep(0.25, 1.0, facing * facing), clamp(_Rim, 0.0, 1.0)));
      gl_Position = Project(place);
    }
  ]]></Vertex>
  <Fragment><![CDATA[
    void main() {
      vec2 inside = clamp((1.0 - abs(vPlaceAndWisps.xy)) * 4.0, 0.0, 1.0);
      vec2 wisps = abs(fract(vPlaceAndWisps.zw) - 0.5);
      float thickness = _Color.a * _Thickness * vLightAndRim.a * (0.35 + wisps.x + wisps.y);
      oColor = vec4(vLightAndRim.rgb, clamp(thickness * inside.x * inside.y, 0.0, 1.0));
    }
  ]]></Fragment>
</Shader>
