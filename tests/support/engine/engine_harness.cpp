/*
 * Drives an engine frame by frame for tests. Input helpers post events and then step, so the
 * events are already queued when the frame runs. Step and Capture both go through BeforeFrame,
 * which finishes downloads and advances the shared clock before the engine runs its frame.
 */
#include "support/engine/engine_harness.h"

#include <thread>

#include "engine/assets/assets.h"
#include "engine/platform/http.h"

namespace test {

using namespace engine;

EngineHarness::EngineHarness() : shots_folder_(SourceFolder() / "build/shots") {
  if (KeptFolder()) paced_from_ = std::chrono::steady_clock::now();
  StartEngine();
}

EngineHarness::~EngineHarness() { StopEngine(); }

void EngineHarness::StartEngine() {
  Folders folders{.overrides = {written_assets_.Path()}, .home = home_.Path()};
  folders.extra_content.push_back(SourceFolder() / "tests/content");
  engine_ = std::make_unique<Engine>(EngineOptions{.folders = folders, .headless = true, .clock = clock});
}

void EngineHarness::RestartEngine() {
  // The old engine must go first: assigning the new one over it would build the second while the
  // first still lived.
  StopEngine();
  StartEngine();
}

void EngineHarness::WriteAsset(std::string_view name, std::string_view bytes) {
  SaveFile(written_assets_.Path() / name, bytes);
  Assets::Rescan();
}

int64_t EngineHarness::FirstMoment() {
  if (!KeptFolder()) return ManualClock::kDefaultStart;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void EngineHarness::BeforeFrame() {
  Download::FinishAll();
  clock->Advance(frame_time_);
  // After 30 frames of 1/30 s this waits until one second past paced_from_; a run that is already
  // behind does not sleep.
  if (paced_from_) std::this_thread::sleep_until(*paced_from_ + std::chrono::duration<double>(clock->Seconds()));
}

void EngineHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    BeforeFrame();
    engine_->RunFrameUndrawn();
  }
}

void EngineHarness::StepSeconds(double seconds, double frame_time) {
  std::ignore = StepUntil([] { return false; }, seconds, frame_time);
}

bool EngineHarness::StepUntil(const std::function<bool()>& condition, double seconds, double frame_time) {
  // Frames are of the usual length again afterwards, also where a frame throws.
  struct Restore {
    double& frame_time;
    // Saves the old length while setting the new one, which the destructor then undoes.
    double usual;
    ~Restore() { frame_time = usual; }
  } const restore{frame_time_, std::exchange(frame_time_, frame_time)};
  // Ten seconds at 1/30 s allow 300 frames. The condition is checked before the first frame and
  // again after the last, so one that already holds costs no frame.
  for (int frames = RoundToInt(seconds / frame_time); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

Picture EngineHarness::Capture() {
  BeforeFrame();
  return engine_->RunFrameAndCapture();
}

Picture EngineHarness::Screenshot(std::string_view name) {
  Picture picture = Capture();
  SaveFile(shots_folder_ / fmt::format("{}.png", name), picture.ToPng());
  return picture;
}

void EngineHarness::MoveMouse(Vec2 place) {
  Input::Post(MouseMoveEvent{place});
  Step();
}

void EngineHarness::PressAt(Vec2 place, Key button) {
  Input::Post(MouseMoveEvent{place});
  Input::Post(KeyEvent{button, true});
  Step();
}

void EngineHarness::Release(Key button) {
  Input::Post(KeyEvent{button, false});
  Step();
}

void EngineHarness::TapAt(Vec2 place) {
  PressAt(place);
  Release();
}

void EngineHarness::GlideTo(Vec2 place, int frames) {
  const Vec2 start = Input::MousePosition();
  // Counting from 1 skips the start and ends exactly on the target: from 0 to 80 in 8 frames gives
  // 10, 20, up to 80. With 0 frames the mouse stays put.
  for (int i = 1; i <= frames; ++i) MoveMouse(Lerp(start, place, static_cast<float>(i) / static_cast<float>(frames)));
}

void EngineHarness::Drag(Vec2 from, Vec2 to, int frames, Key button) {
  PressAt(from, button);
  GlideTo(to, frames);
  Release(button);
}

void EngineHarness::TurnWheel(float notches) {
  Input::Post(WheelEvent{notches});
  Step();
}

void EngineHarness::PressKey(Key key, Key modifier) {
  // One frame with the keys down, then one with them up; the modifier goes first both times.
  for (const bool down : {true, false}) {
    if (modifier != Key::kNone) Input::Post(KeyEvent{modifier, down});
    Input::Post(KeyEvent{key, down});
    Step();
  }
}

void EngineHarness::Type(std::string_view text) {
  Input::Post(TextEvent{std::string(text)});
  Step();
}

}  // namespace test
