<!-- The scene as it is usually seen. -->
<Profile/>
