#pragma once

#include <vector>

#include "game/net/wire/schema.h"
#include "game/ui/window.h"

namespace game {

// The player's friends, best friends and then the highest levels first, each with a way into that friend's city.
class UIFriendList : public UUIAutoGenWindow {
 public:
  // Sorts the friends in place and shows them.
  void SetFriendsData(std::vector<proto::FriendInfo>& friends);
  void ShowUseInnerType() override;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdateLanaguage() override;

 private:
  struct FriendListTableModel : UITableItem {
    void OnCreate() override;

    Control<Image> icon{this, "icon"}, quality{this, "quality"};
    Control<Text> name{this, "TextName"}, level{this, "LvTf"};
    Control<Button> visit{this, "BtnVisit"};
    std::optional<proto::FriendInfo> FriendData;
  };

  Coroutine BottomAnimation();

  Control<Image> bottom_{this, "BgBottom"};
  Control<UiRect> scroll_view_{this, "FuncScrollView"};
  Control<Node> panel_{this, "Panel"};
  Control<Text> caption_{this, "friendText"};
  Control<Button> back_{this, "BtnBack"};
  UITableManager<FriendListTableModel> rows_{this, "FriendList"};
};

}  // namespace game
