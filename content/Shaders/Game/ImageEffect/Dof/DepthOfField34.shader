<!-- The depth of field of the cutscenes and the image effect control. -->
<Shader base="Screen/DepthOfField"/>
