// The conditions on a character's numbers, feelings and personality.
#include "game/ai/leaves/condition.h"

namespace game::ai {
namespace {

// The casts come before the division, so 50 of 200 gives 0.25 and not 0. A whole of 0 gives
// infinity by IEEE rules, or NaN if the part is 0 too.
float FractionOf(int32_t part, int32_t whole) { return static_cast<float>(part) / static_cast<float>(whole); }
float FromPercent(int32_t percent) { return FractionOf(percent, 100); }

// Without an operand the answer is false for every comparison type, even one that asks for a
// difference.
bool CompareWithOperand(int32_t subject, CompareType type, const std::optional<FieldValue>& operand) {
  return operand && Compare(subject, type, operand->Value());
}

class ConditionPropertyCompare : public Condition<TreeNodeConditionPropertyCompare> {
  bool Holds() override {
    const auto property = Owner()[Node()->propertyType];
    // A property the character does not have fails the condition, whichever comparison the node
    // asks for.
    if (!property) return false;
    const int32_t operand = Node()->compareValue.Value();
    Note("propertyValue", property->FinalValue());
    Note("compareValue", operand);
    return Compare(property->FinalValue(), Node()->cType, operand);
  }
};
REGISTER_LEAF(ConditionPropertyCompare);

class CondtionHPCompare : public Condition<TreeNodeHPCompare> {
  bool Holds() override {
    const auto subject = Subject(Node()->CompTargetType);
    if (!subject) return false;
    const int32_t max = subject->FinalValue(proto::MaxHp);
    const int32_t operand = Node()->Value.Value();
    Note("HP", subject->HP());
    Note("MaxHP", max);
    Note("TargetIndex", subject->Index());
    // Without the flag the raw HP meets the raw operand. With it both sides become fractions: 30
    // HP of 120 and an operand of 25 both give 0.25.
    if (!Node()->IsUsePercentCompare) {
      Note("cv", operand);
      return Compare(subject->HP(), Node()->CompType, operand);
    }
    const float fraction = FractionOf(subject->HP(), max);
    Note("perValue", fraction);
    Note("comparevalue", FromPercent(operand));
    return Compare(fraction, Node()->CompType, FromPercent(operand));
  }
};
REGISTER_LEAF(CondtionHPCompare);

// The percent flag works the other way round here, and trees rely on that.
class CondtionMPCompare : public Condition<TreeNodeMPCompare> {
  bool Holds() override {
    const auto subject = Subject(Node()->CompTargetType);
    if (!subject) return false;
    const int32_t operand = Node()->Value.Value();
    // With 50 MP of 200 and an operand of 30, a set flag compares 50 with 30, and a clear one
    // compares 0.25 with 0.3.
    if (Node()->IsUsePercentCompare) return Compare(subject->MP(), Node()->CompType, operand);
    return Compare(FractionOf(subject->MP(), subject->FinalValue(proto::MaxMp)), Node()->CompType,
                   FromPercent(operand));
  }
};
REGISTER_LEAF(CondtionMPCompare);

class ConditionHungerCompare : public Condition<TreeNodeHungerCompare> {
  bool Holds() override {
    const auto risker = RiskerViewOf(Subject(Node()->CompTargetType));
    // Fails both for a subject without a risker view and for a node without a value.
    return risker && CompareWithOperand(risker->GetRiskerHunger(), Node()->CompType, Node()->Value);
  }
};
REGISTER_LEAF(ConditionHungerCompare);

class ConditionSatisfactionCompare : public Condition<TreeNodeSatisfactionCompare> {
  bool Holds() override {
    const auto subject = Subject(Node()->CompTargetType);
    // The view is only a gate, and its test must come first because the subject is dereferenced
    // after it. The number itself is the character's property, taken as its base value and not its
    // final one as in ConditionPropertyCompare.
    return RiskerViewOf(subject) &&
           CompareWithOperand((*subject)[proto::RiskerSatisfaction]->BaseValue(), Node()->CompType, Node()->Value);
  }
};
REGISTER_LEAF(ConditionSatisfactionCompare);

class ConditionTreLevelCompare : public Condition<TreeNodeLevelCompare> {
  bool Holds() override {
    const auto subject = Subject(Node()->CompTargetType);
    return subject && CompareWithOperand(subject->Level, Node()->CompType, Node()->Value);
  }
};
REGISTER_LEAF(ConditionTreLevelCompare);

// Nothing records when an adventurer entered its state, so it has always only just done so.
class ConditionRiskerStateDurationTimeCheck : public Condition<TreeNodeRiskerStateDurationTimeCheck> {
  static constexpr float kTimeInState = 0;

  bool Holds() override {
    if (!RiskerView()) return false;
    Note("curTime ", kTimeInState);
    // A duration of 5 seconds is tested as 0 against 5 on every step, so the answer depends on the
    // node's fields alone.
    return Compare(kTimeInState, Node()->CompType, Node()->DurationTime.InSeconds());
  }
};
REGISTER_LEAF(ConditionRiskerStateDurationTimeCheck);

class CondtionFeelingCompare : public Condition<TreeNodeFeelingCompare> {
  bool Holds() override {
    // The view asked for is the owner's, while the record is that of the subject the node names.
    // If either is missing there is no record, and the condition fails after its note.
    const auto record = RiskerView() ? RecordOf(Subject(Node()->CompTargetType)) : nullptr;
    Note("id", Node()->Value);
    // Feelings are matched by their id alone. Duplicates make no difference, as only a count of
    // zero fails.
    return record && std::ranges::count(record->risker_feelings(), Node()->Value, &proto::RiskerFeeling::feel_id) != 0;
  }
};
REGISTER_LEAF(CondtionFeelingCompare);

class ConditionPersonalityCompare : public Condition<TreeNodePersonalityCompare> {
  bool Holds() override {
    const auto record = RecordOf(Subject(Node()->CompTargetType));
    if (!record) return false;
    // The debug test sits in the loop condition because each key is formatted before Note is
    // called; outside debugging the loop does not run at all.
    for (int i = 0; Tree().IsDebug() && i < record->risker_nature_size(); ++i) {
      Note(fmt::format("P{}", i), record->risker_nature(i));
    }
    // The list holds the plain values, so no projection is needed as it is for feelings. An empty
    // list fails.
    return std::ranges::count(record->risker_nature(), Node()->Value) != 0;
  }
};
REGISTER_LEAF(ConditionPersonalityCompare);

}  // namespace
}  // namespace game::ai
