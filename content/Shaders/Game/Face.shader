<!-- A face has no texture coordinates: its eyes and its tattoo are laid on from the front, in the head's own space. -->
<Shader base="Game/Avatar">
  <Texture name="_EyeTex"/>
  <Texture name="_TattooTex"/>
  <Float name="_OffsetX" value="0"/>
  <Float name="_OffsetY" value="0"/>
  <Float name="_Scale" value="1"/>
  <!-- The middle and the size of the right iris, and of the tattoo. -->
  <Vector name="_EyePlace" value="0.0945 0.194 0.08 0.1"/>
  <Vector name="_TattooPlace" value="0 0.217 0.44 0.44"/>
  <Common>VARYING vec4 vDecal;  // its coordinates, whether it is the eye's, and whether it is the tattoo's</Common>
  <Vertex><![CDATA[
    void main() {
      #ifdef HAS_EyeTex
      ShadeFigure(vec3(1.0));
      #else
      ShadeFigure(vec3(0.3, 0.2, 0.16));
      #endif
      vec2 eye = (vec2(abs(aPosition.x), aPosition.y) - _EyePlace.xy) / _EyePlace.zw;
      vec2 tattoo = ((aPosition.xy - _TattooPlace.xy) / _TattooPlace.zw - vec2(_OffsetX, _OffsetY)) / _Scale;
      vDecal = Dye() == kIris ? vec4(eye + 0.5, 1.0, 0.0) : vec4(tattoo + 0.5, 0.0, Dye() == kSkin && aNormal.z > 0.5);
    }
  ]]></Vertex>
  <Fragment><![CDATA[
    void main() {
      oColor = Shaded();
      #ifdef HAS_EyeTex
      oColor.rgb *= mix(vec3(1.0), Grayed(texture(_EyeTex, vDecal.xy).rgb), vDecal.z);
      #endif
      #ifdef HAS_TattooTex
      vec4 tattoo = texture(_TattooTex, vDecal.xy);
      oColor.rgb *= mix(vec3(1.0), Grayed(tattoo.rgb), tattoo.a * vDecal.w);
      #endif
    }
  ]]></Fragment>
</Shader>
