<!-- The bloom of the cutscenes and the image effect control. -->
<Shader base="Screen/Bloom"/>
