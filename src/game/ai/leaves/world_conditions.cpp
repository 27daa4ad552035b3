// The conditions on the target, the target building and the castle as a whole.
#include "game/ai/leaves/condition.h"

namespace game::ai {
namespace {

class ConditionTargetExists : public Condition<TreeNodeConditionTargetExists> {
  bool Holds() override { return Tree().TryToGetTarget() != nullptr; }
};
REGISTER_LEAF(ConditionTargetExists);

// The limit counts in whole metres.
class ConditionTargetDisCheck : public Condition<TreeNodeTargetDisCheck> {
  static constexpr int32_t kCentimetresPerMetre = 100;

  bool Holds() override {
    // This point stands for every target type but Target, so those need no target on the
    // blackboard.
    UVector3 point = Owner().BronPosition;
    if (Node()->tType == Data::TargetType::Target) {
      const auto target = Tree().TryToGetTarget();
      // Without a target the condition fails, even when the node asks for a distance beyond the
      // limit.
      if (!target) return false;
      Note("Target", *target);
      Note("Target index", target->Index());
      Note("Target camp", target->CampType);
      point = target->Position();
    }
    const float distance = UVector3::Distance(View().Position(), point);
    // The division is done in integers, so a LimitDis of 250 becomes 2 and one of 99 becomes 0.
    // The distance keeps its fraction, so 2.3 is compared with 2.
    const int32_t limit = Node()->LimitDis.Value() / kCentimetresPerMetre;
    Note("Dis ", distance);
    Note("limit", limit);
    return Compare(distance, Node()->CompareType, static_cast<float>(limit));
  }
};
REGISTER_LEAF(ConditionTargetDisCheck);

// Counts in the whole castle, whatever the radius.
class ConditionTargetsNumCheckInRadius : public Condition<TreeNodeTargetsNumCheckInRadius> {
  using LevelOf = Data::LvlValueOf;

  bool Holds() override {
    // This must come before ReferenceLevel, which dereferences the target without a test of its
    // own.
    if (Node()->lvOf == LevelOf::Target && !Tree().TryToGetTarget()) return Lacks("failure", "No found target");
    const std::optional<int32_t> level = ReferenceLevel();
    int32_t count = 0;
    Perception().State().Each<sim::Character>([&](const Shared<sim::Character>& other) {
      if (Counts(*other, level)) ++count;
      // False keeps the walk going, since the count needs every character. Nothing here skips the
      // owner; only Counts can leave it out.
      return false;
    });
    return Compare(count, Node()->ncType, Node()->CheckNum.Value());
  }

  // Gives the level that others are measured against, or none when the node asks for no level
  // test. For LevelOf::Target the caller must have made sure that there is a target.
  std::optional<int32_t> ReferenceLevel() const {
    switch (Node()->lvOf) {
      case LevelOf::FixValue:
        return Node()->CheckLv.Value();
      case LevelOf::Owner:
        return Owner().Level;
      case LevelOf::Target:
        return Tree().TryToGetTarget()->Level;
      default:
        return std::nullopt;
    }
  }

  bool Counts(const sim::Character& other, std::optional<int32_t> level) const {
    // A dead character never counts. Without a reference level the last test passes, so camp alone
    // decides. With CheckLv at 10, a character of level 12 is tested as 12 against 10.
    return !other.Dead() &&
           sim::CastlePerception::CompareCamp(Node()->CampFiterType, Owner(), other, Node()->igroneNoTarget) &&
           (!level || Compare(other.Level, Node()->lvCmpType, *level));
  }
};
REGISTER_LEAF(ConditionTargetsNumCheckInRadius);

// A condition on the target building, which fails without one.
class BuildingConditionLeaf : public ConditionLeaf {
 protected:
  // Called only once a target building has been found, so a derived class need not look for one.
  virtual bool HoldsFor(const sim::IBuildingView& building) = 0;

