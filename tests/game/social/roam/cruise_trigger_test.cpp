// The roam's triggers and their sequences of events, with conditions and events that the test drives.
#include "game/social/roam/triggers/cruise_trigger.h"

#include <map>

#include "engine/base/files.h"
#include "game/core/xml/xml_config_manager.h"
#include "game/core/xml/xml_type.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/social/roam/cruise_trigger_config.h"
#include "support/engine/engine_harness.h"

namespace game::trigger_cruise {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What the conditions and events below did, in order, and those of them that are alive, by name.
struct Journal {
  std::vector<std::string> lines;
  // Keyed by name, so when a trigger arms again, its fresh condition or event takes the place of
  // the one from the run before.
  std::map<std::string, Ref<Object>> alive;
};
// One journal serves conditions, events and tests alike, because the XML loader creates the first
// two and the tests have no other handle on them.
Journal& TheJournal() { return Global<Journal>(); }
void Note(std::string line) { TheJournal().lines.push_back(std::move(line)); }

// Met when the test says so.
class NoteCondition : public TriggerCondition {
 public:
  void Load(pugi::xml_node node) override {
    TriggerCondition::Load(node);
    name_ = node.attribute("name").value();
  }
  // The name is entered in the journal here and not in Load, so Meet can reach a condition only
  // once its trigger has armed it.
  void Excute() override {
    Note("arm " + name_);
    TheJournal().alive[name_] = this;
    TriggerCondition::Excute();
  }
  // Its trigger ends it when it fires, and again when it goes.
  void Finish() override {
    // The exchange lets the first call alone write a line, while the base class still gets both
    // calls.
    if (!std::exchange(ended_, true)) Note("end " + name_);
    TriggerCondition::Finish();
  }

 private:
  std::string name_;
  bool ended_ = false;
};
// Registration ties the class to the type attribute, so that type="NoteCondition" in the XML below
// creates one of these.
REGISTER_XML_KIND(TriggerCondition, NoteCondition);

// Finishes at once with `now`, or else when the test says so.
class NoteEvent : public TriggerEvent {
 public:
  void Load(pugi::xml_node node) override {
    TriggerEvent::Load(node);
    name_ = node.attribute("name").value();
    now_ = node.attribute("now").as_bool();
  }

 protected:
  // With now_ set, the event finishes inside its own start, so the sequence can go on to the next
  // event within the same call.
  void OnExecute() override {
    Note("start " + name_);
    TheJournal().alive[name_] = this;
    if (now_) Finish();
  }
  void OnCancel() override { Note("cancel " + name_); }

