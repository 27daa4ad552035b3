#pragma once

#include "game/devtools/gm/gm_commd.h"
#include "game/ui/window.h"

namespace game {

// While a lesson's arrow swallows every tap beside its circle, lays a developer's window over it; a higher rank lies
// over a lower one.
void ShowOverTheLesson(UUIWindow& window, int rank);

// The menu of GM commands, fetched from the server each time it is shown. A row opens its sub-menu in place, or the
// form of its command.
class UUIGMTools : public UUIAutoGenWindow {
 public:
  // Lists a menu's children, or opens the form of a command.
  void ClickItem(const GMCommd& node);

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  struct CommandRow : UITableItem {
    void OnCreate() override;

    Control<Button> bt{this, "bt"};
    GMCommd _Cmd;
    std::function<void(const GMCommd&)> OnClick;
  };

  static Coroutine Fetch(Ref<UUIGMTools> window);

  Control<Button> bt_close{this, "bt_close"};
  UITableManager<CommandRow> ContentTableManager{this, "Content"};
};

}  // namespace game
