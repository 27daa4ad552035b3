/*
 * Writes poses into the nodes, renderers and component fields below a root. The constructor gives
 * target i the `Track::kMostParts` floats from i * `Track::kMostParts`; that offset finds its
 * value in `rest_` and in the poses given to `Apply`. The Bind methods store the value found
 * there, and make either a joint, for transforms, or a setter. `Apply` compares a pose with
 * `applied_` to choose what to set, then keeps a copy of it. The holds taken while binding last
 * until the destructor.
 */
#include "engine/animation/rig.h"

#include <cstring>

#include "engine/base/log.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

Vec3 VectorAt(const float* parts) { return {parts[0], parts[1], parts[2]}; }

// A pose keeps a rotation as x, y, z, w, but `Quat` is built with w first. Blended values need not
// have length 1, so {0, 0, 0, 2} becomes {1, 0, 0, 0}.
Quat RotationAt(const float* xyzw) {
  const float length = std::sqrt(xyzw[0] * xyzw[0] + xyzw[1] * xyzw[1] + xyzw[2] * xyzw[2] + xyzw[3] * xyzw[3]);
  // Written as a negation so that a length that is not a number also gives the identity, as 0
  // does.
  if (!(length > 0)) return {1, 0, 0, 0};
  return {xyzw[3] / length, xyzw[0] / length, xyzw[1] / length, xyzw[2] / length};
}

// The size of a field that is made of floats; 0 for any other.
template <class... Types>
size_t SizeAmong(const Field& field) {
  // Adds up one size for each listed type that matches, so the listed types must differ from one
  // another: one listed twice would count twice.
  return ((field.type == detail::FieldTypeOf<Types>() ? sizeof(Types) : 0) + ...);
}

}  // namespace

Rig::Rig(Node& root, const std::vector<TrackTarget>& targets) : rest_(targets.size() * Track::kMostParts) {
  for (size_t i = 0; i < targets.size(); ++i) {
    const auto& [path, kind, member] = targets[i];
    const Ref<Node> node = path.empty() ? Ref(root) : root.Find(path);
    const int offset = static_cast<int>(i * Track::kMostParts);
    // The offset comes from i, so a target without a node leaves its floats at 0 and moves no
    // other target's place.
    if (!node) continue;
    switch (kind) {
      case TrackKind::kActive:
        BindActive(*node, offset);
        break;
      case TrackKind::kShape:
        BindShape(*node, member, offset);
        break;
      case TrackKind::kField:
        BindField(*node, member, offset);
        break;
      default:
        // Position, scale and both kinds of rotation.
        BindTransform(*node, kind, offset);
    }
  }
}

Rig::~Rig() {
  for (const Joint& joint : joints_) {
    // The node may have been destroyed before the rig, and then there is nothing to release.
    if (Node* node = joint.node.get()) node->Release();
  }
  for (const Ref<SkinnedMeshRenderer>& renderer : held_renderers_) {
    if (renderer) renderer->Release();
  }
}

void Rig::BindTransform(Node& node, TrackKind kind, int offset) {
  // One joint serves all the tracks of a node, so the node is held once and its transform is set
  // in one call.
  auto joint = std::ranges::find_if(joints_, [&](const Joint& each) { return each.node == &node; });
  if (joint == joints_.end()) {
    joint = joints_.insert(joint, {node});
    node.Hold();
  }
  Vec4 rest;
  if (kind == TrackKind::kPosition) {
    joint->position = offset;
    rest = Vec4(node.LocalPosition(), 0);
  } else if (kind == TrackKind::kScale) {
    joint->scale = offset;
    rest = Vec4(node.LocalScale(), 0);
  } else {
    joint->rotation = offset;
    const Quat rotation = node.LocalRotation();
    // In the order in which `RotationAt` reads it.
    rest = {rotation.x, rotation.y, rotation.z, rotation.w};
  }
  // Copies four floats whatever the kind, so a target's place must have room for four; for
  // positions and scales the last is 0.
  std::memcpy(&rest_[offset], &rest, sizeof rest);
}

void Rig::BindActive(Node& node, int offset) {
  rest_[offset] = node.IsSelfActive();
  setters_.push_back({.kind = Setter::Kind::kActive, .offset = offset, .node = node});
}

void Rig::BindShape(Node& node, std::string_view shape, int offset) {
  const Ref<SkinnedMeshRenderer> renderer = node.Get<SkinnedMeshRenderer>();
  if (!renderer || !renderer->mesh) return;
  const int index = renderer->mesh->BlendShapeIndex(shape);
  rest_[offset] = renderer->BlendShapeWeight(index);
  // Several shapes may belong to one renderer. It is held for the first of them only, to match the
  // single release in the destructor.
  if (std::ranges::find(held_renderers_, renderer) == held_renderers_.end()) {
    held_renderers_.push_back(renderer);
    renderer->Hold();
  }
  setters_.push_back({.kind = Setter::Kind::kShape, .offset = offset, .component = renderer, .shape = index});
}

