<!-- The magic dust over a diary line, shown only right of "_MoveX", the reveal front on the screen in pixels; 0 shows
     all of it. "_TintColor" fades it. -->
<Shader base="Particles/Alpha">
  <Float name="_MoveX" value="0"/>
  <Fragment><![CDATA[
    void main() {
      if (gl_FragCoord.x < _MoveX) discard;
      oColor = vColor * _TintColor;
      vec2 offset = vUv * 2.0 - 1.0;
      oColor.a *= clamp((1.0 - dot(offset, offset)) / _Softness, 0.0, 1.0);
    }
  ]]></Fragment>
</Shader>
