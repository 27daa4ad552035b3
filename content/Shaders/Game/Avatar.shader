<!-- Figures. A vertex colour's alpha names a dye to multiply it by: 0 skin, 1/4 hair, 1/2 streaks, 3/4 iris, 1 none.
     Skin turns its normals sideways, which would magnify the least bend of a face, and a face lays its decals on by
     the dye of each corner: so their corners are never shared with other faces. -->
<Shader base="Lit" flatFaces="false">
  <Color name="_SkinColor" value="#F8CDA5"/>
  <Float name="_SkinMask" value="0"/>
  <Color name="_HairColor" value="#7A4A2A"/>
  <Color name="_MColor" value="#9A6638"/>
  <Float name="_GrayScale" value="0"/>
  <Color name="_CustomLightColor"/>
  <Float name="CustomLightInAtten" value="1"/>
  <!-- Light along the outline, strongest where the surface turns away from the eye; none unless its alpha is set. -->
  <Color name="_RimColor" value="#00000000"/>
  <Float name="_RimPower" value="3"/>
  <Common><![CDATA[
    const int kSkin = 0, kHair = 1, kStreak = 2, kIris = 3;
    const vec3 kPlainSkin = vec3(0.97, 0.8, 0.65);
    // The share of the figures' own light, which keeps their shady side friendly.
    const float kFillLight = 0.12;

    vec3 Grayed(vec3 color) { return mix(color, vec3(dot(color, vec3(0.3, 0.59, 0.11))), _GrayScale); }

    #ifdef VERTEX
    int Dye() { return int(aColor.a * 4.0 + 0.5); }

    void ShadeFigure(vec3 iris) {
      int dye = Dye();
      vec3 color = dye == kSkin ? mix(kPlainSkin, _SkinColor.rgb, _SkinMask)
                 : dye == kHair ? _HairColor.rgb
                 : dye == kStreak ? _MColor.rgb
                 : dye == kIris ? iris : vec3(1.0);
      Vertex vertex = WorldVertex();
      vertex.color = vec4(vertex.color.rgb * color, aTint.a);
      // Skin is lit as if it faced more sideways, or a chin's shade would look like stubble.
      if (dye == kSkin) vertex.normal = normalize(vertex.normal * vec3(1.0, 0.15, 1.0));
      Shade(vertex);
      float edge = 1.0 - max(dot(vertex.normal, normalize(uCameraPosition.xyz - vertex.position)), 0.0);
      vShade.rgb += _RimColor.rgb * (_RimColor.a * pow(edge, _RimPower));
      vShade.rgb = Grayed(vShade.rgb + vertex.color.rgb * _CustomLightColor.rgb * (CustomLightInAtten * kFillLight));
      vSun = Grayed(vSun);
    }
    #endif
  ]]></Common>
  <Vertex>void main() { ShadeFigure(vec3(1.0)); }</Vertex>
</Shader>
