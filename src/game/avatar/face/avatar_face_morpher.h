#pragma once

#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "game/core/prelude.h"

namespace game {

// Cross-fades through a face's blend shapes in their order, the faster the longer it has been running.
class AvatarFaceMorpher : public Component {
 public:
  enum class Action { Forward, Back };

  // The face needs two shapes at least.
  void Init(Ref<SkinnedMeshRenderer> face);
  void StartChanged();
  void StopChanged() { running_ = false; }
  // In weight a second.
  void SetSpeed(float speed) { default_speed_ = speed; }
  void Changed(Action action, float delta_time);

 private:
  float CurrentSpeed() const;

  Ref<SkinnedMeshRenderer> face_;
  int shape_count_ = 0;
  // The shape before this one has the rest of the full weight.
  int current_ = 1;
  float current_weight_ = 0;
  float default_speed_ = 20;
  float running_time_ = 0;
  bool running_ = false;
};

}  // namespace game
