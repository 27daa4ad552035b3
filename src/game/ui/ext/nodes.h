// Finding, moving and switching nodes.
#pragma once

#include "engine/canvas/ui.h"
#include "game/core/prelude.h"

namespace game {

class CharacterView;

// The size in canvas units that windows are laid out for.
inline constexpr Vec2 kReferenceSize{1136, 640};

// An argument that takes a node or any component on it, or none.
struct AnyNode : Ref<Node> {
  AnyNode(std::nullptr_t = nullptr) {}
  AnyNode(Node& node) : Ref(node) {}
  AnyNode(const Ref<Node>& node) : Ref(node) {}
  AnyNode(const Component& component) : Ref(component.GetNode()) {}
  template <std::derived_from<Component> T>
  AnyNode(const Ref<T>& component) : Ref(component ? &component->GetNode() : nullptr) {}
};

// A component of the node, or for `Node` the node itself.
template <class T>
Ref<T> PartOf(Node& node) {
  if constexpr (std::same_as<T, Node>) {
    return node;
  } else {
    return node.Get<T>();
  }
}

// A direct child, or path of children, of that name; else the first that is found so below each child in turn.
Ref<Node> FindInAllChild(AnyNode object, std::string_view name);
template <class T>
Ref<T> FindChild(AnyNode object, std::string_view name) {
  const Ref<Node> child = FindInAllChild(object, name);
  return child ? PartOf<T>(*child) : nullptr;
}
// The nearest canvas above the node that sorts by itself, or else the topmost one of its rectangle.
Ref<Canvas> SortingCanvasOf(const Node& node);
// At and below the object, parents first.
std::vector<Ref<Node>> FindAllChild(AnyNode object, std::string_view name);
// Of the first direct child that has one.
template <class T>
Ref<T> GetChildComponent(AnyNode object) {
  for (const Node* child : object->ChildList()) {
    if (Ref<T> found = child->Get<T>()) return found;
  }
  return {};
}
Ref<Node> GetFirstChild(AnyNode object);
void DestoryFirstChild(AnyNode object);
template <class T>
void TryToDestory(AnyNode object) {
  if (const Ref<T> component = object->Get<T>()) component->Destroy();
}

// Unless its local values are kept, it comes to lie right on the parent.
void SetParentObj(AnyNode target, AnyNode parent, bool keep_relative_pos = false);
void ResetRTS(AnyNode object);
void SetLocalPosX(AnyNode object, float x);
void SetLocalPosY(AnyNode object, float y);
void SetLocalPosZ(AnyNode object, float z);
void SetLocalScaleY(AnyNode object, float y);
// With all below it.
void SetLayer(AnyNode object, std::string_view layer_name);
void SetLayer(AnyNode object, int layer);
void SetChildLayer(AnyNode object, int layer);

// These ignore none.
void ActiveSelfObject(AnyNode object, bool active);
void ActiveParentObject(AnyNode object, bool active);
void ActiveFirstChildObject(AnyNode object, bool active);
// Whether it, or anything above it, is switched off.
bool IsDisable(AnyNode object);

// For the tutorial's camera, the last view in the castle of: kind 0, an ordinary adventurer of the profession
// `condition`; 1, somebody of the NpcBase `condition`; 2, an adventurer of the RiskerType `condition`. Else none.
Ref<CharacterView> FindCharacterView(int32_t kind, int32_t condition);
// A level circle round the centre, for this frame.
void DrawSphere(Vec3 center, float radius);
// Lines through the points, for this frame.
void DrawDebugLines(std::vector<Vec3> points, Color color);

}  // namespace game
