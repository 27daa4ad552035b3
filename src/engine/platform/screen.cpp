#include "engine/platform/screen.h"

#include "engine/base/global.h"

namespace engine {
namespace {

// The interface scales with the screen, and so do the gestures: whatever its pixels, it counts as this high.
constexpr float kCentimetresHigh = 16;

struct ScreenState {
  Int2 size = Screen::kDefaultSize;
  Signal<> resized;
};

}  // namespace

Int2 Screen::Size() { return Global<ScreenState>().size; }

void Screen::SetSize(Int2 size) {
  size = glm::max(size, Int2(1));
  if (std::exchange(Global<ScreenState>().size, size) != size) Resized().Emit();
}

Signal<>& Screen::Resized() { return Global<ScreenState>().resized; }

float Screen::PixelsPerCentimetre() { return static_cast<float>(Size().y) / kCentimetresHigh; }

}  // namespace engine