 private:
  std::string name_;
  bool now_ = false;
};
REGISTER_XML_KIND(TriggerEvent, NoteEvent);

// Roam 900 covers arming, repeating and creation by an event, and 901 the waiting between events.
// Roams 902 to 905 have one fault each: an unknown event, an unknown trigger, a flag that is no
// number, and an event kind used as a condition. Trigger 3 has no isLoadAtFirst at all, which
// counts as not armed at the start, while the value 2 of trigger 4 counts as armed.
constexpr std::string_view kRoams = R"(<?xml version="1.0" encoding="utf-8"?>
<Configs type="CruiseTriggerConfig">
  <!-- Roam 900: the triggers armed at the start, and one that an event arms. -->
  <Cruise id="900">
    <Trigger type="CruiseTrigger" id="1" isLoadAtFirst="1">
      <event type="NoteEvent" name="first" now="1"/>
      <event type="CreateTriggerEvent" triggerId="5"/>
    </Trigger>
    <Trigger type="CruiseTrigger" id="2" isLoadAtFirst="0"><event type="NoteEvent" name="never"/></Trigger>
    <Trigger type="CruiseTrigger" id="3"><event type="NoteEvent" name="unmarked"/></Trigger>
    <Trigger type="CruiseTrigger" id="4" isLoadAtFirst="2" interval="2000" repeatTime="3">
      <condition type="NoteCondition" name="tap"/>
      <event type="NoteEvent" name="repeat" now="1"/>
      <unknown type="NoteEvent" name="ignored"/>
      <event name="no type"/>
    </Trigger>
    <Trigger type="CruiseTrigger" id="5" isLoadAtFirst="0" interval="9000" repeatTime="-1">
      <event type="NoteEvent" name="created" now="1"/>
    </Trigger>
  </Cruise>
  <Cruise id="901">
    <Trigger type="CruiseTrigger" id="1" isLoadAtFirst="1" repeatTime="-1">
      <condition type="NoteCondition" name="a"/>
      <condition type="NoteCondition" name="b"/>
      <event type="NoteEvent" name="wait A" waitCompleted="1"/>
      <event type="NoteEvent" name="B"/>
      <event type="NoteEvent" name="wait C" waitCompleted="1"/>
      <event type="NoteEvent" name="D" now="1"/>
    </Trigger>
  </Cruise>
  <Cruise id="902">
    <Trigger type="CruiseTrigger" id="1" isLoadAtFirst="1"><event type="NoteEvent" name="fine" now="1"/></Trigger>
    <Trigger type="CruiseTrigger" id="2" isLoadAtFirst="1"><event type="NoSuchEvent"/></Trigger>
  </Cruise>
  <Cruise id="903"><Trigger type="NoSuchTrigger" id="1" isLoadAtFirst="1"/></Cruise>
  <Cruise id="904"><Trigger type="CruiseTrigger" id="1" isLoadAtFirst="yes"/></Cruise>
  <Cruise id="905">
    <Trigger type="CruiseTrigger" id="1" isLoadAtFirst="1"><condition type="FinishCurCruiseEvent"/></Trigger>
  </Cruise>
</Configs>)";

class RoamTriggers : public test::EngineTest {
 protected:
  RoamTriggers() {
    // Any of the configuration files may hold any kind of entry.
    SaveFile(Home() / "QualityLevelConfig.xml", kRoams);
    // The load is started on host_, and three steps pass before a test asks for an entry.
    XMLConfigManager::Instance().LoadXml(host_);
    Step(3);
  }
  // CruiseMgr is shared between tests, so triggers that are still armed are dropped here and
  // cannot run on in the next test.
  ~RoamTriggers() override { CruiseMgr::S().ClearTrigger(); }

  static Ptr<const CruiseTriggerConfig> Roam(int32_t id) {
    return XMLConfigManager::Instance().GetConfigById<CruiseTriggerConfig>(id);
  }
  static std::vector<int32_t> IdsOf(const std::vector<Shared<ITrigger>>& triggers) {
    std::vector<int32_t> ids;
    for (const auto& trigger : triggers) ids.push_back(trigger->TriggerId());
    return ids;
  }
  // Hands over the lines and empties the journal, so an expectation covers just what happened
  // since the call before it.
  static std::vector<std::string> TakeLines() { return std::exchange(TheJournal().lines, {}); }
  // Sets the flag and no more: the trigger looks at it in its next pass, so a Pass has to follow
  // before anything fires. The name must belong to a condition that has been armed, since at()
  // throws for an unknown name and the cast is not checked.
  static void Meet(const std::string& name) {
    static_cast<TriggerCondition&>(*TheJournal().alive.at(name)).isComplete = true;
  }
  // Unlike Meet this acts at once: events that waited for this one start within the call, without
  // a pass in between. The name must be that of an event that has started.
  static void Complete(const std::string& name) { static_cast<TriggerEvent&>(*TheJournal().alive.at(name)).Finish(); }
  // A frame of the main screen, as long as the roam's triggers see it.
  static void Pass(float seconds = 1 / 30.f) { CruiseMgr::S().UpdateTrigger(seconds); }

  Object host_;
};

