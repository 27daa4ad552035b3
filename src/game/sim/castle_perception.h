#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/ai/tree_loader.h"
#include "game/sim/character_grid.h"
#include "game/sim/controllors.h"
#include "game/sim/elements/character.h"
#include "game/sim/elements/places.h"
#include "game/sim/kernel/g_state.h"
#include "game/sim/skills/magic_releaser.h"
#include "game/sim/views/state_view.h"

namespace game::sim {

// The one place where the castle's elements are made, and where trees and skills ask about the world.
class CastlePerception : public GPerception, public ai::ITreeLoader {
 public:
  CastlePerception(sim::CastleState& state, Ref<ICastlePerceptionView> view);

  sim::CastleState& CastleState() const;
  const Ref<IStateView>& StateView() const;
  const Ref<ICastlePerceptionView>& View() const { return view_; }

  // Each factory makes the view and the element, and joins it to the state. A place or a character whose view cannot
  // be made is none.

  Shared<CastleBuilding> CreateBuilding(const proto::BuildingInfo& build);
  Shared<CastleRegion> CreateRegin(const proto::BlockInfo& regin_info);
  Shared<LevelPointElement> CreateLevelPoint(const proto::BarrierPointInfo& data, UVector3 pos);
  Shared<CollectionElement> CreateColectionPoint(const proto::CollectionPoint& point);
  Shared<MineralMountainElement> CreateMineralMountain(int32_t mineral_mountain_id);
  // Throws without a record. `camp` only reaches the view: the element is always of the adventurers' camp.
  Shared<CastleRisker> CreateRisker(std::string name, Ptr<const proto::RiskerInfo> info, UVector3 pos,
                                    std::span<const proto::EquipmentInfo> equip_infos, float size, int32_t camp,
                                    const Shared<ai::TreeNode>& tree_node = nullptr);
  Shared<CastleRisker> CreateRisker(int32_t look_group_id, Ptr<const proto::RiskerInfo> info, UVector3 pos,
                                    const Shared<ai::TreeNode>& tree_node);
  // These two log a missing row, and give none. A monster has no tree yet; one that repeats a property throws.
  Shared<NPC> CreateNPC(int32_t npc_id);
  Shared<Monster> CreateMonster(const proto::Monster& monster, UVector3 pos);
  Shared<Monster> CreateUnit(const row::UnitData& config, UVector3 pos, int32_t camp);
  //   per.CreateReleaser("Heal", healer, wounded, {.type = ReleaserType::Magic, .effect_group = skill.SkillEffect});
  Shared<MagicReleaser> CreateReleaser(std::string_view magic_key, Character& owner, Character& target,
                                       const ReleaseOptions& options = {});
  Shared<MagicReleaser> CreateReleaser(Shared<const MagicData> magic_data, Character& owner, Character& target,
                                       const ReleaseOptions& options = {});
  Shared<Missile> CreateMissle(MagicReleaser& releaser, const MissileLayout& layout);

  // Queries go by the order of `GState::Each`, and pick at random where they name no preference.

  // Whether `owner` may choose `target`. `ignore` lets it choose one that is locked against being a target.
  static bool CompareCamp(FilterType fiter_type, const Character& owner, const Character& target, bool ignore);
  // Among the living whose surface is within `radius` of the owner's.
  Shared<Character> FindOneTarget(const Character& owner, FilterType fiter_type, FindTargetResultFiterType result_type,
                                  float radius, bool ignore) const;
  // The living in a sector `angle` degrees wide, whose centre and axis are offset from `find_base`.
  std::vector<Shared<Character>> FindTargets(const Character& owner, const Character& find_base, FilterType fiter_type,
                                             float radius, UVector3 offset_position, float angle,
                                             float offset_angle) const;
  // Living adventurers only.
  std::vector<Shared<Character>> FindTargets(const Character& owner, FilterType fiter_type, float radius) const;
  // An adventurer counts only when the server, too, has it dead.
  Shared<Character> FindDeadTarget(const Character& owner, FilterType fiter_type, float radius) const;

  Shared<CastleBuilding> FindOneBuilding(int64_t id, bool need_contract_finish) const;
  Shared<CastleBuilding> FindOneBuildingUserBuildingID(const Character& owner, int32_t building_id, float radius,
                                                       bool is_only_default, bool is_need_construct_completed) const;
  Shared<CastleBuilding> FindOneBuildingWithMenuType(const Character& owner, int32_t menu_type, float radius,
                                                     bool need_contract_finish) const;
  Shared<CastleBuilding> FindOneBuildingWithFunType(const Character& owner, int32_t fun_types, float radius,
                                                    bool need_contract_finish) const;
  // A free point that the adventurer's level allows, flagged ones first.
  Shared<CollectionElement> FindOneCollection(const Character& risker, CollectFiterType fiter_type) const;

  // Tells the characters nearby.
  void NotifyConstructFinish(const CastleBuilding& building);
  // The element index of the building of the last such notice.
  int32_t LastNotifyBuilding() const { return last_notify_building_; }
  // Hands the adventurers inside back to their state tree.
  void StopBehaviorInTargetBuilding(int64_t building_id);
  // Queues a tree for the character's next AI tick; a none tree drops the running one. Gives none, too, when
  // ALT_NO_CHANGE_AI refuses an unforced change, or the tree does not build.
  Shared<ai::AITreeRoot> ChangeAiTree(Character& risker, const Shared<ai::TreeNode>& tree_node,
                                      std::string_view tree_name, bool force = false);
  Shared<ai::TreeNode> LoadPath(std::string_view path, const Shared<ai::TreeNode>& child_of) override;

  sim::EmptyControllor EmptyControllor{*this};
  RiskerAITreeControllor RiskerControllor{*this};
  MagicReleaserControllor ReleaseControllor{*this};
  MissileControllor MControllor{*this};

 private:
  Shared<CastleRisker> JoinRisker(std::string name, const proto::RiskerInfo& info, const Ref<IRiskerView>& view,
                                  UVector3 pos, const Shared<ai::TreeNode>& tree_node);
  Shared<ai::AITreeRoot> BuildTree(Character& character, const Shared<ai::TreeNode>& tree_node,
                                   std::string_view tree_name);
  void InstallDefaultTree(Character& character, const std::string& tree_name);
  // The nodes of the tree of that data, built only while nobody runs it yet.
  Shared<const ai::BuiltTree> SharedNodesOf(const Shared<ai::TreeNode>& tree_node);

  Ref<ICastlePerceptionView> view_;
  mutable CharacterGrid grid_;
  int32_t last_notify_building_ = 0;
  // A built tree holds its data, so the data's address is not taken again while an entry is alive.
  std::unordered_map<const ai::TreeNode*, std::weak_ptr<const ai::BuiltTree>> built_trees_;
};

}  // namespace game::sim
