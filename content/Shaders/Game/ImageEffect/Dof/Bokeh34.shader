<!-- The discs of light of the depth of field of the cutscenes and the image effect control. -->
<Shader base="Screen/Bokeh"/>
