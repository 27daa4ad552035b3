/*
 * Keeps the program's run state in one global record that the static methods read and change.
 * Quitting and restarting are only noted as flags for others to ask about, while a change of pause
 * is announced at once.
 */
#include "engine/platform/app.h"

#include <SDL.h>

#include "engine/base/global.h"

namespace engine {
namespace {

struct AppState {
  bool wants_to_quit = false;
  bool wants_to_restart = false;
  bool paused = false;
  int target_frame_rate = 30;
  Signal<> quitting;
  Signal<bool> pause_changed;
};

AppState& State() { return Global<AppState>(); }

}  // namespace

void App::Quit() { State().wants_to_quit = true; }
void App::Restart() { State().wants_to_quit = State().wants_to_restart = true; }
bool App::WantsToQuit() { return State().wants_to_quit; }
bool App::WantsToRestart() { return State().wants_to_restart; }
Signal<>& App::Quitting() { return State().quitting; }

bool App::IsPaused() { return State().paused; }

void App::SetPaused(bool paused) {
  // The new value is stored before the signal goes out, so a listener that asks IsPaused gets the
  // same answer. Setting the value it already has tells nobody.
  if (std::exchange(State().paused, paused) != paused) PauseChanged().Emit(paused);
}

Signal<bool>& App::PauseChanged() { return State().pause_changed; }

int App::TargetFrameRate() { return State().target_frame_rate; }

void App::SetTargetFrameRate(int frames_per_second) {
  if (frames_per_second > 0) State().target_frame_rate = frames_per_second;
}

void App::KeepScreenAwake(bool keep) { keep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace engine
