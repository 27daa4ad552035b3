// Keeps the second tap of a double tap from reaching through a window that the first one closed.
#pragma once

#include <optional>

#include "game/ui/base/uui_window.h"

namespace game {

// Stands over the spot of a tap that closed the window it was on, at once or by the answer that it asked for, for as
// long as a double tap takes, and takes the presses there: they reach nothing of what the window covered.
class TapGuard : public HitArea {
 public:
  // After the listeners of a click have run; `window` is the one that it was on, if any.
  void NoteClick(Ref<UUIWindow> window, Vec2 screen);
  // The window is on its way out.
  void OnClosing(const UUIWindow& window);
  void OnUpdate() override;

 private:
  struct Click {
    Ref<UUIWindow> window;
    Vec2 screen{0};
    float time = 0;
  };

  std::optional<Click> last_;
  float until_ = 0;
};

}  // namespace game
