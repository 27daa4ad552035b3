#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"
#include "game/sim/views/element_views.h"

namespace game {

// Sits on a particle effect of a skill, and lets the skill's time line end it, once.
class LayoutParticlePlayer : public Component, public sim::IParticlePlayer {
 public:
  const Life& GetLife() const override { return Object::GetLife(); }

  void DestoryParticle() override { AutoDestory(0); }
  void AutoDestory(float seconds) override {
    if (!std::exchange(had_destory_, true)) GetNode().Destroy(seconds);
  }
  bool CanDestory() const override { return !had_destory_; }

  void OnDestroyed() override { had_destory_ = true; }

 private:
  bool had_destory_ = false;
};

}  // namespace game
