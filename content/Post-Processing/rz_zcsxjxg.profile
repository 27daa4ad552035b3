<!-- The live scene seen through a window with a hole, softened. -->
<Profile>
  <Pass shader="Screen/Soften"/>
</Profile>
