// The conditions on who and where an adventurer is, and what it wears.
#include "game/ai/leaves/condition.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/risker_rows.h"

namespace game::ai {
namespace {

// Answers yes-or-no questions about an adventurer's role, sex, career, state, commission,
// equipment and whereabouts. Each condition either compares a stored value with one set in its
// node or passes on a flag. The values come from the record, from the adventurer's view or, for
// the equipment slot, from the tree. Records and views are tested before they are read, so a
// character without them can be asked about too. The conditions keep no state of their own between
// calls.
class ConditionIsLeader : public Condition<TreeNodeIsLeader> {
  bool Holds() override { return Record() && Record()->is_lead(); }
};
REGISTER_LEAF(ConditionIsLeader);

// The node chooses whose sex is checked, so the record comes from RecordOf for that character and
// not from the owner's Record().
class ConditionSexCheck : public Condition<TreeNodeSexTypeCheck> {
  bool Holds() override {
    const auto record = RecordOf(Subject(Node()->CompTargetType));
    return record && record->risker_sex() == Node()->sexType;
  }
};
REGISTER_LEAF(ConditionSexCheck);

class ConditionRiskerType : public Condition<TreeNodeRiskerType> {
  bool Holds() override { return Record() && Record()->risker_job() == Node()->jobType; }
};
REGISTER_LEAF(ConditionRiskerType);

// The node's prefessionId has two meanings. For a career 7 whose row has ProfessionType 2, a node
// set to Prefession matches on 7, and a node set otherwise matches on 2.
class ConditionRiskerPrefession : public Condition<TreeNodeRiskerPrefession> {
  bool Holds() override {
    const auto record = RecordOf(Subject(Node()->type));
    if (!record) return Lacks("info", "is null");
    Note("PrefeessionID", record->career());
    // This comparison needs no table, so it also works for a career that has no row.
    if (Node()->pType == Data::PValueType::Prefession) return record->career() == Node()->prefessionId;

    const auto profession = FindRow<row::PeopleProfession>(record->career());
    if (!profession) return Lacks("config", "is null");
    Note("PrefeessionType", profession->ProfessionType);
    return profession->ProfessionType == Node()->prefessionId;
  }
};
REGISTER_LEAF(ConditionRiskerPrefession);

class CondtionRiskerState : public Condition<TreeNodeRiskerState> {
  bool Holds() override { return Record() && Record()->risker_state() == Node()->state; }
};
REGISTER_LEAF(CondtionRiskerState);

class ConditionRiskerBigState : public Condition<TreeNodeRiskerBigState> {
  bool Holds() override { return Record() && Record()->big_state() == Node()->type; }
};
REGISTER_LEAF(ConditionRiskerBigState);

class ConditionCommissionType : public Condition<TreeNodeCommissionType> {
  bool Holds() override {
    // The id is tested first because an unset protobuf field reads as its default, so a record
    // with no commission could otherwise match a node that asks for that default type.
    return Record() && Record()->commission_id() > 0 && Record()->commission_type() == Node()->commissionType;
  }
};
REGISTER_LEAF(ConditionCommissionType);

class ConditionPerformType : public Condition<TreeNodePerformType> {
  bool Holds() override { return RiskerView() && RiskerView()->GetPerformType() == Node()->performType; }
};
REGISTER_LEAF(ConditionPerformType);

// Judges the slot number kept in the tree under EQUIP_TARGET, not what the character wears. With
// no number there, the condition does not hold.
class ConditionEquipType : public Condition<TreeNodeConditionEquipType> {
  bool Holds() override {
    const std::optional<int32_t> part = Tree().TryToGetInt(AITreeRoot::EQUIP_TARGET);
    return part && CategoryOf(*part) == Node()->category;
  }

  // Takes any number: one that is not a listed slot counts as Other.
  static Data::EquipCategory CategoryOf(int32_t part) {
    switch (part) {
      case proto::EP_ARM:
        return Data::EquipCategory::Weapon;
      case proto::EP_HEAD:
      case proto::EP_CLOTHES:
      case proto::EP_TROUSERS:
      case proto::EP_SHOES:
        return Data::EquipCategory::Armor;
      default:
        return Data::EquipCategory::Other;
    }
  }
};
REGISTER_LEAF(ConditionEquipType);

class ConditionCompareHandWeaponType : public Condition<TreeNodeConditionCompareHandWeaponType> {
  bool Holds() override {
    if (!RiskerView()) return false;
    // The first piece whose row has the wanted subtype settles it; a piece without a row is passed
    // over.
    for (const proto::EquipmentInfo& piece : RiskerView()->Equipments()) {
      const auto equip = FindRow<row::Equip>(piece.config_id());
      if (equip && equip->subtype == Node()->type) return true;
    }
    // The type in this note is the one sought, not one that was found.
    return Lacks("failure", "can't found weapon, current subtype:", Node()->type);
  }
};
REGISTER_LEAF(ConditionCompareHandWeaponType);

class CondtionInBuildingCondtion : public Condition<TreeNodeInBuildingCondtion> {
  bool Holds() override { return RiskerView() && RiskerView()->IsInBuilding(); }
};
REGISTER_LEAF(CondtionInBuildingCondtion);

class ConditionWearhouseFull : public Condition<TreeNodeWearhouseFull> {
  bool Holds() override { return RiskerView() && RiskerView()->IsWearhouseFull(); }
};
REGISTER_LEAF(ConditionWearhouseFull);

}  // namespace
}  // namespace game::ai
