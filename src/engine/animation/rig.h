#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/node.h"

namespace engine {

// A value for each of a controller's targets, each taking up `Track::kMostParts` numbers.
using Pose = std::vector<float>;

// The nodes and fields that a list of targets names below one node. Targets that are not there are passed over.
class Rig {
 public:
  Rig(Node& root, const std::vector<TrackTarget>& targets);

  // The values that it found.
  const Pose& Rest() const { return rest_; }
  void Apply(const Pose& pose) const;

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

  Pose rest_;
  std::vector<Joint> joints_;
  std::vector<Setter> setters_;
};

}  // namespace engine
