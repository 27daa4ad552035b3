#pragma once

#include "game/ui/window.h"

namespace game {

// Logs in with a typed name, or with this installation's own id.
class UILogin : public UUIAutoGenWindow {
 protected:
  void InitModel() override;
  void OnUpdateLanaguage() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

 private:
  void ShowType();
  void ShowHint();
  void LogInByName();
  static void AutoLogin();

  Control<InputField> name_{this, "tf_name"};
  Control<Text> hint_{this, "Hint"};
  Control<Button> login_{this, "bt_login"};
  Control<Button> auto_login_{this, "bt_AutoLogin"};
  Ref<Node> effect_;
  bool can_click_login_ = true;
};

}  // namespace game
