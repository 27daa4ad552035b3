/*
 * Helpers that look up nodes in a tree and change their parent, transform, layer or active state.
 * They take an AnyNode, so a component serves as well as its node. The searches walk the tree
 * through AnyInTree, whose callback returns true to stop. The Active functions funnel into
 * ActiveSelfObject, which does the null check for them at the end.
 */
#include "game/ui/ext/nodes.h"

#include "game/core/log/debuger.h"

namespace game {
namespace {

Vec3 WithPart(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

// The search starts at the parent, so a canvas on the node itself does not count in it. Canvases
// that do not override sorting are passed over. The result is null if none is found and the node
// has no UiRect.
Ref<Canvas> SortingCanvasOf(const Node& node) {
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (const Ref<Canvas> canvas = above->Get<Canvas>(); canvas && canvas->OverridesSorting()) return canvas;
  }
  const Ref<UiRect> rect = node.Get<UiRect>();
  return rect ? rect->RootCanvas() : nullptr;
}

Ref<Node> FindInAllChild(AnyNode object, std::string_view name) {
  Ref<Node> found;
  // The assignment is also the stop condition: a failed Find leaves null and the walk goes on, the
  // first hit ends it.
  if (object) object->AnyInTree(Search::kAll, [&](Node& node) { return bool(found = node.Find(name)); });
  return found;
}

std::vector<Ref<Node>> FindAllChild(AnyNode object, std::string_view name) {
  std::vector<Ref<Node>> found;
  object->AnyInTree(Search::kAll, [&](Node& node) {
    // Compares each visited node's own name, so the object itself can be a match, which
    // FindInAllChild does not test for.
    if (node.Name() == name) found.emplace_back(node);
    // False keeps the walk going, so that later matches are collected too.
    return false;
  });
  return found;
}

Ref<Node> GetFirstChild(AnyNode object) { return object->ChildCount() > 0 ? object->Child(0) : nullptr; }

void DestoryFirstChild(AnyNode object) {
  if (const Ref<Node> child = GetFirstChild(object)) child->DestroyNow();
}

void SetParentObj(AnyNode target, AnyNode parent, bool keep_relative_pos) {
  target->SetParent(parent);
  // Must follow the change of parent, because local values are relative to the parent.
  if (!keep_relative_pos) ResetRTS(target);
}

void ResetRTS(AnyNode object) { object->SetLocalTransform(Vec3(0), Quat(), Vec3(1)); }

void SetLocalPosX(AnyNode object, float x) { object->SetLocalPosition(WithPart(object->LocalPosition(), 0, x)); }
void SetLocalPosY(AnyNode object, float y) { object->SetLocalPosition(WithPart(object->LocalPosition(), 1, y)); }
void SetLocalPosZ(AnyNode object, float z) { object->SetLocalPosition(WithPart(object->LocalPosition(), 2, z)); }
void SetLocalScaleY(AnyNode object, float y) { object->SetLocalScale(WithPart(object->LocalScale(), 1, y)); }

void SetLayer(AnyNode object, std::string_view layer_name) {
  const std::optional<int> layer = LayerNamed(layer_name);
  // An unknown name leaves the layers as they were.
  if (!layer) return Debuger::LogErrorFormat("There is no layer {0}", layer_name);
  SetChildLayer(object, *layer);
}

void SetLayer(AnyNode object, int layer) { SetChildLayer(object, layer); }

void SetChildLayer(AnyNode object, int layer) { object->SetLayerOfTree(layer); }

void ActiveSelfObject(AnyNode object, bool active) {
  // Compares the node's own switch and not IsActive. Below an inactive parent IsActive is false
  // already, so a request to switch off would be skipped and the node would show once the parent
  // came back.
  if (object && object->IsSelfActive() != active) object->SetActive(active);
}

void ActiveParentObject(AnyNode object, bool active) {
  // A root has no parent, and the null that results is ignored one call further on.
  if (object) ActiveSelfObject(object->Parent(), active);
}

void ActiveFirstChildObject(AnyNode object, bool active) {
  if (object) ActiveSelfObject(GetFirstChild(object), active);
}

bool IsDisable(AnyNode object) { return !object->IsActive(); }

}  // namespace game
