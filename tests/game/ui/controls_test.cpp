/*
 * Exercises small interface controls and helpers with simulated taps, holds, drags and stepped
 * time, and checks what they report and how they leave their nodes. A typical test attaches a
 * control to the fixture's probe window, or to a template written on the spot, connects counters
 * to its callbacks, drives it and compares the counts. Animated effects are given time before the
 * check. Several tests call the same helper twice to pin down that a repeated call replaces or
 * keeps the first one's work instead of adding to it.
 */
#include "engine/canvas/canvas.h"
#include "engine/scene/templates/template.h"
#include "game/core/app/u_appliaction.h"
#include "game/social/roam/joystick.h"
#include "game/ui/input/hit_areas.h"
#include "game/ui/widgets/arc_slider.h"
#include "game/ui/widgets/behaviours.h"
#include "game/ui/widgets/custom_controls.h"
#include "game/ui/widgets/motion/ui_flow_light.h"
#include "ui_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

class WindowControls : public UiTest {
 protected:
  Ref<ProbeA> window = Open<ProbeA>();
};

TEST_F(WindowControls, AListGrowsShrinksAndReusesItsRows) {
  const auto fill = [](ProbeRow& row, const char* text) { row.label->SetText(text); };
  window->rows.Show(std::array{"a", "b", "c"}, fill);
  const Ref<ProbeRow> last = window->rows.Item(2);
  // Names count from zero with four digits, so the third row is Row_0002.
  EXPECT_EQ(last->Root()->Name(), "Row_0002");
  window->rows.Show(std::array{"d"}, fill);
  EXPECT_THAT(ui.TextsOf("Rows"), ElementsAre("d"));
  EXPECT_FALSE(window->rows.Item(1));
  // The rows taken away by the shrink were kept aside, so growing again brings back the same third
  // row, not a new one.
  window->rows.SetCount(3);
  EXPECT_EQ(window->rows.Item(2), last);

  // Without the cache a shrink destroys the surplus rows within the call, and the Ref to the third
  // one turns false.
  window->rows.Cached = false;
  window->rows.SetCount(1);
  EXPECT_FALSE(last);
  EXPECT_EQ(window->rows.Root()->ChildCount(), 2);
}

TEST_F(WindowControls, ScrollToBringsARowIntoViewAndLeavesContentThatFits) {
  window->rows.SetCount(1);
  ScrollTo(window->list, window->rows[0].Root());
  EXPECT_TRUE(IsChildVisible(window->list, window->rows[0].Root()));
  window->rows.SetCount(20);
  // Given a duration, the scroll runs over time, so the row is still out of view right after the
  // call.
  ScrollTo(window->list, window->rows[12].Root(), 0.2f);
  EXPECT_FALSE(IsChildVisible(window->list, window->rows[12].Root()));
  Settle();
  ui.Reach("Row_0012");

  WriteAsset("Strip.xml", R"(<Strip size="300 80" content="Cells"><Image name="Cell" size="72"/></Strip>)");
  const Ref<Node> strip = Instantiate("Strip", window->Root());
  UITableManager<UITableItem> cells;
  cells.Init(FindInAllChild(strip, "Cells"));
  // At most four cells 72 wide fit in the 300 wide strip, so cell 15 needs a real scroll, which
  // takes cell 2 out of view.
  cells.SetCount(20);
  ScrollTo(strip->Get<ScrollView>(), cells[15].Root());
  ui.Reach("Cell_0015");
  EXPECT_FALSE(IsChildVisible(strip->Get<ScrollView>(), cells[2].Root()));
}

TEST_F(WindowControls, GesturesTellClicksPressesAndDragsApart) {
  std::vector<LongPressState> presses;
  int singles = 0, doubles = 0;
  OnMouseLongPressAndClick(*window, window->pad, [&](LongPressState state) { presses.push_back(state); });
  ui.Tap("Pad");
  // A hold gives a begin and an end but no click; the tap before it gives just the click.
  ui.Hold("Pad", 0.5);
  EXPECT_THAT(presses,
              ElementsAre(LongPressState::eClick, LongPressState::eLongPressBegin, LongPressState::eLongPressEnd));

  Settle();
  OnMouseSingleClick(*window, window->pad, [&] { singles += 100; });
  // This handler replaces the one above, or `singles` would have gained 100 as well.
  OnMouseSingleClick(*window, window->pad, [&] { ++singles; });
  OnMouseDoubleClick(*window, window->pad, [&] { ++doubles; });
  for (int i = 0; i < 3; ++i) ui.Tap("Pad");
  EXPECT_EQ(singles, 1);
  EXPECT_EQ(doubles, 1);

  // A set, since a state may be reported many times during one drag; what counts is that three
  // different ones occur.
  std::set<DragState> drags;
  window->rows.SetCount(20);
  OnMouseDrag(*window, window->rows[1].Root(), [&](DragState state, PointerEvent&) { drags.insert(state); });
  ui.DragBy("Row_0001", {0, 60});
  EXPECT_EQ(drags.size(), 3);
}

