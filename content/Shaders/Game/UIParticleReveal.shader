<!-- Particles of an interface effect that shows only left of "_MoveX", a place on the screen in pixels; 0 shows all.
     "_TintColor" fades them. -->
<Shader base="Particles/Alpha">
  <Float name="_MoveX" value="0"/>
  <Fragment><![CDATA[
    void main() {
      if (_MoveX > 0.0 && gl_FragCoord.x > _MoveX) discard;
      oColor = vColor * _TintColor;
      vec2 offset = vUv * 2.0 - 1.0;
      oColor.a *= clamp((1.0 - dot(offset, offset)) / _Softness, 0.0, 1.0);
    }
  ]]></Fragment>
</Shader>
