#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/coroutine.h"
#include "game/core/singleton.h"
#include "game/net/wire/schema.h"
#include "game/social/roam/cruise_trigger_config.h"

namespace game {

class CastleGate;
class CastleRiskerView;
class ITrigger;
class Joystick;
class RiskerInfoData;
struct JoystickData;

// Knows whose city is on screen, and whether the player is walking through it.
class CruiseMgr : public XSingleton<CruiseMgr> {
 public:
  // The speakers of a dialog that stand for the player's own people.
  static constexpr int32_t kLeaderSpeaker = -1, kPartnerSpeaker = -2;

  // Seconds between two reports of a walker's place, and the scale of the whole numbers in them both ways.
  static constexpr float SyncPosTime = 0.02f, RateInt = 1000, RateFloat = 0.001f;
  // The walker's pace in units a second; one push of the stick carries it on for `EndMoveTime`.
  static constexpr float MoveSpeed = 5, EndMoveTime = 0.2f;
  // Seconds between two footsteps.
  static constexpr float PlayInterval = 0.4f;
  // Nearer than this, a hug may be asked for and agreed to.
  static constexpr float HugDistance = 10;
  static constexpr std::string_view hugTrigger = "Ani_YongBao";
  // The tree by which robots stroll.
  static constexpr std::string_view kRobotTree = "Robot_AI.xml";
  // The roam before the first one that the server has accepted.
  static constexpr int32_t kFirstCruiseID = 10000;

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
  // The lead walks from `pos`, and then the player steers; `CruiseCallback` runs once the walk has begun.
  // `triggerParam` is the roam whose triggers lead the walk, -1 for a roam that no quest asked for.
  void BeginCruise(Vec3 pos, std::function<void()> CruiseCallback, int32_t triggerParam);

  // Ends the roam; with `change_camera` the camera leaves the walker.
  void EndCruise(bool change_camera);
  // After a lost connection, which takes the walker out of the city on the server, it comes back where it stands; a
  // walk that the server will not have back ends.
  void RejoinCity();
  // Moves the roam's triggers on by a frame; the main screen calls it every frame.
  void UpdateTrigger(float elapsed_seconds);
  // The triggers of a roam that a quest asked for. `LoadTrigger` arms those of that roam that are armed at its start;
  // a roam id without triggers leaves the roam without them.
  void LoadTrigger(int32_t cruise_id);
  // Arms the current roam's trigger of that id, once.
  void CreateTrigger(int32_t trigger_id);
  // Ends every trigger, whatever it is doing.
  void ClearTrigger();
  const std::vector<Shared<ITrigger>>& TriggerList() const { return trigger_list_; }
  // A new login has walked no roam to its end: the marks of the last account's go.
  void ForgetFinishedRoams();

  // The stick that steers the walker while a roam runs. Setting it binds its reports to the walker.
  Ref<Joystick> CruiseJoystick() const { return cruise_joystick_; }
  void SetCruiseJoystick(Ref<Joystick> joystick);
  // Walks the player's own figure the way the stick points, seen from the camera, for a moment.
  void MoveCharacter(const JoystickData& move_data);
  void StopMovecharacter();
  // The camera follows that walker closely from behind.
  void TraceRisker(CastleGate& gate, Ref<CastleRiskerView> view, float speed);
  // A walker of no element of the castle, that only its own orders move.
  Ref<CastleRiskerView> CreateCruise(CastleGate& gate, int64_t player_id, const proto::RiskerInfo& info, Vec3 position,
                                     std::span<const proto::EquipmentInfo> equip_infos);
  // The player's own walker; none outside a roam.
  Ref<CastleRiskerView> Character() const { return character_; }

  // The roam trigger of the quest that asked for the roam; -1 for one that no quest asked for.
  int32_t defaultCruiseID = kFirstCruiseID;

  // The camera looks at its target, and not at its own point.
  bool CameraCruise = false;
  // A point that the roam's triggers want the camera to look at.
  Vec3 MoveTargetPos{0};

  void OnCreated() override { GetNode().KeepAcrossScenes(); }

  // Visitors: the others who walk through the same city, players and robots.

  void SynicVisitorSpawn(int64_t player_id, const proto::RiskerInfo& info, const proto::PVector3& position,
                         const proto::PeopleEquipmentBody& equip, bool is_robot);
  void SyncVisitorMove(int64_t player_id, const proto::PVector3& from, const proto::PVector3& forward,
                       int32_t seq_index);
  void RemoveCruise(int64_t player_id, const proto::RiskerInfo& info);
  // Shows or hides every walker; those who come later follow it.
  void ShowAllVisitor(bool show);
  Ref<CastleRiskerView> GetCruiseByID(int64_t id) const;
  // Every walker, by player id, in the order in which they came.
  const tsl::ordered_map<int64_t, Ref<CastleRiskerView>>& Visitors() const { return visitors_; }
  // Two robots of either sex meet and hug, unless a robot hug is under way.
  void HugRorot();

  // Hugs: asked for by one player, agreed to by the other, and walked and played on both screens.

  // `playeId` asks, or answers, `ationId`.
  void RequestVisitorAction(int64_t playeId, int64_t ationId, proto::ActionType actionType,
                            proto::ActionCommandType actionCommandType, std::function<void()> successBack);
  void SynicVisitorAction(const proto::Notify_Action& action);
  // Those with whom a hug is being asked for or answered.
  const std::vector<int64_t>& HugTargets() const { return hug_targets_; }
  bool IsHugging() const { return is_hugging_; }
  bool IsVisitorShow() const { return is_visitor_show_; }

 private:
  void SpwanCruise(Vec3 position);
  Ref<CastleRiskerView> CreateRobot(CastleGate& gate, int64_t player_id, const proto::RiskerInfo& info,
                                    std::span<const proto::EquipmentInfo> equip_infos);
  // Every walker but the player's own goes, as the server tells of them no more.
  void RemoveOtherWalkers();
  void RemoveHugTarget(int64_t player_id);
  void AskToHug(int64_t asker_id, int64_t asked_id);
  void AnswerHug(int64_t asker_id, int64_t asked_id, bool agree);
  // The stick is given back, whatever became of the hug.
  void EnableJoystick();
  Coroutine MoveAndHug(Ref<CastleRiskerView> left, Ref<CastleRiskerView> right, bool move_left);
  Coroutine WaitMoveEnd(Ref<CastleRiskerView> left, Ref<CastleRiskerView> right, Vec3 forward, float time,
                        std::function<void()> on_hug_end);
  Coroutine HugToRobot();

  Ref<Joystick> cruise_joystick_;
  Ref<CastleRiskerView> character_;
  // The castle's own figure of the walking adventurer, hidden while it walks.
  Ref<CastleRiskerView> temp_risker_view_;
  Ref<Node> pao_bu_effect_;
  float run_time_ = 0;
  SoundHandle sound_event_;
  std::vector<int64_t> hug_targets_;
  bool is_hugging_ = false;
  bool is_visitor_show_ = true;

  bool in_visit_ = false;
  bool in_cruise_ = false;
  int64_t interviewee_id_ = 0;
  Shared<RiskerInfoData> cruise_risker_info_;
  Shared<RiskerInfoData> cruise_partner_risker_info_;
  Ptr<const CruiseTriggerConfig> trigger_config_;
  std::vector<Shared<ITrigger>> trigger_list_;
  // Every walker in the city, the player's own among them, in the order in which they came.
  tsl::ordered_map<int64_t, Ref<CastleRiskerView>> visitors_;
};

}  // namespace game
