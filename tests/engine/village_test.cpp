/*
 * Loads the village scene and the built art and checks the outcome as a whole: colours in a
 * screenshot, a villager's walk, and picking by screen rays. Each village test begins with a fresh
 * load in SetUp, then steps frames or casts rays through the main camera. The art tests load no
 * scene; they go through the models and sounds by folder, examine mesh triangles, and run the art
 * builder into a temporary folder to compare its output.
 */
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/camera/camera.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates/template.h"
#include "support/engine/engine_harness.h"
#include "support/engine/stroller.h"

namespace test {
namespace {

using namespace engine;

REGISTER_COMPONENT(Stroller);

class Village : public EngineTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Scenes::LoadNow("Village")); }

  static std::string PickedAt(Vec3 place, LayerMask layers) {
    const Ref<Camera> camera = Camera::Main();
    // The place is taken to the screen and back into a ray, so the hit is whatever stands first on
    // the line from the camera, not always the place itself.
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenRay(camera->WorldToScreen(place)), 1000, layers);
    return hit ? hit->node->Name() : "";
  }
};

TEST_F(Village, ShowsItsLandAndRoofs) {
  StepSeconds(3);
  const Picture picture = Screenshot("village");
  const auto seen = [&](Vec3 place) { return picture.At(Camera::Main()->WorldToScreen(place)); };
  const Color pond = seen({9, 0, -8.8}), lawn = seen({3.5, 0, -6}), roof = seen({-10.4, 4.6, 4.6});
  EXPECT_GT(pond.b, std::max(pond.r, pond.g));
  EXPECT_GT(lawn.g, std::max(lawn.r, lawn.b));
  EXPECT_GT(roof.r, std::max(roof.g, roof.b) * 1.5f);
}

TEST_F(Village, FiguresWalkRoundTheHousesAndRestAtTheirStops) {
  const std::vector<Ref<NavObstacle>> houses = FindComponents<NavObstacle>();
  const Ref<Node> villager = FindNode("People/Villager"), leg = villager->FindBelow("Leg_L");
  std::vector<std::string> states;
  float stride = 0, farthest = 0;
  for (int frame = 0; frame < 30 * 24; ++frame) {
    Step();
    const std::string state = villager->GetInTree<Animator>()->CurrentClip()->name;
    // Only changes are kept, so 720 frames, or 24 seconds, shrink to five states.
    if (states.empty() || states.back() != state) states.push_back(state);
    stride = std::max(stride, AngleBetween(leg->LocalRotation(), Quat()));
    farthest = std::max(farthest, villager->Position().z);
    for (const Ref<NavObstacle>& house : houses) {
      // The box is centred on the house's node and the villager is brought into its local space,
      // so a turned house is measured along its own sides.
      const Box3 inside{-house->size / 2.f, house->size / 2.f};
      ASSERT_FALSE(inside.Contains(house->GetNode().PointToLocal(villager->Position()))) << house->GetNode().Name();
    }
  }
  EXPECT_THAT(states, testing::ElementsAre("Walk", "Idle", "Walk", "Idle", "Walk"));
  EXPECT_GT(stride, 25);
  EXPECT_GT(farthest, 9.9) << "the second stop is behind a house";
}

TEST_F(Village, AScreenRayPicksTheNearestOfTheAskedLayers) {
  const Vec3 guard = FindNode("People/Guard")->Position() + kUp;
  // One ray serves all four: without Avatar it passes through the guard to the keep, with Default
  // alone it reaches the ground, and on UI it meets nothing.
  EXPECT_EQ(PickedAt(guard, LayerMask::Of({"Dynamic", "Avatar"})), "Guard");
  EXPECT_EQ(PickedAt(guard, LayerMask::Of({"Dynamic"})), "Keep");
  EXPECT_EQ(PickedAt(guard, LayerMask::Of({"Default"})), "Ground");
  EXPECT_EQ(PickedAt(guard, LayerMask::Of({"UI"})), "");
}

using Art = EngineTest;

TEST_F(Art, EveryModelAndSoundLoads) {
  const std::vector<std::string> paths = Assets::List("Models", ".glb");
  EXPECT_FALSE(paths.empty());
  for (const std::string& path : paths) EXPECT_TRUE(Assets::Load<Template>(path)) << path;
  for (const std::string& path : Assets::List("Sounds", ".wav")) EXPECT_TRUE(Audio::Play(path).IsValid()) << path;
}

// The bottom of what stands on the ground would be shaded and culled in every frame, for no camera goes below it.
TEST_F(Art, NoModelKeepsAFaceThatLooksDownFromTheGround) {
  int looked_at = 0;
  for (const std::string& path : Assets::List("Models", ".glb")) {
    const Ref<Node> model = Assets::Load<Template>(path)->Instantiate();
    for (const Ref<MeshRenderer>& renderer : model->GetAllInTree<MeshRenderer>()) {
      // Bones place a skinned mesh's vertices, so the node's matrix alone would not tell where its
      // faces are.
      if (renderer.As<SkinnedMeshRenderer>() || !renderer->mesh) continue;
      const MeshData& data = renderer->mesh->Data();
      const Mat4 to_model = renderer->GetNode().WorldMatrix();
      for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        ++looked_at;
        const auto corner = [&](int k) { return Vec3(to_model * Vec4(data.positions[data.indices[i + k]], 1)); };
        const Vec3 normal = glm::normalize(glm::mat3(to_model) * data.normals[data.indices[i]]);
        const bool on_ground = corner(0).y <= 1e-3f && corner(1).y <= 1e-3f && corner(2).y <= 1e-3f;
        // A normal below -0.7 points within about 45 degrees of straight down; upward faces lying
        // on the ground are allowed.
        ASSERT_FALSE(on_ground && normal.y < -0.7f) << path << ", " << renderer->GetNode().Path();
      }
    }
    model->DestroyNow();
  }
  // Without this, an empty folder or empty meshes would let the test pass with nothing examined.
  EXPECT_GT(looked_at, 100000);
}

TEST_F(Art, IsTheSameEveryTimeAndOnlyWhatDiffersIsWritten) {
  namespace fs = std::filesystem;
  const TempFolder folder;
  const FilePath built = ProgramFolder() / "art", kept = folder.Path() / "Models/Nature/Oak.glb";
  SaveFile(kept, ReadFile(built / "Models/Nature/Oak.glb").value());
  // The default time serves as a mark: Oak already matches, so it must keep this time, while the
  // stale Pine must be rewritten and Forgotten removed.
  fs::last_write_time(kept, {});
  SaveFile(folder.Path() / "Models/Nature/Pine.glb", "out of date");
  SaveFile(folder.Path() / "Models/Forgotten.glb", "no longer described");

  ASSERT_EQ(std::system(fmt::format("'{}/make_art' '{}'", ProgramFolder().string(), folder.Path().string()).c_str()),
            0);
  EXPECT_TRUE(fs::last_write_time(kept) == fs::file_time_type());
  EXPECT_FALSE(fs::exists(folder.Path() / "Models/Forgotten.glb"));
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(built)) {
    EXPECT_TRUE(ReadFile(file) == ReadFile(folder.Path() / file.path().lexically_relative(built))) << file;
  }
}

}  // namespace
}  // namespace test
