#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// One spoken line of a cutscene, fixed at the foot of the screen.
class UIMovieDialoge : public UUIAutoGenWindow {
 public:
  // The `CutsceneDialoge` row of that id.
  void ShowMovieDialoge(int32_t id);
};

}  // namespace game
