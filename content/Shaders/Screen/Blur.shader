<!-- One Gaussian pass, along `_Direction` (a step in texture coordinates). -->
<Shader base="Screen/Copy">
  <Vector name="_Direction" value="0.01 0 0 0"/>
  <Fragment><![CDATA[
    vec4 At(float steps) { return textureLod(_MainTex, vUv + _Direction.xy * steps, 0.0); }

    void main() {
      oColor = At(0.0) * 0.2270270 + (At(1.3846153) + At(-1.3846153)) * 0.3162162 +
               (At(3.2307692) + At(-3.2307692)) * 0.0702703;
    }
  ]]></Fragment>
</Shader>
