#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/ui/window.h"

namespace game {

// The shared box that asks the player to confirm something. Any way of closing it but OK counts as a cancel.
class UUIMessageBox : public UUIAutoGenWindow {
 public:
  using Callback = std::function<void()>;

  // Takes texts, not keys. An empty `cancel` hides that button, and an empty title is the default one.
  static Ref<UUIMessageBox> ShowConfirmBox(const std::string& message, const std::string& ok, Callback ok_call_back,
                                           const std::string& cancel = {}, Callback cancel_call_back = {},
                                           const std::string& title = {}, Callback close_call_back = {});
  // Cancels itself when the time is up. The text of `cancel_key` shows the seconds that are left.
  static Ref<UUIMessageBox> ShowDownTimeBox(const std::string& message, const std::string& ok, int seconds,
                                            Callback ok_call_back, std::string cancel_key,
                                            Callback cancel_call_back = {});

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnHide() override;

 private:
  void Ask(const std::string& message, const std::string& ok, Callback ok_call_back, Callback cancel_call_back);
  void Answer(std::string_view sound, Callback callback);
  void DownTime(int seconds) { SetWord(cancel_, cancel_key_, seconds); }

  Control<Node> panel_{this, "Panel"};
  Control<Button> close_{this, "Close"};
  Control<Text> title_{this, "TextTitle"};
  Control<Text> message_{this, "lb_notify"};
  Control<Button> cancel_{this, "Bt_Cancel"};
  Control<Button> ok_{this, "Bt_OK"};
  // Both are dropped once there is an answer.
  Callback on_ok_, on_cancel_;
  Callback on_close_;
  std::string cancel_key_;
  // In real time.
  std::optional<double> count_down_end_;
};

}  // namespace game
