#pragma once

#include <fmt/format.h>

#include <ostream>

#include "engine/assets/assets.h"
#include "engine/platform/picture.h"
#include "engine/render/renderers/picture_renderer.h"
#include "engine/scene/templates/template.h"
#include "support/engine/engine_harness.h"

namespace engine {
inline void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.2f} {:.2f} {:.2f} {:.2f})", color.r, color.g, color.b, color.a);
}
}  // namespace engine

namespace test {

MATCHER_P(LooksLike, expected, "") { return glm::distance(arg.ToVec4(), expected.ToVec4()) < 0.03f; }

// How many pixels differ by more than rounding.
inline int DifferingPixels(const engine::Picture& a, const engine::Picture& b) {
  int count = 0;
  const uint8_t *first = a.bytes.data(), *second = b.bytes.data();
  for (size_t at = 0, size = std::min(a.bytes.size(), b.bytes.size()); at < size; at += engine::Picture::kPixelBytes) {
    count += std::abs(first[at] - second[at]) + std::abs(first[at + 1] - second[at + 1]) > 8;
  }
  return count;
}

// For tests of what is drawn, on a small screen.
class StageTest : public EngineTest {
 protected:
  static constexpr int kSide = 200;
  // Shows x and y from -10 to 10 on black, so that a unit is ten pixels.
  static constexpr std::string_view kFlatCamera = R"(<Camera name="Eye" position="0 0 -20" orthographic="true"
      orthographicSize="10" background="#000000" antialias="false"/>)";

  StageTest() { engine::Screen::SetSize({kSide, kSide}); }

  // Makes the nodes, below a common root.
  engine::Ref<engine::Node> Build(std::string_view nodes) {
    const std::string name = fmt::format("Stage{}", ++built_);
    WriteAsset(name + ".xml", fmt::format("<Node>{}</Node>", nodes));
    return engine::Instantiate(name);
  }

  // Draws frames until no figure's pictures are still being taken, as those of a new look take some frames, and then
  // the frame that shows them; at most two seconds' worth.
  engine::Picture CaptureWhenPicturesAreTaken() {
    int frames = 0;
    do {
      Capture();
    } while (engine::FigurePictures::CountBeingTaken() > 0 && ++frames < 60);
    EXPECT_EQ(engine::FigurePictures::CountBeingTaken(), 0);
    return Capture();
  }

  // What the flat camera shows at that place.
  static engine::Color Seen(const engine::Picture& picture, float x, float y) {
    return picture.At(engine::Vec2(x, y) * 10.f + kSide / 2.f);
  }

 private:
  int built_ = 0;
};

}  // namespace test
