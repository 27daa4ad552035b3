// Each kind of condition and event of a roam's triggers, armed or run by itself in the starter castle.
#include <pugixml.hpp>

#include "engine/animation/animator.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/core/xml/xml_config_base.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/social/roam/joystick.h"
#include "game/social/roam/triggers/in_range_conditions.h"
#include "game/social/roam/triggers/trigger_cruise.h"
#include "game/story/cutscene_mgr.h"
#include "journeys/roam/roam_triggers_test.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using trigger_cruise::TriggerCondition;
using trigger_cruise::TriggerEvent;

// Where BeginRoam sets the walker down. The tests that measure a distance first move it themselves
// with StandAway, so no reach below is counted from here.
constexpr Vec3 kRoadSouthOfTheFountain{27.75f, -1.3f, 144.75f};
constexpr int32_t kInnkeeper = 2, kBread = 201;
// Added to a reach to stand a hair beyond or within it: with a reach of 4.5 the walker stands at
// 4.51 and then at 4.49. The exact limit is left out, since float rounding would decide it.
constexpr float kJustOutside = 0.01f, kJustInside = -0.01f;

// Begins a roam before each test and builds single conditions and events from XML text, which the
// test then starts by hand. A trigger therefore works on the real walker, camera and main screen,
// while no sequence of other triggers is needed around it.
class TriggerKinds : public RoamJourney {
 protected:
  void SetUp() override {
    EnterCastle();
    // The castle has to be entered first, because the roam begins through its main screen.
    // BeginRoam returns once the roam has a character, so the test bodies can use walker_ without
    // waiting.
    walker_ = BeginRoam(-1, kRoadSouthOfTheFountain);
  }

  // A condition or event of the kind that the element's "type" names, loaded from it.
  template <class Base>
  Shared<Base> Make(const std::string& element) {
    // A pugixml node is a handle into memory that its document owns. The document is kept until
    // the test ends, so a trigger that holds on to its node after Load can still read it. The
    // unique_ptr keeps its address when the vector grows.
    pugi::xml_document& document = *documents_.emplace_back(std::make_unique<pugi::xml_document>());
    EXPECT_TRUE(document.load_string(element.c_str()));
    const pugi::xml_node node = document.first_child();
    Shared<Base> made = XMLConfigBase::CreateTypeByName<Base>(node.attribute("type").value());
    // Throws instead of noting a failure, because the next line would go through a null pointer.
    // The message carries the whole element, so the kind that is not known can be read from it.
    if (!made) throw std::runtime_error("no kind " + element);
    made->Load(node);
    return made;
  }
  // Puts the walker that far from the point, along x, at once.
  void StandAway(Vec3 point, float distance) { walker_->GetNode().SetPosition(point + Vec3(distance, 0, 0)); }

  // False for a missing root, a missing node and an inactive node alike. A test that must know
  // whether the node is gone, and not just hidden, asks FindBelow itself.
  static bool ShownBelow(const Ref<Node>& root, std::string_view name) {
    const Ref<Node> found = root ? root->FindBelow(name) : nullptr;
    return found && found->IsActive();
  }

  Ref<CastleRiskerView> walker_;
  std::vector<std::unique_ptr<pugi::xml_document>> documents_;
};

