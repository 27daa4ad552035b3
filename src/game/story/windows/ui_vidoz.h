#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The diary, whose pages open new lines of the book.
class UIVidoz : public UUIAutoGenWindow {
 public:
  // Plays its closing, and closes.
  void OnClickCloseBtn();
};

}  // namespace game
