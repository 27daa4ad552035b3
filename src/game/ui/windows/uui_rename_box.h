#pragma once

#include <functional>
#include <string>

#include "game/ui/window.h"

namespace game {

// Asks for a new name. A name that is empty once trimmed is refused with a notice; any other is handed on as typed.
class UUIRenameBox : public UUIAutoGenWindow {
 public:
  using Confirm = std::function<void(const std::string&)>;

  static Ref<UUIRenameBox> ShowRenameBox(Confirm confirm);

 protected:
  void InitModel() override;

 private:
  void OnConfirm();

  Confirm confirm_;
  Control<InputField> input_{this, "InputName"};
  Control<Button> ok_{this, "Bt_OK"}, cancel_{this, "Bt_Cancel"}, close_{this, "Close"};
};

}  // namespace game
