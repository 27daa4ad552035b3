#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/net/wire/schema.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chat/chat_types.h"
#include "game/ui/window.h"

namespace game {

class BaseChatHref;
class BaseRelation;
class UUIWarehouseItemTip;

// The chat: the league's channel, private conversations with a head for each partner, and the system's messages;
// the input takes emoji, adventurers and items as links, and quick phrases.
class UIChat : public UUIAutoGenWindow {
 public:
  static constexpr size_t RecentRecommondMax = 10;

  // A message of that channel, and for a private one of that partner, has been filed.
  void UpdateChatMsg(ChatType type, int64_t id);
  // Stands an item's tip where the window keeps room for it.
  void PlaceItemTip(UUIWarehouseItemTip& tip);
  void RefreshPrivateHeadList();
  void RefreshOnlineStatus(int64_t player_id, proto::OOL_OnOffLineStatus status, proto::FunctionStatus function);
  // Sends by the window's rules: filtered, remembered, its picked links put in.
  void SendMessage(const std::string& text);
  // The partner of the private view; 0 for none.
  void ChoosePartner(int64_t id, const std::string& name);

  ChatType CurrentChatType = ChatType::World;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdateUIData() override;

 private:
  struct ChannelTab : UITableItem {
    Control<Toggle> toggle{this, "."};
    Control<Text> label{this, "Text"};
    Control<Node> badge{this, "MsgNumBg"};
    Control<Text> count{this, "TxtMsgNum"};
  };
  struct HeadRow : UITableItem {
    void OnCreate() override;
    Control<Button> button{this, "."};
    Control<Text> name{this, "HeadName"};
    Control<Node> badge{this, "HeadBadge"};
    Control<Text> count{this, "HeadBadgeNum"};
    Ref<UIChat> window;
    int64_t id = 0;
    std::string partner;
  };
  struct PersonRow : UITableItem {
    void OnCreate() override;
    Control<Button> button{this, "."};
    Control<Text> name{this, "PersonName"}, info{this, "PersonInfo"};
    Ref<UIChat> window;
    int64_t id = 0;
    std::string partner;
  };
  struct MessageRow : UITableItem {
    void OnCreate() override;
    Control<Node> mine{this, "MyMsg"}, others{this, "OthersMsg"};
    Control<Text> my_name{this, "MyRoleName"}, my_level{this, "MyLvTf"}, my_title{this, "MyTextTitle"};
    Control<Text> my_text{this, "MyMessageInfo"};
    Control<Text> name{this, "RoleName"}, level{this, "LvTf"}, title{this, "TextTitle"};
    Control<Text> text{this, "MessageInfo"};
    std::vector<int32_t> links;
  };
  struct FuncTab : UITableItem {
    Control<Toggle> toggle{this, "."};
    Control<Text> label{this, "TxtName"};
  };
  struct EmojiRow : UITableItem {
    void OnCreate() override;
    Control<Button> button{this, "."};
    Control<Text> text{this, "EmojiText"};
    Ref<UIChat> window;
    Ptr<const row::ExpressionData> emoji;
  };
  struct RiskerRow : UITableItem {
    void OnCreate() override;
    Control<Button> button{this, "."};
    Control<Text> name{this, "TextName"}, level{this, "LvTf"};
    Ref<UIChat> window;
    Shared<proto::RiskerInfo> risker;
  };
  struct EquipRow : UITableItem {
    void OnCreate() override;
    Control<Button> button{this, "."};
    Control<Image> icon{this, "Icon"};
    Ref<UIChat> window;
    Shared<proto::Item> item;
  };
  struct WordRow : UITableItem {
    void OnCreate() override;
    Control<Button> button{this, "."};
    Control<Text> text{this, "QuickWordInfo"};
    Ref<UIChat> window;
    std::string phrase;
  };

  void ChangeChannel(ChatType type);
  void FillMessage(MessageRow& row, const SData_Chat& chat);
  void ShowPeople();
  void ShowFunction(ChatFuncType type);
  void ShowQuickWords(bool recent);
  void Pick(const Shared<BaseChatHref>& link);
  void RefreshPrivateBadge();
  void MarkShownRead();

  UITableManager<ChannelTab> tabs_{this, "ToggleTab"};
  UITableManager<HeadRow> heads_{this, "Heads"};
  UITableManager<PersonRow> people_{this, "People"};
  UITableManager<MessageRow> messages_{this, "Content"};
  UITableManager<FuncTab> func_tabs_{this, "ToggleFunctions"};
  UITableManager<EmojiRow> emoji_{this, "EmojiGroup"};
  UITableManager<RiskerRow> riskers_{this, "RiskerGroup"};
  UITableManager<EquipRow> equips_{this, "EquipGroup"};
  UITableManager<WordRow> words_{this, "QuickTalkContend"};
  Control<ScrollView> message_scroll_{this, "ChatBubbleRoot"};
  Control<Text> partner_label_{this, "PrivatechatLabel"}, no_union_{this, "NoUnionchatTf"};
  Control<Text> no_private_{this, "NoprivatechatTf"};
  Control<Node> heads_panel_{this, "_heads"}, heads_title_{this, "HeadsTitle"};
  Control<Button> jump_{this, "JumpTag"}, send_{this, "BtnSent"}, emoji_button_{this, "BtnEmoji"};
  Control<Button> setup_{this, "BtnSetup"}, quick_{this, "QuickTalk"}, close_{this, "Close"};
  Control<Button> close_function_{this, "CloseChatFunction"}, close_quick_{this, "QuickTalkCloseBg"};
  Control<InputField> input_{this, "InputBg"};
  Control<Node> function_{this, "ChatFunction"}, quick_root_{this, "QuicktalkRoot"};
  Control<Node> emoji_view_{this, "EmojiScrollView"}, risker_view_{this, "RiskerScrollView"};
  Control<Node> equip_view_{this, "EquipScrollView"}, equip_pos_{this, "EquipItemPos"};
  Control<Toggle> preset_tab_{this, "RecommondWordTog"}, recent_tab_{this, "RecentWordTog"};

  // The links picked into the input, by name, in the order picked.
  std::map<std::string, std::vector<Shared<BaseChatHref>>> hrefDic;
  std::string partner_name_;
  bool bad_words_loaded_ = false;
};

// The chat's four channel switches.
class UIChatSetup : public UUIAutoGenWindow {
 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  Control<Text> title_{this, "SetupTitle"}, desc_{this, "SetupDesc"};
  Control<Button> close_{this, "BtnCloseSetup"};
  Control<Toggle> world_{this, "TogWorld"}, league_{this, "TogLeague"}, private_{this, "TogPrivate"};
  Control<Toggle> system_{this, "TogSystem"};
};

}  // namespace game
