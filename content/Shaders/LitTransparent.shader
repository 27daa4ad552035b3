<Shader base="Lit" blend="alpha" queue="3000" depthWrite="false"/>
