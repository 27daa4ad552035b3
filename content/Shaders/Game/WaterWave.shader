<!-- A ring of waves that spreads over the screen from `_startPos` (viewport coordinates); `_curWaveDis` is its
     radius, in shares of the screen's height. -->
<Shader base="Screen/Copy">
  <Float name="_distanceFactor" value="60"/>
  <Float name="_timeFactor" value="-30"/>
  <Float name="_totalFactor" value="1"/>
  <Float name="_waveWidth" value="0.3"/>
  <Float name="_curWaveDis" value="0"/>
  <Vector name="_startPos" value="0.5 0.5 0 0"/>
  <Fragment><![CDATA[
    void main() {
      vec2 away = vUv - _startPos.xy;
      away.x *= uTargetSize.x * uTargetSize.w;
      float distance = length(away);
      float wave = sin(distance * _distanceFactor + uTime * _timeFactor) * _totalFactor * 0.01;
      float ring = clamp(_waveWidth - abs(_curWaveDis - distance), 0.0, 1.0) / max(_waveWidth, 0.0001);
      vec2 push = distance > 0.0 ? away / distance * wave * ring : vec2(0.0);
      push.x /= uTargetSize.x * uTargetSize.w;
      oColor = textureLod(_MainTex, vUv + push, 0.0);
    }
  ]]></Fragment>
</Shader>
