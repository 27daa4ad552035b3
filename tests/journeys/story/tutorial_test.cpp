/*
 * Runs scripted lessons through the guide runner inside a whole game and checks what ran, in what
 * order, and which records reached the server. A test builds its groups as XML with Probe and
 * Lesson, and Begin writes them as assets, enters the castle and loads the records, so it has to
 * come before the events a test fires. Probe actions push marks into one global trace, which
 * TakeTrace hands over and empties. Play fires an event and steps the game until the runner is
 * idle; SentRecords reads the other end, the update requests that the server received.
 */
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/windows/ui_building.h"
#include "game/core/xml/xml_parser.h"
#include "game/data/player_data_manager.h"
#include "game/guide/guide_runer.h"
#include "game/guide/guide_step_judgment.h"
#include "game/guide/run/guide_run_action.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace game::guide {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum TGuideEventType;

// "+a" when the action "a" starts, "a" when it has its result, and "-a" when it stops.
struct ProbeTrace : std::vector<std::string> {};

// The XML attributes fill these fields, while guid comes from the base. The frames count the
// Running results before the final one, so 0 gives the result at once.
struct ProbeAction : GuideAction {
  int frames = 0;
  bool fails = false;
  // "start", "tick" or "stop" throws there; "run out" gives no result; "reset" resets the runner.
  std::string fault;
  FIELDS_AFTER(GuideAction, frames, fails, fault)
};
REGISTER_XML_KIND(GuideAction, ProbeAction);

// A place that throws leaves no mark, because Pass throws before it pushes. With fault="start" the
// trace therefore holds "-a" but no "+a".
class ProbeActionImpl : public GuildRunActionCompoiste<ProbeAction> {
  void Start() override {
    GuideRunAction::Start();
    Pass("start", "+");
  }

  void Stop() override {
    GuideRunAction::Stop();
    Pass("stop", "-");
  }

  // A coroutine that yields one state at a time: frames="2" gives Running, Running and then
  // Success or Failure. With "run out" it returns after the Running states without ever yielding a
  // result.
  GuideSequence Execute() override {
    for (int frame = 0; frame < Action().frames; ++frame) co_yield GuideRunState::Running;
    if (Action().fault == "run out") co_return;
    // The reset happens inside the runner's own tick, while this action is still being executed.
    if (Action().fault == "reset") UAppliaction::S().Runner().Reset();
    Pass("tick", "");
    co_yield Action().fails ? GuideRunState::Failure : GuideRunState::Success;
  }

  void Pass(std::string_view place, const std::string& mark) {
    if (Action().fault == place) throw std::runtime_error("the probe broke");
    Global<ProbeTrace>().push_back(mark + Action().guid);
  }
};
HANDLE_ACTION(ProbeActionImpl);

constexpr std::string_view kOnSummon = R"(<TGuideEvent EType="SummonRisker"/>)";

// Probe("a", R"(frames="2")") gives <ProbeAction guid="a" frames="2"/>. Several probes joined with
// + are siblings in one step and run side by side.
std::string Probe(std::string_view guid, std::string_view attributes = "") {
  return fmt::format(R"(<ProbeAction guid="{}" {}/>)", guid, attributes);
}

// Its guid is "group<record>", and its action steps are "step0", "step1" and so on.
std::string Lesson(int32_t record, std::string_view trigger = kOnSummon, const std::vector<std::string>& actions = {},
                   std::string_view links = "") {
  std::string steps;
  for (size_t i = 0; i < actions.size(); ++i) {
    // One string of the list makes one step, so {a + b, c} runs a and b together in step0 and c
    // afterwards in step1.
    steps += fmt::format(R"(<GuideActionStep guid="step{}"><Actions>{}</Actions></GuideActionStep>)", i, actions[i]);
  }
  // Record 10 gives guid="group10" and RecordId="10", and links rely on that name. Without actions
  // the group is only its start and end steps, which is still enough to send its record.
  return fmt::format(R"(<GuideGroup guid="group{0}" RecordId="{0}"><eventTypes>{1}</eventTypes>
                          <Steps><GuideStartStep/>{2}<GuideEndStep/></Steps><Links>{3}</Links></GuideGroup>)",
                     record, trigger, steps, links);
}

