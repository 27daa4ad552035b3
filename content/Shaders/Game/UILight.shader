<!-- A highlighted graphic. -->
<Shader base="Canvas">
  <Float name="_Light" value="1.25"/>
  <Fragment><![CDATA[
    void main() {
      oColor = texture(_MainTex, vUv) * vColor * vec4(vec3(_Light), 1.0);
    }
  ]]></Fragment>
</Shader>
