#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/net/wire/schema.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chat/chat_types.h"
#include "game/ui/ui_tools.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;
class BaseChatHref;
class BaseRelation;
class UUIWarehouseItemTip;

// The chat: the league's channel, private conversations with a head for each partner, and the system's messages;
// the input takes emoji, adventurers and items as links, and quick phrases.
class UIChat : public UUIAutoGenWindow {
 public:
  static constexpr size_t RecentRecommondMax = 10;
  // The widest bubble, and the width of one line of its text.
  static constexpr float SV_CELL_MAX_WIDTH = 302.0f;
  // A bubble's height without lines, and the height of each line.
  static constexpr float SV_CELL_BASE_HEIGHT = 18.0f;
  static constexpr float SV_CELL_CELL_HEIGHT = 24.0f;
  // What a bubble adds to the width of its text.
  static constexpr float SV_CELL_WORD_MARGIN = 28.0f;
  // The message list's insets, for the bar above it and the quick buttons below it.
  static constexpr float SV_TOP_OFFY = -45.0f;
  static constexpr float SV_BOTTOM_OFFY = 60.0f;
  // Which of those insets the message list keeps.
  enum class ScrollViewShowType { None, OffTop, OffBottom, OffBoth };

  // The bubble for a message whose text is that wide on one line.
  static Vec2 BubbleSize(float text_width);

  // A message of that channel, and for a private one of that partner, has been filed.
  void UpdateChatMsg(ChatType type, int64_t id);
  // Stands an item's tip where the window keeps room for it.
  void PlaceItemTip(UUIWarehouseItemTip& tip);
  // Sends by the window's rules: filtered, remembered, its picked links put in.
  void SendMessage(const std::string& text);

  // The private view: one head for each partner, in the order they came.
  void RefreshPrivateHeadList();
  // The private tab's badge and every head's.
  void RefreshPrivateCount();
  // A known relation of the message's sender, or a new stranger made of the message; none for no sender.
  Shared<BaseRelation> GetRelation(const SData_Chat& chat) const;
  // Makes the relation a partner with a head of its own, unless it is one already.
  void AddToPrivateChatList(const Shared<BaseRelation>& relation);
  // Lists the relations of that kind in the relation panel.
  void ChangeRelationType(proto::FunctionStatus type);
  void RefreshOnlineStatus(int64_t player_id, proto::OOL_OnOffLineStatus status, proto::FunctionStatus function);
  void RefreshFriendOnlineStatus(int64_t player_id);
  void SetPrivateChatTitel(bool shown);
  // The card of the message's sender.
  void OpenPersonCard(const Shared<SData_Chat>& chat);

  ChatType CurrentChatType = ChatType::World;
  proto::FunctionStatus curRelationType = proto::Fun_Friend;
  // Every relation listed in the relation panel since the window was built, each once.
  std::vector<Shared<BaseRelation>> relationList;
  // The message whose sender's card is open.
  Shared<SData_Chat> showCardPlayerInfo;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdateUIData() override;
  // Marks the messages read that have been scrolled into sight, and counts the others.
  void OnUpdate() override;

 private:
  struct ChannelTab : UITableItem {
    Control<Toggle> toggle{this, "."};
    Control<Text> label{this, "ToggleTf"};
    Control<Node> badge{this, "MsgNumBg"};
    Control<Text> count{this, "TxtMsgNum"};
  };
  struct HeadRow : UITableItem {
    void OnCreate() override;
    void SetSelectBg(bool selected);
    void RefreshMsgCount();
    Control<Button> entry{this, "HeadEntry"}, close{this, "PrivateClose"};
    Control<Node> select{this, "SelectBg"};
    Control<Text> name{this, "HeadName"};
    Control<Node> badge{this, "MsgNumBg"};
    Control<Text> count{this, "TxtMsgNum"};
    Ref<UIChat> window;
    Shared<BaseRelation> info;
    bool IsSelected = false;
  };
  struct RelationTab : UITableItem {
    Control<Toggle> toggle{this, "."};
    Control<Text> label{this, "Label"};
  };
  struct RelationRow : UITableItem {
    void OnCreate() override;
    void ShowOnlineState();
    Control<Button> button{this, "."};
    // Greyed with what it holds, the head.
    Control<Node> frame{this, "Headframe"};
    Control<Text> name{this, "TextName"}, level{this, "LvTf"}, sex{this, "ImgSexual"};
    Control<Text> online{this, "TextTimeOnline"};
    Ref<UIChat> window;
    Shared<BaseRelation> relation;
  };
  struct MessageRow : UITableItem {
    void OnCreate() override;
    Control<Node> mine{this, "MyMsg"}, others{this, "OthersMsg"};
    Control<Text> my_name{this, "MyRoleName"}, my_level{this, "MyLvTf"}, my_title{this, "MyTextTitle"};
    Control<Text> my_text{this, "MyMessageInfo"};
    Control<Text> name{this, "RoleName"}, level{this, "LvTf"}, title{this, "TextTitle"};
    Control<Text> text{this, "MessageInfo"};
    Control<Button> my_head{this, "MyHeadframe"}, head{this, "Headframe"};
    Control<Node> my_male{this, "MyImgMale"}, my_female{this, "MyImgFemale"}, my_title_root{this, "MyTitleRoot"};
    Control<Node> male{this, "ImgMale"}, female{this, "ImgFemale"}, title_root{this, "TitleRoot"};
    Control<Node> my_root{this, "MyMsgRoot"}, root{this, "MsgRoot"};
    Control<Image> my_bubble{this, "MyMessagesBg"}, bubble{this, "MessagesBg"};
    std::vector<int32_t> links;
    Ref<UIChat> window;
    Shared<SData_Chat> chat;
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
    Control<Text> name{this, "TextName"}, level{this, "LvTf"}, power{this, "TextPropertyNum"};
    Control<Node> head{this, "BgHead"};
    Control<Image> profession{this, "Occupation"}, quality{this, "Quality"};
    Ref<UIChat> window;
    Shared<proto::RiskerInfo> risker;
    // The adventurer's figure, drawn in the head.
    Ref<AvatarUI> figure;
  };
  struct EquipRow : UITableItem {
    void OnCreate() override;
    Control<Button> button{this, "."};
    Control<Image> icon{this, "Icon"}, quality{this, "QualityIcon"};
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
  // Only the list's top and bottom offsets change.
  void ChangeChatViewTruelyHeight(ScrollViewShowType type);
  void FillMessage(MessageRow& row, const SData_Chat& chat);
  // Puts the text in the skin of that bubble, sized to it.
  void FillBubble(MessageRow& row, bool is_mine, int32_t bubble_id, const std::string& shown);
  // After the list was filled: to the newest message, unless the player had scrolled away from it.
  void ScrollMsg(const ChatList& list);
  void ShowRelations();
  void ChooseHead(HeadRow& head);
  void CloseHead(HeadRow& head);
  void LeavePrivate();
  // The senders of a conversation that came while another one was shown.
  void AddPartnersOf(const ChatList& list);
  void ShowFunction(ChatFuncType type);
  void ShowQuickWords(bool recent);
  void Pick(const Shared<BaseChatHref>& link);
  void MarkShownRead();
  bool IsInSight(const MessageRow& row) const;
  void ShowUnreadCount(int count);

