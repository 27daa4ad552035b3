/*
 * Holds an adventurer's data, its place inside or outside buildings and its part in a cruise, and
 * offers them to the simulation through sim::IRiskerView. Two separate states steer it:
 * `view_state_` decides whether it walks freely or along a building's paths, and `cruise_state_`
 * whether its movement is sent to the server. Call SetId as well as SetRiskerInfo, as the latter
 * does not set `id_`.
 */
#pragma once

#include "game/castle/views/characters/character_view.h"
#include "game/castle/views/characters/path_move_state.h"
#include "game/net/wire/schema.h"

namespace game {

class CastleSceneInspector;
class RiskerInfoData;
struct EquipData;

// InBuilding makes OnUpdate step the path walk and MoveToTarget refuse.
enum class RiskerViewState { Freedom, InBuilding };
// Positions are sent during eInputMove and eAutoMove only. Change it through ChangeCruiseState,
// which sends the closing message on eNone.
enum class CruiseViewState { eNone, eInputMove, eSynicMove, eAutoMove, eAction };

// An adventurer's figure in the scene, and the hands of its behaviour tree. Its requests to the server and its walks
// inside buildings each have a castle_risker_view_*.cpp of their own.
class CastleRiskerView : public CharacterView, public virtual sim::IRiskerView {
 public:
  // Null until SetRiskerInfo has been called.
  Ptr<const proto::RiskerInfo> GetInfo() const override;
  std::vector<proto::EquipmentInfo> Equipments() const override;
  int32_t GetRiskerHunger() const override;
  void Greet(int64_t risker_id) override;
  sim::RequestAsync TalkWithPlayer(int32_t talk_id) override;
  sim::RequestAsync ChangeFeeling(int32_t feeling_id) override;
  sim::RequestAsync EnterSceneMap(int32_t map_id) override;
  sim::RequestAsync EatFood(int64_t building_id) override;
  sim::RequestAsync Sleep() override;
  sim::RequestAsync BeginCollect(const proto::CollectionPoint& collect) override;
  sim::RequestAsync RepaireEquip(int32_t part, int64_t building_id) override;
  sim::RequestAsync EnterBuilding(int64_t building_id) override;
  sim::RequestAsync MoveOutBuilding() override;
  sim::RequestAsync PlayMovePath(proto::BuildingPathType path_type, bool back, bool reversed, float start_tick,
                                 float end_tick, float duration) override;
  sim::RequestAsync PlayMovePath(proto::BuildingPathType path_type, sim::IPointLinePlay& path, bool back, bool reversed,
                                 float start_tick, float end_tick, float duration) override;
  std::optional<UVector3> GetFightTargetSpawn() const override;
  Ref<sim::IPointLinePlay> GetLineByType(proto::BuildingPathType path_type) const override;
  bool SetState(std::string_view text_key) override;
  bool ClearState() override;
  bool IsWearhouseFull() const override;
  void SetWeaponVisable(bool visable) override;
  bool RecordFunLog(int64_t building_id, int32_t recent_info_id) override;
  // The spawn type of the adventurer's labour commission, or -1.
  int32_t GetPerformType() const override;
  bool IsInBuilding() const override { return view_state_ == RiskerViewState::InBuilding; }
  // Stays at -1 until a building has been entered.
  int64_t GetEnterBuildingId() const override { return entered_id_; }
  void SetEnterSceneViewServerId(int64_t id);

  int64_t Id() const { return id_; }
  void SetId(int64_t id) { id_ = id; }
  // Also shows what experience has been gained since the last call.
  void SetRiskerInfo(const Shared<RiskerInfoData>& info, bool update_view);
  // Call after the adventurer's state changes; it rebuilds the collection tip from `Info`.
  void ChangedState();
  void ChangeEquipOnAvatar(bool is_put_on_equip, const Shared<EquipData>& equip_data);

  void ChangeCruiseState(CruiseViewState state);
  void DestroyCruise() { OnExitState(); }

  // Refuses inside a building, where a free target would pull the figure off its path.
  bool MoveToTarget(Vec3 target) override { return !IsInBuilding() && CharacterView::MoveToTarget(target); }
  // The layer is ignored for adventurers.
  void PlayTrigger(std::string_view trigger, sim::LayerType layer) override;
  Ref<Node> GetBoneByName(std::string_view name) const override;
  bool CanShowHP() const override;
  void OnUpdate() override;

  Shared<RiskerInfoData> Info;
  // Its own place, while it is staged somewhere else.
  std::optional<UVector3> RealPos;
  // A walker's: the player whose walker it is, and whether the server walks it as a robot.
  int64_t CruiseID = 0;
  bool isRobot = false;

 private:
  // A snapshot by value, as the gain is worked out after newer data has arrived.
  struct Progress {
    int32_t level;
    int64_t exp, next_exp;
  };
  struct PathMoveArgs {
    proto::BuildingPathType type;
    PathMoveState move;
  };

  void ShowGain(const RiskerInfoData& info, Progress before);
  void SendMoveData(bool is_end);
  void FollowRoadHeight();

  // An ordinary move cancels the path walk under way, so that the two do not both steer.
  // `waiting_move_` is left as it is.
  void BeginMoveTo() override { path_move_.reset(); }
  Ref<BezierCurve> PathOf(proto::BuildingPathType type) const;
  sim::RequestAsync WalkInside(proto::BuildingPathType type, PathMoveState move);
  sim::RequestAsync RequestPathMove(proto::BuildingPathType type, PathMoveState move);
  void TurnBackToJunction();
  void StartPathMove(PathMoveArgs args);
  void StepPathMove();
  void EndPathMove(bool success);

  int64_t id_ = 0;
  std::optional<Progress> last_progress_;
  // Kept so that each tip can be taken down again before a new one is put up.
  Shared<RiskerTip> name_tip_, collect_tip_;

  RiskerViewState view_state_ = RiskerViewState::Freedom;
  int64_t entered_id_ = -1;
  Ref<CastleSceneInspector> joined_view_;
  std::optional<PathMoveArgs> path_move_;
  // Starts when the adventurer is back where the paths meet.
  std::optional<PathMoveArgs> waiting_move_;
  bool has_path_move_ended_ = false;

  CruiseViewState cruise_state_ = CruiseViewState::eNone;
  // Numbers the move messages in the order they are sent.
  int32_t seq_index_ = 0;
  // In the time of Time::Real(); 0 means nothing has been sent since the last change of cruise
  // state.
  double last_move_data_time_ = 0;
};

}  // namespace game
