<!-- A mesh drawn on a canvas, as its own texture and tint show it. -->
<Shader base="Canvas"/>
