<!-- The lines and cells that are drawn on the ground while the player builds. -->
<Shader base="UnlitTransparent">
  <Color name="_Color" value="#FFFFFF90"/>
</Shader>
