<!-- A flash of lightning: the picture brightened by `_Brightness` and washed with `_MainCol`, patterned by
     `_BlendTex`, as much as `_GradientAlpha` says. -->
<Shader base="Screen/Copy">
  <Texture name="_BlendTex"/>
  <Float name="_Brightness" value="1"/>
  <Color name="_MainCol" value="#FFFFFF"/>
  <Float name="_GradientAlpha" value="0"/>
  <Fragment><![CDATA[
    void main() {
      vec4 picture = textureLod(_MainTex, vUv, 0.0);
      vec3 lit = picture.rgb * (1.0 + _Brightness) + _MainCol.rgb * _Brightness * texture(_BlendTex, vUv).rgb;
      oColor = vec4(mix(picture.rgb, lit, clamp(_GradientAlpha, 0.0, 1.0)), picture.a);
    }
  ]]></Fragment>
</Shader>
