// The leaves that choose something and put it on the blackboard for those that follow.
#include "game/ai/data/action_nodes.h"
#include "game/ai/leaves/leaf.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/random/randomer.h"

namespace game::ai {
namespace {

class ActionFindTarget : public InstantAction<TreeNodeFindTarget> {
  RunStatus Decide() override {
    const bool patrols = Node()->valueOf == Data::DistanceValueOf::PatrolDistance;
    // The patrol distance belongs to the character, so one tree can serve characters with
    // different ranges; otherwise the node's own radius applies.
    const float radius = patrols ? Owner().PatrolDistance : Node()->radius.InMetres();
    const auto target =
        Perception().FindOneTarget(Owner(), Node()->campFiterType, Node()->fiterType, radius, Node()->IgnoreNoTarget);
    // A failed search leaves the former TARGET_INDEX on the blackboard. ActionClearTarget is the
    // leaf that removes it.
    if (!target) return FailAt("Target", "No found target");
    Note("targetIndex", target->Index());
    // The blackboard holds an index and no pointer, so readers have to look the character up again
    // and may find it gone.
    Tree().SetInt(AITreeRoot::TARGET_INDEX, target->Index());
    return Success;
  }
};
REGISTER_LEAF(ActionFindTarget);

class ActionFindDeadRisker : public InstantAction<TreeNodeFindDeadRisker> {
  RunStatus Decide() override {
    const auto fallen =
        Perception().FindDeadTarget(Owner(), sim::FilterType::OwerTeamWithOutOwner, Node()->rudis.InMetres());
    if (!fallen) return Failure;
    // Shares the key with ActionFindTarget, so whichever search succeeds last decides the target.
    Tree().SetInt(AITreeRoot::TARGET_INDEX, fallen->Index());
    return Success;
  }
};
REGISTER_LEAF(ActionFindDeadRisker);

class ActionClearTarget : public InstantAction<TreeNodeClearTarget> {
  RunStatus Decide() override {
    Tree().RemoveKey(AITreeRoot::TARGET_INDEX);
    return Success;
  }
};
REGISTER_LEAF(ActionClearTarget);

// A building that the player is moving becomes the target too, but the leaf then fails.
class ActionFindBuilding : public InstantAction<TreeNodeFindBuilding> {
  using enum Data::TargetType;

  RunStatus Decide() override {
    // These two kinds take the building's id from the adventurer's record, which `FindBuilding`
    // and the region search read without a check. The other kinds work for any character.
    if (Node()->tType == WorkingBuild || Node()->tType == Home) {
      if (!RiskerView()) return Fail(Node()->tType == Home ? "need risker view" : "need riskerview");
      if (!Record()) return Fail("info is empty");
    }
    // A building without a view counts as not found, and the search goes on to the regions.
    if (const auto building = FindBuilding(); building && building->ElementView()) {
      Choose(*building);
      return SuccessIf(!building->ElementView()->IsMoving());
    }
    // A workplace may be a region instead of a building. For every other kind the search ends here
    // in failure.
    const auto region = Node()->tType == WorkingBuild ? FindRegion(Record()->working_building_id()) : nullptr;
    if (!region) return Fail("No found building!!");
    Choose(*region);
    return Success;
  }

  Shared<sim::CastleBuilding> FindBuilding() const {
    const sim::CastlePerception& world = Perception();
    const bool finished = Node()->NeedContractFinish;
    // A kind without a case falls through to the empty result, which makes the leaf fail.
    switch (Node()->tType) {
      case WorkingBuild:
        return world.FindOneBuilding(Record()->working_building_id(), finished);
      case Home:
        return world.FindOneBuilding(Record()->room_building_id(), finished);
      case BuildingType:
        return world.FindOneBuildingUserBuildingID(Owner(), Node()->value, Node()->Radius.InMetres(),
                                                   Node()->OnlyDefaultBuilding, finished);
      case ExistFunType:
        return world.FindOneBuildingWithFunType(Owner(), Node()->value, Node()->Radius.InMetres(), finished);
      case LastConstructFinished:
        // Takes neither the radius nor the finished flag into account, unlike the cases that
        // search by type.
        return world.GetElement<sim::CastleBuilding>(world.LastNotifyBuilding());
      case BuildMenuType:
        return world.FindOneBuildingWithMenuType(Owner(), Node()->value, Node()->Radius.InMetres(), finished);
    }
    return nullptr;
  }

  Shared<sim::CastleRegion> FindRegion(int64_t id) const {
    Shared<sim::CastleRegion> found;
    Perception().State().Each<sim::CastleRegion>([&](const Shared<sim::CastleRegion>& region) {
      const auto block = region->ElementView() ? region->ElementView()->GetReginInfo() : nullptr;
      // Compares the id in the block's own record, not the element's index. Regions without a view
      // or a block are passed over.
      if (block && block->id() == id) found = region;
      return found != nullptr;
    });
    return found;
  }

