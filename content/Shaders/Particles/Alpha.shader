<!-- Without a texture, each particle is a soft disc. -->
<Shader base="UnlitTransparent">
  <Color name="_TintColor"/>
  <Float name="_Softness" value="0.6"/>
  <Fragment><![CDATA[
    void main() {
      oColor = vColor * _TintColor;
      #ifdef HAS_MainTex
      oColor *= texture(_MainTex, vUv);
      #else
      vec2 offset = vUv * 2.0 - 1.0;
      oColor.a *= clamp((1.0 - dot(offset, offset)) / _Softness, 0.0, 1.0);
      #endif
    }
  ]]></Fragment>
</Shader>
