<!-- Sun, ambient light, shadows and fog. Light is worked out at the corners, which is exact for flat faces. -->
<Shader>
  <Color name="_Color"/>
  <Color name="_Emission" value="#000000"/>
  <Texture name="_MainTex"/>
  <Float name="_Transparency" value="1"/>
  <Keyword name="TRANSPARENCY_ON" blend="alpha" queue="3000"/>
  <Float name="_NormalNoisePower" value="0"/>
  <Float name="_TintWeatherPower" value="0"/>
  <Color name="_TintWeatherColor"/>
  <Keyword name="TWO_SIDED" cull="off"/>
  <Common><![CDATA[
    VARYING vec4 vShade;
    VARYING vec4 vSunAndFog;
    VARYING vec4 vShadow;
    VARYING vec2 vUv;

    #ifdef VERTEX
    void Shade(Vertex vertex) {
      vec4 color = vertex.color * _Color;
      vShade = vec4(color.rgb * AmbientLight(vertex.normal) + _Emission.rgb, color.a * _Transparency);
      vSunAndFog = vec4(color.rgb * SunLight(vertex.normal), FogAmount(vertex.position));
      vShadow = ShadowPlace(vertex.position, vertex.normal);
      vUv = aUv;
      gl_Position = Project(vertex.position);
    }
    #else
    vec4 Shaded() {
      vec4 color = vShade + vec4(vSunAndFog.rgb * SunShare(vShadow), 0.0);
      #ifdef HAS_MainTex
      color *= texture(_MainTex, vUv);
      #endif
      return vec4(Fogged(color.rgb, vSunAndFog.a), color.a);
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
      vSunAndFog.rgb *= 1.0 - 0.7 * _NormalNoisePower;
      vSunAndFog.a += 0.28 * _NormalNoisePower;
    }
  ]]></Vertex>
  <Fragment>void main() { oColor = Shaded(); }</Fragment>
</Shader>
