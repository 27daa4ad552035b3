#include "game/commission/explore_views.h"

#include "engine/animation/animator.h"
#include "game/ui/ext/nodes.h"

namespace game {

void ExplorePointView::Init(bool is_boss) {
  is_boss_ = is_boss;
  const Ref<Node> root = GetFirstChild(GetNode());
  if (!root) return;
  ActiveSelfObject(FindInAllChild(root, is_boss ? "anniu_putong" : "anniu_boss"), false);
}

void ExploreBoxView::OnCreated() {
  if (const Ref<Node> model = GetFirstChild(GetNode())) anim = model->GetInTree<Animator>();
}

void ExploreBoxView::OnTap() {
  if (anim) anim->SetBool("openBox", false);
}

}  // namespace game
