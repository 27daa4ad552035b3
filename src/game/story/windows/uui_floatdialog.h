#pragma once

#include <string_view>

#include "game/ui/base/uui_window.h"

namespace game {

enum class FDSite { Left = 1, Right = 2 };
enum class FDSiteType { Top = 1, Bottom = 2 };

// The floating speech bubble of the tutorial and of stories.
class UUIFloatdialog : public UUIAutoGenWindow {
 public:
  // An empty word lays the current line out again at that place.
  void ShowCurDialog(FDSite site, FDSiteType type, std::string_view word);
};

}  // namespace game
