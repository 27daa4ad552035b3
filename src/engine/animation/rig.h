#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/node.h"

namespace engine {

// A value for each of a controller's targets, each taking up `Track::kMostParts` numbers.
using Pose = std::vector<float>;

// The nodes and fields that a list of targets names below one node. Targets that are not there are passed over.
// It holds the nodes and blend shapes that it animates, and sets again only those that a pose changes, unless
// something else changed a held value since its last pose; fields and switches, which anyone may change unseen, are
// set in every pose.
class Rig {
 public:
  Rig(Node& root, const std::vector<TrackTarget>& targets);
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;
  ~Rig();

  // The values that it found.
  const Pose& Rest() const { return rest_; }
  void Apply(const Pose& pose);
  // Asks for the memory that `Apply` reads first.
  void Prefetch() const;

 private:
  static constexpr int kNotAnimated = -1;

  // Offsets into a pose.
  struct Joint {
    Ref<Node> node;
    int position = kNotAnimated, rotation = kNotAnimated, scale = kNotAnimated;
  };
  // A value that is not a transform: a node's active state, a blend shape's weight, or a component's field of floats.
  // Held in place rather than as a function, so that a pose reads no memory of its own for each.
  struct Setter {
    enum class Kind { kActive, kShape, kField };
    Kind kind;
    int offset;
    Ref<Node> node;
    Ref<Component> component;
    int shape = 0;
    void* place = nullptr;
    size_t size = 0;
  };

  void BindTransform(Node& node, TrackKind kind, int offset);
  void BindActive(Node& node, int offset);
  void BindShape(Node& node, std::string_view shape, int offset);
  void BindField(Node& node, std::string_view member, int offset);
  static void Set(const Setter& setter, const float* value);
  // Whether `pose` gives the value at `offset` the parts that the last pose applied gave it.
  bool IsAsApplied(const Pose& pose, int offset, size_t parts) const;
  bool IsAsApplied(const Pose& pose, const Joint& joint) const;

  Pose rest_;
  std::vector<Joint> joints_;
  std::vector<Setter> setters_;
  // The blend shapes' renderers, once each.
  std::vector<Ref<SkinnedMeshRenderer>> held_renderers_;
  // Empty until the first pose is applied.
  Pose applied_;
  // The joints that a pose sets, with their nodes.
  std::vector<std::pair<const Joint*, Node*>> due_;
  uint64_t seen_changes_ = 0;
};

}  // namespace engine
