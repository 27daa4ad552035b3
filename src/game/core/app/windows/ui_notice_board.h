#pragma once

#include "game/net/wire/schema.h"
#include "game/ui/ui_tools.h"
#include "game/ui/window.h"

namespace game {

// The server's current notice: a title and a text for each of its parts, beside the pictures of two events.
class UINoticeBoard : public UUIAutoGenWindow {
 public:
  // The last notice that the server sent, or none.
  static std::optional<proto::S2C_QueryNotice>& cacheMsg();
  // Shows the board as a page, and takes the last notice as read by this player.
  static void Open();
  // Whether this player has not opened the notice of that id, nor a later one.
  static bool IsUnread(int32_t notice_id);

  void SetData();
  void CloseBtnClick();

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void OfferPage(Ref<Button> picture, bool has_page, UIAction open);

  Control<UiRect> safe_panel_{this, "SafePanel"};
  Control<Image> panel_{this, "Panel"};
  Control<Button> close_{this, "Close"};
  Control<Text> title_{this, "TextName"};
  Control<Button> ok_{this, "Bt_OK"};
  Control<Text> ok_text_{this, "BtnText"};
  Control<UiRect> content_{this, "Content"};
  Control<Text> tag_name_{this, "TagName0"};
  Control<Button> first_picture_{this, "Pic1"};
  Control<Button> second_picture_{this, "Pic2"};
  Control<UiRect> notice_{this, "NoticeRoot"};
  std::vector<Ref<Node>> notice_list_;
  // The style of the bar at the top before the board hid it.
  TopInfoStyle bar_below_ = TopInfoStyle::None;
};

}  // namespace game
