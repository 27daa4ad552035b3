<!-- BLOOM_BRIGHT keeps what is brighter than `_Threshold`; otherwise the blurred glow `_BloomTex` is added. -->
<Shader base="Screen/Copy">
  <Float name="_Threshold" value="0.25"/>
  <Float name="_Intensity" value="0.75"/>
  <Texture name="_BloomTex"/>
  <Keyword name="BLOOM_BRIGHT"/>
  <Fragment><![CDATA[
    void main() {
      vec4 picture = textureLod(_MainTex, vUv, 0.0);
#ifdef BLOOM_BRIGHT
      oColor = vec4(max(picture.rgb - vec3(_Threshold), vec3(0.0)), 1.0);
#else
      oColor = vec4(picture.rgb + textureLod(_BloomTex, vUv, 0.0).rgb * _Intensity, picture.a);
#endif
    }
  ]]></Fragment>
</Shader>
