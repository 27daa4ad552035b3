#pragma once

#include "game/ui/window.h"

namespace game {

// Stands while the platform logs the player in.
class UIWelcome : public UUIAutoGenWindow {
 public:
  static constexpr std::string_view kEffectPath = "UIWindows/UILoginEffect";

 protected:
  void InitModel() override;
};

}  // namespace game
