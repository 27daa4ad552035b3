/*
 * Drives the castle's close-up of an adventurer through CastleAvatarMgr and checks the state it
 * changes: the camera controller, the shader keyword of the UI light and the models it keeps. The
 * first test is one long run of opening, switching, turning and destroying, and each step reads
 * what the step before it left, so the steps can't be reordered. The second makes the calls with
 * no model in place and expects none to appear.
 */
#include "engine/render/properties.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/castle/camera/castle_avatar_mgr.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using CloseUp = Journey;

constexpr std::string_view kUiLight = "CUSTOM_UI_LIGHT";

// The camp is compared as well as the id, so a figure of another camp with the same number isn't
// taken. The risker must not be null, which is why the test checks both of them before it asks for
// their figures.
Ref<CastleRiskerView> FigureOf(const Shared<RiskerInfoData>& risker) {
  return CastlePerceptionView::S().FindOne<CastleRiskerView>(
      [&](const CastleRiskerView& view) { return view.CampType == proto::CT_Risker && view.Id() == risker->ID(); });
}

Shared<RiskerInfoData> Adventurer(int64_t id) { return PlayerDataManager::S().GetRiskerInfoById(id); }

TEST_F(CloseUp, TheCameraTurnsToADressedModelOfTheAdventurerAndBacksAwayWhenItEnds) {
  player.EnterCastle("ada");
  const Shared<RiskerInfoData> bram = Adventurer(server.Seed("ada").RiskerId(kBram));
  const Shared<RiskerInfoData> hazel = Adventurer(server.Seed("ada").RiskerId(kHazel));
  ASSERT_TRUE(bram && hazel && FigureOf(bram) && FigureOf(hazel));
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  CastleAvatarMgr& close_up = CastleAvatarMgr::S();

  // The window that lays itself over the close-up comes on the first frame past 0.2 s, also with the game paused.
  Time::SetScale(0);
  int frames_until_called = 0;
  bool called = false;
  close_up.CameraTrackRisker(bram, CastleAvatarMgr::CameraOffsetOne, [&] { called = true; });
  EXPECT_TRUE(ShaderGlobals().IsKeywordEnabled(kUiLight));
  // The cap of 30 frames ends the loop if the callback never comes; the check on called then fails
  // and the test doesn't hang.
  while (!called && frames_until_called < 30) {
    Step();
    ++frames_until_called;
  }
  // The scale is global, so it goes back to 1 before the first check that could end the test
  // early.
  Time::SetScale(1);
  EXPECT_TRUE(called);
  EXPECT_NEAR(frames_until_called, 6, 1) << "0.2 s are six frames of 1/30 s, counted from the call's own frame";

  const Ref<AvatarScene> model = close_up.CurrentAvatar();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->GetNode().Layer(), *LayerNamed("SingleAvatar"));
  EXPECT_LT(glm::distance(model->GetNode().Position(), FigureOf(bram)->GetNode().Position()), 0.01f);
  EXPECT_EQ(camera->Target(), Ref<Node>(&model->GetNode()));
  EXPECT_EQ(camera->GetLookAtMode(), LookAtMode::FACETO);
  EXPECT_EQ(camera->TargetDistance, 3);
  EXPECT_EQ(camera->TargetRotaionX, camera->MinRotaionX()) << "as low as the view lets it go";
  EXPECT_EQ(camera->foffset, CastleAvatarMgr::CameraOffsetOne);
  // The model was found on this same layer above, so the castle's own camera doesn't draw it while
  // the close-up lasts.
  EXPECT_FALSE(camera->CastleCamera->culling_mask.Has(*LayerNamed("SingleAvatar"))) << "the figures step aside";
  StepSeconds(1);
  player.Screenshot("close_up");

  // Back to one shown before: its model is used again, where the adventurer stands now.
  close_up.CameraSwithRisker(hazel, CastleAvatarMgr::CameraOffsetTwo);
  // The first model is only switched off, not destroyed, which is what lets the next switch bring
  // it back.
  EXPECT_FALSE(model->GetNode().IsActive());
  StepSeconds(2);
  close_up.CameraSwithRisker(bram, CastleAvatarMgr::CameraOffsetOne);
  EXPECT_EQ(close_up.CurrentAvatar(), model);
  EXPECT_TRUE(model->GetNode().IsActive());
  // Three showings, Bram, Hazel and Bram again, leave two models: one for each adventurer.
  EXPECT_EQ(close_up.Avatars().size(), 2u);
  EXPECT_LT(glm::distance(model->GetNode().Position(), FigureOf(bram)->GetNode().Position()), 0.01f);

  // Turning the model lets the camera go.
  const Quat facing = model->GetNode().Rotation();
  close_up.AvatarRotate({0, 90, 0});
  EXPECT_FALSE(camera->Target());
  // A turn of 90 degrees is about 1.571 radians, just over the limit.
  EXPECT_GT(glm::angle(facing * glm::inverse(model->GetNode().Rotation())), 1.5f);
  close_up.SetTrigger("Ani_Idle");

  close_up.DoDestroy();
  Step();
  // The reference was never reassigned: it reads as empty because its object is gone.
  EXPECT_FALSE(model);
  EXPECT_TRUE(close_up.Avatars().empty());
  EXPECT_FALSE(close_up.CurrentAvatar());
  EXPECT_FALSE(ShaderGlobals().IsKeywordEnabled(kUiLight));
  EXPECT_EQ(camera->TargetDistance, 30);
  EXPECT_TRUE(camera->CastleCamera->culling_mask.Has(*LayerNamed("SingleAvatar")));

  // A new close-up builds its models afresh.
  close_up.CameraTrackRisker(bram, CastleAvatarMgr::CameraOffsetOne, {});
  ASSERT_TRUE(close_up.CurrentAvatar());
  EXPECT_NE(close_up.CurrentAvatar(), model);
  close_up.DoDestroy();
}

// No close-up has been opened here, so each call, the one with a null adventurer included, has to
// return without building a model.
TEST_F(CloseUp, WithoutAModelNothingIsChanged) {
  player.EnterCastle("ada");
  CastleAvatarMgr& close_up = CastleAvatarMgr::S();
  close_up.SetTrigger("Ani_Idle");
  close_up.AvatarRotate({0, 90, 0});
  close_up.ChangeRoleModel(EquipData(), true);
  close_up.CameraSwithRisker(nullptr, CastleAvatarMgr::CameraOffsetOne);
  EXPECT_FALSE(close_up.CurrentAvatar());
  EXPECT_TRUE(close_up.Avatars().empty());
}

}  // namespace
}  // namespace test
