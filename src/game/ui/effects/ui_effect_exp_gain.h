#pragma once

#include "engine/canvas/ui.h"
#include "game/core/prelude.h"

namespace game {

// The label that hops up over whoever has gained experience, and is gone a second later.
class UIEffectExpGain : public Component {
 public:
  static Ref<Node> CreateGo(Ref<Node> parent);
  // The caller removes it.
  static Ref<Node> CreateLevelUpGo(Ref<Node> parent, Vec3 local_offset, bool is_ui);

  // The scene's level-up burst under the parent, as far on as if it had begun with the label.
  void SetLevelUP(Ref<Node> parent, Vec3 local_offset);
  // In real seconds. Unless the start is before the end, the label stays.
  void SetGainExp(int64_t exp, float start_time, float end_time);
  void UpdateGainExp(int64_t exp);
  void OnUpdate() override;

  Ref<Text> lbName, lbExp;
  FIELDS(lbName, lbExp)
  Ref<Node> _goLevelUp;

 private:
  float start_y_ = 0, start_time_ = 0, end_time_ = 0;
};

}  // namespace game
