// The leaves that attack, cast and buff.
#include "game/ai/data/action_nodes.h"
#include "game/ai/leaves/leaf.h"
#include "game/config/rows.h"

namespace game::ai {
namespace {

// Pays for a skill, walks into reach, releases it and waits. An interruption destroys the skill.
class ActionReleaseSkill : public ActionComposite<TreeNodeReleaseSkill> {
  using enum Data::SkillValueOf;

  // Lies below 1, so ChooseSkill treats it like any other id that names no skill.
  static constexpr int32_t kNoSkill = -1;
  static constexpr float kReorderSeconds = 0.4f;

  // A magic that is released by its key has no row, and so no cool-down, cost or reach.
  struct Cast {
    Ptr<const row::Skill> skill;
    Shared<const sim::MagicData> magic;
    int32_t cost = 0;
  };

  // The order of the steps matters: the skill is chosen, its cool-down checked and its cost paid
  // before the walk, and the cool-down starts only at the release.
  NodeRun Run() override {
    // Lets go of the skill of the last run without ending it. Otherwise an interruption before
    // this run's release would destroy the earlier skill.
    Releaser() = nullptr;
    const Ref<sim::Character> target = Node()->noTarget ? &Owner() : Tree().TryToGetTarget().get();
    if (!target) co_yield Failure;
    Note("ownerIndex", Owner().Index());
    Note("targetIndex", target->Index());

    Cast cast;
    if (ChooseSkill(cast) == Failure) co_yield Failure;
    // With waitCd the leaf keeps running until the skill is ready; without it, the first check
    // that finds the skill not ready ends the run.
    if (cast.skill && Node()->checkCd) {
      if (Node()->waitCd) Note("cd", Owner().GetCdTime(cast.skill->ID), "->", Now());
      while (!IsReady(*cast.skill)) co_yield Node()->waitCd ? Running : Fail("cd not finish!");
    }
    if (Prepare(cast) == Failure) co_yield Failure;

    // The target may move or vanish during the walk, so each pass tests its presence before
    // reading its position, and each order goes to where it stands by then.
    for (float next_order = 0; IsPresent(target) && !IsInReach(cast, *target);) {
      if (Tree().IsStepCutShort()) co_yield Failure;  // the cost has killed the caster
      if (next_order < Now()) {
        next_order = Now() + kReorderSeconds;
        Owner().MoveToTarget(target->Position(), false);
        Note("move taget", target->Position());
      }
      co_yield Running;
    }
    // The loop ends either in reach or with the target gone; this tells the two apart before the
    // target is used again.
    if (!IsPresent(target)) co_yield FailAt("target", "not aliveable");
    Release(cast, *target);

    if (Node()->waitReleaserEnd) {
      Note("wait for end", "running");
      while (IsStarting(Releaser())) co_yield Running;
    }
    const float end = Now() + Node()->waitTime.InSeconds();
    Note("waittime", end);
    while (end > Now()) co_yield Running;
    // Comes after all the waiting, so an attack that is interrupted does not get this far.
    if (Node()->valueOf == NormalAttack) Owner().CheckAutoReleaseSkill(proto::STCT_NormalAttackNoMiss, {1});
    co_yield Success;
  }

  void OnStop() override {
    // A run that has finished leaves its skill playing; only one stopped halfway destroys it.
    if (!IsRunning()) return;
    if (Releaser()) sim::GObject::Destory(*Releaser());
    if (Node()->moveUntilCanReached) Owner().StopMove();
  }

  // SkillKey falls to the default on purpose: such a magic has no id. For SkillID the key holds a
  // number as text, so "1203" gives 1203 and "abc" gives kNoSkill.
  int32_t SkillId() const {
    switch (Node()->valueOf) {
      case NormalAttack:
        return Owner().NormalAttackID;
      case Blackbroad:
        return Tree().TryToGetInt(AITreeRoot::SKILL_KEY).value_or(kNoSkill);
      case SkillID:
        return ParseNumber<int32_t>(Node()->magicKey).value_or(kNoSkill);
      default:
        return kNoSkill;
    }
  }

  RunStatus ChooseSkill(Cast& cast) {
    const int32_t id = SkillId();
    Note("skillId", id);
    // Without an id only SkillKey may go on, and cast.skill then stays null. For the other sources
    // a missing id is a failure.
    if (id < 1) return SuccessIf(Node()->valueOf == SkillKey);
    cast.skill = FindRow<row::Skill>(id);
    return cast.skill ? Success : Fail("no found id:", id);
  }

