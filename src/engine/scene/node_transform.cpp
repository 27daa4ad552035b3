#include "engine/scene/node.h"

namespace engine {
namespace {

// Divides part by part, with `fallback` where that would be by zero.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
  constexpr float kLeastScale = 1e-12f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(scale[axis]) > kLeastScale) fallback[axis] = value[axis] / scale[axis];
  }
  return fallback;
}

uint64_t held_changes = 0;
// Rises, from 1, whenever a node moves that was checked since it last rose; a node never checked is never current.
uint64_t moves = 1;

}  // namespace

uint64_t HeldChanges() { return held_changes; }

void CountHeldChange() { ++held_changes; }

void Node::SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale) {
  Place(position, rotation, scale, holders_ > 0);
}

void Node::SetHeldTransform(Vec3 position, Quat rotation, Vec3 scale) {
  Place(position, rotation, scale, holders_ > 1);
}

void Node::Place(Vec3 position, Quat rotation, Vec3 scale, bool is_held_change) {
  if (position == position_ && rotation == rotation_ && scale == scale_) return;
  if (is_held_change) CountHeldChange();
  position_ = position;
  rotation_ = rotation;
  scale_ = scale;
  MarkWorldStale();
  Notify(NodeChange::kTransform);
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position); }

Quat Node::Rotation() const { return parent_ && !parent_->is_scene_ ? parent_->Rotation() * rotation_ : rotation_; }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::LookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = Normalized(target - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

// Checks the way up only where some node has moved since the last check, and there stops at the first node checked
// since: so that asking for each bone of a figure, parents first, checks each once.
const Mat4& Node::WorldMatrix() const {
  if (checked_at_ == moves) return world_;
  const Node* parent = parent_ && !parent_->is_scene_ ? parent_ : nullptr;
  if (parent) {
    parent->WorldMatrix();
    world_is_stale_ |= parent->world_version_ != parent_version_;
  }
  if (world_is_stale_) {
    world_ = ComposeMatrix(position_, rotation_, scale_);
    if (parent) {
      world_ = parent->world_ * world_;
      parent_version_ = parent->world_version_;
    }
    world_is_stale_ = false;
    ++world_version_;
  }
  checked_at_ = moves;
  return world_;
}

Vec3 Node::PointToLocal(Vec3 world) const {
  if (is_scene_) return world;
  const Vec3 in_parent = parent_ ? parent_->PointToLocal(world) : world;
  return Unscale(glm::conjugate(rotation_) * (in_parent - position_), scale_, Vec3(0));
}

uint32_t Node::WorldVersion() const {
  WorldMatrix();
  return world_version_;
}

void Node::TakeWorldTransformInto(const Node& parent) {
  SetLocalTransform(parent.PointToLocal(Position()), glm::normalize(glm::conjugate(parent.Rotation()) * Rotation()),
                    Unscale(WorldScale(), parent.WorldScale(), scale_));
}

// Those checked since the last move are the only ones that could take their world matrices as current without a
// check; and a node below this one can have been checked only where this one was too.
void Node::MarkWorldStale() {
  world_is_stale_ = true;
  if (checked_at_ == moves) ++moves;
}

}  // namespace engine
