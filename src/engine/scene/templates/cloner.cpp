/*
 * Makes a detached copy of a node tree in passes, which Node::Clone then places under its parent.
 * CopyTree first builds the nodes and components and records each with its twin; only then does
 * CopyFields carry over the values, since a field may refer to a twin that is built later. The
 * hooks run last, when the fields of the whole tree are set.
 */
#include "engine/scene/templates/cloner.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {

Ref<Node> Node::Clone(Ref<Node> parent) const {
  const Ref<Node> copy = Cloner::Copy(*this);
  copy->SetParent(std::move(parent));
  return copy;
}

Ref<Node> Node::Clone(Vec3 position, Quat rotation, Ref<Node> parent) const {
  const Ref<Node> copy = Cloner::Copy(*this);
  if (parent) {
    position = parent->PointToLocal(position);
    // The conjugate undoes the parent's turn: under a parent turned by 90 degrees about an axis, a
    // wanted 90 degrees about that axis becomes no local turn.
    rotation = glm::conjugate(parent->Rotation()) * rotation;
  }
  copy->SetLocalTransform(position, rotation, scale_);
  copy->SetParent(std::move(parent));
  return copy;
}

Node& Cloner::Copy(const Node& source) {
  Cloner cloner;
  Node& root = cloner.CopyTree(source);
  for (const auto& [from, to] : cloner.components_) cloner.CopyFields(*from, *to);
  for (const auto& [from, to] : cloner.components_) RunHook(*to, &Component::OnFieldsSet);
  return root;
}

Node& Cloner::CopyTree(const Node& source) {
  Node& copy = Node::CreateDetached(source.name_);
  copies_.emplace(&source, &copy);
  copy.tag_ = source.tag_;
  copy.layer_ = source.layer_;
  copy.self_active_ = source.self_active_;
  copy.SetLocalTransform(source.position_, source.rotation_, source.scale_);

  for (const auto& component : source.components_) {
    Component& twin = copy.Attach(*component->class_);
    twin.enabled_ = component->enabled_;
    copies_.emplace(component.get(), &twin);
    components_.emplace_back(component.get(), &twin);
  }
  for (const Node* child : source.children_) {
    copy.children_.push_back(&CopyTree(*child));
    copy.children_.back()->parent_ = &copy;
  }
  return copy;
}

void Cloner::CopyFields(Component& source, Component& copy) {
  const std::vector<Field> from = FieldsOf(source);
  const std::vector<Field> to = FieldsOf(copy);
  // Both components are of the same class, so equal indexes mean the same field.
  for (size_t i = 0; i < to.size(); ++i) {
    to[i].type->copy(from[i].value, to[i].value);
    Redirect(to[i]);
  }
}

void Cloner::Redirect(const Field& field) {
  const FieldType& type = *field.type;
  if (type.target) {
    // A reference into the copied tree moves to the twin there; one that leads outside is not in
    // the map and goes on pointing at the same object.
    const auto copy = copies_.find(type.target(field.value));
    if (copy != copies_.end()) type.point_at(field.value, copy->second);
  } else if (type.members) {
    for (const Field& member : type.members(field.value)) Redirect(member);
  } else if (type.items) {
    for (const Field& item : type.items(field.value, std::nullopt)) Redirect(item);
  }
}

}  // namespace engine
