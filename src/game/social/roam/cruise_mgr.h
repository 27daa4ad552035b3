#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "game/core/singleton.h"
#include "game/net/wire/schema.h"
#include "game/social/roam/cruise_trigger_config.h"

namespace game {

class CastleRiskerView;
class ITrigger;
class Joystick;
class RiskerInfoData;

// Knows whose city is on screen, and whether the player is walking through it.
class CruiseMgr : public XSingleton<CruiseMgr> {
 public:
  // The speakers of a dialog that stand for the player's own people.
  static constexpr int32_t kLeaderSpeaker = -1, kPartnerSpeaker = -2;

  // Seconds between two reports of a walker's place, and the scale of the whole numbers in them.
  static constexpr float SyncPosTime = 0.02f, RateInt = 1000;

  bool InVisiting() const { return in_visit_; }
  bool InCruise() const { return in_cruise_; }
  // The player whose city is shown; 0 for the player's own.
  int64_t IntervieweeID() const { return interviewee_id_; }

  // The player's own, also while the store holds a visited city.
  Shared<RiskerInfoData> GetLeaderInfo() const;
  Shared<RiskerInfoData> GetPartnerInfo() const;
  // As they were when the visit began. None for any other speaker.
  Shared<RiskerInfoData> GetRiskerInfoByDialogSpeaker(int32_t dialog_speaker) const;

  // The adventurer who walks, or none.
  const Shared<RiskerInfoData>& CruiseRiskerInfo() const { return cruise_risker_info_; }

  // The triggers of the roam that was started last; none before the first.
  Ptr<const CruiseTriggerConfig> GetCurTriggerConfig() const { return trigger_config_; }
  // Whether the stroll that a quest asks for has been completed.
  bool IsCurTriggerFinished() const { return trigger_config_ && trigger_config_->isFinishStatus; }

  // The state alone, without the change of gate that goes with it.
  void MarkVisitBegun(int64_t host_id);
  void MarkVisitEnded();
  void SetInCruise(bool in_cruise);
  // Shows that player's city in place of the player's own; nothing when it is already shown.
  void BeginVist(int64_t id);
  // Takes the player home from a visit.
  void EndVisit();
  // What every end of a roam does: the server hears that the player has left the city, and the stick lets go.
  void ResetCruise();
  // The lead walks to that point, and then the player steers; `on_begun` runs once the walk has begun. The trigger
  // parameter is -1 for a roam that no quest asked for.
  void BeginCruise(Vec3 target, std::function<void()> on_begun, int32_t trigger_parameter);

  // Ends the roam; with `change_camera` the camera leaves the walker.
  void EndCruise(bool change_camera);
  // The triggers of a roam that a quest asked for. `LoadTrigger` arms those of that roam that are armed at its start;
  // a roam id without triggers leaves the roam without them.
  void LoadTrigger(int32_t cruise_id);
  // Arms the current roam's trigger of that id, once.
  void CreateTrigger(int32_t trigger_id);
  // Ends every trigger, whatever it is doing.
  void ClearTrigger();
  // Moves the roam's triggers on by a frame; the main screen calls it every frame.
  void UpdateTrigger(float elapsed_seconds);
  const std::vector<Shared<ITrigger>>& TriggerList() const { return trigger_list_; }

  // The player's own walker while a roam runs; none otherwise.
  Ref<CastleRiskerView> character;
  // Where the trigger that is being followed wants the player to go; the camera may glide there.
  Vec3 MoveTargetPos{0};

  // The stick that steers the walker while a roam runs.
  Ref<Joystick> CruiseJoystick;
  // The roam trigger of the quest that asked for the roam; -1 for one that no quest asked for.
  int32_t defaultCruiseID = -1;

  // The camera looks at its target, and not at its own point.
  bool CameraCruise = false;

  void OnCreated() override { GetNode().KeepAcrossScenes(); }
  void SynicVisitorAction(const proto::Notify_Action& action);
  void SynicVisitorSpawn(int64_t player_id, const proto::RiskerInfo& info, const proto::PVector3& position,
                         const proto::PeopleEquipmentBody& equip, bool is_robot);
  void SyncVisitorMove(int64_t player_id, const proto::PVector3& from, const proto::PVector3& forward,
                       int32_t seq_index);
  void RemoveCruise(int64_t player_id, const proto::RiskerInfo& info);

 private:
  bool in_visit_ = false;
  bool in_cruise_ = false;
  int64_t interviewee_id_ = 0;
  Shared<RiskerInfoData> cruise_risker_info_;
  Shared<RiskerInfoData> cruise_partner_risker_info_;
  Ptr<const CruiseTriggerConfig> trigger_config_;
  std::vector<Shared<ITrigger>> trigger_list_;
  // Every walker in the city, the player's own among them.
  std::map<int64_t, Ref<CastleRiskerView>> visitors_;
};

}  // namespace game
