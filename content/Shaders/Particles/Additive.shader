<Shader base="Particles/Alpha" blend="add"/>
