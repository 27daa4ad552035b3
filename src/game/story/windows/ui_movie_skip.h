#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Offers to skip the cutscene that plays, or to jump from a set time to its end.
class UIMovieSkip : public UUIAutoGenWindow {
 public:
  // `time` 0 skips the whole cutscene; `show` 0 shows the skip button at once, otherwise after a tap.
  void SetRunningTime(float time, int32_t show);
};

}  // namespace game
