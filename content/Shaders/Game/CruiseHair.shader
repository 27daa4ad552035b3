<!-- The figure that the player walks: lit along its outline, so that it stands out among the townsfolk. -->
<Shader base="Game/Hair">
  <Color name="_RimColor" value="#FFE3A080"/>
  <Float name="_RimPower" value="2.5"/>
</Shader>
