<!-- The scene behind a full window, out of focus so that the window stands out. -->
<Profile>
  <Pass shader="Screen/Soften"/>
  <Pass shader="Screen/Soften"/>
</Profile>
