#pragma once

#include <functional>
#include <string_view>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/base/uui_window.h"

namespace game {

enum class FDSite { Left = 1, Right = 2 };
enum class FDSiteType { Top = 1, Bottom = 2 };

// The floating speech bubble of the tutorial and of stories.
class UUIFloatdialog : public UUIAutoGenWindow {
 public:
  using CompleteCallBack = std::function<void(Ptr<const row::DialogSequence>, int32_t)>;

  // Prepares the sequence, spoken over `objTran` when there is one; the caller then shows the window.
  void ShowDailogById(int32_t dlgID, Ref<Node> objTran, CompleteCallBack completeCallBack);
  // An empty word lays the current line out again at that place.
  void ShowCurDialog(FDSite site, FDSiteType type, std::string_view word);
};

}  // namespace game