// Adventurers by the configuration id of their record, townspeople by their row: a tap from within 4.5 meets it.
TEST_F(TriggerKinds, APersonIsMetByATapFromCloseByUnderMarkersThatFollowTheDistance) {
  // Pets are NPCView objects as well and are passed over. npcBase is tested before its ID is read,
  // so a view without a row is skipped.
  const Ref<NPCView> innkeeper = CastlePerceptionView::S().FindOne<NPCView>(
      [](const NPCView& view) { return !view.isPet && view.npcBase && view.npcBase->ID == kInnkeeper; });
  // StandAway measures from the chosen person. If that were the lead, the walker would be moved
  // relative to itself and none of the distances below would hold.
  const Ref<CastleRiskerView> adventurer = CastlePerceptionView::S().FindOne<CastleRiskerView>(
      [lead = PlayerDataManager::S().GetLeadInfo()->ID()](const CastleRiskerView& view) {
        return view.CampType == proto::CT_Risker && view.Info && view.Info->ID() != lead;  // the walker is the lead
      });
  ASSERT_TRUE(innkeeper && adventurer);
  // The two spellings, "true" and "TRUE", show that the flag is read without regard to case: for
  // both elements the roam's goal must become the person's position.
  const std::vector<std::pair<std::string, Ref<CharacterView>>> cases = {
      {fmt::format(R"(<condition type="InRangeAndSelectedCondition" npcId="{}" isSetTarget="true"/>)",
                   adventurer->Info->Info().config_id()),
       adventurer},
      {fmt::format(R"(<condition type="InRangeAndSelectedNPCCondition" npcId="{}" isSetTarget="TRUE"/>)", kInnkeeper),
       innkeeper},
  };
  for (const auto& [element, person] : cases) {
    SCOPED_TRACE(element);
    // Both kinds derive from this class, so one loop can check them through its Target() and
    // kReach.
    const auto condition =
        std::dynamic_pointer_cast<trigger_cruise::InRangeAndSelectedCondition>(Make<TriggerCondition>(element));
    // Set before the condition starts, so that it begins out of reach and shows its far marker
    // first.
    StandAway(person->GetNode().Position(), 20);
    condition->Excute();
    // Stops the test when the wrong person or nobody was found, as all that follows taps and
    // measures by this target.
    ASSERT_EQ(condition->Target(), person);
    EXPECT_EQ(CruiseMgr::S().MoveTargetPos, person->GetNode().Position());
    const Ref<Node> top = person->GetBone(BoneType::TOP);
    Step();
    EXPECT_TRUE(ShownBelow(top, "tanhao"));
    EXPECT_FALSE(ShownBelow(top, "UI_wenhao"));

    // 3 lies inside the reach of 4.5, so the next frame has to swap the markers.
    StandAway(person->GetNode().Position(), 3);
    Step();
    EXPECT_FALSE(ShownBelow(top, "tanhao")) << "close by, the near marker takes the far one's place";
    EXPECT_TRUE(ShownBelow(top, "UI_wenhao"));

    // No frame passes between the move and the tap. The last frame saw the walker at 3, so a
    // condition that kept that distance would be met here; it has to measure when the tap comes.
    StandAway(person->GetNode().Position(), condition->kReach + kJustOutside);
    Gate().TapRisker.Emit(*person);
    EXPECT_FALSE(condition->isComplete) << "tapped from too far";
    StandAway(person->GetNode().Position(), condition->kReach + kJustInside);
    // The walker is within reach now, so what keeps the condition unmet is that the wrong person
    // was tapped.
    Gate().TapRisker.Emit(*walker_);
    EXPECT_FALSE(condition->isComplete) << "tapped somebody else";
    Gate().TapRisker.Emit(*person);
    EXPECT_TRUE(condition->isComplete);
    Step();
    // Looks for the nodes themselves, so markers that were merely switched off would fail here.
    EXPECT_FALSE(top->FindBelow("tanhao") || top->FindBelow("UI_wenhao")) << "the markers go once it is met";
    condition->Finish();
  }
}

// A condition whose adventurer, townsperson or building is not in the scene stays unmet, and marks nothing.
TEST_F(TriggerKinds, AConditionWithoutItsTargetStaysUnmet) {
  // Nothing in the starter castle answers to 999. The four elements take each kind of target
  // through its search that finds nothing.
  for (const std::string element : {R"(<condition type="InRangeAndSelectedCondition" npcId="999" isSetTarget="true"/>)",
                                    R"(<condition type="InRangeAndSelectedNPCCondition" npcId="999"/>)",
                                    R"(<condition type="InRangeAndSelectedBuildingRiskerCondition" buildingId="999"/>)",
                                    R"(<condition type="InRangeAndSelectedBuildingCondition" buildingId="999"/>)"}) {
    SCOPED_TRACE(element);
    // The first element asks for a goal with isSetTarget. Comparing with the value from before
    // shows that a missing target does not overwrite the goal, for instance with a zero position.
    const Vec3 goal_before = CruiseMgr::S().MoveTargetPos;
    const auto condition = Make<TriggerCondition>(element);
    condition->Excute();
    StepSeconds(0.5);
    // Taps all the adventurers in the scene, the walker included. A condition that compared
    // carelessly with its empty target could take one of them for a match.
    for (const Ref<CastleRiskerView>& person :
         CastlePerceptionView::S().Find<CastleRiskerView>([](const CastleRiskerView&) { return true; })) {
      Gate().TapRisker.Emit(*person);
    }
    EXPECT_FALSE(condition->isComplete);
    EXPECT_EQ(CruiseMgr::S().MoveTargetPos, goal_before);
    condition->Finish();
  }
}

