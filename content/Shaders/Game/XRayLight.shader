<!-- What stands between the camera and the figure it follows. -->
<Shader base="LitTransparent"/>
