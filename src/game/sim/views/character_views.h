// What the simulation asks of the scene objects that show its characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/sim/views/element_views.h"
#include "game/sim/views/request_async.h"

namespace game::sim {

// One stop of a scripted walking line.
struct PLinePoint {
  int32_t moveStartTicks = 0;
  int32_t moveEndTicks = 0;
  float moveDurationTime = -1;
  UQuaternion stopRotation = UQuaternion::identity;
  std::string skillKey;
  float waitTime = 0;
};

// A walking line of a building, which one adventurer at a time may reserve.
class IPointLinePlay : public virtual ISceneBound {
 public:
  virtual void Lock() = 0;
  virtual void UnLock() = 0;
  virtual std::vector<PLinePoint> GetPoints() const = 0;
};

class ICharacterView : public virtual IVisableElementView {
 public:
  // False when there is no path.
  virtual bool MoveTo(UVector3 target, bool no_ob) = 0;
  // Places the character on a walkable point of the circle; false when there is none.
  virtual bool TransferToCircle(UVector3 centre, float radius) = 0;
  virtual bool IsMoving() const = 0;
  virtual void SetPosition(UVector3 position) = 0;
  virtual void StopMove() = 0;
  virtual void SetRotation(UQuaternion rotation) = 0;
  // Ignores height.
  virtual void LookAt(UVector3 target_position) = 0;
  virtual void PlayMotion(std::string_view motion_name, LayerType layer) = 0;
  virtual void Death() = 0;
  virtual void ChangeHp(int32_t hp, int32_t max) = 0;
  virtual void SayWords(std::string_view text_key, float seconds) = 0;
  virtual void ShowReleaseSkillName(int32_t skill_id) = 0;
  virtual void SetVisable(bool visable) = 0;
  virtual void SetSpeed(float speed) = 0;
  // Dashes straight ahead for `length` seconds, then calls `Character::EndLanuch`.
  virtual void LanuchSelf(UQuaternion forward, float speed, float length) = 0;
  // Blocks the view's own animation triggers.
  virtual void SetIsLockAni(bool is_lock) = 0;
  // Fades out over that many seconds.
  virtual void BeginADisvisible(float hidden_time) = 0;
  // The character's radius.
  virtual float GetSize() const = 0;
  virtual void ShowMind(std::string_view text_key, float seconds) = 0;
};

// An adventurer. A request that cannot start comes back completed.
class IRiskerView : public virtual ICharacterView {
 public:
  virtual Ptr<const proto::RiskerInfo> GetInfo() const = 0;
  virtual std::vector<proto::EquipmentInfo> Equipments() const = 0;
  virtual int32_t GetRiskerHunger() const = 0;
  virtual void Greet(int64_t risker_id) = 0;

  virtual RequestAsync TalkWithPlayer(int32_t talk_id) = 0;
  virtual RequestAsync ChangeFeeling(int32_t feeling_id) = 0;
  virtual RequestAsync EnterSceneMap(int32_t map_id) = 0;
  virtual RequestAsync EatFood(int64_t building_id) = 0;
  virtual RequestAsync Sleep() = 0;
  virtual RequestAsync BeginCollect(const proto::CollectionPoint& collect) = 0;
  virtual RequestAsync RepaireEquip(int32_t part, int64_t building_id) = 0;

  // The adventurer counts as inside at once; the request ends with the walk.
  virtual RequestAsync EnterBuilding(int64_t building_id) = 0;
  virtual RequestAsync MoveOutBuilding() = 0;
  // Walks a path of the building that it is in, between two fractions of its length.
  virtual RequestAsync PlayMovePath(proto::BuildingPathType path_type, bool back, bool reversed, float start_tick,
                                    float end_tick, float duration) = 0;
  virtual RequestAsync PlayMovePath(proto::BuildingPathType path_type, IPointLinePlay& path, bool back, bool reversed,
                                    float start_tick, float end_tick, float duration) = 0;

  // Its place in its commission, if it has one.
  virtual std::optional<UVector3> GetFightTargetSpawn() const = 0;
  virtual Ref<IPointLinePlay> GetLineByType(proto::BuildingPathType path_type) const = 0;
  virtual bool SetState(std::string_view text_key) = 0;
  virtual bool ClearState() = 0;
  virtual bool IsWearhouseFull() const = 0;
  virtual void SetWeaponVisable(bool visable) = 0;
  virtual bool RecordFunLog(int64_t building_id, int32_t recent_info_id) = 0;
  // -1 without a labour commission.
  virtual int32_t GetPerformType() const = 0;
  virtual bool IsInBuilding() const = 0;
  // -1 once it has started to leave.
  virtual int64_t GetEnterBuildingId() const = 0;
};

class IMonsterView : public virtual ICharacterView {
 public:
  // None for a summoned unit.
  virtual Ptr<const proto::Monster> GetMonster() const = 0;
};

class INPCView : public virtual ICharacterView {
 public:
  virtual void Init(int32_t npc_id) = 0;
};

// A character that another player steers. `BeginMove` answers to Notify_MoveResult, and `StopMove` to Notify_StopMove.
class IRamblingCharacterView : public virtual ICharacterView {
 public:
  virtual void BeginMove(const proto::PVector3& forward, const proto::PVector3& position) = 0;
  virtual bool TryToMove(const proto::PVector3& forward) = 0;
  virtual Ptr<const proto::RiskerInfo> Info() const = 0;
  virtual int64_t Id() const = 0;
  virtual int64_t PlayerId() const = 0;
};

}  // namespace game::sim
