/*
 * Gives the simulation an adventurer's figure that it can question and command through
 * sim::IRiskerView. Queries return their answer directly, while deeds such as eating, sleeping or
 * entering a building return a sim::RequestAsync. Identity and data come in separately, through
 * SetId and SetRiskerInfo.
 */
#pragma once

#include "game/castle/views/character_view.h"
#include "game/castle/views/visable_element_view.h"
#include "game/net/wire/schema.h"

namespace game {

// A forward declaration is enough here, as the type appears only inside Shared; code that reads
// its members needs the full definition.
class RiskerInfoData;

struct EquipData;

// An adventurer's figure in the scene.
class CastleRiskerView : public CharacterView, public virtual sim::IRiskerView {
 public:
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
  // This overload names the path by its type alone; the next one is also given the line to play.
  sim::RequestAsync PlayMovePath(proto::BuildingPathType path_type, bool back, bool reversed, float start_tick,
                                 float end_tick, float duration) override;
  sim::RequestAsync PlayMovePath(proto::BuildingPathType path_type, sim::IPointLinePlay& path, bool back, bool reversed,
                                 float start_tick, float end_tick, float duration) override;
  // An empty result is distinct from a position at the origin, so check it before use.
  std::optional<UVector3> GetFightTargetSpawn() const override;
  Ref<sim::IPointLinePlay> GetLineByType(proto::BuildingPathType path_type) const override;
  bool SetState(std::string_view text_key) override;
  bool ClearState() override;
  bool IsWearhouseFull() const override;
  void SetWeaponVisable(bool visable) override;
  bool RecordFunLog(int64_t building_id, int32_t recent_info_id) override;
  int32_t GetPerformType() const override;
  bool IsInBuilding() const override;
  int64_t GetEnterBuildingId() const override;
  void SetId(int64_t id);
  void SetRiskerInfo(const Shared<RiskerInfoData>& info, bool update_view);
  void ChangedState();
  // Empty unless a place has been set, so a reader must test it first.
  std::optional<UVector3> RealPos;
  int64_t Id() const;
  void ChangeEquipOnAvatar(bool is_put_on_equip, const Shared<EquipData>& equip_data);
};

}  // namespace game
