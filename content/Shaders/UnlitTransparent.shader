<Shader base="Unlit" blend="alpha" queue="3000" depthWrite="false" cull="off"/>