TEST_F(RoamTriggers, AreLoadedFromTheirRoamsEntryInFileOrder) {
  const auto roam = Roam(900);
  ASSERT_TRUE(roam);
  const std::vector<Shared<ITrigger>> armed = roam->GetInitialTriggerLsit();
  EXPECT_THAT(IdsOf(armed), ElementsAre(1, 4)) << "only those marked to be armed at the start";
  EXPECT_EQ(armed[1]->RepeatTime(), 3);
  const auto repeated = std::dynamic_pointer_cast<CruiseTrigger>(armed[1]);
  ASSERT_EQ(repeated->Conditions().size(), 1) << "elements of other names, or without a type, are not read";

  const Shared<ITrigger> created = roam->GetTriggerById(5);
  ASSERT_TRUE(created);
  // The XML gives trigger 5 a repeatTime of -1, but fetching a trigger by id sets that aside.
  EXPECT_EQ(created->RepeatTime(), 0) << "one armed later runs once";
  EXPECT_TRUE(roam->GetTriggerById(2)) << "whether it is armed at the start does not matter";
  EXPECT_FALSE(roam->GetTriggerById(6));
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(RoamTriggers, AFaultyRoamRunsWithoutTriggers) {
  // The faults are reported when the triggers are asked for, not when the XML is loaded: the test
  // above loads the same roams and finds no errors. One faulty trigger empties the whole initial
  // list, even though trigger 1 of roam 902 is sound.
  for (const int32_t id : {902, 903, 904, 905}) {
    EXPECT_THAT(Roam(id)->GetInitialTriggerLsit(), IsEmpty()) << id;
  }
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("\"NoSuchEvent\" of trigger 2 is of no known kind"),
                          HasSubstr("\"NoSuchTrigger\" is no kind of trigger"),
                          HasSubstr("\"isLoadAtFirst\" is no number"), HasSubstr("\"FinishCurCruiseEvent\"")));
  EXPECT_TRUE(Roam(902)->GetTriggerById(1)) << "a sound trigger of it can still be armed";
  EXPECT_FALSE(Roam(902)->GetTriggerById(2));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Trigger 2 of roam 902 is not used")));

  CruiseMgr& roam = CruiseMgr::S();
  roam.LoadTrigger(777);
  EXPECT_FALSE(roam.GetCurTriggerConfig()) << "a roam id that has no triggers";
  EXPECT_THAT(roam.TriggerList(), IsEmpty());
}

// A trigger goes through arming, firing and a pause, and each stage needs a pass of its own when
// there is a condition. Triggers without conditions fire in the pass that first reaches them.
TEST_F(RoamTriggers, FireOnTheirFirstPassRepeatAfterTheirPauseAndArmOthers) {
  CruiseMgr& roam = CruiseMgr::S();
  roam.LoadTrigger(900);
  ASSERT_EQ(roam.GetCurTriggerConfig(), Roam(900));
  EXPECT_THAT(TakeLines(), IsEmpty()) << "nothing is armed before the first pass";

  Pass();
  // The first fires at once and is gone within the pass, having armed trigger 5, which fires in the same pass.
  EXPECT_THAT(TakeLines(), ElementsAre("start first", "arm tap", "start created"));
  EXPECT_THAT(IdsOf(roam.TriggerList()), ElementsAre(4)) << "one that an event arms runs once";

  Pass();
  EXPECT_THAT(TakeLines(), IsEmpty()) << "the condition is armed only once";
  Meet("tap");
  Pass();
  EXPECT_THAT(TakeLines(), ElementsAre("start repeat", "end tap"));

  // Before its second run it pauses 2000 ms: frames of 16 ms count 16, of 12.5 ms 12 and of 13.5 ms 14.
  for (int frame = 0; frame < 124; ++frame) Pass(0.016f);
  Pass(0.0125f);
  Pass(0.0135f);
  EXPECT_THAT(TakeLines(), IsEmpty()) << "1984 + 12 + 14 ms have counted off 2010 of 2000 just now";
  Pass();
  EXPECT_THAT(TakeLines(), ElementsAre("arm tap"));
  Meet("tap");
  Pass();
  EXPECT_THAT(TakeLines(), ElementsAre("start repeat", "end tap"));
  // A frame of 1/30 s counts 33 ms, so 61 frames make 2013 and end the pause. The 62nd arms "tap",
  // and the last two merely wait for it to be met.
  for (int frame = 0; frame < 64; ++frame) Pass(1 / 30.f);
  Meet("tap");
  Pass();
  EXPECT_THAT(TakeLines(), ElementsAre("arm tap", "start repeat", "end tap")) << "the third run";
  EXPECT_THAT(roam.TriggerList(), IsEmpty()) << "and no fourth";

  roam.ClearTrigger();
  EXPECT_THAT(roam.TriggerList(), IsEmpty());
  // Clearing drops the armed triggers but not the configuration they came from, so callers cannot
  // take a configuration as a sign that triggers are running.
  EXPECT_EQ(roam.GetCurTriggerConfig(), Roam(900)) << "the last roam's triggers stay its configuration";
}

