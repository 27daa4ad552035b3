<Shader base="Screen/Copy">
  <Texture name="_TattooTex"/>
  <Float name="_OffsetX" value="0"/>
  <Float name="_OffsetY" value="0"/>
  <Float name="_Scale" value="1"/>
  <Fragment><![CDATA[
    void main() {
      oColor = texture(_MainTex, vUv);
      #ifdef HAS_TattooTex
      vec2 place = (vUv - 0.5 - vec2(_OffsetX, _OffsetY)) / _Scale + 0.5;
      vec4 tattoo = texture(_TattooTex, place);
      if (place == clamp(place, 0.0, 1.0)) oColor.rgb = mix(oColor.rgb, tattoo.rgb, tattoo.a);
      #endif
    }
  ]]></Fragment>
</Shader>
