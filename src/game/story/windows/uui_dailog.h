#pragma once

#include <any>
#include <functional>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/base/uui_window.h"

namespace game {

// Told once, when the dialog window hides: the sequence that ended, the option chosen or -1, and the opener's state.
using DialogSelectedCallBack =
    std::function<void(Ptr<const row::DialogSequence> sequence, int32_t index, const std::any& user_state)>;

// A conversation, line by line, that may end in a choice.
class UUIDailog : public UUIAutoGenWindow {
 public:
  // The caller shows the window afterwards. -1 names no adventurer.
  void ShowDailogById(int32_t dialog_id, DialogSelectedCallBack complete, std::any user_state, int64_t risker_id);
  // For a cutscene, which the window pauses while it plays.
  void ShowCutsceneDialogById(int32_t dialog_id, DialogSelectedCallBack complete);
};

}  // namespace game
