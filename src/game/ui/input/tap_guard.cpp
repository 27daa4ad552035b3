#include "game/ui/input/tap_guard.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace game {
namespace {

// The longest gap between the taps of a double tap, as the interface counts double clicks.
constexpr float kDoubleTapSeconds = 0.3f;

bool IsClosing(const UUIWindow& window) {
  return window.State() == WindowState::ONHIDING || window.State() == WindowState::HIDDEN;
}

}  // namespace

REGISTER_COMPONENT(TapGuard);

void TapGuard::NoteClick(Ref<UUIWindow> window, Vec2 screen) {
  if (!window) return last_.reset();
  last_ = Click{window, screen, Time::Unscaled()};
  if (IsClosing(*window)) OnClosing(*window);
}

void TapGuard::OnClosing(const UUIWindow& window) {
  if (!last_ || last_->window != &window) return;
  const float until = last_->time + kDoubleTapSeconds;
  if (until <= Time::Unscaled()) return;
  until_ = until;
  GetNode().SetActive(true);
  Rect().MoveToScreenPoint(last_->screen);
}

void TapGuard::OnUpdate() {
  if (until_ <= Time::Unscaled()) GetNode().SetActive(false);
}

}  // namespace game