TEST_F(WindowControls, AnAnimatedButtonGetsOneLargerHitArea) {
  window->ok->GetNode().Add<ButtonExtendAreaHeightTag>()->ButtonExtendAreaHeight = 80;
  // The second call has to find the area made by the first, so that just one MaskBg exists.
  SetButtonAnimator(*window->ok);
  SetButtonAnimator(*window->ok);
  EXPECT_EQ(FindAllChild(window->ok, "MaskBg").size(), 1);
  // Half of the 80 high area is 40, so a press 32 from the centre still lands on the button.
  PressAt(ui.CenterOf("Ok") - Vec2(0, 32));
  Step(5);
  EXPECT_NEAR(window->ok->GetNode().LocalScale().x, 0.9f, 0.01f);
  Release();
  EXPECT_EQ(window->ok_clicks, 1);
}

TEST_F(WindowControls, AFilterReportsAPressOutsideItsPanelAndLetsItThrough) {
  const Ref<UiRect> cover = UiRect::Create("Cover", window->Root());
  cover->Stretch();
  const auto filter = cover->GetNode().Add<RaycastFilter>();
  filter->exceptRect = window->pad->Get<UiRect>();
  int presses = 0;
  filter->OnClick.Connect(*window, [&] { ++presses; });
  // Pad is the exempt rect, so this tap goes unreported. The one on Ok is reported and still
  // clicks the button beneath the cover.
  TapAt(ui.CenterOf("Pad"));
  ui.Tap("Ok");
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(window->ok_clicks, 1);
}

TEST_F(WindowControls, AnArcTurnsWithADragAndSpringsBack) {
  WriteAsset("Arc.xml",
             R"(<HitArea anchor="fill"><With.ArcSlider Child="Slot"/><Image name="Slot" size="60"/></HitArea>)");
  const auto arc = Instantiate("Arc", window->Root())->Get<ArcSlider>();
  int taps = 0;
  arc->ClickNoDrag = [&] { ++taps; };
  EXPECT_NEAR(arc->PointAt(45).x, 249.8f, 0.1f);
  arc->SetChildCount(3, "Slot");
  EXPECT_NEAR(arc->HandleArray()[0]->GetNode().LocalPosition().y, arc->PointAt(8).y, 0.01f);
  arc->SetChildCount(6, "Slot");
  ui.Tap("Slot_0001");
  // A press that turns into a drag does not call ClickNoDrag, so `taps` stays at 1 while the arc
  // settles at 48.
  ui.DragBy("Slot_0001", {-200, 300});
  Settle();
  EXPECT_EQ(arc->GetAngle(), 48);
  EXPECT_EQ(taps, 1);
}