  UITableManager<ChannelTab> tabs_{this, "ToggleTab"};
  UITableManager<HeadRow> heads_{this, "HeadIconGrid"};
  UITableManager<RelationTab> relation_tabs_{this, "RelationToggle"};
  UITableManager<RelationRow> relations_{this, "RelationListContent"};
  UITableManager<MessageRow> messages_{this, "Content"};
  UITableManager<FuncTab> func_tabs_{this, "ToggleFunctions"};
  UITableManager<EmojiRow> emoji_{this, "EmojiGroup"};
  UITableManager<RiskerRow> riskers_{this, "RiskerGroup"};
  UITableManager<EquipRow> equips_{this, "EquipGroup"};
  UITableManager<WordRow> words_{this, "QuickTalkContend"};
  Control<ScrollView> message_scroll_{this, "ChatBubbleRoot"};
  Control<Node> channel_tabs_{this, "ToggleTab"}, private_view_{this, "Privatechat"};
  Control<Node> partner_label_{this, "PrivatechatLabel"}, no_union_{this, "NoUnionchat"};
  Control<Node> no_private_{this, "Noprivatechat"}, fast_chat_{this, "FastChatRoot"};
  Control<Text> partner_title_{this, "PrivateChatTf"}, jump_text_{this, "JumpTagTf"};
  Control<Button> back_{this, "BtnBackFromPrivate"}, people_open_{this, "BtnFriendlistOpen"};
  Control<Button> join_union_{this, "BtnJoinUnion"}, topic_{this, "Topic"};
  Control<Node> person_list_{this, "Personlist"}, person_card_{this, "PersonCard"};
  Control<Button> person_list_close_{this, "PersonlistClose"}, card_close_{this, "ClosePersonCard"};
  Control<Text> card_level_{this, "PersonCardLvTf"}, card_name_{this, "PersonCardName"};
  Control<Text> card_league_{this, "LeagueName"};
  Control<Button> add_friend_{this, "BtnAddFriend"}, start_chat_{this, "BtnStartChat"};
  Control<Button> invite_{this, "InvateJoinUnion"};
  Control<Button> jump_{this, "JumpTag"}, send_{this, "BtnSent"}, emoji_button_{this, "BtnEmoji"};
  Control<Button> setup_{this, "BtnSetup"}, quick_{this, "QuickTalk"}, close_{this, "Close"};
  // The castle's bar would lie over the chat's title and tabs; it is given back as it was.
  TopInfoStyle previous_style_ = TopInfoStyle::None;
  Control<Button> close_function_{this, "CloseChatFunction"}, close_quick_{this, "QuickTalkCloseBg"};
  Control<InputField> input_{this, "InputBg"};
  Control<Node> function_{this, "ChatFunction"}, quick_root_{this, "QuicktalkRoot"};
  Control<Node> emoji_view_{this, "EmojiScrollView"}, risker_view_{this, "RiskerScrollView"};
  Control<Node> equip_view_{this, "EquipScrollView"}, equip_pos_{this, "EquipItemPos"};
  Control<Toggle> preset_tab_{this, "RecommondWordTog"}, recent_tab_{this, "RecentWordTog"};

  // The links picked into the input, by name, in the order picked.
  std::map<std::string, std::vector<Shared<BaseChatHref>>> hrefDic;
  // The preset quick phrases, in the player's language.
  std::vector<std::string> RecommondList;
  // The bad words, read at this window's first send.
  std::vector<std::string> badWordArray;
  bool bad_words_loaded_ = false;
  // The newest message was out of sight when the list was last filled, so a new one does not scroll it.
  bool hasScrolled = false;
  float lastContentY = 0;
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
