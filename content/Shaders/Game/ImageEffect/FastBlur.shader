<!-- The blur of the image effect control and of its bloom. -->
<Shader base="Screen/Blur"/>
