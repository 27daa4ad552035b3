#pragma once

#include <functional>
#include <string>

namespace game {

// The shared box that asks the player to confirm something.
class UUIMessageBox {
 public:
  using Callback = std::function<void()>;

  // Takes texts, not keys. An empty `cancel` hides that button, and an empty title is the default one.
  static void ShowConfirmBox(const std::string& message, const std::string& ok, Callback ok_call_back,
                             const std::string& cancel = {}, Callback cancel_call_back = {},
                             const std::string& title = {}, Callback close_call_back = {});
};

}  // namespace game
