<!-- Finds edges by their brightness and blurs along them. -->
<Shader base="Screen/Copy">
  <Fragment><![CDATA[
    vec4 At(vec2 pixels) { return textureLod(_MainTex, vUv + pixels * uTargetSize.zw, 0.0); }
    float Brightness(float x, float y) { return dot(At(vec2(x, y)), vec4(0.3, 0.5, 0.2, 0.3)); }

    void main() {
      float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
      float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
      vec2 along = vec2(falling - rising, falling + rising);
      along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02), -4.0, 4.0) * 0.3;
      oColor = (At(along) + At(-along)) * 0.5;
    }
  ]]></Fragment>
</Shader>
