<!-- Mixes the picture with its blurred copy `_BlurTex` by how far each pixel's depth lies from the focus.
     `_DepthParams`: near plane, far plane, 1 for an orthographic camera. `_Focus`: distance, half the width that stays
     sharp, the range over which the blur grows, 1 to blur what is nearer too. `_FocusShape`: the curves of the blur's
     growth before the focus and behind it, and how many times as fast it grows before it. -->
<Shader base="Screen/Copy">
  <Texture name="_BlurTex"/>
  <Texture name="_DepthTex"/>
  <Vector name="_DepthParams" value="0.3 1000 0 0"/>
  <Vector name="_Focus" value="10 0 5 0"/>
  <Vector name="_FocusShape" value="1 1 1 0"/>
  <Keyword name="VISUALIZE"/>
  <Common><![CDATA[
    float Distance(float depth) {
      float near = _DepthParams.x, far = _DepthParams.y;
      if (_DepthParams.z > 0.5) return mix(near, far, depth);
      return 2.0 * near * far / (far + near - (depth * 2.0 - 1.0) * (far - near));
    }

    // How far behind the focus (above 0) or before it (below 0) the scene lies there.
    float OffFocus(vec2 uv) {
      float off = Distance(textureLod(_DepthTex, uv, 0.0).r) - _Focus.x;
      return _Focus.w < 0.5 ? max(off, 0.0) : off;
    }

    // From 0, sharp, to 1, as blurred as it gets.
    float BlurOf(float off) {
      float share = clamp((abs(off) - _Focus.y) / max(_Focus.z, 0.0001), 0.0, 1.0);
      if (off < 0.0) return min(pow(share, _FocusShape.x) * _FocusShape.z, 1.0);
      return pow(share, _FocusShape.y);
    }
  ]]></Common>
  <Fragment><![CDATA[
    void main() {
      float off = OffFocus(vUv);
      float blur = BlurOf(off);
#ifdef VISUALIZE
      oColor = vec4(off > 0.0 ? blur : 0.0, off < 0.0 ? blur : 0.0, 0.0, 1.0);
#else
      oColor = mix(textureLod(_MainTex, vUv, 0.0), textureLod(_BlurTex, vUv, 0.0), blur);
#endif
    }
  ]]></Fragment>
</Shader>
