<!-- Lit, with a warm glow that swells and fades `_Speed` radians a second: a building that asks for a look. -->
<Shader base="Lit">
  <Float name="_Speed" value="1"/>
  <Color name="_GlowColor" value="#FFE7A3"/>
  <Fragment><![CDATA[
    const float kLeastGlow = 0.1, kMostGlow = 0.38;

    void main() {
      oColor = Shaded();
      float swell = 0.5 + 0.5 * sin(uTime * _Speed);
      oColor.rgb += _GlowColor.rgb * mix(kLeastGlow, kMostGlow, swell);
    }
  ]]></Fragment>
</Shader>
