<!-- Puts the world out of focus behind a close-up. -->
<Profile>
  <Pass shader="Screen/Soften"/>
</Profile>
