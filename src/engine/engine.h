#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/clock.h"
#include "engine/platform/folders.h"
#include "engine/platform/picture.h"
#include "engine/platform/screen.h"

namespace engine {

class Display;

struct EngineOptions {
  std::string title;
  Folders folders;
  Int2 size = Screen::kDefaultSize;
  // Draws without a window.
  bool headless = false;
  uint64_t seed = 0;
  std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
};

// The frame loop. There is one at a time, and all scenes and globals end with it.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();

  // Waits until the next frame is due at the target rate.
  void WaitForNextFrame();

  // Each of these runs one frame. The window and its GL context are made for the first one that is drawn; if they
  // cannot be, that throws.
  void RunFrame();
  void RunFrameUndrawn();
  Picture RunFrameAndCapture();

  // Makes the GL context, for code that draws outside the drawing phases.
  static void RequireGraphics();

 private:
  void Update();
  void Draw();
  void EndFrame();
  Display& OpenDisplay();

  EngineOptions options_;
  std::unique_ptr<Display> display_;
  double next_frame_time_ = 0;
};

}  // namespace engine