TEST_F(WindowControls, AStickReportsItsPushWithinItsRingEveryFrameAndRestsWhenLetGo) {
  WriteAsset("Stick.xml", R"(<Image sprite="Skin/ring" size="160">
                               <With.Joystick Point="Knob" MoveRate="1" controlRadius="48" touchArea="0 0 1 1"/>
                               <Image name="Knob" sprite="Skin/knob" anchor="center" size="64" takesHits="false"/>
                             </Image>)");
  const auto stick = Instantiate("Stick", window->Root())->Get<Joystick>();
  Step();
  int downs = 0, moves = 0, ups = 0;
  stick->OnTouchDown = [&] { ++downs; };
  stick->OnTouchMove = [&](const JoystickData&) { ++moves; };
  stick->OnTouchUp = [&] { ++ups; };
  const Vec2 centre = ui.CenterOf("Knob");
  // Pointer positions are in screen units and the ring's radius in canvas units, so distances
  // within the ring are multiplied by this.
  const float scale = stick->GetNode().GetInParents<Canvas>()->ScaleFactor();
  const Vec3 rest = stick->GetNode().Position();

  // Held still where it was pressed, it points nowhere; 24 canvas units below, it points down at half strength.
  PressAt(centre);
  Step(3);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(moves, 0);
  EXPECT_NE(game::UAppliaction::S().MoveJoystick, game::UAppliaction::kJoystickReleased);
  // 24 of the ring's 48 units give half power. Straight down is -90 degrees, which angle360 gives
  // as 360 - 90 = 270.
  GlideTo(centre + Vec2(0, -24 * scale));
  Step(2);
  EXPECT_GE(moves, 2) << "once a frame";
  EXPECT_NEAR(stick->Data().angle, -90, 0.5f);
  EXPECT_NEAR(stick->Data().angle360, 270, 0.5f);
  EXPECT_NEAR(stick->Data().power, 0.5f, 0.02f);
  // Far past the ring on the diagonal, power stops at 1 and the knob at 48 units, while the angle
  // still follows the pointer.
  GlideTo(centre + Vec2(300, 300));
  Step();
  EXPECT_FLOAT_EQ(stick->Data().power, 1) << "never beyond the ring";
  EXPECT_NEAR(glm::length(stick->Point->AnchoredPosition()), 48, 0.1f);
  EXPECT_NEAR(stick->Data().angle360, 45, 1);
  Release();
  Step();
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(stick->Point->AnchoredPosition(), Vec2(0)) << "it springs back";
  EXPECT_EQ(game::UAppliaction::S().MoveJoystick, game::UAppliaction::kJoystickReleased);
  EXPECT_LT(glm::distance(stick->GetNode().Position(), rest), 0.01f);

  // Switched off while held, it recentres without letting go; it reports again only after a new press.
  PressAt(centre);
  GlideTo(centre + Vec2(40 * scale, 0));
  Step();
  // Disabling recentres the knob but does not call OnTouchUp, so `ups` stays at 1 from the release
  // before.
  stick->SetEnabled(false);
  const int before = moves;
  Step(3);
  EXPECT_EQ(moves, before);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(stick->Point->AnchoredPosition(), Vec2(0));
  stick->SetEnabled(true);
  Step(3);
  EXPECT_EQ(moves, before) << "the press was forgotten";
  Release();

  // Off for a while, and on again by itself.
  stick->DisableInTime(2);
  EXPECT_FALSE(stick->Enabled());
  StepSeconds(2.1);
  EXPECT_TRUE(stick->Enabled());

  // A press outside its part of the screen starts nothing, but its release still lets go.
  stick->touchArea = Vec4(0, 0, 0.01f, 0.01f);
  const int downs_before = downs, ups_before = ups;
  PressAt(centre);
  GlideTo(centre + Vec2(40 * scale, 0));
  Step(2);
  EXPECT_EQ(downs, downs_before);
  EXPECT_FALSE(stick->IsOnArea());
  Release();
  Step();
  EXPECT_EQ(ups, ups_before + 1);
  stick->OnTouchDown = nullptr;  // the counts go with the test, and the stick lets go once more as it does
  stick->OnTouchMove = nullptr;
  stick->OnTouchUp = nullptr;
}

TEST_F(WindowControls, TheLatestTimerOfANodeWins) {
  AutoDestory::BeginDestory(window->pad, 0.2f);
  Step();
  AutoDestory::BeginDestory(window->pad, 1);
  // Past the first timer's 0.2 s but short of the second one's 1 s, so the pad is still there only
  // if the second replaced the first.
  StepSeconds(0.9);
  EXPECT_TRUE(window->pad);
  Settle();
  EXPECT_FALSE(window->pad);
}

TEST_F(WindowControls, AButtonGetsOneGlintUntilItIsReset) {
  const Ref<UiRect> button = window->ok->Rect();
  SetFlowLight(button);
  SetFlowLight(button, 4, 1);
  EXPECT_EQ(button->GetNode().GetAll<UIFlowLight>().size(), 1);
  // The second reset finds no glint left to remove and has to be harmless. The component is looked
  // for after a step.
  ResetLight(button);
  ResetLight(button);
  Step();
  EXPECT_FALSE(button->GetNode().Get<UIFlowLight>());
}

