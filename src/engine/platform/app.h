#pragma once

#include "engine/base/signal.h"

namespace engine {

// The running program.
class App {
 public:
  // The frame loop ends after this frame.
  static void Quit();
  // The same, and then the program starts again with the same options.
  static void Restart();
  static bool WantsToQuit();
  static bool WantsToRestart();
  // Before the scenes are destroyed.
  static Signal<>& Quitting();

  // Paused means put away, as a minimised window is; losing the focus is not a pause. Frames go on, undrawn.
  static bool IsPaused();
  static void SetPaused(bool paused);
  static Signal<bool>& PauseChanged();

  static int TargetFrameRate();
  static void SetTargetFrameRate(int frames_per_second);

  static void KeepScreenAwake(bool keep);
};

}  // namespace engine
