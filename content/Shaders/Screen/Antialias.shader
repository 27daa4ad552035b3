<!-- Finds edges by their brightness and blurs along them. QUICK reads five pixels as they are, where the full filter
     blends six reads between pixels: it is for renderers that pay for every read. -->
<Shader base="Screen/Copy">
  <Keyword name="QUICK"/>
  <Fragment><![CDATA[
    const vec4 kBrightness = vec4(0.3, 0.5, 0.2, 0.3);

#ifdef QUICK
    vec4 Pixel(ivec2 place) { return texelFetch(_MainTex, clamp(place, ivec2(0), textureSize(_MainTex, 0) - 1), 0); }

    // Across an edge the brightness changes; the neighbours along it are blended in, as far as the edge is clear.
    void main() {
      ivec2 here = ivec2(gl_FragCoord.xy);
      vec4 middle = Pixel(here);
      vec4 north = Pixel(here + ivec2(0, 1)), south = Pixel(here - ivec2(0, 1));
      vec4 east = Pixel(here + ivec2(1, 0)), west = Pixel(here - ivec2(1, 0));
      float rising = abs(dot(north - south, kBrightness)), running = abs(dot(east - west, kBrightness));
      vec4 along = rising > running ? east + west : north + south;
      float share = clamp(max(rising, running) * 8.0, 0.0, 1.0) * 0.667;
      oColor = mix(middle, along * 0.5, share);
    }
#else
    vec4 At(vec2 pixels) { return textureLod(_MainTex, vUv + pixels * uTargetSize.zw, 0.0); }
    float Brightness(float x, float y) { return dot(At(vec2(x, y)), kBrightness); }

    void main() {
      float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
      float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
      vec2 along = vec2(falling - rising, falling + rising);
      along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02), -4.0, 4.0) * 0.3;
      oColor = (At(along) + At(-along)) * 0.5;
    }
#endif
  ]]></Fragment>
</Shader>
