#pragma once

#include "game/net/wire/schema.h"
#include "game/ui/window.h"

namespace game {

// The server's current notice: a title and a text for each of its parts, beside the pictures of two events.
class UINoticeBoard : public UUIAutoGenWindow {
 public:
  // The last notice that the server sent, or none.
  static std::optional<proto::S2C_QueryNotice>& cacheMsg();

  void SetData();
  void CloseBtnClick();

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  struct NoticeRow : UITableItem {
    Control<Text> title{this, "TagName"};
    Control<Text> body{this, "TxtDesc"};
  };

  Control<UiRect> safe_panel_{this, "SafePanel"};
  Control<Image> panel_{this, "Panel"};
  Control<Button> close_{this, "Close"};
  Control<Text> title_{this, "TextName"};
  Control<Button> ok_{this, "Bt_OK"};
  Control<Text> ok_text_{this, "BtnText"};
  Control<Text> tag_name_{this, "TagName0"};
  Control<Button> first_picture_{this, "Pic1"};
  Control<Button> second_picture_{this, "Pic2"};
  UITableManager<NoticeRow> notices_{this, "Content"};
};

}  // namespace game
