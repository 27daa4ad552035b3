#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

struct AccountBindInfo;

// Binds the platform's accounts, and chooses between two characters.
class UUISDKLanding : public UUIAutoGenWindow {
 public:
  static void ChangeBlind(std::string_view platform, bool is_bound, int type);
  static void ShowDiffCharacterInfo(const AccountBindInfo& other);
};

}  // namespace game
