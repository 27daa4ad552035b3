<!-- The blur that the depth of field mixes in. -->
<Shader base="Screen/Blur"/>