TEST_F(WindowControls, APulsedImageGetsItsSizeAndLookBack) {
  const Ref<Image> image = window->pad->Get<Image>();
  // A material made here shows that the image gets back the very one it had, not some default.
  const Shared<Material> own = MakeShared<Material>("Canvas");
  image->SetMaterial(own);
  SetImageLightAndBigCtrl pulse(image);
  // Undoing before anything was set must not disturb the image or the pulse that follows.
  pulse.UnSetImage();
  pulse.SetImageLightAndBig();
  StepSeconds(0.3);
  EXPECT_GT(image->GetNode().LocalScale().x, 1.05f);
  EXPECT_NE(image->GetMaterial(), own);
  pulse.UnSetImage();
  StepSeconds(0.3);
  EXPECT_EQ(image->GetNode().LocalScale(), Vec3(1));
  EXPECT_EQ(image->GetMaterial(), own);
}

TEST_F(WindowControls, ASpanReportsItsProgressUpToTheEnd) {
  std::vector<float> heard;
  const auto updater = window->pad->Add<DurationUpdater>();
  updater->DurationExecute(5, [&](float) { heard.push_back(-1); });
  // The later span replaces the first; a -1 in between the growing values would break the order
  // checked at the end.
  updater->DurationExecute(1, [&](float passed) { heard.push_back(passed); });
  StepSeconds(0.5);
  ASSERT_FALSE(heard.empty());
  EXPECT_NEAR(heard.back(), 0.5f, 0.05f);
  StepSeconds(1);
  const size_t calls = heard.size();
  StepSeconds(0.5);
  EXPECT_EQ(heard.size(), calls);
  EXPECT_EQ(heard.back(), 1);
  // The last call gives the full length itself, wherever the frames fall, and does so once.
  EXPECT_EQ(std::ranges::count(heard, 1.f), 1);
  EXPECT_TRUE(std::ranges::is_sorted(heard));
}

TEST_F(WindowControls, WideCharactersCountTwiceInAName) {
  const auto field = window->pad->Add<CustomInputField>();
  field->SetLimit(8);
  field->SetText("ab城堡之王");
  // 2 for "ab" and 2 for each of three wide characters make 8; the fourth would make 10 and is
  // cut.
  EXPECT_EQ(field->GetText(), "ab城堡之");
}

TEST_F(WindowControls, AButtonPlaysItsSoundAndTheVolumeReachesWhatIsPlaying) {
  AudioMgr& audio = AudioMgr::S();
  EXPECT_FALSE(audio.PauseBGM(true));
  const SoundHandle fire = audio.PlaySound(SoundID::S_Fire);
  ui.Tap("Ok");
  EXPECT_EQ(Audio::PlayingCount(SoundID::EClickOK), 1);
  // Set while the fire sound is playing: both that sound and one started later take the new
  // volume.
  audio.SetVOLUME(0.5f);
  EXPECT_EQ(fire.Volume(), 0.5f);
  EXPECT_EQ(audio.PlaySound(SoundID::EClick).Volume(), 0.5f);
  // One sound is left after this; StopAll ends that too, and the handle kept from the start turns
  // invalid.
  audio.StopShotAll(StopMode::kAtOnce);
  EXPECT_EQ(Audio::PlayingCount(), 1);
  audio.StopAll(StopMode::kAtOnce);
  EXPECT_FALSE(fire.IsValid());
}

TEST(InterfaceColors, ConvertBetweenTextsAndColours) {
  // ConvertCodeToColor reads alpha first and HexToColor reads it last: ff leads the first text,
  // while 00 closes the second and gives alpha 0.
  EXPECT_EQ(ConvertCodeToColor("ff3d6b80"), Color::Hex(0x3D6B80));
  EXPECT_EQ(HexToColor("EC900C00"), Color::Hex(0xEC900C, 0));
  EXPECT_EQ(GetColor("255|0|0|255"), colors::kRed);
  // 0.5 of 255 is 127.5, which is cut to 127, or 7F, not rounded up.
  EXPECT_EQ(ColorToHexStr({0.5f, 0, 0, 1}), "7F0000FF");
  EXPECT_EQ(SetNumColor(12, colors::kRed), "<color=#ff0000ff>12</color>");
  EXPECT_THROW(HexToColor("fff"), std::invalid_argument);
}

}  // namespace
}  // namespace test
