/*
 * Fires a figure's triggers one after another, each after its own wait, and starts over after the
 * last; nothing runs until `SetData` is called.
 */
#include "game/avatar/figure/chose_race_player_ani.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_scene.h"

namespace game {

REGISTER_COMPONENT(ChoseRacePlayerAni);

void ChoseRacePlayerAni::SetData(Ref<AvatarScene> avatar, std::vector<std::string> triggers, std::vector<float> times) {
  player_ = std::move(avatar);
  actionList_ = std::move(triggers);
  actionTime_ = std::move(times);
  // Missing times become 0, so those entries fire on their next update; surplus ones are dropped.
  actionTime_.resize(actionList_.size());
  loop_ = 0;
  time_ = 0;
  isStart_ = true;
}

void ChoseRacePlayerAni::OnUpdate() {
  if (!isStart_ || !player_ || actionList_.empty()) return;
  time_ += Time::Delta();
  if (time_ < actionTime_[loop_]) return;
  time_ = 0;
  player_->SetTrigger(actionList_[loop_]);
  loop_ = (loop_ + 1) % actionList_.size();
}

}  // namespace game