 private:
  // Final, so that no derived condition can get round the test for a target building; they differ
  // in HoldsFor alone.
  bool Holds() final {
    const auto building = Tree().TryToGetTargetBuilding();
    return building ? HoldsFor(*building->ElementView()) : Lacks("failure", "no found!");
  }
};

template <class T>
using BuildingCondition = ActionComposite<T, BuildingConditionLeaf>;

class ConditionBuildingIsMoving : public BuildingCondition<TreeNodeConditionBuildingIsMoving> {
  bool HoldsFor(const sim::IBuildingView& building) override { return building.IsMoving(); }
};
REGISTER_LEAF(ConditionBuildingIsMoving);

class CondtionBuildingStopProduction : public BuildingCondition<TreeNodeCondtionBuildingIsInProduction> {
  bool HoldsFor(const sim::IBuildingView& building) override {
    const proto::BuildingProducterStatus status = building.ProducterStatus();
    // The name is looked up before Note is called, so the test spares that work outside debugging.
    if (Tree().IsDebug()) Note("state", proto::NameOf(status));
    return status == Node()->state;
  }
};
REGISTER_LEAF(CondtionBuildingStopProduction);

class ConditionTargetBuildingState : public BuildingCondition<TreeNodeTargetBuildingState> {
  bool HoldsFor(const sim::IBuildingView& building) override {
    const auto record = building.GetBuildingInfo();
    // A building without a record fails here and does not pass for one in some default state.
    return record && record->status() == Node()->state;
  }
};
REGISTER_LEAF(ConditionTargetBuildingState);

class ConditionTargetBuildingType : public BuildingCondition<TreeNodeTargetBuildingType> {
  bool HoldsFor(const sim::IBuildingView& building) override {
    const auto record = building.GetBuildingInfo();
    // The type is matched against the record's config id, not against the building's own id, so
    // all buildings with the same config id pass.
    return record && record->config_id() == Node()->type;
  }
};
REGISTER_LEAF(ConditionTargetBuildingType);

class ConditionTargetBuildingCategory : public BuildingCondition<TreeNodeConditionTargetBuildingType> {
  bool HoldsFor(const sim::IBuildingView& building) override {
    // This is the character's record, not the building's. Without it there is no home or workplace
    // to compare with.
    if (!Record()) return Lacks("failure", "no found!");
    // Every build type other than IsHome asks for the workplace.
    const bool asks_home = Node()->buildType == Data::TargetBuildingType::IsHome;
    const int64_t own = asks_home ? Record()->room_building_id() : Record()->working_building_id();
    Note("build", building.BuildID());
    Note(asks_home ? "homeid" : "work", own);
    // Compares ids of single buildings, so another building of the same type does not pass.
    return building.BuildID() == own;
  }
};
REGISTER_LEAF(ConditionTargetBuildingCategory);

// Also holds for a block that waits to be unlocked.
class CondtionBuildingCompleted : public Condition<TreeNodeCondtionBuildingCompleted> {
  bool Holds() override {
    // The place is looked for only if the character has a risker view, and the lack of either
    // fails the condition.
    const Ref<sim::ISceneView> place = RiskerView() ? TargetPlace() : nullptr;
    if (!place || !place->IsConstructFinished()) return false;
    Note("finished", true);
    return true;
  }
};
REGISTER_LEAF(CondtionBuildingCompleted);

class ConditionCollectIsExisted : public Condition<TreeNodeConditionCollectIsExisted> {
  bool Holds() override {
    bool exists = false;
    // The assignment is also the answer: true ends the walk at the first element, since one is
    // enough. With no elements the flag stays false.
    Perception().State().Each<sim::CollectionElement>([&](const auto&) { return exists = true; });
    return exists;
  }
};
REGISTER_LEAF(ConditionCollectIsExisted);

class ConditionCruiseType : public Condition<TreeNodeCruiseType> {
  bool Holds() override { return StateView().CruiseType() == Node()->type; }
};
REGISTER_LEAF(ConditionCruiseType);

class CondtionTimeOfDay : public Condition<TreeNodeCondtionTimeOfDay> {
  // The value comes from the perception's view, so the test looks up no target and needs none.
  bool Holds() override { return Perception().View()->GetDSType() == Node()->dsType; }
};
REGISTER_LEAF(CondtionTimeOfDay);

}  // namespace
}  // namespace game::ai
