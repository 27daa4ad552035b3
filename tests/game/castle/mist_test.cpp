#include "engine/render/camera/camera.h"
#include "support/engine/stage.h"

namespace test {
namespace {

using namespace engine;

// The mist over land that is not yet opened: the haze over a wild block of the castle, and the bank of puffs over the
// beach's far end, seen from above as the map's camera sees them.
class Mist : public StageTest {
 protected:
  static constexpr int kSide = 400;

  Mist() { Screen::SetSize({kSide, kSide}); }

  // The mist over a black and over a white ground.
  struct Looks {
    Picture black, white;

    // The share of the ground that it hides there.
    float Hidden(int x, int y) const { return 1 - (white.At({x, y}).g - black.At({x, y}).g); }
  };

  Looks Draw(std::string_view mist) {
    const Ref<Node> eye =
        Build(R"(<Camera position="0 40 -40" rotation="45 0 0" fieldOfView="50" antialias="false"/>)");
    const Ref<Node> stage = Build(mist);
    Looks looks;
    for (const auto& [ground, picture] : {std::pair{0.f, &looks.black}, {1.f, &looks.white}}) {
      eye->GetInTree<Camera>()->background = Color{ground, ground, ground};
      *picture = Capture();
    }
    eye->DestroyNow();
    stage->DestroyNow();
    return looks;
  }
};

TEST_F(Mist, IsASoftVeilThatHidesTheLandBelowIt) {
  struct Case {
    std::string_view what, mist;
    float thickest;
  };
  for (const Case& each : {
           Case{"a wild block", R"(<MeshRenderer mesh="Plane" materials="Materials/Mist" scale="15 1 15"/>)", 0.5f},
           Case{"the beach's far end", R"(<Include src="Models/OutLand/Mist"/>)", 0.9f},
       }) {
    SCOPED_TRACE(each.what);
    const Looks looks = Draw(each.mist);
    float thickest = 0, steepest = 0;
    for (int y = 1; y < kSide; ++y) {
      for (int x = 1; x < kSide; ++x) {
        const float hidden = looks.Hidden(x, y);
        thickest = std::max(thickest, hidden);
        steepest =
            std::max({steepest, std::abs(hidden - looks.Hidden(x - 1, y)), std::abs(hidden - looks.Hidden(x, y - 1))});
      }
    }
    EXPECT_GT(thickest, each.thickest) << "it hides the land";
    EXPECT_LT(steepest, 0.3f) << "it thins out over some pixels at its edges";
  }
}

}  // namespace
}  // namespace test
