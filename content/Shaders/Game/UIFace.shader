<Shader base="Game/Face"/>
