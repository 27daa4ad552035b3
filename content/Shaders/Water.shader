<!-- Lit, with bands of light that drift over it, and foam where the land under it comes near: the land is drawn
     into "_CameraDepthTexture", which says how far below each point of the water it lies. -->
<Shader base="Lit">
  <Float name="_Speed" value="1"/>
  <Float name="_Glitter" value="0.07"/>
  <Texture name="_CameraDepthTexture"/>
  <Color name="_FoamColor" value="#FFFFFFD9"/>
  <Float name="_ShoreWidth" value="1.4"/>
  <Common>VARYING vec4 vWaves;</Common>
  <Vertex><![CDATA[
    void main() {
      Vertex vertex = WorldVertex();
      vec2 place = vertex.position.xz;
      vWaves = vec4(dot(place, vec2(0.31, 0.17)), dot(place, vec2(-0.13, 0.41)), dot(place, vec2(0.57, -0.33)),
                    dot(place, vec2(0.07, 0.11))) + uTime * _Speed * vec4(0.11, -0.08, 0.14, 0.03);
      Shade(vertex);
    }
  ]]></Vertex>
  <Fragment><![CDATA[
    // From a depth buffer's value to the distance along the view.
    float ViewDistance(float depth) {
      float ndc = depth * 2.0 - 1.0;
      return abs(uProjection[3][2] / (ndc * uProjection[2][3] - uProjection[2][2]));
    }

    void main() {
      float height = dot(abs(fract(vWaves) - 0.5), vec4(1.0));
      oColor = Shaded();
      oColor.rgb += _Glitter * smoothstep(1.22, 1.27, height);
      #ifdef HAS_CameraDepthTexture
      float land = texture(_CameraDepthTexture, gl_FragCoord.xy * uTargetSize.zw).r;
      float below = max(ViewDistance(land) - ViewDistance(gl_FragCoord.z), 0.0);
      // The foam line wavers with the bands of light.
      float foam = 1.0 - smoothstep(0.0, _ShoreWidth * (0.75 + 0.25 * height), below);
      oColor.rgb = mix(oColor.rgb, _FoamColor.rgb, foam * _FoamColor.a);
      #endif
    }
  ]]></Fragment>
</Shader>