class Tutorial : public test::Journey {
 protected:
  static GuideRuner& Runner() { return Root().Runner(); }
  // The exchange leaves an empty trace behind, so the next check sees new marks only.
  static std::vector<std::string> TakeTrace() { return std::exchange(Global<ProbeTrace>(), {}); }

  // The file name in guide.json has to match lessons.xml, and both are written before the player
  // enters, so that the runner finds them when it loads.
  void Begin(const std::string& groups) {
    WriteAsset("GuideConfigs/guide.json", R"([{"files": ["lessons"]}])");
    WriteAsset("GuideConfigs/lessons.xml",
               "<GuildEventContainer><Groups>" + groups + "</Groups></GuildEventContainer>");
    player.EnterCastle("ada");
    LoadRecords();
  }

  // Loading can itself send records, so the requests are finished here before a test looks at
  // them. It is called again after a restart or a reset.
  void LoadRecords() {
    Runner().InitRecord();
    FinishRequests();
  }

  // When no group starts, the runner is already idle and this returns without a failure, so it
  // also serves for events that should do nothing. The ASSERT leaves only this helper; the calling
  // test goes on after a timeout.
  void Play(TGuideEventType type, const GuideParams& pars = {}) {
    Runner().FireEvent(type, pars);
    ASSERT_TRUE(StepUntil([] { return !Runner().IsGuideRunning(); }));
  }

  std::vector<int32_t> SentRecords() {
    std::vector<int32_t> records;
    for (const auto& request : server.Requests<proto::C2S_UpdateGuide>()) records.push_back(request.guide_num());
    return records;
  }
};

TEST_F(Tutorial, GroupsRunOnTheirEventsAndTheirRecordsHoldAfterARestart) {
  // The lessons form a chain: 10 waits for building 3 to be opened, 20 for the end of 10, and 30
  // for a summon, but only once record 20 is there.
  Begin(Lesson(10, R"(<OpenBuildingEvent EType="OpenBuilding" buildID="3"/>)",
               {Probe("a", R"(frames="2")") + Probe("b")}) +
        Lesson(20, R"(<NextStepEvent EType="SeqNextStep" PerEventID="10"/>)", {Probe("c")}) +
        Lesson(30, R"(<TGuideEvent EType="SummonRisker" NeedRecordId="20"/>)", {Probe("d")}));
  // Building 4 is not the one asked for and record 20 is still lacking, so neither event starts a
  // group.
  Play(OpenBuilding, {4});
  Play(SummonRisker);
  EXPECT_THAT(TakeTrace(), IsEmpty());

  // The event is fired twice with no frame in between, and the trace must still show a single run.
  Runner().FireEvent(OpenBuilding, {3});
  Play(OpenBuilding, {3});
  // The probe b has no frames to wait and finishes before a, yet both stop only when the whole
  // step is done. The end of 10 then starts 20 within the same Play.
  EXPECT_THAT(TakeTrace(), ElementsAre("+a", "+b", "b", "a", "-a", "-b", "+c", "c", "-c"));
  EXPECT_THAT(server.GetPlayer("ada").guide_records(), ElementsAre(1, 10, 20));

  server.Restart();
  player.Restart();
  LoadRecords();
  // Record 10 came back from the server, so building 3 starts nothing, while record 20 now opens
  // the way for 30.
  Play(OpenBuilding, {3});
  Play(SummonRisker);
  EXPECT_THAT(TakeTrace(), ElementsAre("+d", "d", "-d"));
}

TEST_F(Tutorial, LoadingCatchesUpOnTheMainLine) {
  server.Seed("ada").With([](server::Context& context) {
    for (const int32_t record : {20, 3001}) context.player.add_guide_records(record);
  });
  // The player holds 20 and 3001. Loading sends 20 first and then the lessons below it, 10 and
  // kNoRecord, in the order of the file. The higher 30 and 40 stay undone, and 3001 does not bring
  // 3000 with it.
  Begin(Lesson(10) + Lesson(30) + Lesson(kNoRecord) + Lesson(20) + Lesson(3001) + Lesson(3000) + Lesson(40));
  EXPECT_THAT(SentRecords(), ElementsAre(20, 10, kNoRecord));
  EXPECT_FALSE(Runner().IsCompleteRecord(3000));

  // A record in the three thousands says nothing about 30, but 40 covers the smaller numbers
  // before it.
  Runner().Completed(3050);
  EXPECT_FALSE(Runner().IsCompleteRecord(30));
  Runner().Completed(40);
  EXPECT_TRUE(Runner().IsCompleteRecord(30));
}

