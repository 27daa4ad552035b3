#include "game/commission/explore_views.h"

#include "game/ui/ext/nodes.h"

namespace game {

void ExplorePointView::Init(bool is_boss) {
  _isBoss = is_boss;
  const Ref<Node> root = GetFirstChild(GetNode());
  if (!root) return;
  ActiveSelfObject(FindInAllChild(root, is_boss ? "anniu_putong" : "anniu_boss"), false);
}

}  // namespace game
