// The leaves that change only what a character shows: motions, words, thoughts, and the model itself.
#include "game/ai/data/action_nodes.h"
#include "game/ai/leaves/leaf.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/recruit_rows.h"

namespace game::ai {
namespace {

// Plays motions and effects, shows words and thoughts, and switches a character's model on or off.
// The leaves that go by personality take the first entry of the adventurer's nature list through
// PersonalityIn and use it to pick an entry of a table row. Without a record or a nature they
// fail. The two leaves that show a personal line share their lookup and differ only in where the
// line appears. The leaves with a Decide settle in one call, while the one with a Run waits for
// what it has started.
std::optional<int32_t> PersonalityIn(Ptr<const proto::RiskerInfo> record) {
  if (!record || record->risker_nature().empty()) return std::nullopt;
  return record->risker_nature(0);
}

// Success means only that the motion was asked for; the leaf does not wait for it to end.
class ActionPlayAnimation : public InstantAction<TreeNodePlayAnimation> {
  RunStatus Decide() override {
    if (Node()->triggerName.empty()) return Failure;
    Owner().PlayMotion(Node()->triggerName, Node()->layer);
    return Success;
  }
};
REGISTER_LEAF(ActionPlayAnimation);

// The row's entries are counted from 0 here, unlike those of a talk row.
class ActionShowAniByPerson : public ActionComposite<TreeNodeShowAniByPerson> {
  // An entry is a kind and a name with a bar between them: "1|wave" plays the motion wave, and
  // "2|glow" plays the effect glow.
  static constexpr std::string_view kMotionEntry = "1";
  static constexpr std::string_view kEffectEntry = "2";
  static constexpr float kMotionSeconds = 1.5f;

  NodeRun Run() override {
    if (!RiskerView()) co_yield Failure;
    const std::optional<int32_t> nature = PersonalityIn(Record());
    // The lines below read *nature with no test of their own, so they rely on a run not being
    // resumed after a Failure.
    if (!nature || Node()->id < 0) co_yield Fail("info no found");
    const auto behavior = FindRow<row::BehaviorAni>(Node()->id);
    if (!behavior) co_yield Fail("config no found");
    const row::TextList& entries = behavior->Personality;
    // With 3 entries, natures 0 to 2 pass and 3 fails.
    if (*nature < 0 || *nature >= std::ssize(entries)) co_yield Fail(*nature, ">", entries.size());
    const std::vector<std::string_view> parts = Split(entries[*nature], '|');
    if (parts.size() != 2) co_yield Fail(entries[*nature], " can't format!");

    if (parts[0] == kMotionEntry) {
      Owner().PlayMotion(parts[1], sim::LayerType::Both);
      // The end is fixed once, when the motion starts: one begun at 10 s holds the leaf until 11.5
      // s, however long the motion itself is.
      for (const float end = Now() + kMotionSeconds; end > Now();) co_yield Running;
    } else if (parts[0] == kEffectEntry) {
      const Ref<sim::MagicReleaser> effect = PlayEffect(parts[1]);
      if (!effect) co_yield Fail(parts[1], " no found!");
      while (IsPlaying(effect)) co_yield Running;
    }
    // An entry of another kind, such as "3|x", shows nothing and still succeeds.
    co_yield Success;
  }
};
REGISTER_LEAF(ActionShowAniByPerson);

// Empty words show nothing but still succeed, so a sequence goes on past this leaf.
class ActionShowHeadTip : public InstantAction<TreeNodeShowHeadTip> {
  RunStatus Decide() override {
    Note("owner index", Owner().Index());
    if (!Node()->words.empty()) View().SayWords(Node()->words, Node()->DurationTime.InSeconds());
    return Success;
  }
};
REGISTER_LEAF(ActionShowHeadTip);

// A leaf that shows the line of a talk row that suits the adventurer's personality.
class PersonalLineLeaf : public InstantLeaf {
 protected:
  // The row's last entry is never used.
  std::optional<std::string> LineOf(int32_t talk_id) {
    Note("owner index", Owner().Index());
    const std::optional<int32_t> nature = PersonalityIn(Record());
    if (!nature || talk_id < 0) return std::nullopt;
    const auto talk = FindRow<row::BehaviorTalk>(talk_id);
    if (!talk) Note("no found", talk_id);
    // Natures count from 1 here. With 4 entries, natures 1 to 3 pass and read entries 0 to 2,
    // while 4 is refused.
    if (!talk || *nature < 1 || *nature >= std::ssize(talk->Personality)) return std::nullopt;
    return Perception().View()->GetLanguageKey(talk->Personality[*nature - 1]);
  }
};

class ActionShowHeadTipByPerson : public ActionComposite<TreeNodeShowHeadTipByPerson, PersonalLineLeaf> {
  RunStatus Decide() override {
    const auto line = LineOf(Node()->id);
    if (line) View().SayWords(*line, Node()->DurationTime.InSeconds());
    return SuccessIf(line.has_value());
  }
};
REGISTER_LEAF(ActionShowHeadTipByPerson);

class ActionShowMindByNature : public ActionComposite<TreeNodeShowMindByNature, PersonalLineLeaf> {
  RunStatus Decide() override {
    const auto line = LineOf(Node()->MindId);
    if (line) View().ShowMind(*line, Node()->DurationTime.InSeconds());
    return SuccessIf(line.has_value());
  }
};
REGISTER_LEAF(ActionShowMindByNature);

class ActionMonsterTalk : public InstantAction<TreeNodeActionMonsterTalk> {
  RunStatus Decide() override {
    // The cast gives null for a character that is not a monster. Each lookup hands a null on to
    // the next, so the one test of config covers all three.
    const auto* monster = dynamic_cast<sim::Monster*>(&Owner());
    const auto record = monster ? monster->View()->GetMonster() : nullptr;
    const auto config = record ? FindRow<row::Monster>(record->monster_id()) : nullptr;
    if (!config) return Failure;

    const int32_t line = Node()->index.Value();
    Note("index", Node()->index);
    Note("MaxIndex", config->BehaviorTalk.size());
    // The node counts lines from 1: of 3 lines, 1 to 3 read entries 0 to 2, while 0 and 4 fail.
    if (line < 1 || line > std::ssize(config->BehaviorTalk)) return Failure;
    View().SayWords(config->BehaviorTalk[line - 1], Node()->Durtion.InSeconds());
    return Success;
  }
};
REGISTER_LEAF(ActionMonsterTalk);

// Any opType other than Visable hides the model.
class ActionViewVisable : public InstantAction<TreeNodeViewVisable> {
  RunStatus Decide() override {
    View().SetVisable(Node()->opType == Data::ValueOfType::Visable);
    return Success;
  }
};
REGISTER_LEAF(ActionViewVisable);

}  // namespace
}  // namespace game::ai