TEST_F(Tutorial, TheStateOfTheGameStandsInForLostRecords) {
  Begin(Lesson(530) + Lesson(100) + Lesson(560));
  EXPECT_FALSE(Runner().IsCompleteRecord(100));
  EXPECT_FALSE(GuideStepJudgment::IsGuideOverCmpleted(455));
  // A record is over only when a later one has been reached: 88 puts 5 behind the player, but not
  // 88 itself.
  GuideRuner::AddRecord(88);
  EXPECT_TRUE(GuideStepJudgment::IsGuideOverCmpleted(5));
  EXPECT_FALSE(GuideStepJudgment::IsGuideOverCmpleted(88));

  proto::Role role;
  // The role must be set before the records load, because the requests depend on it: process 2
  // makes the load send 530 and then 100, but not 560.
  role.set_application_process(2);
  PlayerDataManager::S().SetRoleInfo(role);
  Runner().Reset();
  LoadRecords();
  EXPECT_THAT(SentRecords(), ElementsAre(530, 100));
}

TEST_F(Tutorial, LinksJumpOnlyForTheirResultAndCanStopTheGroup) {
  // The link of a names no result and a fails, so it does not jump; the step called nowhere does
  // not exist, so the group simply goes on to step1. There b succeeds and jumps to step3, past
  // "skipped", before late has given its result. Last, c links to the group itself, which stops
  // it.
  Begin(
      Lesson(10, kOnSummon,
             {Probe("a", R"(fails="true")") + Probe("lost"), Probe("b") + Probe("late"), Probe("skipped"), Probe("c")},
             R"(<StepLink actionGuid="a" toStepGuid="step3"/>
                  <StepLink actionGuid="lost" toStepGuid="nowhere"/>
                  <StepLink actionGuid="b" toStepGuid="step3"/>
                  <StepLink actionGuid="c" toStepGuid="group10"/>)"));
  Play(SummonRisker);
  EXPECT_THAT(TakeTrace(), ElementsAre("+a", "+lost", "a", "lost", "-a", "-lost", "+b", "+late", "b", "-b", "-late",
                                       "+c", "c", "-c"));
  // The group was stopped before its end step, so record 10 is never sent.
  EXPECT_THAT(SentRecords(), IsEmpty());
}

TEST_F(Tutorial, AFaultyActionCostsOnlyItsStepAndAnUnhandledOneItsGroup) {
  // Group 20 has an action without a handler and is dropped whole, so only record 10 is sent. In
  // group 10 every fault ends its own step and the next one follows. Actions are stopped even when
  // they threw at the start, and d is still stopped after c threw while stopping.
  Begin(Lesson(20, kOnSummon, {"<SetUIEnableRectAction/>"}) +
        Lesson(10, kOnSummon,
               {Probe("a", R"(fault="start")"), Probe("b", R"(fault="tick")"),
                Probe("c", R"(fault="stop")") + Probe("d"), Probe("e", R"(fault="run out")")}));
  Play(SummonRisker);
  EXPECT_THAT(TakeTrace(), ElementsAre("-a", "+b", "-b", "+c", "+d", "c", "d", "-d", "+e", "-e"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No found Handle of:SetUIEnableRectAction"), HasSubstr("broke"),
                                            HasSubstr("broke"), HasSubstr("broke"), HasSubstr("Nothing to run?")));
  EXPECT_THAT(SentRecords(), ElementsAre(10));
}

TEST_F(Tutorial, ARefusedRecordStillEndsTheGroupButLeavesItToBeDoneAgain) {
  // The second lesson hangs on the end of the first, so its probe shows that group 10 ended
  // although the server refused its record. The refusal is set up before Play, since the request
  // goes out while the group runs.
  Begin(Lesson(10) + Lesson(kNoRecord, R"(<NextStepEvent EType="SeqNextStep" PerEventID="10"/>)", {Probe("a")}));
  server.RefuseNext<proto::C2S_UpdateGuide>();
  Play(SummonRisker);
  EXPECT_THAT(TakeTrace(), Contains("a"));
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Record:10 Error")));
  EXPECT_FALSE(Runner().IsCompleteRecord(10));
}

TEST_F(Tutorial, ARunningGroupCanBeWatchedAndStopped) {
  // With 999 frames the action is still running whenever the test looks at it.
  Begin(Lesson(530, kOnSummon, {Probe("a", R"(frames="999")")}));
  Runner().FireEvent(SummonRisker);
  Step(2);
  EXPECT_EQ(Runner().GetRunStateOfAction("a"), GuideRunState::Running);
  EXPECT_EQ(Runner().GetRunStateOfGroup("other"), std::nullopt);
  EXPECT_FALSE(Runner().IsInVter());
  CruiseMgr::S().MarkVisitBegun(7);
  EXPECT_TRUE(Runner().IsInVter());

  Runner().StopByRecordId(530);
  // The stop shows in the states at once, but the runner counts as idle only after the next step.
  EXPECT_EQ(Runner().GetRunStateOfAction("a"), GuideRunState::Failure);
  EXPECT_EQ(Runner().GetRunStateOfStap("step0"), GuideRunState::Failure);
  Step();
  EXPECT_FALSE(Runner().IsGuideRunning());
}

TEST_F(Tutorial, TheLoginGateForgetsThePlayer) {
  Begin(Lesson(10, kOnSummon, {Probe("a", R"(frames="999")")}));
  Runner().FireEvent(SummonRisker);
  Step(2);
  Root().GoToLogin();
  StepSeconds(1);
  // The action was stopped without giving a result. From here on the event that started the group
  // before starts nothing.
  EXPECT_THAT(TakeTrace(), ElementsAre("+a", "-a"));
  EXPECT_TRUE(Runner().FirstGuideStep());
  Runner().FireEvent(SummonRisker);
  EXPECT_FALSE(Runner().IsGuideRunning());
}

TEST_F(Tutorial, AResetEndsTheTickThatCausedItAndOutdatesReplies) {
  Begin(Lesson(20, kOnSummon, {Probe("a", R"(fault="reset")") + Probe("b")}) + Lesson(10));
  // The reply to record 10 is held back until the runner has been reset. When it comes at last it
  // must not count, so the player is still at the first guide step.
  server.Hold<proto::C2S_UpdateGuide>();
  Play(SummonRisker);
  server.Release();
  FinishRequests();
  EXPECT_THAT(SentRecords(), ElementsAre(10));
  // The mark "b" stands for a result; b sits in the same step as the action that resets, and must
  // not be ticked after it.
  EXPECT_THAT(TakeTrace(), testing::Not(Contains("b")));
  EXPECT_TRUE(Runner().FirstGuideStep());
}

TEST_F(Tutorial, ActionsOnWindowsThatAreNotOpenFailAndShowNothing) {
  constexpr std::string_view kAbsent[] = {
      R"(<CloseVidozBookAction guid="diary"/>)",
      R"(<StoryEndAnimationAction guid="story"/>)",
      R"(<SetRecruitRiskerRectViewAction guid="shop-row" eRiskerProperty="CookProduction"/>)",
      R"(<OverEventUIWithNotifyMessageAction guid="shop-button" notifyMessage="UI_Risker_Rescuit"/>)",
      R"(<CheckRiskerShopAvailableAction guid="shop-empty"/>)",
      R"(<SetRecruitRiskerLiftTagParticleEffectAction guid="shop-light"/>)",
      R"(<BuildingSwitchTabAction guid="tab" Tab="ELife"/>)",
      R"(<HighLightBuildingInListAction guid="entry" ShowType="EFunction"/>)",
      R"(<CameraCtrlFocusBuildAction guid="no-such-building" BuildId="999"/>)",
      R"(<CheckUIComponentClickAction guid="no-such-control" uiPath="UICastle/Nowhere"/>)",
      R"(<ShowGuideArrowAction guid="no-such-target" UserToken="UICastle/Nowhere" WaitForUIComponentInSeconds="0.2"/>)",
  };
  // All the actions go into one step beside a probe that keeps running for 30 frames, so they fail
  // next to an action that is still under way.
  std::string actions = Probe("wait", R"(frames="30")");
  for (const std::string_view action : kAbsent) actions += action;
  Begin(Lesson(10, kOnSummon, {actions}));
  Runner().FireEvent(SummonRisker);
  // Longer than the 0.2 seconds that the arrow waits for its target, so that its failure is in as
  // well.
  StepSeconds(0.6f);
  for (const std::string_view guid : {"diary", "story", "shop-row", "shop-button", "shop-empty", "shop-light", "tab",
                                      "entry", "no-such-building", "no-such-control", "no-such-target"}) {
    EXPECT_EQ(Runner().GetRunStateOfAction(guid), GuideRunState::Failure) << guid;
  }
  EXPECT_FALSE(UUIManager::S().GetUIWindow<UIBuilding>());
  EXPECT_FALSE(player.IsShown("UIGuideArrow/Circle"));
  ASSERT_TRUE(StepUntil([] { return !Runner().IsGuideRunning(); }));
  StepSeconds(0.5f);
  EXPECT_FALSE(UUIManager::S().IsInputBlocked()) << "the arrow's hold on the input went with its step";
  // The errors are taken without being compared, as the states above already tell the result.
  log.TakeErrors();
}

TEST_F(Tutorial, ALockLastsUntilItsStepIsLeftAndAClickCheckTakesTheClickFromItsControl) {
  // The lock succeeds after 1500 ms, between the looks at 1 and 2 seconds, while taps stay off
  // until the step ends. The probe's 90 frames must outlast the second look and be over by the
  // third, at 3.5 seconds.
  Begin(Lesson(
      10, kOnSummon,
      {R"(<LockOperaterAction guid="lock" lockType="TapEvent" revertTime="1500"/>)" + Probe("hold", R"(frames="90")"),
       R"(<CheckUIComponentClickAction guid="click" uiPath="UICastle/Root_Panel/BtnNav"/>)"}));
  Runner().FireEvent(SummonRisker);
  StepSeconds(1);
  EXPECT_FALSE(Root().EnableOnTap);
  EXPECT_EQ(Runner().GetRunStateOfAction("lock"), GuideRunState::Running);
  StepSeconds(1);
  EXPECT_EQ(Runner().GetRunStateOfAction("lock"), GuideRunState::Success);
  EXPECT_FALSE(Root().EnableOnTap) << "its success lifts nothing";
  StepSeconds(1.5f);
  EXPECT_TRUE(Root().EnableOnTap);

  const auto functions_open = [] { return UUIManager::S().GetUIWindow<UICastle>()->GetObjFuncActive(); };
  // The first tap is used up by the click check, which ends the group; the second finds no
  // tutorial and reaches the button.
  player.Tap("UICastle/BtnNav");
  ASSERT_TRUE(StepUntil([] { return !Runner().IsGuideRunning(); }));
  EXPECT_FALSE(functions_open()) << "the tutorial took the click";
  player.Tap("UICastle/BtnNav");
  StepSeconds(0.5f);
  EXPECT_TRUE(functions_open());
}

TEST_F(Tutorial, AnArrowLetsGoOfItsOwnHoldOnTheInputOnlyAndAStepEnteredAgainForgetsItsLastPress) {
  // Twice through the arrow's step: the second time the tap of the first must not count.
  Begin(Lesson(
      10, kOnSummon,
      {R"(<ShowGuideArrowAction guid="arrow" ArrowToObjType="UI" UserToken="UICastle/Root_Panel/BtnNav" CircleScale="1 1 1"/>)",
       Probe("again", R"(frames="2" fails="true")")},
      R"(<StepLink actionGuid="again" typ="Failure" toStepGuid="step0"/>)"));
  Runner().FireEvent(SummonRisker);
  player.WaitFor("UIGuideArrow/Circle");
  StepSeconds(0.5f);
  player.Tap("UIGuideArrow/Circle");
  // The failure of this probe follows the link back to step0, so from here the arrow is entered a
  // second time.
  ASSERT_TRUE(StepUntil([] { return Runner().GetRunStateOfAction("again") == GuideRunState::Failure; }));
  StepSeconds(1);
  EXPECT_EQ(Runner().GetRunStateOfAction("arrow"), GuideRunState::Running) << "the new arrow waits for its own tap";
  EXPECT_TRUE(player.IsShown("UIGuideArrow/Circle"));

  UUIManager::S().MaskGuide();  // another's hold, which outlasts the arrow
  // Two holds are on the input now, the arrow's and the one just taken. Stopping the group gives
  // back one, and UnMaskGuide the other.
  Runner().StopByRecordId(10);
  StepSeconds(0.5f);
  EXPECT_TRUE(UUIManager::S().IsInputBlocked()) << "the arrow's step let go of its own hold only";
  UUIManager::S().UnMaskGuide();
  StepSeconds(0.5f);
  EXPECT_FALSE(UUIManager::S().IsInputBlocked());
}

TEST_F(Tutorial, ALevelUpFromTheServerStartsTheLessonsOfCityLevels) {
  Begin(Lesson(50, R"(<TGuideEvent EType="CityLevelUp"/>)", {Probe("level")}));
  // The level changes on the server only after the player has entered, and no event is fired by
  // hand: the lesson has to start from the server's news.
  server.Seed("ada").Level(2);
  // The runner is also idle before the news arrives, so the trace must have something in it before
  // idleness means that the lesson is over.
  ASSERT_TRUE(StepUntil([] { return !Global<ProbeTrace>().empty() && !Runner().IsGuideRunning(); }));
  EXPECT_THAT(TakeTrace(), ElementsAre("+level", "level", "-level"));
  EXPECT_EQ(PlayerDataManager::S().RoleLevel(), 2);
}

// Each check leads on to its probe when it holds; a failing one stops its group there.
TEST_F(Tutorial, ChecksOfTheGameStateGiveTheirResultsToTheScript) {
  struct Case {
    std::string action;
    bool holds;
  };
  const std::vector<Case> cases = {
      // A commission that the player does not have counts as not got, and as nothing else.
      {R"(<CheckCommissionStateAction commissionId="999999" eCommissionState="ENoGet"/>)", true},
      {R"(<CheckCommissionStateAction commissionId="999999" eCommissionState="EGetNotFinish"/>)", false},
      {R"(<CheckCommissionCompleteAction commissionId="999999"/>)", false},
      {R"(<CheckCityLevelAction cityLevel="1" eFunc="Equal"/>)", true},
      {R"(<CheckCityLevelAction cityLevel="1" eFunc="Greater"/>)", false},
      {R"(<CheckCityLevelAction cityLevel="1" eFunc="GreaterEqual"/>)", true},
      {R"(<CheckBuildingExistAction buildingDataId="1"/>)", true},
      {R"(<CheckBuildingExistAction buildingDataId="999"/>)", false},
      {R"(<CheckBuildingLevelExistAction buildingLevelId="1"/>)", true},
      {R"(<CheckHaveRiskerAction configId="999"/>)", false},
      {R"(<CheckGuideFinishAction recordId="1"/>)", true},
      {R"(<CheckApplicationMapRewardNotReceivedAction/>)", false},
      {R"(<CheckInVistAction/>)", false},
      {R"(<RecruitRiskerAction/>)", false},
      {R"(<SetTimerAction timeInMilliseconds="0"/>)", true},
      {R"(<SetTimerAction timeInMilliseconds="300"/>)", true},
      {R"(<CheckStorageHasItemAction itemId="999" itemNum="0"/>)", false},
  };
  std::string groups;
  for (size_t n = 0; n < cases.size(); ++n) {
    // Records from 3000 upward do not complete one another; smaller ones would count as done as
    // soon as a higher one was.
    const auto record = static_cast<int32_t>(3000 + n);
    std::string action = cases[n].action;
    // The guid goes in right after the element's name, at the first space or, without attributes,
    // at the closing slash: <CheckInVistAction/> becomes <CheckInVistAction guid="check12"/>.
    action.insert(action.find(' ') == std::string::npos ? action.find('/') : action.find(' '),
                  fmt::format(R"( guid="check{}")", n));
    // Check 4 fails, so its link to group3004 stops that group and ok4 never runs. A check that
    // holds has no matching link and falls through to step1.
    groups += Lesson(record, kOnSummon, {action, Probe(fmt::format("ok{}", n))},
                     fmt::format(R"(<StepLink actionGuid="check{}" typ="Failure" toStepGuid="group{}"/>)", n, record));
  }
  Begin(groups);
  Play(SummonRisker);
  // Taken once and kept, because a second TakeTrace would be empty.
  const std::vector<std::string> trace = TakeTrace();
  for (size_t n = 0; n < cases.size(); ++n) {
    SCOPED_TRACE(cases[n].action);
    // The groups all start on the same event and may interleave, so the marks are counted and
    // their order is ignored.
    EXPECT_EQ(std::ranges::count(trace, fmt::format("ok{}", n)), cases[n].holds ? 1 : 0);
  }
}

}  // namespace
}  // namespace game::guide