// A building's worker is met as a person is, and becomes the speaker of the tapped worker; a building without one
// ends the condition at once, unmet. A building is met by a tap from within 9.5.
TEST_F(TriggerKinds, ABuildingOrItsWorkerIsMetByATapFromCloseBy) {
  const Ref<CastleBuildingView> bakery = CastlePerceptionView::S().GetBuildingByIdAndIndex(kBakery, 0);
  ASSERT_TRUE(bakery);
  const std::string worker_element = R"(<condition type="InRangeAndSelectedBuildingRiskerCondition" buildingId="4"/>)";
  // Started while nobody works at the bakery, which ends it. That is why a fresh condition is made
  // from the same element once there is a worker.
  const auto idle =
      std::dynamic_pointer_cast<trigger_cruise::InRangeAndSelectedCondition>(Make<TriggerCondition>(worker_element));
  idle->Excute();
  EXPECT_FALSE(idle->Target()) << "nobody works there";
  EXPECT_FALSE(idle->isComplete);

  const Ref<CastleRiskerView> cook = CastlePerceptionView::S().FindOne<CastleRiskerView>(
      [lead = PlayerDataManager::S().GetLeadInfo()->ID()](const CastleRiskerView& view) {
        return view.CampType == proto::CT_Risker && view.Info && view.Info->ID() != lead;  // the walker is the lead
      });
  ASSERT_TRUE(cook);
  // Gives the bakery a worker through a running production line. The element that found nobody
  // above must now find this adventurer.
  PutOneLineAtWork(bakery->BuildID(), cook->Id(), kBread, 600);
  const auto worked =
      std::dynamic_pointer_cast<trigger_cruise::InRangeAndSelectedCondition>(Make<TriggerCondition>(worker_element));
  worked->Excute();
  ASSERT_EQ(worked->Target(), cook);
  // 2 is well within the 4.5 that holds for people; the 9.5 further down holds for the building
  // itself.
  StandAway(cook->GetNode().Position(), 2);
  Gate().TapRisker.Emit(*cook);
  EXPECT_TRUE(worked->isComplete);
  // The tapped worker is asked of the class and not of this condition, so code that has no hold of
  // the condition, such as a dialog, can learn who it was.
  EXPECT_EQ(InRangeAndSelectedBuildingRiskerCondition::lastTapRisker(), cook->Info);
  EXPECT_EQ(PlayerDataManager::S().GetRiskerInfoByDialogSpeaker(-3), cook->Info) << "a dialog can give it a voice";
  worked->Finish();

  // The raw string runs over a line break, which XML reads as plain space between two attributes.
  const auto building = Make<TriggerCondition>(R"(<condition type="InRangeAndSelectedBuildingCondition" buildingId="4"
      isSetTarget="true"/>)");
  building->Excute();
  const Ref<Node> beam = bakery->GetNode().FindBelow("manyou_jzw_xuanzhong_jiguang");
  ASSERT_TRUE(beam);
  // The position is local, so it is measured from the beam's parent in the bakery and holds
  // wherever the bakery stands.
  EXPECT_EQ(beam->LocalPosition(), trigger_cruise::InRangeAndSelectedBuildingCondition::kMarkerPosition);
  EXPECT_EQ(CruiseMgr::S().MoveTargetPos, bakery->GetNode().Position());
  // 9.5 + 0.01 gives 9.51, too far; the second try from 9.49 meets the condition. The walker is
  // put back beside the bakery because it last stood by the cook.
  StandAway(bakery->GetNode().Position(), trigger_cruise::InRangeAndSelectedBuildingCondition::kReach + kJustOutside);
  Gate().TapBuilding.Emit(*bakery);
  EXPECT_FALSE(building->isComplete);
  StandAway(bakery->GetNode().Position(), trigger_cruise::InRangeAndSelectedBuildingCondition::kReach + kJustInside);
  Gate().TapBuilding.Emit(*bakery);
  EXPECT_TRUE(building->isComplete);
  Step();
  // The same Ref was true above and turns false once its node is destroyed, so the beam must be
  // removed and not just hidden.
  EXPECT_FALSE(beam);
  building->Finish();
}

