/*
 * Drives the frame loop. A frame is Update, then perhaps Draw and a present, then EndFrame, and
 * most of the work is done by whatever is connected to the phases that these emit in a fixed
 * order. The display is opened when first needed, so undrawn frames can run without one.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/base/global.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/platform/display.h"
#include "engine/scene/coroutine.h"
#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

struct RunningEngine {
  Ptr<Engine> engine;
};

void Run(std::initializer_list<Phase> phases) {
  for (const Phase phase : phases) OnPhase(phase).Emit();
}

}  // namespace

// The clock is read through options_, which is declared first and so is already filled; the
// argument has been moved from.
Engine::Engine(EngineOptions options) : options_(std::move(options)), next_frame_time_(options_.clock->Seconds()) {
  Global<RunningEngine>().engine = this;
  Global<Folders>() = options_.folders;
  Global<Random>() = Random(options_.seed);
  Time::SetClock(options_.clock);
  Screen::SetSize(options_.size);
  App::TargetFrameRate();  // makes the app's state now, so that the first frame that waits for its time need not
}

Engine::~Engine() {
  App::Quitting().Emit();
  // Scenes go while the globals still exist, as components reach for these when they are taken
  // down.
  Scenes::DestroyAll();
  Run({Phase::kFrameEnd});
  DestroyGlobals();
}

void Engine::WaitForNextFrame() {
  options_.clock->WaitUntil(next_frame_time_);
  // Frames keep their beat while they are on time, but are not hurried to make up for a late one.
  const double period = 1.0 / App::TargetFrameRate();
  const double now = options_.clock->Seconds();
  // At 50 frames a second the period is 0.02. A frame due at 1.000 that comes at 1.005 is followed
  // by one at 1.020; one that comes at 1.030 is over half a period late, so the next is due at
  // 1.050.
  next_frame_time_ = (now - next_frame_time_ < period / 2 ? next_frame_time_ : now) + period;
}

void Engine::RunFrame() {
  Display& display = OpenDisplay();
  Update();
  if (!App::IsPaused()) {
    Draw();
    display.Present();
  }
  EndFrame();
}

void Engine::RunFrameUndrawn() {
  Update();
  EndFrame();
}

Picture Engine::RunFrameAndCapture() {
  // Unlike RunFrame, this draws even while the app is paused.
  Display& display = OpenDisplay();
  Update();
  Draw();
  Picture picture = display.Capture();
  display.Present();
  EndFrame();
  return picture;
}

void Engine::RequireGraphics() { Global<RunningEngine>().engine->OpenDisplay(); }

void Engine::Update() {
  HookLists& hooks = Global<HookLists>();
  Time::BeginFrame();
  // Pumped before Input::BeginFrame, so that what the window posts counts in this same frame.
  if (display_) display_->PumpEvents();
  Input::BeginFrame();
  Run({Phase::kInput, Phase::kEvents, Phase::kGestures});
  while (Time::TakeFixedStep()) hooks.RunFixedUpdates();
  hooks.RunStarts();
  hooks.RunUpdates();
  ResumeCoroutines(ResumePoint::kAfterUpdates);
  Run({Phase::kTweens, Phase::kAnimation, Phase::kNavigation, Phase::kPhysics});
  hooks.RunStarts();  // so that nothing made in this frame is drawn unstarted
  hooks.RunLateUpdates();
  Run({Phase::kEffects, Phase::kLayout});
}

void Engine::Draw() {
  // Needs an open display; both callers open it first.
  display_->BeginDrawing();
  Run({Phase::kDrawCameras, Phase::kDrawOverlay, Phase::kDrawPanels});
}

void Engine::EndFrame() {
  ResumeCoroutines(ResumePoint::kEndOfFrame);
  Scenes::AdvanceLoads();
  Global<DestroyQueue>().DestroyDue();
  Run({Phase::kFrameEnd});
  FreeRetiredObjects();
}

Display& Engine::OpenDisplay() {
  if (!display_) {
    display_ = std::make_unique<Display>(options_.title, options_.headless);
    if (!options_.headless) Audio::OpenDevice();
  }
  return *display_;
}

}  // namespace engine
