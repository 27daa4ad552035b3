<!-- The discs of light of a depth of field. BOKEH_POINTS picks, into a small target, the points of the sharp picture
     that are bright (`_Bokeh.z`) and brighter than their surroundings (`_Bokeh.w`) where the picture is blurred behind
     the focus (`_BokehPlace.x`) or before it (`_BokehPlace.y`): their colour, and the blur there as alpha. Otherwise
     each pixel of the blurred picture adds `_Bokeh.y` of every point whose disc, of up to `_Bokeh.x` texels of the
     small target, reaches it. -->
<Shader base="Screen/DepthOfField">
  <Texture name="_PointsTex"/>
  <Vector name="_Bokeh" value="2.4 0.15 0.55 0.1"/>
  <Vector name="_BokehPlace" value="1 0 0 0"/>
  <Keyword name="BOKEH_POINTS"/>
  <Fragment><![CDATA[
    float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

#ifdef BOKEH_POINTS
    // Where the brightest of four taps spread over the small texel at `uv` lies.
    vec2 Brightest(vec2 uv, vec2 quarter) {
      vec2 best = uv;
      float most = -1.0;
      for (int i = 0; i < 4; ++i) {
        vec2 tap = uv + (vec2(i & 1, i >> 1) * 2.0 - 1.0) * quarter;
        float bright = Luminance(textureLod(_MainTex, tap, 0.0).rgb);
        if (bright > most) {
          most = bright;
          best = tap;
        }
      }
      return best;
    }

    void main() {
      vec2 texel = uTargetSize.zw;  // of the small target
      // The point is seen at its brightest, and blurred as the depth there says.
      vec2 at = Brightest(vUv, texel * 0.25);
      vec3 point = textureLod(_MainTex, at, 0.0).rgb;
      float bright = Luminance(point);
      // Only the brightest of its neighbours, and clearly brighter than what lies round them.
      float around = 0.0;
      bool highest = true;
      for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 0.785398;
        vec2 step = vec2(cos(angle), sin(angle)) * texel;
        highest = highest && Luminance(textureLod(_MainTex, Brightest(vUv + step, texel * 0.25), 0.0).rgb) <= bright;
        around += Luminance(textureLod(_MainTex, vUv + step * 2.0, 0.0).rgb);
      }
      float off = OffFocus(at);
      bool placed = off > 0.0 ? _BokehPlace.x > 0.5 : _BokehPlace.y > 0.5;
      float blur = BlurOf(off);
      bool kept = placed && highest && blur > 0.05 && bright >= _Bokeh.z && bright - around / 8.0 >= _Bokeh.w;
      oColor = kept ? vec4(point, blur) : vec4(0.0);
    }
#else
    void main() {
      ivec2 size = textureSize(_PointsTex, 0);
      vec2 at = vUv * vec2(size);
      // Pixels of this picture to one texel of the points, for a soft edge one pixel wide.
      float sharpness = uTargetSize.x / float(size.x);
      int reach = int(ceil(_Bokeh.x));
      vec3 light = vec3(0.0);
      for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
          ivec2 cell = ivec2(floor(at)) + ivec2(x, y);
          if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) continue;
          vec4 point = texelFetch(_PointsTex, cell, 0);
          if (point.a <= 0.0) continue;
          float radius = point.a * _Bokeh.x;
          float away = distance(at, vec2(cell) + 0.5);
          float cover = clamp((radius - away) * sharpness + 0.5, 0.0, 1.0);
          // A disc of light is brightest at its rim.
          float rim = mix(0.7, 1.0, smoothstep(radius * 0.5, radius, away));
          light += point.rgb * cover * rim;
        }
      }
      vec4 picture = textureLod(_MainTex, vUv, 0.0);
      oColor = vec4(picture.rgb + light * _Bokeh.y, picture.a);
    }
#endif
  ]]></Fragment>
</Shader>
