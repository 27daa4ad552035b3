/*
 * Oak serves four trees that differ only in leaf colour and scale, and the rocks are one big rock
 * ringed by three small ones.
 */
#include "art/parts/nature.h"

namespace art {

MODEL("Models/Nature/Oak") { Oak(m); }
MODEL("Models/Nature/Birch") { Oak(m, kLightLeaf).Scale(0.8f, 1.05f, 0.8f); }
MODEL("Models/Nature/Maple") { Oak(m, kAutumn); }
MODEL("Models/Nature/Cherry") { Oak(m, kBlossom).Scale(0.85f); }
MODEL("Models/Nature/Pine") { Pine(m); }
MODEL("Models/Nature/Bush") { Bush(m); }

MODEL("Models/Nature/Rocks") {
  Rock(m, 1);
  Scatter(m, 3, 0.9f, 1.3f, [&] { Rock(m, 0.35f); });
}

}  // namespace art