  void Choose(const sim::GObject& place) {
    Note("building", place.Index());
    // Stores the element's index in the state, not the building id that the record and the server
    // requests use.
    Tree().SetInt(AITreeRoot::TARGET_BUILDING_INDEX, place.Index());
  }
};
REGISTER_LEAF(ActionFindBuilding);

class ActionFindEquipByDurability : public InstantAction<TreeNodeFindEquipByDurability> {
  static constexpr int32_t kNoPart = -1;

  RunStatus Decide() override {
    // A record implies a view, so `RiskerView()` needs no check in the loop below.
    if (!Record() || !Node()->durability) return Failure;
    const auto threshold = static_cast<float>(Node()->durability->Value());
    // Written before the search to wipe an earlier result. ActionRepaireEquip refuses a negative
    // part, so a search without a match cannot repair the piece found last time.
    Tree().SetInt(AITreeRoot::EQUIP_TARGET, kNoPart);
    for (const proto::EquipmentInfo& piece : RiskerView()->Equipments()) {
      const auto equip = FindRow<row::Equip>(piece.config_id());
      // Also keeps the division below from dividing by zero.
      if (!equip || equip->Durability <= 0) continue;
      auto durability = static_cast<float>(piece.durability());
      // As a percentage, 30 left of 120 becomes 25, and that is compared with the threshold.
      if (Node()->percentage) durability = durability / static_cast<float>(equip->Durability) * 100;
      if (!Compare(durability, Node()->cType, threshold)) continue;
      // The first match in the order of the equipment list wins, even if a later piece is more
      // worn. What is stored is the type from the configuration, not the piece's id.
      Tree().SetInt(AITreeRoot::EQUIP_TARGET, equip->Type);
      return Success;
    }
    return Failure;
  }
};
REGISTER_LEAF(ActionFindEquipByDurability);

class ActionFindSkill : public InstantAction<TreeNodeFindSkill> {
  using Skills = std::vector<Ptr<const row::Skill>>;

  RunStatus Decide() override {
    Skills usable;
    for (const sim::CharacterSkillData& skill : Owner().Skills()) {
      if (skill.Config && IsUsable(*skill.Config)) usable.push_back(skill.Config);
    }
    // `Pick` dereferences what it finds and so must not get an empty list. SKILL_KEY keeps its
    // former value on this path.
    if (usable.empty()) return Failure;
    Tree().SetInt(AITreeRoot::SKILL_KEY, Pick(usable)->ID);
    return Success;
  }

  bool IsUsable(const row::Skill& skill) const {
    return Suits(skill.SkillTarget, Node()->cType) && Suits(skill.SkillAreaType, Node()->aType) &&
           Owner().IsCdOk(skill.ID, Now()) && CanPayFor(skill);
  }

  // 0, on either side, stands for any.
  static bool Suits(int32_t column, auto wanted) {
    // Column 2 suits a wanted 0 or 2, but not 3; column 0 suits everything.
    return column == 0 || static_cast<int32_t>(wanted) == 0 || column == static_cast<int32_t>(wanted);
  }

  bool CanPayFor(const row::Skill& skill) const {
    switch (skill.SkillConsumeType) {
      case proto::SCT_HP:
        // Strictly more, so that the cost cannot take the last hit point: with a cost of 50, 50 HP
        // are too few, while 50 MP are enough below.
        return Owner().HP() > skill.SkillConsume;
      case proto::SCT_MP:
        return Owner().MP() >= skill.SkillConsume;
      case proto::SCT_HP_RATE:
        return Owner().HPRate() >= sim::FromRate(skill.SkillConsume);
      case proto::SCT_MP_RATE:
        return Owner().MPRate() >= sim::FromRate(skill.SkillConsume);
      default:
        // Other kinds of cost are not checked, and the skill counts as affordable.
        return true;
    }
  }

  // Every choice other than Random and QualityLess takes the highest quality. Among equals the
  // first in the character's skill order wins, as both algorithms return the first match.
  Ptr<const row::Skill> Pick(const Skills& skills) const {
    if (Node()->fType == Data::FiterType::Random) return Randomer::RandomList(skills);
    const auto quality = [](Ptr<const row::Skill> skill) { return skill->SkillQuality; };
    return Node()->fType == Data::FiterType::QualityLess ? *std::ranges::min_element(skills, {}, quality)
                                                         : *std::ranges::max_element(skills, {}, quality);
  }
};
REGISTER_LEAF(ActionFindSkill);

}  // namespace
}  // namespace game::ai
