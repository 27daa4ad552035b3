<!-- Interface graphics that share an instanced material, such as the roam stick's parts. -->
<Shader base="Canvas"/>
