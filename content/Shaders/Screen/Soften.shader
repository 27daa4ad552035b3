<!-- A light blur, from four readings that each fall between pixels. -->
<Shader base="Screen/Copy">
  <Fragment><![CDATA[
    void main() {
      vec2 reach = 1.5 * uTargetSize.zw;
      oColor = 0.25 * (texture(_MainTex, vUv + reach) + texture(_MainTex, vUv - reach) +
                       texture(_MainTex, vUv + vec2(reach.x, -reach.y)) + texture(_MainTex, vUv + vec2(-reach.x, reach.y)));
    }
  ]]></Fragment>
</Shader>
