#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/core/singleton.h"
#include "game/net/wire/schema.h"

namespace game {

class RiskerInfoData;

// Which professions the player has unlocked, and the changes that each adventurer could make. News that comes before
// the server's first answer is dropped.
class ChangeJobManager : public XSingleton<ChangeJobManager> {
 public:
  using ChangedCallback = std::function<void(int64_t risker_id, int32_t next_profession, std::vector<int32_t> skills)>;

  void OnCreated() override { GetNode().KeepAcrossScenes(); }
  // For a login as somebody else.
  void Clear() {
    unlocked_.reset();
    previews_.clear();
  }

  void RequestUnlockProfessionList();
  void UpdateConditionState(const google::protobuf::RepeatedField<int32_t>& ids);
  void UpdateTransitionState(const google::protobuf::RepeatedField<int32_t>& ids);
  bool IsProfessionUnlock(int64_t risker_id, int32_t transition_id) const;

  // The callback runs only if the server answers.
  void RequestChangeJobProperty(int64_t risker_id, std::function<void()> callback = {});
  // What the adventurer would be after that change; empty if unknown.
  std::vector<proto::RiskerPropertyValue> GetChangeJobProperties(int64_t risker_id, int32_t transition_id) const;
  // The change that raises that property the most; 0 if none raises it above 0.
  int32_t GetRecommandProfession(const RiskerInfoData& risker, proto::RiskerPropertyType maxType) const;
  // The callback runs only if the change is made.
  void RequestChangeProfession(int64_t risker_id, int64_t tutor_id, int32_t next_transition,
                               ChangedCallback callback = {});

 private:
  std::optional<proto::UnlockProfessionInfo> unlocked_;
  std::map<int64_t, std::vector<proto::TransferPropertyChangeInfo>> previews_;
};

}  // namespace game
