#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "support/engine/log_watch.h"
#include "support/engine/temp_folder.h"

namespace test {

// A headless engine on a clock that moves 1/30 s a frame, with the real content and an empty home folder. Assets are
// also found in tests/content. An error that is logged and not taken from `log` fails the test. On kept files (see
// KeptFolder) the clock starts at the time of day and runs no faster than it, as in play, so that what those files
// hold never lies ahead of the next run of the game.
class EngineHarness {
 public:
  static constexpr double kFrameTime = 1.0 / 30;
  // For waits on the clock alone, such as for a client's time-out: a frame a quarter of a second long, which the
  // engine still counts whole (Time::kLongestFrame), so that the time passes in an eighth of the frames.
  static constexpr double kLongFrameTime = 0.25;

  EngineHarness();
  virtual ~EngineHarness();

  // Ends the engine and starts another on the same home folder and clock.
  void RestartEngine();
  // Adds a file, such as "Things/door.xml", to the assets. It hides one of the real content.
  void WriteAsset(std::string_view name, std::string_view bytes);
  const engine::FilePath& Home() const { return home_.Path(); }

  // Frames are not drawn, except for a screenshot.
  void Step(int frames = 1);
  void StepSeconds(double seconds, double frame_time = kFrameTime);
  // False if the condition does not come to hold within the time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10,
                               double frame_time = kFrameTime);
  // Runs a frame and draws it.
  engine::Picture Capture();
  // The same, and saves it as <name>.png in the shots' folder, build/shots.
  engine::Picture Screenshot(std::string_view name);

  // Each of these sends real events, and runs the frames that they take.
  void MoveMouse(engine::Vec2 place);
  void PressAt(engine::Vec2 place, engine::Key button = engine::Key::kMouseLeft);
  void Release(engine::Key button = engine::Key::kMouseLeft);
  void TapAt(engine::Vec2 place);
  // Moves the mouse evenly from where it is.
  void GlideTo(engine::Vec2 place, int frames = 8);
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 8, engine::Key button = engine::Key::kMouseLeft);
  void TurnWheel(float notches);
  void PressKey(engine::Key key, engine::Key modifier = engine::Key::kNone);
  void Type(std::string_view text);

  LogWatch log;
  const std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(FirstMoment());

 protected:
  // Called before each frame, for a harness that has more to keep in step.
  virtual void BeforeFrame();
  void StartEngine();
  void StopEngine() { engine_.reset(); }

  engine::FilePath shots_folder_;

 private:
  static int64_t FirstMoment();

  TempFolder home_{KeptFolder()};
  // When the clock stood at 0, if it keeps pace with the time of day.
  std::optional<std::chrono::steady_clock::time_point> paced_from_;
  double frame_time_ = kFrameTime;
  TempFolder written_assets_;
  std::unique_ptr<engine::Engine> engine_;
};

class EngineTest : public testing::Test, public EngineHarness {};

}  // namespace test