// The events that count off their time finish at the frame whose counted time reaches it: frames of 16.9 ms count
// 16 each, so 1000 ms take 63 of them.
TEST_F(TriggerKinds, TimedEventsCountOffWholeMillisecondsAndGiveTheStickBack) {
  // waitCompleted is "0" here on purpose: the pause has to ignore it, or the next event would
  // start without the wait.
  const auto delay = Make<TriggerEvent>(R"(<event type="DelayEvent" showTime="1000" waitCompleted="0"/>)");
  EXPECT_TRUE(delay->WaitingToCompleted()) << "a pause always holds its sequence up";
  delay->Execute();
  // 62 frames count 62 × 16 = 992, still short of 1000, and the 63rd brings 1008. Had the
  // fractions been kept, 60 frames of 16.9 would already have made 1014, so this loop would end
  // too late to find the event running.
  for (int frame = 0; frame < 62; ++frame) delay->OnUpdate(0.0169f);
  EXPECT_EQ(delay->State(), cruise::EnumActionState::Start);
  delay->OnUpdate(0.0169f);
  EXPECT_EQ(delay->State(), cruise::EnumActionState::Completed);

  const Ref<Joystick> stick = CruiseMgr::S().CruiseJoystick();
  ASSERT_TRUE(stick);
  const auto dance =
      Make<TriggerEvent>(R"(<event type="RiskerDoAnimationEvent" animationName="Ani_Cheer" showTime="500"/>)");
  dance->Execute();
  EXPECT_FALSE(stick->Enabled()) << "the walker stands still while it plays";
  StepSeconds(0.6);
  EXPECT_EQ(dance->State(), cruise::EnumActionState::Completed);
  EXPECT_TRUE(stick->Enabled());

  // With no speed the camera backs away and never glides; it still ends when its time is up, or when it is cancelled.
  const Ref<CastleCameraControllor> camera = Camera();
  const auto look = Make<TriggerEvent>(R"(<event type="MoveCameraEvent" speed="0" showTime="3000"/>)");
  look->Execute();
  EXPECT_FALSE(stick->Enabled());
  // Two of the three seconds, so the camera and the stick are looked at while the event still
  // runs.
  StepSeconds(2);
  EXPECT_GE(camera->TargetDistance, 13) << "backed away to the default farthest";
  EXPECT_FALSE(camera->IsEnabled()) << "held still where it is";
  StepSeconds(1.1);
  EXPECT_EQ(look->State(), cruise::EnumActionState::Completed);
  // The event switched off both the camera and the stick, so its end has to give back both.
  EXPECT_TRUE(camera->IsEnabled());
  EXPECT_TRUE(stick->Enabled());

  for (const std::string element :
       {R"(<event type="MoveCameraEvent" speed="2" showTime="3000"/>)",
        R"(<event type="RiskerDoAnimationEvent" animationName="Ani_Cheer" showTime="3000"/>)"}) {
    SCOPED_TRACE(element);
    const auto cut_short = Make<TriggerEvent>(element);
    cut_short->Execute();
    StepSeconds(1);
    // No frame follows before the checks, so Cancel itself must give the stick and the camera
    // back, not a later update.
    cut_short->Cancel();
    EXPECT_TRUE(stick->Enabled()) << "the roam's end gives the stick back";
    EXPECT_TRUE(camera->IsEnabled());
    // 1 s before the cancel and 3 s after it make 4 s, past the 3000 ms of the event. One that
    // still counted would by now have turned from Canceled to Completed.
    StepSeconds(3);
    EXPECT_EQ(cut_short->State(), cruise::EnumActionState::Canceled) << "and the event no longer counts";
  }
}

