#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/layers.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/grid/castle_area_inspector.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;

constexpr int32_t kDreamBeach = 1;
constexpr std::string_view kHiddenLand = "This land is still hidden in the mist.";

// Mist over land that the player has not opened: a tap on it says so, flashes it and leaves the camera free.
class Fog : public Journey {
 protected:
  void TapTheMist(Renderer& mist) {
    const Color thick = mist.OwnMaterial()->MainColor();
    ASSERT_GT(thick.a, 0.5f);
    TapAt(OnScreen(mist.Bounds().Center()));
    player.WaitForText(kHiddenLand);
    EXPECT_NE(mist.OwnMaterial()->MainColor(), thick) << "it flashes";
    StepSeconds(1);
    EXPECT_EQ(mist.OwnMaterial()->MainColor().a, 1) << "and is as thick as before";
    EXPECT_TRUE(mist.GetNode().IsActive());

    const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
    EXPECT_FALSE(camera->Target());
    const Vec3 looked_at = camera->TargetLookAtPos;
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;
    Drag(middle, middle + Vec2(120, 0));
    StepSeconds(0.5f);
    EXPECT_GT(glm::distance(camera->TargetLookAtPos, looked_at), 1) << "the camera is free to pan";
  }
};

// The castle's own land is open from the start, and locked blocks lie under their block's haze. An area that a
// commission opens is masked with its fog index, as on the maps outside; here one lies over free ground.
TEST_F(Fog, ATapOnMistInTheCastleTellsThatTheLandIsHidden) {
  SetTable<row::SceneArea>(R"([{"ID": 1, "UnlockCondition": 1, "Name": "Area_Town_Name"},
                               {"ID": 2, "UnlockCondition": 99, "Name": "Area_Meadow_Name", "LevelFog": [7]}])");
  player.EnterCastle("ada");
  const Ref<Node> mist = Node::Create("miwu_7");
  mist->SetLayer(*LayerNamed("Dynamic"));
  mist->SetPosition({20.25f, 0.5f, 145.5f});
  mist->SetLocalScale({9, 1, 6});
  const Ref<MeshRenderer> mask = mist->Add<MeshRenderer>();
  mask->mesh = Mesh::Primitive("Plane");
  mask->SetSharedMaterial(Assets::Load<Material>("Materials/Mist"));
  mist->Add<BoxCollider>()->size = {1, 0.1f, 1};
  CastleAreaInspector::Current()->areas = {{7, mist, mask}};
  StepSeconds(0.5f);
  TapTheMist(*mask);
  player.Screenshot("fog_castle");
}

TEST_F(Fog, ATapOnTheBeachsFarEndTellsThatTheLandIsHidden) {
  player.EnterCastle("ada");
  Root().GoToMap(kDreamBeach);
  player.WaitUntil("the beach", [] {
    const Ref<OutLandGate> beach = UAppliaction::Get<OutLandGate>();
    return beach && beach->InitCompleted() && !UUIManager::S().GetUIWindowByName("UUILoading");
  });
  const Ref<CastleAreaInspector> fogs = CastleAreaInspector::Current();
  ASSERT_TRUE(fogs && fogs->areas.size() == 1 && fogs->areas[0].aModify);
  TapTheMist(*fogs->areas[0].aModify);
  player.Screenshot("fog_beach");
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  camera->SetDistance(camera->MaxDistance());
  StepSeconds(2);
  player.Screenshot("fog_beach_far");
}

}  // namespace
}  // namespace test
