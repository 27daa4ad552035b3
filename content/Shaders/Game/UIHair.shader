<Shader base="Game/Hair"/>
