/*
 * Keeps one shared state from which all the times are read. BeginFrame takes the real time from
 * the clock and moves game time on by a limited and scaled part of it. TakeFixedStep then lets
 * fixed time catch up with game time, one step for each call.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/base/global.h"

namespace engine {
namespace {

struct TimeState {
  std::shared_ptr<Clock> clock = std::make_shared<ManualClock>();
  double start = 0;
  double frame_start = 0;
  double game = 0;
  double fixed = 0;
  double scene_load = 0;
  float delta = 0;
  float unscaled_delta = 0;
  float scale = 1;
  float fixed_step = Time::kFixedStep;
  float longest_frame = Time::kLongestFrame;
  int frame_count = 0;
};

TimeState& State() { return Global<TimeState>(); }

}  // namespace

float Time::Now() { return static_cast<float>(State().game); }
float Time::Delta() { return State().delta; }
float Time::SinceSceneLoad() { return static_cast<float>(State().game - State().scene_load); }
float Time::Scale() { return State().scale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::SetScale(float scale) { State().scale = std::max(0.f, scale); }
float Time::Unscaled() { return static_cast<float>(State().frame_start); }
float Time::UnscaledDelta() { return State().unscaled_delta; }
double Time::Real() { return State().clock->Seconds() - State().start; }
int64_t Time::WallMilliseconds() { return State().clock->WallMilliseconds(); }
int Time::FrameCount() { return State().frame_count; }
const std::shared_ptr<Clock>& Time::GetClock() { return State().clock; }

void Time::SetSteps(float fixed_step, float longest_frame) {
  if (fixed_step > 0) State().fixed_step = fixed_step;
  if (longest_frame > 0) State().longest_frame = longest_frame;
}

void Time::SetClock(std::shared_ptr<Clock> clock) {
  // Real() still reads the old clock here, so this must come before the swap. If 5 seconds have
  // gone by and the new clock reads 100, the start becomes 95 and real time goes on from 5.
  State().start = clock->Seconds() - Real();
  State().clock = std::move(clock);
}

void Time::BeginFrame() {
  TimeState& time = State();
  const double now = Real();
  time.unscaled_delta = static_cast<float>(now - time.frame_start);
  time.frame_start = now;
  // The limit comes before the scale: a frame of 0.5 seconds at scale 2 adds 2/3 of a second.
  time.delta = std::min(time.unscaled_delta, time.longest_frame) * time.scale;
  time.game += time.delta;
  ++time.frame_count;
}

float Time::FixedDelta() { return State().fixed_step; }

bool Time::TakeFixedStep() {
  TimeState& time = State();
  // The rest is kept for later frames. With steps of 0.02 and game time at 0.05, two calls give
  // true and the third gives false.
  if (time.fixed + time.fixed_step > time.game) return false;
  time.fixed += time.fixed_step;
  return true;
}

void Time::MarkSceneLoad() { State().scene_load = State().game; }

}  // namespace engine
