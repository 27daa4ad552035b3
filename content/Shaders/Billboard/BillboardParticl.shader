<!-- Floating numbers. Tangent: corner offset, spawn time, whether it pops. Normal: times shown and fading, and
     upward acceleration. Second uv: speed. -->
<Shader blend="alpha" queue="3500" depthWrite="false" cull="off">
  <Texture name="_MainTex"/>
  <Float name="_Disappear" value="1"/>
  <Float name="_Delaytime" value="0"/>
  <Float name="_Scaletime1" value="0.5"/>
  <Float name="_Scaletime2" value="0.5"/>
  <Float name="_Maxsize" value="1"/>
  <Float name="_Endsize" value="1"/>
  <!-- Taken, but the motion is all in each glyph's vertices. -->
  <Float name="_Life" value="1"/>
  <Float name="_Speed" value="1"/>
  <Float name="_Acce" value="0"/>
  <Float name="_B" value="0"/>
  <Float name="_C" value="1"/>
  <Common>VARYING vec4 vColor; VARYING vec2 vUv;</Common>
  <Vertex><![CDATA[
    // Glyphs grow with distance, so that they can be read from the castle's camera.
    const float kGrowthWithDepth = 0.16;
    const float kRise = 0.4;

    void main() {
      float age = uTime - aTangent.z;
      float fade = clamp((age - aNormal.x) / max(aNormal.y, 0.001), 0.0, 1.0);
      float grown = clamp((age - _Delaytime) / max(_Scaletime1, 0.001), 0.0, 1.0);
      float settled = clamp((age - _Delaytime - _Scaletime1) / max(_Scaletime2, 0.001), 0.0, 1.0);
      float pop = mix(_Maxsize * sqrt(sqrt(grown)), _Endsize, settled);
      vec4 place = uView * vec4(aPosition, 1.0);
      float size = mix(1.0, pop, aTangent.w) * max(1.0, place.z * kGrowthWithDepth) * step(fade, 0.999);
      place.xy += aTangent.xy * size + (aUv2 * age + vec2(0.0, 0.5 * aNormal.z * age * age)) * kRise;
      vColor = vec4(aColor.rgb, aColor.a * (1.0 - fade * _Disappear));
      vUv = aUv;
      gl_Position = uProjection * place;
    }
  ]]></Vertex>
  <Fragment>void main() { oColor = vColor * texture(_MainTex, vUv); }</Fragment>
</Shader>
