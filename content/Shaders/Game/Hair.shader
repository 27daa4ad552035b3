<Shader base="Game/Avatar"/>