// The task panel of the main screen: a title for a while, and a goal shown as new, updated or reached.
TEST_F(TriggerKinds, TheTaskPanelShowsTheTitleForItsTimeAndTheGoalAsItStands) {
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  const Ref<Node> panel = screen->CuriseTaskObj();
  const auto title = Make<TriggerEvent>(R"(<event type="ShowCruiseTaskEvent" titleContent="Roam_Stroll_Title"
      showTime="1000"/>)");
  title->Execute();
  // Unlike the pause, the title lets its sequence go on while it is still on the screen.
  EXPECT_FALSE(title->WaitingToCompleted());
  EXPECT_TRUE(ShownBelow(panel, "Roam_Taskindex"));
  EXPECT_TRUE(player.Reads(player.Text("UICastle/CruiseTaskObj/TaskContent"), "A Stroll Round the Town"));
  StepSeconds(1.2);
  EXPECT_FALSE(ShownBelow(panel, "Roam_Taskindex"));
  EXPECT_EQ(title->State(), cruise::EnumActionState::Completed);

  const Ref<Node> goal = panel->FindBelow("Roam_Taskgoal");
  // The attributes are put into the element below, and the name beside them is the animator state
  // they must lead to. The last row sets both flags and shows that reached wins over updated;
  // "True" shows that case does not matter here either.
  const std::vector<std::pair<std::string, std::string_view>> cases = {
      {"", "Roam_Taskgoal_01"},
      {R"(isUpdate="true")", "Roam_Taskgoal_02"},
      {R"(isFinish="True")", "Roam_Taskgoal_03"},
      {R"(isUpdate="true" isFinish="true")", "Roam_Taskgoal_03"},
  };
  for (const auto& [flags, state] : cases) {
    SCOPED_TRACE(flags);
    const auto update = Make<TriggerEvent>(fmt::format(
        R"(<event type="UpdateCruiseTaskEvent" textContent="Roam_Stroll_Goal_Bakery" subDetailContent="x" {}/>)",
        flags));
    update->Execute();
    EXPECT_EQ(update->State(), cruise::EnumActionState::Start) << "finished inside its start";
    Step();
    // The state is read after a frame has passed, which gives the animator time to enter it.
    EXPECT_TRUE(goal->Get<Animator>()->IsInState(state));
    EXPECT_TRUE(
        player.Reads(player.Text("UICastle/CruiseTaskObj/EveryTaskDetail"), "Now tap the bakery when you are close"));
    EXPECT_FALSE(ShownBelow(panel, "Roam_Taskgoal_finish 2"));
  }
  // The event is held by nothing here after this statement, and no frame passes before the check,
  // so hiding has to be done inside Execute.
  Make<TriggerEvent>(R"(<event type="HideCruiseTaskEvent"/>)")->Execute();
  EXPECT_TRUE(ShownBelow(panel, "Roam_Taskgoal_finish 2"));
  player.Screenshot("roam_task_panel");
}

// The events that finish at once: the time of day, a cutscene, and the walker put somewhere else.
TEST_F(TriggerKinds, TheDayTheCutsceneAndTheWalkersPlaceChangeAtOnce) {
  // Beginning at night makes the morning that follows a real change and not what was there before.
  TODManager::S().SetTODDaySub(proto::DST_NIGHT);
  const auto morning = Make<TriggerEvent>(R"(<event type="SwitchTODDayEvent" index="5"/>)");
  morning->Execute();
  EXPECT_EQ(TODManager::S().GetDSType(), proto::DST_MORNING) << "a stage past the night is the morning";
  Make<TriggerEvent>(R"(<event type="SwitchTODDayEvent" index="2"/>)")->Execute();
  EXPECT_EQ(TODManager::S().GetDSType(), proto::DST_DUSK);

  const auto moved = Make<TriggerEvent>(R"(<event type="ChangeRiskerPosEvent" position="26.25;-1.3;152.25" eulerY="90"
      cameraTargetDis="11" rotationX="35" rotationY="120"/>)");
  moved->Execute();
  // The height expected is -1.2 where the event gives -1.3. The tolerance of 0.3 covers that
  // difference while still pinning the place on the ground.
  EXPECT_LT(glm::distance(walker_->GetNode().Position(), Vec3(26.25f, -1.2f, 152.25f)), 0.3f);
  // These are the values the camera is heading for, so they can be read at once. Small whole
  // numbers are exact as floats, which makes plain equality fit.
  EXPECT_EQ(Camera()->TargetDistance, 11);
  EXPECT_EQ(Camera()->TargetRotaionX, 35);
  EXPECT_EQ(Camera()->TargetRotaionY, 120);

  Make<TriggerEvent>(R"(<event type="ShowCutSceneEvent" cutSceneName="GateWelcome"/>)")->Execute();
  EXPECT_TRUE(CutsceneMgr::S().InCutscene()) << "it plays on without being waited for";
  // Nothing here waits for the cutscene's end, so it is stopped before the test leaves the castle.
  CutsceneMgr::S().StopCutscene();
}

}  // namespace
}  // namespace test
