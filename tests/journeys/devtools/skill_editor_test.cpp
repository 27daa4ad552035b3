/*
 * Opens the skill editor's scene and works it through its window, then reads the outcome from
 * EditorGate, which holds the owner, the target and the camera. Each test calls Open first,
 * because the gate and its two characters can be used only after initialisation has completed.
 * Positions are compared through PlaceOf, which evens out tiny differences in height.
 */
#include "engine/canvas/controls/slider.h"
#include "engine/scene/time.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/core/ext/conversions.h"
#include "game/devtools/editor_gate.h"
#include "game/sim/elements/character.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;

// Text and not a number, since it is typed into the input field.
constexpr std::string_view kFireRing = "3";
constexpr int32_t kFireRingMana = 20;
// The owner's mana before anything is released. One fire ring leaves 300 - 20 = 280.
constexpr int32_t kTestMana = 300;

class SkillEditor : public Journey {
 protected:
  // Waits for the gate first and for the release button second, so a test finds both the
  // characters and a window it can tap.
  void Open() {
    player.LaunchScene("MagicEditorStart");
    player.WaitUntil("the editor", [] { return Gate() && Gate()->InitCompleted(); });
    player.WaitFor("UIEditorWindow/bt_release");
  }
  static Ref<EditorGate> Gate() { return UAppliaction::Get<EditorGate>(); }
  // On the ground, which is flat there.
  static Vec3 PlaceOf(const Shared<sim::CastleRisker>& risker) {
    // Heights are compared exactly by the tests, so one below 0.001 counts as zero: 0.0004 becomes
    // 0, while 0.01 is kept and fails the comparison. The x and z values are passed on unchanged.
    const Vec3 place = ToVector3(risker->View()->Position());
    return {place.x, std::abs(place.y) < 1e-3f ? 0 : place.y, place.z};
  }
};

TEST_F(SkillEditor, OwnerAndTargetFaceEachOtherAndASkillIsReleasedByItsId) {
  Open();
  const Ref<EditorGate> gate = Gate();
  ASSERT_TRUE(gate->Owner() && gate->Target());
  EXPECT_EQ(PlaceOf(gate->Owner()), EditorGate::kOwnerStand);
  EXPECT_EQ(PlaceOf(gate->Target()), EditorGate::kTargetStand);
  EXPECT_EQ(gate->Owner()->Name, "Owner");
  EXPECT_EQ((*gate->Owner())[proto::MaxHp]->BaseValue(), 1'000'000);
  EXPECT_EQ((*gate->Owner())[proto::RPT_Level]->BaseValue(), 10);
  EXPECT_FALSE(CastlePerceptionView::Use_Cached());

  const CastleCameraControllor& camera = *gate->CameraControllor();
  EXPECT_EQ(camera.TargetDistance, 8);
  EXPECT_EQ(camera.TargetRotaionX, 15);
  EXPECT_EQ(camera.TargetRotaionY, 180);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(player.Text("UIEditorWindow/t_distance"), "8.0");
  EXPECT_EQ(player.Text("UIEditorWindow/t_distance_two"), "6.0");
  player.Screenshot("skill_editor");

  // Tried before the real id, so that the mana is still full and any cost would show as a
  // difference from 300.
  player.TypeInto("UIEditorWindow/IF_SkillId", "fire");
  player.Tap("UIEditorWindow/bt_release");
  EXPECT_EQ(gate->Owner()->MP(), kTestMana) << "what is no number releases nothing and costs nothing";
  player.TypeInto("UIEditorWindow/IF_SkillId", kFireRing);
  player.Tap("UIEditorWindow/bt_release");
  EXPECT_EQ(gate->Owner()->MP(), kTestMana - kFireRingMana);
  StepSeconds(0.5);
  player.Screenshot("skill_editor_release");
}

TEST_F(SkillEditor, AnotherLookReplacesOnlyTheOwnerAndTheSpacingKeepsThemApart) {
  Open();
  const Ref<EditorGate> gate = Gate();
  // Kept from before the change of look, so that the end of the test can tell the same target from
  // a new one standing in the same place.
  const Shared<sim::CastleRisker> target = gate->Target();
  Slider& spacing = player.Get<Slider>("UIEditorWindow/Slider_Distance_two");
  // The two ends of the slider: at 1 the owner stands at x = -5, at 0 it stops at -0.2 with the
  // target at 0.2. They never meet, and the label reads the gap between them, 0.2 - (-0.2) = 0.4.
  spacing.SetValue(1);
  EXPECT_EQ(PlaceOf(gate->Owner()).x, -5);
  spacing.SetValue(0);
  EXPECT_EQ(PlaceOf(gate->Owner()).x, -0.2f);
  EXPECT_EQ(PlaceOf(gate->Target()).x, 0.2f);
  EXPECT_EQ(player.Text("UIEditorWindow/t_distance_two"), "0.4");

  // This path differs from the release button of the other test only in its capital R; here the
  // list of looks is what follows the tap.
  player.Tap("UIEditorWindow/bt_Release");
  player.Tap("UIEditorShowLookGroup/bt_level_0001");
  EXPECT_EQ(player.Text("UIEditorShowLookGroup/bt_level_0001"), "[OK]ID:2 Sex:1");
  EXPECT_EQ(player.Text("UIEditorShowLookGroup/bt_level_0000"), "ID:1 Sex:0");
  player.Screenshot("skill_editor_looks");
  player.Tap("UIEditorShowLookGroup/Button");
  EXPECT_EQ(gate->Target(), target);
  // The slider was left at 0, yet the new owner stands at its default place and not at x = -0.2.
  EXPECT_EQ(PlaceOf(gate->Owner()), EditorGate::kOwnerStand);
}

}  // namespace
}  // namespace test
