<!-- A sign that the player taps, which shows through trees and roofs so that it reads over any ground; its parts are
     drawn in the order of their sortingOrder. It takes no light, so that it keeps its colours by night as by day. -->
<Shader base="Unlit" blend="alpha" queue="3000" depthTest="false" depthWrite="false"/>
