/*
 * Drives characters in a simulated castle and checks their values, locks, AI ticks, deaths, skills
 * and damage. The fixture's castle creates riskers and monsters, advances them with Step and
 * records what the view is told in a journal, while rows set in the tables supply skills and
 * triggers. Rates are in hundred-thousandths, so 100000 is the whole. Rows have to be set before
 * the code that looks them up runs, and the journal is cleared where earlier entries would disturb
 * a comparison.
 */
#include "game/ai/ai_tree_root.h"
#include "game/ai/data/tree_xml.h"
#include "game/sim/skills/effect_base_logic.h"
#include "sim_fixture.h"

namespace test {
namespace {

using namespace game;
using namespace game::sim;
using testing::ElementsAre;
using testing::HasSubstr;
using SimCharacter = SimTest;

TEST(ComplexValue, TruncatesItsProductAndLetsAListenerOverrule) {
  EXPECT_EQ(ComplexValue(100, 20, 50000).ToString(), "(100+20)*1.5=180");
  EXPECT_EQ(ComplexValue(7, 0, 33333).FinalValue(), 9);
  // The product is -10.5 and is cut towards zero; rounding down would give -11.
  EXPECT_EQ(ComplexValue(-7, 0, 50000).FinalValue(), -10);

  const Object listener;
  ComplexValue value;
  // The listener gets the change by reference before it is stored, so the 5 it writes replaces the
  // 9.
  value.OnBaseValueChange.Connect(listener, [](ValueChanageEventArgs& change) { change.FinalValue = 5; });
  value.SetBaseValue(9);
  EXPECT_EQ(value.BaseValue(), 5);
}

TEST_F(SimCharacter, LocksAreCountedAndTheViewHearsOnlyOfFlips) {
  const auto ada = castle.AddRisker();
  castle.journal.clear();
  // The count may go below zero: this Unlock makes it -1 and the next Lock only brings it back to
  // 0, so "Free" still plays. The two Locks after it reach 2, and the view hears only of the step
  // from 0 to 1 and of the return to 0.
  ada->Lock.Unlock(proto::ALT_NOANI_TRIGGER);
  ada->Lock.Lock(proto::ALT_NOANI_TRIGGER);
  ada->PlayMotion("Free", LayerType::Body);
  ada->Lock.Lock(proto::ALT_NOANI_TRIGGER);
  ada->Lock.Lock(proto::ALT_NOANI_TRIGGER);
  ada->Lock.Unlock(proto::ALT_NOANI_TRIGGER);
  ada->PlayMotion("Locked", LayerType::Body);
  ada->Lock.Unlock(proto::ALT_NOANI_TRIGGER);
  EXPECT_THAT(castle.journal, ElementsAre("1 PlayMotion Free", "1 SetIsLockAni true", "1 SetIsLockAni false"));
}

// Between the ticks that step its tree a character rests, and the state passes it over; whatever wakes it, the tree
// steps on every sixth tick that counts.
TEST_F(SimCharacter, ATreeStepsOnEverySixthCountedTickWhateverWakesItsCharacter) {
  // Each step of the tree adds 1 to n, which makes n a count of steps.
  const auto tree = ai::ReadTreeXml(R"(<SetIntKey key="n" modeType="Add" value="1"/>)");
  std::vector<Shared<ai::AITreeRoot>> roots;
  struct Case {
    std::string_view name;
    std::function<void(CastleRisker&, int tick)> after_tick;
    std::vector<int> steps;  // the state's ticks in which a tree stepped
  };
  const std::vector<Case> cases = {
      {"nothing", [](CastleRisker&, int) {}, {6, 12, 18}},
      {"no AI from 8 to 11",
       [](CastleRisker& ada, int tick) {
         // The change comes after tick 8, so ticks 9 to 11 do not count. Ticks 7 and 8 gave two,
         // and 12 to 15 complete the six.
         if (tick == 8) ada.Lock.Lock(proto::ALT_NOAI);
         if (tick == 11) ada.Lock.Unlock(proto::ALT_NOAI);
       },
       {6, 15}},
      {"a tree queued after 3",
       [&](CastleRisker& ada, int tick) {
         // The count belongs to the character and not to the tree, so a new tree steps at 6, not
         // at 9.
         if (tick == 3) roots.push_back(per.ChangeAiTree(ada, tree, "next"));
       },
       {6, 12, 18}},
      {"two ticks of its own after 2",
       [](CastleRisker& ada, int tick) {
         if (tick != 2) return;
         // These two calls count like ticks of the state: 2 + 2 + ticks 3 and 4 make six, hence
         // the step at 4.
         ada.TickAi();
         ada.TickAi();
       },
       {4, 10, 16}},
      {"without a tree from 2 to 7",
       [&](CastleRisker& ada, int tick) {
         // Ticks 1 and 2 stay counted while there is no tree; 8 to 11 add the missing four.
         if (tick == 2) ada.SetAITreeRoot(nullptr, true);
         if (tick == 7) roots.push_back(per.ChangeAiTree(ada, tree, "again"));
       },
       {11, 17}},
      {"killed after 9",
       [](CastleRisker& ada, int tick) {
         if (tick == 9) ada.SubHp(1000, true);
       },
       {6}},
      {"taken out of the state after 3",
       [](CastleRisker& ada, int tick) {
         if (tick == 3) GObject::Destory(ada);
       },
       {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const auto ada = castle.AddRisker();
    roots = {per.ChangeAiTree(*ada, tree, "tree")};
    std::vector<int> steps;
    for (int tick = 1, stepped = 0; tick <= 18; ++tick) {
      castle.Step();
      int total = 0;
      // The sum runs over replaced trees too, so a step is noticed whichever tree took it.
      for (const auto& root : roots) total += root->GetInt("n");
      // exchange stores the new total and returns the old one, so the tick is noted only if the
      // total rose. The case's own action follows, and can affect later ticks only.
      if (std::exchange(stepped, total) < total) steps.push_back(tick);
      each.after_tick(*ada, tick);
    }
    EXPECT_EQ(steps, each.steps);
    GObject::Destory(*ada);
  }
  // One more step lets the state drop the character destroyed last before its elements are
  // counted.
  castle.Step();
  EXPECT_EQ(castle.state->ElementCount(), 0);
}

TEST_F(SimCharacter, AKillIsAnnouncedOnceAndInOrder) {
  const auto ada = castle.AddRisker();
  const auto slime = castle.AddMonster();
  std::vector<std::string> heard;
  const auto hear = [&](RiskerEventType event, Character& who) {
    heard.push_back(fmt::format("{} {}", who.Name, EnumName(event)));
  };
  ada->OnEvent.Connect(castle, hear);
  slime->OnEvent.Connect(castle, hear);
  slime->OnDead.Connect(castle, [&](Character&, DeadArgs args) { heard.push_back("by " + args.Attacker.Name); });

  EXPECT_TRUE(slime->Damage(*ada, 500));
  // A blow at the dead still announces Attack and Hit, but returns false and brings no second
  // Killed or Dead.
  EXPECT_FALSE(slime->Damage(*ada, 500));
  EXPECT_THAT(heard,
              ElementsAre("Ada Attack", "Slime Hit", "by Ada", "Ada Killed", "Slime Dead", "Ada Attack", "Slime Hit"));
  EXPECT_FALSE(slime->AddHp(10));
  EXPECT_EQ(castle.Count("Death"), 1);
  EXPECT_THROW(ada->SubHp(-1, true), std::invalid_argument);
}

TEST_F(SimCharacter, PaysForSkillsOrRefuses) {
  const struct {
    int type, consume;
    // Empty means refused with nothing taken, which differs from 0, a skill that is free.
    std::optional<int> paid;
    int hp_left, mp_left;
  } kCases[] = {
      {proto::SCT_HP, 100, 100, 0, 20},         {proto::SCT_HP, 101, {}, 100, 20},
      {proto::SCT_MP, 20, 20, 100, 0},          {proto::SCT_MP, 21, {}, 100, 20},
      {proto::SCT_HP_RATE, 30000, 60, 40, 20},  {proto::SCT_HP_RATE, 60000, {}, 100, 20},
      {proto::SCT_MP_RATE, 25000, 10, 100, 10}, {proto::SCT_MP_RATE, 75000, {}, 100, 20},
      {proto::SCT_NONE, 999, 0, 100, 20},
  };
  for (const auto& each : kCases) {
    const auto skill = fmt::format(R"("SkillConsumeType": {}, "SkillConsume": {})", each.type, each.consume);
    SCOPED_TRACE(skill);
    tables.Set<row::Skill>(R"([{"ID": 1, )" + skill + "}]");
    const auto ada = castle.AddRisker({}, {{proto::MaxHp, 200}, {proto::MaxMp, 40}});
    // Both pools are half full, so a rate shows what it is taken from: 30000 of the maximum 200 is
    // 60, while of the current 100 it would be 30. A rate of 60000 asks 120 and is refused.
    ada->SetHP(100);
    ada->SetMP(20);
    EXPECT_EQ(ada->TryToCalSkillCost(1), each.paid);
    EXPECT_EQ(ada->HP(), each.hp_left);
    EXPECT_EQ(ada->MP(), each.mp_left);
  }
}

TEST_F(SimCharacter, SkillsCoolDownAndTriggerThemselves) {
  tables.Set<row::TriggerCondition>(R"([{"ID": 1, "TriggerConditionType": 11, "ConditionNum": [100]}])");
  tables.Set<row::Skill>(
      R"([{"ID": 1, "SkillCoolDown": 1500, "SkillResources": "Bless", "TriggerConditionId": [0, 1]}, {"ID": 2}])");
  const auto ada = castle.AddRisker({}, {{proto::MaxHp, 1000}});
  ada->AppendSkill(std::array{2});
  // UpdateSkill replaces the whole set, so the appended skill 2 is gone; 9 has no row and is only
  // logged.
  ada->UpdateSkill(std::array{1, 9});
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No found:9 ->SkillID")));
  EXPECT_FALSE(ada->SkillExisted(2));

  ada->RecordCd(1, 10);
  // The cooldown is in milliseconds and the clock in seconds: 10 + 1.5 = 11.5, and that very
  // moment is already enough.
  EXPECT_FALSE(ada->IsCdOk(1, 11.4f));
  EXPECT_TRUE(ada->IsCdOk(1, 11.5f));

  std::vector<size_t> releasers;
  // The trigger needs 100 damage in sum: 40 + 50 + 20 = 110 fires it. The sum then restarts at 0
  // and does not keep the extra 10, or 95 would fire it again; 95 + 5 = 100 does.
  for (const int damage : {40, 50, 20, 95, 5}) {
    ada->Damage(*ada, damage);
    releasers.push_back(castle.state->ElementCount() - 1);
  }
  EXPECT_THAT(releasers, ElementsAre(0, 0, 1, 1, 2));
}

TEST_F(SimCharacter, DamageIsWeighedAgainstTheDefender) {
  const auto value = [&](proto::EffectDamageType type, Properties attacker, Properties defender,
                         proto::ActionLockType lock = proto::ALT_NONE) {
    // Both fighters are new in each call, so no lock or property carries over to the next line.
    const auto slime = castle.AddMonster({}, defender);
    slime->Lock.Lock(lock);
    return EffectBaseLogic::CalFightResult(per, *castle.AddRisker({}, attacker), *slime, 100, type).Value;
  };
  using namespace proto;
  EXPECT_EQ(value(EDT_Pyhsical, {}, {{Def, 30}}), 70);
  // 100 - 95 would leave 5, but a hit that lands does at least 10; only a miss or an immunity
  // gives 0.
  EXPECT_EQ(value(EDT_Pyhsical, {}, {{Def, 95}}), 10);
  // A critical hit multiplies what is left after defence: 70 x 1.5 = 105.
  EXPECT_EQ(value(EDT_Pyhsical, {{CRI, 100000}}, {{Def, 30}}), 105);
  EXPECT_EQ(value(EDT_Pyhsical, {}, {{Miss, 100000}}), 0);
  EXPECT_EQ(value(EDT_Pyhsical, {}, {{DamageRate, -200000}}), 10);
  // A rate of 2000000 would make 100 x 21 = 2100, which is capped at 1000.
  EXPECT_EQ(value(EDT_Magic, {}, {{DamageRate, 2000000}}), 1000);
  // Magic takes no notice of the critical rate, the miss or the physical immunity; only MagicDef
  // counts, 100 - 40.
  EXPECT_EQ(value(EDT_Magic, {{CRI, 100000}}, {{Miss, 100000}, {MagicDef, 40}}, ALT_PHYSICS_IMMUNE), 60);
  // Final damage passes by both defence and DamageRate, so only its own immunity, three lines on,
  // stops it.
  EXPECT_EQ(value(EDT_Final, {}, {{Def, 95}, {DamageRate, 50000}}), 100);
  EXPECT_EQ(value(EDT_Pyhsical, {}, {}, ALT_PHYSICS_IMMUNE), 0);
  EXPECT_EQ(value(EDT_Magic, {}, {}, ALT_MAGIC_IMMUNE), 0);
  EXPECT_EQ(value(EDT_Final, {}, {}, ALT_FIXED_IMMUNE), 0);
}

}  // namespace
}  // namespace test
