#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/clock.h"

namespace engine {

// The engine's clocks, in seconds. Game time stands still within a frame; real time and the wall clock do not.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  // A longer frame counts as this long in game time.
  static constexpr float kLongestFrame = 1 / 3.f;

  static float Now();
  static float Delta();
  // The length of one fixed step.
  static float FixedDelta();
  static float SinceSceneLoad();
  static float Scale();
  static void SetScale(float scale);
  // In place of kFixedStep and kLongestFrame. What is not above 0 is ignored.
  static void SetSteps(float fixed_step, float longest_frame);

  static float Unscaled();
  static float UnscaledDelta();

  // Since the engine started.
  static double Real();
  // Since 1970-01-01 UTC.
  static int64_t WallMilliseconds();
  static int FrameCount();

  // The source of all the above, for code on other threads to keep.
  static const std::shared_ptr<Clock>& GetClock();
  static void SetClock(std::shared_ptr<Clock> clock);

  // For the frame loop.
  static void BeginFrame();
  static bool TakeFixedStep();
  static void MarkSceneLoad();
};

}  // namespace engine
