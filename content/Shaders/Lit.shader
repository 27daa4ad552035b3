<!-- Sun, ambient light, shadows, the linear fog and the scene's height fog. Light is worked out at the corners, which is
     exact for flat faces. -->
<Shader flatFaces="true">
  <Color name="_Color"/>
  <Color name="_Emission" value="#000000"/>
  <Texture name="_MainTex"/>
  <Float name="_Transparency" value="1"/>
  <Keyword name="TRANSPARENCY_ON" blend="alpha" queue="3000"/>
  <Float name="_NormalNoisePower" value="0"/>
  <Float name="_TintWeatherPower" value="0"/>
  <Color name="_TintWeatherColor"/>
  <Keyword name="TWO_SIDED" cull="off"/>
  <Keyword name="HEIGHT_FOG_ON"/>
  <Vector name="FogInfo"/>
  <Vector name="FogInfo2"/>
  <Vector name="FogColor"/>
  <Vector name="FogColor2"/>
  <Vector name="FogColor3"/>
  <Common><![CDATA[
    FACE VARYING vec4 vShade;
    FACE VARYING vec3 vSun;
    FACE VARYING vec4 vShadowLift;
    VARYING float vFog;
    VARYING vec4 vShadow;
    VARYING vec2 vUv;
    VARYING vec4 vHeightFog;

    #ifdef VERTEX
    #ifdef HEIGHT_FOG_ON
    // Haze that thickens past its start and thins with height: FogColor low down, FogColor2 higher up and FogColor3
    // towards the sun, each colour's alpha being how thick it can get. The scene's light tints it, so that night
    // fog is dark. FogInfo holds start, density, 1 / height range and the least share left high up; FogInfo2 the
    // overall weight, how fast height thins it, the height where thinning begins, and whether it starts at the eye.
    vec4 HeightFog(vec3 position) {
      vec3 toPoint = position - uCameraPosition.xyz;
      float distance = length(toPoint);
      float reach = FogInfo2.w > 0.5 ? distance : max(distance - FogInfo.x, 0.0);
      float thickness = 1.0 - exp(-FogInfo.y * reach);
      float height = max(position.y - FogInfo2.z, 0.0) * FogInfo.z * FogInfo2.y;
      float low = exp(-height);
      float share = FogInfo.w + (1.0 - FogInfo.w) * low;
      vec4 color = mix(FogColor2, FogColor, low);
      float sunward = max(dot(toPoint / max(distance, 0.0001), -uSunDirection.xyz), 0.0);
      color = mix(color, FogColor3, sunward * sunward * sunward);
      vec3 light = min(uSkyAmbient.rgb + uSunColor.rgb, vec3(1.0));
      return vec4(color.rgb * light, clamp(thickness * share * color.a * FogInfo2.x, 0.0, 1.0));
    }
    #else
    vec4 HeightFog(vec3 position) { return vec4(0.0); }
    #endif

    void Shade(Vertex vertex) {
      vec4 color = vertex.color * _Color;
      vShade = vec4(color.rgb * AmbientLight(vertex.normal) + _Emission.rgb, color.a * _Transparency);
      vSun = color.rgb * SunLight(vertex.normal);
      vFog = FogAmount(vertex.position);
      vHeightFog = HeightFog(vertex.position);
      vShadow = ShadowPlace(vertex.position);
      vShadowLift = ShadowLift(vertex.normal);
      vUv = aUv;
      gl_Position = Project(vertex.position);
    }
    #else
    vec4 Shaded() {
      vec4 color = vShade + vec4(vSun * SunShare(vShadow + vShadowLift), 0.0);
      #ifdef HAS_MainTex
      color *= texture(_MainTex, vUv);
      #endif
      return vec4(Fogged(mix(color.rgb, vHeightFog.rgb, vHeightFog.a), vFog), color.a);
    }
    #endif
  ]]></Common>
  <Vertex><![CDATA[
    // Snow lies on what faces up. Rain darkens, hides the sun and draws the fog nearer.
    void main() {
      Vertex vertex = WorldVertex();
      float snow = clamp(_TintWeatherPower, 0.0, 0.85) * smoothstep(0.3, 0.7, vertex.normal.y);
      vertex.color.rgb = mix(vertex.color.rgb, _TintWeatherColor.rgb * 0.4 + 0.66, snow);
      Shade(vertex);
      vSun *= 1.0 - 0.7 * _NormalNoisePower;
      vFog += 0.28 * _NormalNoisePower;
    }
  ]]></Vertex>
  <Fragment>void main() { oColor = Shaded(); }</Fragment>
</Shader>
