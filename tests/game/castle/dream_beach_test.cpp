#include "engine/render/camera/camera.h"
#include "support/engine/stage.h"

namespace test {
namespace {

using namespace engine;

using DreamBeach = StageTest;

// Seen as the map's camera sees it, zoomed out and turned to each side: the isle in the middle, and the sea all round.
TEST_F(DreamBeach, TheIsleLiesInTheSeaFromEverySide) {
  const Ref<Node> eye = Build(R"(<Camera name="Eye" fieldOfView="40" antialias="false"/>)")->Find("Eye");
  Build(R"(<Include src="Models/OutLand/DreamBeach"/> <Include src="Models/OutLand/Sea"/>)");
  const auto is_water = [](Color color) { return color.b > color.r + 0.1f; };
  for (const float yaw : {20.f, 110.f, 200.f, 290.f}) {
    SCOPED_TRACE(yaw);
    eye->SetEuler({40, yaw, 0});
    eye->SetPosition(-eye->Forward() * 50.f);
    const Picture picture = Capture();
    EXPECT_FALSE(is_water(picture.At({kSide / 2, kSide / 2}))) << "the isle's middle";
    EXPECT_TRUE(is_water(picture.At({0, kSide - 1}))) << "far off to the left";
    EXPECT_TRUE(is_water(picture.At({kSide - 1, kSide - 1}))) << "far off to the right";
  }
}

}  // namespace
}  // namespace test
