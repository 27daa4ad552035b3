/*
 * Works the avatar editor by pointer alone and reads the outcome from the AvatarGate and its
 * figure. The panels have no named nodes to tap here, so the fixture computes screen points from
 * their pixel layout, and a change of that layout has to be followed in its helpers. Open comes
 * first in each test, since the figure exists only after the scene has loaded.
 */
#include "engine/platform/screen.h"
#include "game/avatar/creation/avatar_gate.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;

class AvatarEditor : public Journey {
 protected:
  void Open() {
    player.LaunchScene("AvatarEditorStart");
    player.WaitUntil("the figure", [] { return Gate() && Gate()->Figure(); });
    StepSeconds(0.5);  // the panel has to have seen the pointer before it takes a press
  }
  static Ref<AvatarGate> Gate() { return UAppliaction::Get<AvatarGate>(); }
  // Panels are placed in pixels from the top left.
  static Vec2 FromTop(float x, float y) { return {x, static_cast<float>(Screen::Size().y) - y}; }
  static float Right(float x) { return static_cast<float>(Screen::Size().x) - x; }
  // The first button of a list whose left edge is there.
  static Vec2 FirstRow(float left) { return FromTop(left + 8 + 75, 150 + 8 + 20); }
  float Yaw() const { return Gate()->Figure()->GetNode().Euler().y; }
};

TEST_F(AvatarEditor, TheBarTurnsTheFigureAndTheListsDressIt) {
  Open();
  EXPECT_NEAR(Yaw(), 180, 0.01f) << "the bar starts at 0, which faces the figure round";
  player.Screenshot("avatar_editor_start");
  Drag(FromTop(450, 75), FromTop(1000, 75));
  EXPECT_NEAR(Yaw(), 355, 0.01f);
  Drag(FromTop(640, 75), FromTop(0, 75));
  EXPECT_NEAR(Yaw(), 0, 0.01f);

  const auto hairs = FindRows<row::Avatar>([](const row::Avatar& look) {
    return look.Type == proto::A_HAIR && look.Race == proto::RT_Human && look.Sex == proto::ST_Male;
  });
  ASSERT_FALSE(hairs.empty());
  TapAt(FirstRow(20));
  EXPECT_EQ(Gate()->Figure()->AvatarIds[proto::A_HAIR], hairs.front()->ID);

  const Ptr<const row::Equip> first = AllRows<row::Equip>().front();
  TapAt(FirstRow(Right(200)));
  Step(2);
  EXPECT_EQ(Gate()->Figure()->EquipIds[static_cast<proto::AvatarParts>(first->Type)], first->ID);
  player.Screenshot("avatar_editor");
}

TEST_F(AvatarEditor, TheSexGridBuildsTheOtherFigureOnlyForAnotherChoice) {
  Open();
  const Ref<AvatarScene> male = Gate()->Figure();
  TapAt(FromTop(Right(400) + 25, 83));
  EXPECT_EQ(Gate()->Figure(), male) << "the same sex again builds nothing";
  TapAt(FromTop(Right(400) + 75, 83));
  EXPECT_EQ(Gate()->CurSexType(), proto::ST_Female);
  EXPECT_NE(Gate()->Figure(), male);
  // The reference held since the start turns empty once the old figure is destroyed, so this shows
  // that it was not left in the scene beside the new one.
  EXPECT_FALSE(male);
}

}  // namespace
}  // namespace test
