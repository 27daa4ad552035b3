<!-- A far figure as one picture of itself: the cell of its figure's pictures that the instance names, where the other
     shaders have the first bone, and cells laid out by `_Cells` (across, up). The pictures were taken under the lamp
     of models in windows, and are lit again by the scene's light as a figure facing the eye would be; what is clear black
     round the figure is left out. -->
<Shader cull="off" queue="2002">
  <Texture name="_MainTex"/>
  <Vector name="_Cells" value="8 8 0 0"/>
  <Common><![CDATA[
    VARYING vec2 vUv;
    VARYING vec3 vLight;
    VARYING float vFog;
  ]]></Common>
  <Vertex><![CDATA[
    // What the lamp of the pictures gives a figure's surfaces on the whole, by which the scene's light is measured.
    const vec3 kLampLight = vec3(0.95, 0.95, 0.97);

    void main() {
      Vertex vertex = WorldVertex();
      int cell = int(aFirstBone + 0.5), across = int(_Cells.x);
      vUv = (vec2(float(cell % across), float(cell / across)) + aUv) / _Cells.xy;
      vec3 toEye = uCameraPosition.xyz - vertex.position;
      vec3 normal = normalize(vec3(toEye.x, 0.0, toEye.z) + vec3(0.0, 0.6, 0.0) * length(toEye.xz));
      vLight = (AmbientLight(normal) + SunLight(normal) * 0.8) / kLampLight * vertex.color.rgb;
      vFog = FogAmount(vertex.position);
      gl_Position = Project(vertex.position);
    }
  ]]></Vertex>
  <Fragment><![CDATA[
    void main() {
      // Some of the figures' shaders leave less than a full alpha, so what is not the clear black round the figure
      // counts as the figure.
      vec4 color = texture(_MainTex, vUv);
      if (max(color.a, max(color.r, max(color.g, color.b))) < 0.35) discard;
      oColor = vec4(Fogged(color.rgb * vLight, vFog), 1.0);
    }
  ]]></Fragment>
</Shader>