void Rig::BindField(Node& node, std::string_view member, int offset) {
  // The first name is the component's type, the last one the field.
  const std::vector<std::string_view> names = Split(member, '.');
  const Ptr<const ComponentType> type = Registry<ComponentType>::Find(names[0]);
  const Ref<Component> component = type ? type->get(node) : nullptr;
  // A known type that the node lacks is passed over silently. An unknown type goes on with no
  // fields and ends in the log below.
  if (type && !component) return;
  for (const Field& field : component ? type->fields(*component) : std::vector<Field>()) {
    const size_t size = SizeAmong<float, Vec2, Vec3, Vec4, Color>(field);
    if (size == 0 || !IsSpellingOf(names.back(), field.name)) continue;
    std::memcpy(&rest_[offset], field.value, size);
    // `place` points into the component, so the reference is kept beside it: `Set` asks whether
    // the component still exists before it touches the field.
    setters_.push_back(
        {.kind = Setter::Kind::kField, .offset = offset, .component = component, .place = field.value, .size = size});
    return;
  }
  LogError("{}: a clip cannot animate \"{}\"", node.Path(), member);
}

// A held value that the pose leaves as the last one gave it is still that value, unless a held change came between:
// then the whole pose is set again, as a pose would set it over whatever else had been put there. Passing over the
// rest spares reading the nodes and renderers, which lie far apart in memory; those that are due, and what the setters
// set, are all asked for before the first is set, so that their reads overlap.
void Rig::Apply(const Pose& pose) {
  const uint64_t changes = HeldChanges();
  const bool is_whole = applied_.size() != pose.size() || changes != seen_changes_;
  // Noted before anything is set, so a held change that is counted while this pose is being set
  // makes the next one whole.
  seen_changes_ = changes;
  due_.clear();
  for (const Joint& joint : joints_) {
    if (!is_whole && IsAsApplied(pose, joint)) continue;
    due_.push_back({&joint, nullptr});
    joint.node.Prefetch();
  }
  for (const Setter& setter : setters_) {
    if (setter.kind == Setter::Kind::kActive) {
      setter.node.Prefetch();
    } else {
      setter.component.Prefetch();
    }
  }
  // A pass of its own, after all the prefetches.
  for (auto& [joint, node] : due_) node = joint->node.get();
  const float* values = pose.data();
  for (const auto& [joint, node] : due_) {
    if (!node) continue;
    node->SetHeldTransform(
        joint->position == kNotAnimated ? node->LocalPosition() : VectorAt(values + joint->position),
        joint->rotation == kNotAnimated ? node->LocalRotation() : RotationAt(values + joint->rotation),
        joint->scale == kNotAnimated ? node->LocalScale() : VectorAt(values + joint->scale));
  }
  for (const Setter& setter : setters_) {
    if (setter.kind == Setter::Kind::kShape && !is_whole && IsAsApplied(pose, setter.offset, 1)) continue;
    Set(setter, values + setter.offset);
  }
  // Must come last, as the loops above still compare with the pose before.
  applied_ = pose;
}

void Rig::Prefetch() const {
  __builtin_prefetch(joints_.data());
  __builtin_prefetch(applied_.data());
  __builtin_prefetch(setters_.data());
}

bool Rig::IsAsApplied(const Pose& pose, int offset, size_t parts) const {
  // Compares bits, so 0 and -0 count as different, which costs only another set. Both poses must
  // have the same size, which `Apply` makes sure of by testing `is_whole` first.
  return offset == kNotAnimated || std::memcmp(&pose[offset], &applied_[offset], parts * sizeof(float)) == 0;
}

bool Rig::IsAsApplied(const Pose& pose, const Joint& joint) const {
  return IsAsApplied(pose, joint.position, Track::kMostParts) && IsAsApplied(pose, joint.rotation, Track::kMostParts) &&
         IsAsApplied(pose, joint.scale, Track::kMostParts);
}

// Most values stay the same from one pose to the next, as a face keeps its look between blinks.
void Rig::Set(const Setter& setter, const float* value) {
  switch (setter.kind) {
    case Setter::Kind::kActive:
      if (Node* node = setter.node.get()) node->SetActive(*value > 0.5f);
      return;
    case Setter::Kind::kShape:
      // The cast holds because `BindShape` alone makes setters of this kind.
      if (auto* renderer = static_cast<SkinnedMeshRenderer*>(setter.component.get())) {
        if (renderer->BlendShapeWeight(setter.shape) != *value) renderer->SetHeldBlendShapeWeight(setter.shape, *value);
      }
      return;
    case Setter::Kind::kField:
      // Equal bytes are not written again, so `OnFieldsSet` runs only for a real change.
      if (Component* component = setter.component.get(); component && std::memcmp(setter.place, value, setter.size)) {
        std::memcpy(setter.place, value, setter.size);
        component->OnFieldsSet();
      }
      return;
  }
}

}  // namespace engine
