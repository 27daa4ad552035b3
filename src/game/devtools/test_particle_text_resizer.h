#pragma once

#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"

namespace game {

class UIParticleCtrl;

// For trying out text widths: the particles on its node follow `width` as it is changed.
class TestParticleTextResizer : public Component {
 public:
  void OnCreated() override;
  void OnUpdate() override;

  float width = 0;
  FIELDS(width)

 private:
  float oldwidth_ = 0;
  Ref<UIParticleCtrl> particle_resizer_;
};

}  // namespace game
