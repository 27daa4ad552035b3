<!-- The picture comes up out of black: _Alpha rises from far below 0 to 0, where it shows unchanged. -->
<Shader base="Screen/Copy">
  <Float name="_Alpha" value="0"/>
  <Fragment><![CDATA[
    const float kDarkest = -4.0;

    void main() {
      float light = 1.0 - clamp(_Alpha / kDarkest, 0.0, 1.0);
      oColor = vec4(texture(_MainTex, vUv).rgb * light, 1.0);
    }
  ]]></Fragment>
</Shader>