TEST_F(RoamTriggers, RunTheirEventsInOrderWaitingWhereTheyAreToldTo) {
  CruiseMgr& roam = CruiseMgr::S();
  roam.LoadTrigger(901);
  Pass();
  Meet("a");
  Pass();
  EXPECT_THAT(TakeLines(), ElementsAre("arm a", "arm b")) << "all of its conditions must hold";
  Meet("b");
  Pass();
  // The first event starts before the conditions are ended. "wait A" then holds back the rest of
  // the sequence.
  EXPECT_THAT(TakeLines(), ElementsAre("start wait A", "end a", "end b"));
  Complete("wait A");
  // B is not waited for, so "wait C" starts right behind it in the same call, although B never
  // finishes in this test.
  EXPECT_THAT(TakeLines(), ElementsAre("start B", "start wait C"));
  Pass();
  Complete("wait C");
  EXPECT_THAT(TakeLines(), ElementsAre("start D"));
  // A repeatTime of -1 lets the trigger run again after its sequence has ended. It has no
  // interval, yet one pass goes by before its conditions are armed anew.
  Pass();
  EXPECT_THAT(TakeLines(), IsEmpty()) << "re-armed with fresh conditions, it waits for the next pass";
  Pass();
  EXPECT_THAT(TakeLines(), ElementsAre("arm a", "arm b"));

  // Stopped while it waits at C: the events that have started and not finished are cancelled, and D never starts.
  Meet("a");
  Meet("b");
  Pass();
  Complete("wait A");
  TakeLines();
  roam.ClearTrigger();
  // "wait A" has finished and so is not cancelled, while B is, because it was started and never
  // ended.
  EXPECT_THAT(TakeLines(), ElementsAre("cancel B", "cancel wait C"));
}

// Uses the process directly, without triggers or XML. The flag collected in ends tells a stop from
// a normal completion.
TEST(RoamProcess, CompletesOnceTheLastHasStartedAndStopsWithoutStartingMore) {
  const auto step = [](bool waits) {
    const auto action = MakeShared<cruise::Action>();
    action->SetWaitingToCompleted(waits);
    return action;
  };
  cruise::Process process;
  std::vector<bool> ends;
  process.ProcessCompleted().Connect(process, [&](cruise::IProcess&, bool stopped) { ends.push_back(stopped); });
  process.Start();
  EXPECT_THAT(ends, ElementsAre(false)) << "an empty one completes at once";

  const auto waiting = step(true), after = step(false);
  // A null action is ignored, which is why the count below is 2 and not 3.
  process.Add(nullptr);
  process.Add(waiting);
  process.Add(after);
  EXPECT_EQ(process.Count(), 2);
  process.Start();
  EXPECT_EQ(after->State(), cruise::EnumActionState::None);
  waiting->Finish();
  EXPECT_EQ(after->State(), cruise::EnumActionState::Start);
  // Completion is reported once "after" has started, although it has not finished: an action that
  // is not waited for does not hold up the process.
  EXPECT_THAT(ends, ElementsAre(false, false));

  const auto held = step(true), dropped = step(false);
  process.Add(held);
  process.Add(dropped);
  process.Start();
  // A stop cancels the running action, leaves the one behind it untouched, reports true and
  // empties the process.
  process.Stop();
  EXPECT_EQ(held->State(), cruise::EnumActionState::Canceled);
  EXPECT_EQ(dropped->State(), cruise::EnumActionState::None);
  EXPECT_THAT(ends, ElementsAre(false, false, true));
  EXPECT_EQ(process.Count(), 0);
}

}  // namespace
}  // namespace game::trigger_cruise
