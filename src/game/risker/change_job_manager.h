#pragma once

#include <optional>

#include "game/core/singleton.h"
#include "game/net/wire/schema.h"

namespace game {

// Which professions the player has unlocked. News that comes before the server's first answer is dropped.
class ChangeJobManager : public XSingleton<ChangeJobManager> {
 public:
  void OnCreated() override { GetNode().KeepAcrossScenes(); }
  // For a login as somebody else.
  void Clear() { unlocked_.reset(); }

  void RequestUnlockProfessionList();
  void UpdateConditionState(const google::protobuf::RepeatedField<int32_t>& ids);
  void UpdateTransitionState(const google::protobuf::RepeatedField<int32_t>& ids);
  bool IsProfessionUnlock(int64_t risker_id, int32_t transition_id) const;

 private:
  std::optional<proto::UnlockProfessionInfo> unlocked_;
};

}  // namespace game
