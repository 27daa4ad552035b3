// What the simulation asks of the scene as a whole.
#pragma once

#include <span>

#include "game/sim/views/character_views.h"

namespace game::sim {

class IStateView : public ITimeSimulater {
 public:
  virtual Ptr<ai::IAIDebuger> GetAIDebuger() = 0;
  // Asked once, when the state is made.
  virtual Ref<ICastlePerceptionView> CreatePerceptionView() = 0;
  virtual Ptr<const row::ConstantValue> ConstValues() const = 0;
  virtual bool IsDebug() const = 0;
  virtual sim::CruiseType CruiseType() const = 0;
  // Zero when there is no transport point.
  virtual UVector3 GetTransportPos() const = 0;
  virtual UVector3 CameraPosition() const = 0;
};

// Makes the elements' views, which it owns, and loads trees and skills.
class ICastlePerceptionView : public virtual ISceneBound {
 public:
  // May give the view that the building has already.
  virtual Ref<IBuildingView> CreateBuilding(int32_t config_id, const proto::BuildingInfo& info) = 0;
  virtual Ref<IReginView> CreateRegin(const proto::BlockInfo& info) = 0;
  virtual Ref<IRiskerView> CreateRisherView(int32_t camp, const proto::RiskerInfo& info,
                                            std::span<const proto::EquipmentInfo> equip_infos, float size) = 0;
  virtual Ref<IRiskerView> CreateRisherView(int32_t look_group_id, int32_t camp, const proto::RiskerInfo& info) = 0;
  // A summoned unit has no record; `CreateUnitView` makes its view.
  virtual Ref<IMonsterView> CreateMonsterView(int32_t camp, Ptr<const proto::Monster> monster) = 0;
  virtual Ref<IMonsterView> CreateUnitView(int32_t camp, const row::UnitData& /*unit*/) {
    return CreateMonsterView(camp, nullptr);
  }
  virtual Ref<INPCView> CreateNPCView(int32_t config_id) = 0;
  virtual Ref<ILevelPointView> CreateLevelPonit(const proto::BarrierPointInfo& data, UVector3 position) = 0;
  virtual Ref<ICollectionElement> CreateCollectionView(const proto::CollectionPoint& point) = 0;
  virtual Ref<IMineralMountainElement> CreateMineralMountainView(int32_t mineral_mountain_id) = 0;
  // Either character's view may be gone.
  virtual Ref<IMagicReleaserView> CreateReleaseView(Ref<ICharacterView> releaser, Ref<ICharacterView> target) = 0;
  virtual Ref<IMissileView> CreateMissile(IMagicReleaserView& view, const MissileLayout& layout) = 0;

  // Each of these gives none for what cannot be found or read.
  virtual Shared<ai::TreeNode> LoadTreeByName(std::string_view tree_name, const Shared<ai::TreeNode>& child_of) = 0;
  virtual Shared<ai::TreeNode> EmptyTree() = 0;
  virtual Shared<ai::TreeNode> StateTree() = 0;
  virtual Shared<const TimeLine> GetTimeLineByPath(std::string_view layout_path) = 0;
  virtual Shared<const MagicData> GetMagicByKey(std::string_view magic_key) = 0;

  // Grows whenever a character's view may have moved. One that cannot tell gives a new count each time.
  virtual uint64_t CharacterMoves() const = 0;

  // A single zero vector when the scene has no roads.
  virtual std::vector<UVector3> GetAllRoad() const = 0;
  virtual void ShowDamageResult(const DamageResult& result, Ref<ICharacterView> attacker,
                                Ref<ICharacterView> target) = 0;
  virtual proto::DaySubType GetDSType() const = 0;
  virtual std::string GetLanguageKey(std::string_view name) const = 0;
};

}  // namespace game::sim