  bool IsReady(const row::Skill& skill) {
    float cool_down = 0;
    if (Owner().IsCdOk(skill.ID, Now(), &cool_down)) return true;
    if (Node()->waitCd) Note("skillCD", cool_down, "s");
    return false;
  }

  // Loads the magic, and pays.
  RunStatus Prepare(Cast& cast) {
    if (cast.skill && Node()->checkSkill && !Owner().SkillExisted(cast.skill->ID)) return Fail("No found skill!");
    const std::string& key = cast.skill ? cast.skill->SkillResources : Node()->magicKey;
    if (key.empty()) return Failure;
    cast.magic = Perception().View()->GetMagicByKey(key);
    Note("skillKey", key);
    if (!cast.magic) return Fail("no found key:", key);
    if (!cast.skill) return Success;

    // Paying is the last step here, so a skill that is not owned or whose magic is not found costs
    // nothing.
    const std::optional<int32_t> paid = Owner().TryToCalSkillCost(cast.skill->ID);
    if (!paid) return Fail("cost failure");
    cast.cost = *paid;
    return Success;
  }

  // Without a row there is no reach to keep, so the magic is released from where the caster
  // stands. SkillDistance is in centimetres: 250 lets the skill go at 2.5 m.
  bool IsInReach(const Cast& cast, const sim::Character& target) const {
    return !cast.skill || sim::Character::Distance(Owner(), target) <= sim::FromCentimetres(cast.skill->SkillDistance);
  }

  void Release(const Cast& cast, sim::Character& target) {
    sim::ReleaseOptions options{.type = sim::ReleaserType::Magic, .consume_value = cast.cost};
    if (cast.skill) {
      if (Node()->ShowSkillName) View().ShowReleaseSkillName(cast.skill->ID);
      options.effect_group = cast.skill->SkillEffect;
      Owner().RecordCd(cast.skill->ID, Now());
    }
    Releaser() = Perception().CreateReleaser(cast.magic, Owner(), target, options).get();

    if (Node()->valueOf == NormalAttack) {
      Owner().CheckAutoReleaseSkill(proto::STCT_NormalAttack, {1});
      Owner().CheckBuffDispose(proto::SBDT_ATTACK_CLEAR);
    } else {
      Owner().CheckAutoReleaseSkill(proto::STCT_CastSkill, {1});
    }
    if (!Node()->IgroneMove) Owner().StopMove();
  }

 public:
  // The skill of this run; that of an earlier one plays on.
  using State = Ref<sim::MagicReleaser>;

 private:
  State& Releaser() const { return Kept<State>(); }
};
REGISTER_LEAF(ActionReleaseSkill);

// The buff lasts no longer than the leaf runs.
class ActionAddBuff : public ActionComposite<TreeNodeAddBuff> {
  NodeRun Run() override {
    // The node's value is the key itself unless valueOf is ID. Then it is a number as text, and
    // the row it leads to supplies both the key and the effect group.
    std::string_view key = Node()->value;
    sim::ReleaseOptions options{.type = sim::ReleaserType::Buff};
    if (Node()->valueOf == Data::BuffValueOF::ID) {
      const auto id = ParseNumber<int32_t>(Node()->value);
      if (!id) co_yield Fail("Int format error!!");
      const auto buff = FindRow<row::SkillBuff>(*id);
      if (!buff) co_yield Fail("config no found in table[skillBuff]!");
      key = buff->BuffResources;
      options.effect_group = buff->EffecfGroupID;
    }
    options.trigger_duration = Node()->triggerDuration.InSeconds();
    options.trigger_interval = Node()->triggerTicks.InSeconds();
    Releaser() = Perception().CreateReleaser(key, Owner(), Owner(), options).get();
    while (IsPlaying(Releaser())) co_yield Running;
    co_yield Success;
  }

  // Unlike the skill leaf this does not ask whether the run is still going, so the buff is
  // completed after a finished run as well as an interrupted one.
  void OnStop() override { CompleteAndDrop(Releaser()); }

 public:
  // The buff.
  using State = Ref<sim::MagicReleaser>;

 private:
  State& Releaser() const { return Kept<State>(); }
};
REGISTER_LEAF(ActionAddBuff);

}  // namespace
}  // namespace game::ai
