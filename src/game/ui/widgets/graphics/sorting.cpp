/*
 * Writes a drawing order either into a canvas put on the node, which then takes an order of its
 * own, or into the active renderers found in its tree. Both components choose between the two ways
 * by isUI.
 */
#include "game/ui/widgets/graphics/sorting.h"

#include "engine/canvas/canvas.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(SetSpecialUIDepth);
REGISTER_COMPONENT(UIDepth);
REGISTER_COMPONENT(SetUIOrder);

void SortBranch(Node& branch, int order) {
  const Ref<Canvas> canvas = branch.GetOrAdd<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
}

void SetSpecialUIDepth::SetOrder(int sorting_order) {
  order = sorting_order;
  if (isUI) return SortBranch(GetNode(), order);
  for (const Ref<Renderer>& renderer : GetNode().GetAllInTree<Renderer>(Search::kActive)) {
    renderer->sorting_order = order;
  }
}

void SetUIOrder::SetOrder(int order) {
  order_ = order;
  SetOrder();
}

void SetUIOrder::SetOrder() {
  if (isUI) return SortBranch(GetNode(), order_);
  for (const Ref<Renderer>& renderer : GetNode().GetAllInTree<Renderer>(Search::kActive)) {
    if (const auto own = renderer->GetNode().Get<SetUIOrder>(); own && own != this) continue;
    if (order_ != 0) renderer->sorting_order = order_;
    // The queue goes into the shared material, so whatever else draws with that material gets it
    // too.
    if (renderQueue != -1 && renderer->SharedMaterial()) renderer->SharedMaterial()->SetRenderQueue(renderQueue);
  }
}

}  // namespace game
