#pragma once

#include "game/devtools/gm/gm_commd.h"
#include "game/ui/window.h"

namespace game {

// The form of one GM command: a field for each argument, with a picker for adventurers or items where the argument
// names one. It stays open after sending, for the same command with other arguments.
class UUIGMCmdSend : public UUIAutoGenWindow {
 public:
  void SetCmd(const GMCommd& command) { cmd = command; }
  // The command word and each field, separated by single blanks.
  std::string CommandText() const;

  GMCommd cmd;

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  struct ArgumentRow : UITableItem {
    void OnCreate() override;
    void Pick();

    Control<InputField> InputField{this, "InputField"};
    Control<Button> bt_text{this, "bt_text"};
    Control<Button> bt_fun{this, "bt_fun"};
    GMArg arg;
  };

  void Send();

  Control<Button> bt_send{this, "bt_send"};
  Control<Button> bt_close{this, "bt_close"};
  Control<Text> lb_name{this, "lb_name"};
  UITableManager<ArgumentRow> ContentTableManager{this, "Content"};
};

}  // namespace game
