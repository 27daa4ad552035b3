/*
 * Runs the chat window and its small settings window. InitModel builds the tabs and binds the
 * buttons, OnShow fills the pickers, and ChangeChannel lays out the view for a channel and has
 * UpdateChatMsg fill the message rows. CurrentChatType and the receiverId held by ChatDataManager
 * together say which conversation is open, so both must be set before UpdateChatMsg runs. The
 * scroll state, hasScrolled and lastContentY, decides whether a new message pulls the list down or
 * raises the unread count. Picked links wait in hrefDic under their names until SendMessage puts
 * them in place of the bracketed names in the text.
 */
#include "game/social/chat/windows/ui_chat.h"

#include <regex>

#include "engine/platform/preferences.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/castle/windows/warehouse/uui_warehouse_item_tip.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/ext/display_text.h"
#include "game/core/res/resources_manager.h"
#include "game/core/res/utility.h"
#include "game/core/time/timer_manager.h"
#include "game/data/consts.h"
#include "game/data/models/item_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/social/chat/chat_href.h"
#include "game/social/chat/chat_model.h"
#include "game/social/chat/illegal_word_detection.h"
#include "game/social/chat/s_data_chat.h"
#include "game/social/chatlib/recommend.h"
#include "game/social/relations/acquaintances.h"
#include "game/social/relations/friend_manager.h"
#include "game/social/relations/league_manager.h"
#include "game/ui/ext/quality_colors.h"
#include "game/ui/ext/texts.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_WINDOW(UIChat);
REGISTER_WINDOW(UIChatSetup);

namespace {

constexpr std::string_view kBadWordsFile = "BadWords.text";
// An adventurer's head and shoulders in the picker.
constexpr Vec3 kPickerFigurePosition{0, -100, 0};
constexpr Vec3 kPickerFigureTurn{0, 180, 0};
constexpr float kPickerFigureScale = 100;

// The display tags of a message, "[-id#name]", shown as "[name]"; the ids of their links, in order.
std::pair<std::string, std::vector<int32_t>> ShownText(const std::string& content) {
  // With link 12 registered, "hi [-12#Sword]!" becomes "hi [Sword]!" and the links {12}. The text
  // between tags is copied from `last`, the end of the tag before.
  std::string shown;
  std::vector<int32_t> links;
  size_t last = 0;
  for (std::optional<ChatTag> tag = NextChatTag(content, 0, /*display_only=*/true); tag;
       tag = NextChatTag(content, tag->end, true)) {
    shown.append(content, last, tag->begin - last);
    // A display tag's kind begins with "-", so "-12" is read as 12. A number too large for 32 bits
    // is read as 0 and then looked up like any other id.
    const int32_t id = ParseNumber<int32_t>(std::string_view(tag->kind).substr(1)).value_or(0);
    if (ChatModel::S().herfDic.contains(id)) {
      shown += "[" + tag->payload + "]";
      links.push_back(id);
    } else {
      // A tag whose link is not registered stays as written and adds no id, so each id in `links`
      // was in herfDic when the row was filled.
      shown += tag->whole;
    }
    last = tag->end;
  }
  shown.append(content, last);
  return {shown, links};
}

// The bubbles drawn when the sender has chosen none: the player's own, and everyone else's.
constexpr int32_t kOwnBubble = 2, kOthersBubble = 3;
// A message row is never lower than its head, and adds the name line above the bubble.
constexpr float kRowMinHeight = 60, kNameLineHeight = 28;

// A row of the table, or that of the default when the sender's is not there.
Ptr<const row::ChatBubble> FindBubble(int32_t id, int32_t fallback) {
  // The result is null when neither the sender's bubble nor the default has a row, so callers must
  // check it.
  if (const Ptr<const row::ChatBubble> bubble = FindRow<row::ChatBubble>(id)) return bubble;
  return FindRow<row::ChatBubble>(fallback);
}

// A layout element takes precedence, since a layout group would overrule a size set on the
// rectangle itself. A node with neither is left alone.
void SetLayoutSize(Node& node, Vec2 size) {
  if (const Ref<LayoutElement> element = node.Get<LayoutElement>()) return element->SetPreferredSize(size);
  if (const Ref<UiRect> rect = node.Get<UiRect>()) rect->SetSizeDelta(size);
}

// Both bounds are exclusive: types 401 to 406 pass, 400 and 407 do not. An item without a config
// row does not count.
bool IsEquipment(const ItemData& item) {
  const Ptr<const row::Item> config = FindRow<row::Item>(item.Type());
  return config && config->Type > 400 && config->Type < 407;
}

}  // namespace

// Estimates the bubble from the width the text would have on one line. A text 2.5 times
// SV_CELL_MAX_WIDTH wide gives three lines and the full width; an empty one still gets one line.
// FillBubble corrects the height once the real wrapping is known.
Vec2 UIChat::BubbleSize(float text_width) {
  const float lines = std::max(1.f, std::ceil(text_width / SV_CELL_MAX_WIDTH));
  return {std::min(text_width + SV_CELL_WORD_MARGIN, SV_CELL_MAX_WIDTH),
          SV_CELL_BASE_HEIGHT + lines * SV_CELL_CELL_HEIGHT};
}

// Listeners capture `type` by value, since the loop variables are gone by the time a tab is
// pressed. The lists of channels and relation types must not be empty, as their first entries
// become the current ones.
void UIChat::InitModel() {
  OnClick(close_, [this] { HideWindow(); });
  for (const auto& preset : AllRows<row::PresetMessage>())
    RecommondList.push_back(UAppliaction::S().Item(preset->Content));
  const std::vector<ChatType> channels = ChatModel::GetChannelTypes();
  tabs_.SetCount(static_cast<int>(channels.size()));
  for (int i = 0; i < std::ssize(channels); ++i) {
    ChannelTab& tab = tabs_[i];
    const ChatType type = channels[static_cast<size_t>(i)];
    SetWord(tab.label, fmt::format("UI_Chat_ChannelType_{}", EnumName(type)));
    // Set silently and before the listener is added, so that building the tabs does not run
    // ChangeChannel. The first tab matches the CurrentChatType chosen further down, and OnShow
    // does the first fill.
    tab.toggle->SetOnSilently(i == 0);
    AddListener(*this, tab.toggle, [this, type](bool on) {
      if (on) ChangeChannel(type);
    });
  }
  const std::vector<ChatFuncType> functions = ChatModel::GetChatFuncTypes();
  func_tabs_.SetCount(static_cast<int>(functions.size()));
  for (int i = 0; i < std::ssize(functions); ++i) {
    FuncTab& tab = func_tabs_[i];
    const ChatFuncType type = functions[static_cast<size_t>(i)];
    SetWord(tab.label, fmt::format("UI_Chat_FuncType_{0}", EnumName(type)));
    tab.toggle->SetOnSilently(i == 0);
    AddListener(*this, tab.toggle, [this, type](bool on) {
      if (on) ShowFunction(type);
    });
  }
  OnClick(send_, [this] {
    // The links must outlive this call, because SendMessage looks them up by name. Afterwards the
    // text and hrefDic are emptied together; a link left behind would attach itself to the same
    // name typed in a later message.
    SendMessage(input_->GetText());
    input_->SetText("");
    hrefDic.clear();
  });
  input_->submitted.Connect(*this, [this](const std::string& text) {
    SendMessage(text);
    input_->SetText("");
    hrefDic.clear();
  });
  OnClick(emoji_button_, [this] {
    function_->SetActive(!function_->IsActive());
    quick_root_->SetActive(false);
  });
  OnClick(close_function_, [this] { function_->SetActive(false); });
  OnClick(quick_, [this] {
    quick_root_->SetActive(true);
    function_->SetActive(false);
    preset_tab_->SetOn(true);
    // Called directly as well as through the tab's listener, so the preset phrases are filled in
    // even if that tab was on already.
    ShowQuickWords(false);
  });
  OnClick(close_quick_, [this] { quick_root_->SetActive(false); });
  AddListener(*this, preset_tab_, [this](bool on) {
    if (on) ShowQuickWords(false);
  });
  AddListener(*this, recent_tab_, [this](bool on) {
    if (on) ShowQuickWords(true);
  });
  OnClick(setup_, [] {
    if (const Ref<UIChatSetup> setup = UUIManager::S().TryToCreateWindow<UIChatSetup>()) setup->ShowAsConfirm(true);
  });
  OnClick(jump_, [this] {
    // Vertical position 0 is the end of the list, where the newest message stands.
    message_scroll_->SetNormalizedPosition(kAxisY, 0);
    MarkShownRead();
    jump_->GetNode().SetActive(false);
  });
  std::vector<Ptr<const row::ExpressionData>> emoji = AllRows<row::ExpressionData>();
  // Highest Rank first; the stable sort leaves emoji of equal Rank in table order.
  std::ranges::stable_sort(emoji, std::greater<>(), [](const auto& row) { return row->Rank; });
  emoji_.Show(emoji, [this](EmojiRow& row, const Ptr<const row::ExpressionData>& data) {
    row.window = Ref(this);
    row.emoji = data;
    SetText(row.text, data->Expression);
  });
  ShowFunction(ChatFuncType::Emoji);
  CurrentChatType = channels.front();

  OnClick(join_union_, [] { UUITipDrawer::S().ShowNotify("Please Use GM Join one Alliance!"); });
  OnClick(topic_, [] { UUITipDrawer::S().ShowNotify("[Test]Comming soon! "); });
  OnClick(back_, [this] { LeavePrivate(); });
  OnClick(people_open_, [this] {
    person_list_->SetActive(true);
    ChangeRelationType(curRelationType);
  });
  OnClick(person_list_close_, [this] { person_list_->SetActive(false); });
  const std::vector<proto::FunctionStatus> relation_types = ChatModel::GetRelationTypes();
  relation_tabs_.SetCount(static_cast<int>(relation_types.size()));
  for (int i = 0; i < std::ssize(relation_types); ++i) {
    RelationTab& tab = relation_tabs_[i];
    const proto::FunctionStatus type = relation_types[static_cast<size_t>(i)];
    SetWord(tab.label, "UI_Chat_RelationType_" + proto::FunctionStatus_Name(type));
    tab.toggle->SetOnSilently(i == 0);
    AddListener(*this, tab.toggle, [this, type](bool on) {
      if (on) ChangeRelationType(type);
    });
  }
  curRelationType = relation_types.front();
  OnClick(card_close_, [this] {
    person_card_->SetActive(false);
    showCardPlayerInfo = nullptr;
  });
  OnClick(add_friend_, [this] {
    // The card's buttons act on the message it was opened from, which OpenPersonCard keeps in
    // showCardPlayerInfo until the card is closed with its own button.
    if (showCardPlayerInfo) FriendManager::S().RequestAddFriend(showCardPlayerInfo->sourceId);
  });
  OnClick(start_chat_, [this] {
    if (!showCardPlayerInfo) return;
    if (showCardPlayerInfo->sourceId == PlayerDataManager::S().PlayerID())
      return UUITipDrawer::S().ShowNotifyWord("UI_Chat_Tip_Canot_Operate_Self");
    AddToPrivateChatList(GetRelation(*showCardPlayerInfo));
    person_card_->SetActive(false);
  });
  OnClick(invite_, [] { UUITipDrawer::S().ShowNotify("[Test]Invite him to Union"); });

  // The conversations kept from before are partners again.
  for (const auto& [partner, list] : ChatManager::S().Conversations()) {
    // The partner's last message in the list wins, so the newest name and level in it are used. If
    // the player alone has written, just the id is known, and the head shows that id in place of a
    // name unless GetRelation finds a fuller entry.
    SData_Chat known;
    known.sourceId = partner;
    for (const auto& chat : list) {
      if (chat->sourceId == partner) known = *chat;
    }
    // GetRelation gives null for an id of 0 or less, and such a conversation gets no head.
    if (const Shared<BaseRelation> relation = GetRelation(known)) ChatModel::S().AddActiveFriendEntry(relation);
  }
}

void UIChat::OnShow() {
  UUIAutoGenWindow::OnShow();
  // Kept so that OnHide can put back the style that was there before the window opened.
  previous_style_ = UITools::SetTopInfoStyle(TopInfoStyle::None);
  NeighborManager::S().RequestNeighborList();
  StrangerManager::S().RequestStrangerList();
  std::vector<Shared<RiskerInfoData>> riskers;
  const Shared<RiskerInfoData> leader = PlayerDataManager::S().PlayerLeaderInfo;
  for (const Shared<RiskerInfoData>& risker : PlayerDataManager::S().AllRisker()) {
    // The leader is left out of the picker, compared by id. Without a leader everyone is listed.
    if (leader && risker->Info().risker_id() == leader->Info().risker_id()) continue;
    riskers.push_back(risker);
  }
  riskers_.Show(riskers, [this](RiskerRow& row, const Shared<RiskerInfoData>& risker) {
    // Must be worked out before row.risker is overwritten below. Rows are reused, so the row may
    // still hold another adventurer and that one's figure.
    const bool same = row.risker && row.risker->risker_id() == risker->Info().risker_id();
    row.window = Ref(this);
    // The row keeps its own copy of the info, which is what a later click hands to ChatModel as a
    // link.
    row.risker = MakeShared<proto::RiskerInfo>(risker->Info());
    SetText(row.name, ConfigMgrHelp::GetRiskerName(risker->Info()));
    SetWord(row.level, "UI_Chat_Level", risker->Level());
    SetText(row.power, std::to_string(risker->Power()));
    if (const auto profession = risker->Profession()) UITools::SetRiskerProfession(row.profession, profession);
    const proto::QualityType quality = risker->Info().quality();
    const bool rated = quality >= proto::QT_S && quality <= proto::QT_C;
    row.quality->GetNode().SetActive(rated);
    if (rated) UITools::SetRiskerQuality2(row.quality, risker.get());
    // A figure that is there already only changes its clothes.
    if (same && row.figure) return row.figure->SetEquip(risker->Equip());
    // The row now stands for someone else, so the old figure is destroyed before the new one is
    // made; otherwise both would stand under the same head.
    if (row.figure) row.figure->GetNode().Destroy();
    row.figure = AvatarManager::S().GAvatarUI(risker, row.head, kPickerFigurePosition, FromEuler(kPickerFigureTurn),
                                              Vec3(kPickerFigureScale), "UI");
  });
  std::vector<Shared<proto::Item>> items;
  for (const auto& [id, item] : PlayerDataManager::S().MainItems()) {
    if (IsEquipment(*item)) items.push_back(MakeShared<proto::Item>(item->Item));
  }
  equips_.Show(items, [this](EquipRow& row, const Shared<proto::Item>& item) {
    row.window = Ref(this);
    row.item = item;
    UITools::SetItemSprite(row.icon, item->type());
    if (const Ptr<const row::Item> config = FindRow<row::Item>(item->type()))
      row.quality->SetColor(ItemQualityColor(config->Quality));
  });
  function_->SetActive(false);
  quick_root_->SetActive(false);
  jump_->GetNode().SetActive(false);
  person_list_->SetActive(false);
  person_card_->SetActive(false);
  // OnHide has reset receiverId, so a window last left on the private channel reopens there with
  // its heads but no conversation chosen.
  ChangeChannel(CurrentChatType);
}

// Besides restoring the top bar, drops the partner and any unsent text. With receiverId at 0,
// private messages that arrive while the window is hidden count as belonging to another
// conversation and add heads and badges.
void UIChat::OnHide() {
  UUIAutoGenWindow::OnHide();
  UITools::SetTopInfoStyle(previous_style_);
  ChatDataManager::S().receiverId = 0;
  input_->SetText("");
  hrefDic.clear();
}

void UIChat::OnUpdateUIData() {
  if (person_list_->IsActive()) ChangeRelationType(curRelationType);
  ChangeChannel(CurrentChatType);
}

// Sets up the whole view for a channel, and is also the way to refresh the present one. The
// private channel hides the channel tabs and has two states: with a partner chosen it shows the
// title, without one the quick chat node.
void UIChat::ChangeChannel(ChatType type) {
  CurrentChatType = type;
  hasScrolled = false;
  const bool is_private = type == ChatType::Private;
  const int64_t partner = ChatDataManager::S().receiverId;
  channel_tabs_->SetActive(!is_private);
  private_view_->SetActive(is_private);
  no_private_->SetActive(is_private);
  // A negative AllianceGroup means there is no group to talk in.
  no_union_->SetActive(type == ChatType::Alliance && ChatDataManager::S().AllianceGroup < 0);
  fast_chat_->SetActive((type == ChatType::Alliance && LeagueManager::S().HasLeague()) || (is_private && partner <= 0));
  SetPrivateChatTitel(is_private && partner > 0);
  if (is_private) RefreshPrivateHeadList();
  ChangeChatViewTruelyHeight(is_private                   ? ScrollViewShowType::OffBoth
                             : type == ChatType::Alliance ? ScrollViewShowType::OffBottom
                                                          : ScrollViewShowType::None);
  // Other channels have no partner and pass 0. For the private channel this is the current
  // receiverId, so UpdateChatMsg takes it as the open conversation.
  UpdateChatMsg(type, is_private ? partner : 0);
  RefreshPrivateCount();
}

// Called both for a change of view and for an arriving message. Private messages of a conversation
// that is not open are dealt with first, even while the window is hidden; after that, a hidden
// window does nothing, and another channel's message just refreshes the counts.
void UIChat::UpdateChatMsg(ChatType type, int64_t id) {
  if (type == ChatType::Private && (CurrentChatType != ChatType::Private || id != ChatDataManager::S().receiverId)) {
    // A message of another conversation brings a head and a badge, not that conversation.
    AddPartnersOf(ChatManager::S().GetChatListByChannel2(type, id));
    return RefreshPrivateCount();
  }
  if (!IsVisable()) return;
  if (type != CurrentChatType) return RefreshPrivateCount();
  // Looked at before the rows are refilled, while the last row is still the previous newest
  // message. If the reader had scrolled away from it, the list must stay where it is. An inactive
  // last row tells nothing, so hasScrolled is kept.
  if (messages_.Count() > 0) {
    const MessageRow& last = messages_[messages_.Count() - 1];
    if (last.Root()->IsActive()) hasScrolled = !IsInSight(last);
  }
  const ChatList& list = ChatManager::S().GetChatListByChannel2(type, id);
  messages_.Show(list, [this](MessageRow& row, const Shared<SData_Chat>& chat) {
    row.window = Ref(this);
    row.chat = chat;
    FillMessage(row, *chat);
  });
  ScrollMsg(list);
  if (type == ChatType::Private) RefreshPrivateCount();
}

// Either keeps the reader's place and shows how many messages are unread, or goes to the newest
// and marks the whole list read.
void UIChat::ScrollMsg(const ChatList& list) {
  // The new rows must have their heights before the scroll position is set or the sight of a row
  // is judged, or both would rest on the old layout.
  RebuildLayoutNow(message_scroll_->GetNode());
  if (hasScrolled) {
    ShowUnreadCount(static_cast<int>(std::ranges::count(list, false, &SData_Chat::hasRead)));
  } else {
    message_scroll_->SetNormalizedPosition(kAxisY, 0);
    MarkShownRead();
    ShowUnreadCount(0);
  }
  // Remembered so that OnUpdate does not take this movement for the reader's own scrolling.
  lastContentY = message_scroll_->NormalizedPosition().y;
}

// Makes room above or below the messages by moving one edge of the view's rectangle; an edge that
// needs no room goes back to 0. The horizontal offsets are kept.
void UIChat::ChangeChatViewTruelyHeight(ScrollViewShowType type) {
  const Ref<UiRect> rect = message_scroll_->GetNode().Get<UiRect>();
  if (!rect) return;
  const bool top = type == ScrollViewShowType::OffTop || type == ScrollViewShowType::OffBoth;
  const bool bottom = type == ScrollViewShowType::OffBottom || type == ScrollViewShowType::OffBoth;
  rect->SetOffsets({rect->OffsetMin().x, bottom ? SV_BOTTOM_OFFY : 0}, {rect->OffsetMax().x, top ? SV_TOP_OFFY : 0});
}

// A row partly in view counts. The margin of 1 leaves out rows that merely touch the edge: with a
// view from 100 to 500, a row from 60 to 101 is out of sight and one from 60 to 102 is in.
bool UIChat::IsInSight(const MessageRow& row) const {
  const Ref<UiRect> view = message_scroll_->Viewport();
  const Ref<UiRect> rect = row.Root()->Get<UiRect>();
  // With nothing to measure, the row counts as seen, so the list goes on following new messages.
  if (!view || !rect) return true;
  const Box2 seen = view->ScreenBox(), box = rect->ScreenBox();
  return box.max.y > seen.min.y + 1 && box.min.y < seen.max.y - 1;
}

void UIChat::ShowUnreadCount(int count) {
  jump_->GetNode().SetActive(count > 0);
  if (count > 0) SetWord(jump_text_, "UI_Chat_NewMsg", count);
}

// Marks messages read as they scroll into view. Nothing is done while the position stands still,
// which spares measuring every row on each update.
void UIChat::OnUpdate() {
  const float position = message_scroll_->NormalizedPosition().y;
  if (position == lastContentY) return;
  lastContentY = position;
  int unread = 0;
  for (MessageRow& row : messages_) {
    if (!row.chat || row.chat->hasRead) continue;
    if (IsInSight(row))
      row.chat->hasRead = true;
    else
      ++unread;
  }
  ShowUnreadCount(unread);
  // Scrolled back to the newest, new messages scroll the list again.
  if (unread == 0 && messages_.Count() > 0) hasScrolled = !IsInSight(messages_[messages_.Count() - 1]);
}

// Gives a head to each sender in the list who has none yet. Senders without a positive id and the
// player's own messages are passed over.
void UIChat::AddPartnersOf(const ChatList& list) {
  for (const auto& chat : list) {
    if (chat->sourceId <= 0 || chat->sourceId == PlayerDataManager::S().PlayerID()) continue;
    if (std::ranges::count(ChatModel::S().ActiveFriendsEntry, chat->sourceId, &BaseRelation::Id) > 0) continue;
    AddToPrivateChatList(GetRelation(*chat));
  }
}

// Fills one side of the row, the player's own or the others', and hides the other. Another
// player's title and bubble come from the message itself; the player's own come from the current
// ChatBubbleInfo, so older messages of theirs change with it.
void UIChat::FillMessage(MessageRow& row, const SData_Chat& chat) {
  const bool is_mine = chat.sourceId == PlayerDataManager::S().PlayerID();
  row.mine->SetActive(is_mine);
  row.others->SetActive(!is_mine);
  auto [shown, links] = ShownText(chat.chatContent);
  row.links = std::move(links);
  const std::string level = UAppliaction::S().FormatWord("UI_Chat_Level", chat.level);
  if (is_mine) {
    SetText(row.my_name, chat.sourceName);
    SetText(row.my_level, level);
    const Shared<proto::ChatInfo> bubble = PlayerDataManager::S().ChatBubbleInfo;
    const std::string title = bubble ? bubble->title() : std::string();
    SetText(row.my_title, title);
    row.my_title_root->SetActive(!title.empty());
    const Shared<RiskerInfoData> leader = PlayerDataManager::S().PlayerLeaderInfo;
    // The leader's present sex is preferred; the one stored in the message serves when there is no
    // leader.
    const int32_t sex = leader ? leader->Info().risker_sex() : chat.srcSex;
    row.my_male->SetActive(sex == proto::ST_Male);
    row.my_female->SetActive(sex == proto::ST_Female);
    // Without bubble info, or with an id below 1, the player's default bubble is used.
    const int32_t own = bubble ? bubble->bubble_id() : 0;
    FillBubble(row, true, own < 1 ? kOwnBubble : own, shown);
  } else {
    SetText(row.name, chat.sourceName);
    SetText(row.level, level);
    SetText(row.title, chat.title);
    row.title_root->SetActive(!chat.title.empty());
    row.male->SetActive(chat.srcSex == proto::ST_Male);
    row.female->SetActive(chat.srcSex == proto::ST_Female);
    FillBubble(row, false, chat.bubbleId <= 0 ? kOthersBubble : chat.bubbleId, shown);
  }
}

// Sets text, skin and size in that order, as the size is measured from the text just set. A skin
// or sprite that cannot be found leaves the present one in place.
void UIChat::FillBubble(MessageRow& row, bool is_mine, int32_t bubble_id, const std::string& shown) {
  const Ref<Text> text = is_mine ? Ref<Text>(row.my_text) : Ref<Text>(row.text);
  const Ref<Image> bubble = is_mine ? Ref<Image>(row.my_bubble) : Ref<Image>(row.bubble);
  SetText(text, shown);
  if (const Ptr<const row::ChatBubble> skin = FindBubble(bubble_id, is_mine ? kOwnBubble : kOthersBubble)) {
    if (const Shared<Sprite> sprite = ResourcesManager::S().LoadChatBubble(*skin)) bubble->SetSprite(sprite);
  }
  Vec2 size = BubbleSize(text->PreferredWidth());
  // Words that do not break where the count of lines supposes take a line more, which the bubble makes room for.
  const float wrapped = text->Measure(shown, size.x - SV_CELL_WORD_MARGIN).y;
  // The estimate is a lower bound: the measured height replaces it when it is greater, never when
  // it is smaller.
  size.y = std::max(size.y, SV_CELL_BASE_HEIGHT + wrapped);
  SetLayoutSize(is_mine ? *row.my_root : *row.root, size);
  // The row must hold the name line and the bubble: a bubble 50 high gives 28 + 50 = 78, while one
  // 20 high would give 48 and is raised to 60.
  SetComponentRectHeight(row.Root(), std::max(kRowMinHeight, kNameLineHeight + size.y));
}

// Handlers are bound to the row and read `chat` and `links` when clicked, so they stay right when
// the row is refilled with another message. Both sides are bound, as a row can change from one to
// the other.
void UIChat::MessageRow::OnCreate() {
  for (const Ref<Button>& button : {Ref<Button>(my_head), Ref<Button>(head)}) {
    OnClick(button, [this] {
      if (window) window->OpenPersonCard(chat);
    });
  }
  const auto open_links = [this] {
    for (const int32_t id : links) {
      // The text is one button, so a click cannot tell links apart: the first link acts and the
      // loop ends there. A text without links does nothing.
      ChatModel::S().GetHerfById(id)->DoClickAction();
      return;
    }
  };
  for (const Ref<Text>& text : {Ref<Text>(my_text), Ref<Text>(this->text)}) {
    text->GetNode().GetOrAdd<Button>()->clicked.Connect(*this, open_links);
  }
}

// Marks the whole list of the open conversation, including rows out of sight, unlike OnUpdate,
// which goes row by row.
void UIChat::MarkShownRead() {
  const ChatList& list = ChatManager::S().GetChatListByChannel2(CurrentChatType, ChatDataManager::S().receiverId);
  for (const auto& chat : list) chat->hasRead = true;
}

// Looks for the sender among friends, then the league, neighbours and strangers, so that someone
// in several lists is taken as the closest. Returns null for an id of 0 or less.
Shared<BaseRelation> UIChat::GetRelation(const SData_Chat& chat) const {
  const int64_t id = chat.sourceId;
  if (id <= 0) return nullptr;
  if (auto relation = FriendManager::S().GetFriendById(id)) return relation;
  if (auto relation = LeagueManager::S().GetLeagueFriend(id)) return relation;
  if (auto relation = ChatModel::S().GetNeighbor(id)) return relation;
  if (auto relation = ChatModel::S().GetStranger(id)) return relation;
  // Nobody in the lists has this id, so a relation is made from what the message tells. The sender
  // is taken to be online, and any sex other than female becomes male.
  proto::StrangerInfo stranger;
  stranger.set_player_id(id);
  stranger.set_name(chat.sourceName);
  stranger.set_level(chat.level);
  stranger.set_on_off_line_status(proto::OnLineStatus);
  stranger.set_sex(chat.srcSex == proto::ST_Female ? proto::ST_Female : proto::ST_Male);
  return MakeShared<StrangerRelation>(stranger);
}

// Does nothing for a null relation, or when ChatModel reports that the entry was not added, so
// neither the heads nor the stranger list are touched then.
void UIChat::AddToPrivateChatList(const Shared<BaseRelation>& relation) {
  if (!relation || !ChatModel::S().AddActiveFriendEntry(relation)) return;
  RefreshPrivateHeadList();
  StrangerManager::S().AddToStrangerList(*relation);
}

void UIChat::RefreshPrivateHeadList() {
  const std::vector<Shared<BaseRelation>>& partners = ChatModel::S().ActiveFriendsEntry;
  // The hint for an empty list belongs to the private channel, and this method also runs while
  // another channel is shown.
  no_private_->SetActive(partners.empty() && CurrentChatType == ChatType::Private);
  const int64_t receiver = ChatDataManager::S().receiverId;
  heads_.Show(partners, [this, receiver](HeadRow& row, const Shared<BaseRelation>& partner) {
    row.window = Ref(this);
    row.info = partner;
    SetText(row.name, partner->Name.empty() ? std::to_string(partner->Id) : partner->Name);
    row.SetSelectBg(partner->Id == receiver);
  });
}

// The chosen head shows its close button and no badge, since its messages are on the screen. It
// reads `info`, which must be set before the call.
void UIChat::HeadRow::SetSelectBg(bool selected) {
  IsSelected = selected;
  select->SetActive(selected);
  close->GetNode().SetActive(selected);
  const int32_t unread = selected ? 0 : ChatManager::S().GetUnreadPrivateMsgCount(info->Id);
  SetText(count, std::to_string(unread));
  badge->SetActive(!selected && unread > 0);
}

void UIChat::HeadRow::RefreshMsgCount() {
  if (select->IsActive()) return;
  const int32_t unread = ChatManager::S().GetUnreadPrivateMsgCount(info->Id);
  SetText(count, std::to_string(unread));
  badge->SetActive(unread > 0);
}

void UIChat::RefreshPrivateCount() {
  const std::vector<ChatType> channels = ChatModel::GetChannelTypes();
  for (int i = 0; i < std::ssize(channels) && i < tabs_.Count(); ++i) {
    // Only the private tab counts its messages.
    ChannelTab& tab = tabs_[i];
    // While the private tab is on, the heads carry the counts and the tab shows none.
    const bool counts = channels[static_cast<size_t>(i)] == ChatType::Private && !tab.toggle->IsOn();
    const int32_t unread = counts ? ChatManager::S().GetUnreadPrivateMsgCount(0) : 0;
    tab.badge->SetActive(unread > 0);
    SetText(tab.count, std::to_string(unread));
  }
  for (HeadRow& head : heads_) head.RefreshMsgCount();
}

void UIChat::HeadRow::OnCreate() {
  OnClick(entry, [this] {
    if (window) window->ChooseHead(*this);
  });
  OnClick(close, [this] {
    if (window) window->CloseHead(*this);
  });
}

// Opens the conversation of a head. The heads are all unselected first, so that exactly one ends
// up selected.
void UIChat::ChooseHead(HeadRow& head) {
  const auto listed = std::ranges::find(relationList, head.info->Id, &BaseRelation::Id);
  // A partner who came by a message is not listed, though his head knows his name.
  SetWord(partner_title_, "UI_Chat_PrivateChatTitle", listed != relationList.end() ? (*listed)->Name : head.info->Name);
  for (HeadRow& each : heads_) each.SetSelectBg(false);
  // Must come before UpdateChatMsg, which compares its id with receiverId and would otherwise
  // treat this as another conversation and not show its messages.
  ChatDataManager::S().receiverId = head.info->Id;
  SetPrivateChatTitel(true);
  fast_chat_->SetActive(false);
  hasScrolled = false;
  UpdateChatMsg(ChatType::Private, head.info->Id);
  head.SetSelectBg(true);
}

void UIChat::CloseHead(HeadRow& head) {
  // Held by a pointer of its own, because refilling the heads below can put another partner into
  // head.info.
  const Shared<BaseRelation> partner = head.info;
  if (ChatModel::S().DeleteActiveFriendEntry(partner->Id)) {
    // The head row is rebuilt, so the row at hand now shows another partner or none.
    ChatDataManager::S().receiverId = 0;
    RefreshPrivateHeadList();
    SetPrivateChatTitel(false);
    fast_chat_->SetActive(CurrentChatType == ChatType::Private);
    // receiverId is 0 by now, so on the private channel this passes as the open conversation and
    // replaces the closed one's messages.
    UpdateChatMsg(ChatType::Private, 0);
  }
  for (HeadRow& each : heads_) {
    if (each.info == partner) each.SetSelectBg(false);
  }
  // Also clears the partner when no entry was deleted above.
  ChatDataManager::S().receiverId = 0;
}

// Goes back to the first channel by way of its tab. Turning the tab on runs ChangeChannel through
// its listener; a tab that is on already needs the call made directly.
void UIChat::LeavePrivate() {
  person_list_->SetActive(false);
  for (HeadRow& head : heads_) head.SetSelectBg(false);
  ChatDataManager::S().receiverId = 0;
  if (tabs_.Count() > 0) {
    if (tabs_[0].toggle->IsOn())
      ChangeChannel(ChatModel::GetChannelTypes().front());
    else
      tabs_[0].toggle->SetOn(true);
  }
}

void UIChat::SetPrivateChatTitel(bool shown) { partner_label_->SetActive(shown); }

// Shows one kind of relation and also gathers its people in relationList, which grows across the
// kinds visited. ChooseHead takes names from that list and RefreshOnlineStatus finds players in
// it.
void UIChat::ChangeRelationType(proto::FunctionStatus type) {
  curRelationType = type;
  std::vector<Shared<BaseRelation>> list;
  switch (type) {
    case proto::Fun_Friend:
      list.assign(FriendManager::S().Friends().begin(), FriendManager::S().Friends().end());
      break;
    case proto::Fun_League:
      list.assign(LeagueManager::S().Leagues().begin(), LeagueManager::S().Leagues().end());
      break;
    case proto::Fun_Stranger:
      list.assign(ChatModel::S().StrangerList().begin(), ChatModel::S().StrangerList().end());
      break;
    case proto::Fun_Near:
      list.assign(ChatModel::S().NeighborList().begin(), ChatModel::S().NeighborList().end());
      break;
    default:
      break;
  }
  for (const Shared<BaseRelation>& relation : list) {
    // Someone who is both a friend and a league member is entered once, as the relation that was
    // listed first.
    if (std::ranges::count(relationList, relation->Id, &BaseRelation::Id) == 0) relationList.push_back(relation);
  }
  relations_.Show(list, [this](RelationRow& row, const Shared<BaseRelation>& relation) {
    row.window = Ref(this);
    row.relation = relation;
    SetText(row.name, relation->Name);
    SetWord(row.level, "UI_Chat_Level", relation->Level);
    SetText(row.sex, relation->Sex == proto::ST_Female ? "♀" : "♂");
    row.ShowOnlineState();
  });
}

void UIChat::RelationRow::ShowOnlineState() {
  const bool online = relation->IsOnline();
  // The group is added on first use, and online rows are set back from grey, since a row may have
  // shown someone offline before.
  frame->GetOrAdd<CanvasGroup>()->SetGray(!online);
  if (online) {
    SetWord(this->online, "UI_Chat_OnLine_State");
    this->online->SetColor(Color::Hex(0x8FDB66));
  } else if (relation->IsOffline()) {
    const double away = TimerManager::S().ServerTick().TotalSeconds() - double(relation->LastLogoutTime);
    // A logout time ahead of the server's clock would give a negative span, so it is held at 0.
    SetText(this->online, ToTimeStringForChat(std::max(0.0, away)));
    this->online->SetColor(Color::Hex(0x9A9A9A));
  }
}

void UIChat::RelationRow::OnCreate() {
  OnClick(button, [this] {
    if (!window || !relation) return;
    if (relation->Id == PlayerDataManager::S().PlayerID())
      return UUITipDrawer::S().ShowNotifyWord("UI_Chat_Tip_Canot_Operate_Self");
    // Starts no conversation yet: the player gets a head, and choosing that head opens the chat.
    window->AddToPrivateChatList(relation);
  });
}

// Updates a player met in any list visited so far, but redraws the rows only if the change
// concerns the kind now shown. A player not in relationList is ignored.
void UIChat::RefreshOnlineStatus(int64_t player_id, proto::OOL_OnOffLineStatus status, proto::FunctionStatus function) {
  const auto listed = std::ranges::find(relationList, player_id, &BaseRelation::Id);
  if (listed == relationList.end()) return;
  (*listed)->UpdateStatus(status);
  if (function != curRelationType) return;
  for (RelationRow& row : relations_) row.ShowOnlineState();
}

// Redraws the rows of one player from the relation they hold; the status itself is not changed
// here.
void UIChat::RefreshFriendOnlineStatus(int64_t player_id) {
  for (RelationRow& row : relations_) {
    if (row.relation && row.relation->Id == player_id) row.ShowOnlineState();
  }
}

// Shows the sender as the message describes them, so the level and league are those of the time of
// writing. The offer to add a friend is hidden for someone who is one already.
void UIChat::OpenPersonCard(const Shared<SData_Chat>& chat) {
  if (!chat) return;
  person_list_->SetActive(false);
  person_card_->SetActive(true);
  SetWord(card_level_, "UI_Chat_Level", chat->level);
  SetWord(card_league_, "UI_Chat_LeagueName", chat->leagueName);
  card_league_->GetNode().SetActive(!chat->leagueName.empty());
  SetText(card_name_, chat->sourceName);
  showCardPlayerInfo = chat;
  add_friend_->GetNode().SetActive(!FriendManager::S().IsFriend(chat->sourceId));
  invite_->GetNode().SetActive(!LeagueManager::S().HasLeague());
}

void UIChat::ShowFunction(ChatFuncType type) {
  emoji_view_->SetActive(type == ChatFuncType::Emoji);
  risker_view_->SetActive(type == ChatFuncType::Risker);
  equip_view_->SetActive(type == ChatFuncType::Equip);
}

void UIChat::ShowQuickWords(bool recent) {
  std::vector<std::string> phrases;
  if (recent) {
    phrases = Recommend::Instance().GetHistoryList();
  } else {
    phrases = RecommondList;
  }
  // Keeps the first RecentRecommondMax phrases; a shorter list stays as it is, as resizing it
  // would append empty ones.
  if (phrases.size() > RecentRecommondMax) phrases.resize(RecentRecommondMax);
  words_.Show(phrases, [this](WordRow& row, const std::string& phrase) {
    row.window = Ref(this);
    row.phrase = phrase;
    SetText(row.text, phrase);
  });
}

// A phrase is sent at once and does not pass through the input, so text being typed there stays.
void UIChat::WordRow::OnCreate() {
  OnClick(button, [this] {
    if (!window) return;
    window->quick_root_->SetActive(false);
    window->SendMessage(phrase);
  });
}

void UIChat::EmojiRow::OnCreate() {
  OnClick(button, [this] {
    if (window && emoji) window->Pick(ChatModel::S().TryToAdd(emoji));
  });
}

void UIChat::RiskerRow::OnCreate() {
  OnClick(button, [this] {
    if (window && risker) window->Pick(ChatModel::S().TryToAdd(risker));
  });
}

void UIChat::EquipRow::OnCreate() {
  OnClick(button, [this] {
    if (window && item) window->Pick(ChatModel::S().TryToAdd(item));
  });
}

// Files the link under its name and adds its readable form to the input. Each name has a queue,
// since two different things picked may be called the same.
void UIChat::Pick(const Shared<BaseChatHref>& link) {
  hrefDic[link->GetHrefName()].push_back(link);
  input_->SetText(input_->GetText() + link->GetFacade());
}

// Filters the text, then replaces the bracketed names by their links, then sends. The filter runs
// first so that it sees what the player typed and cannot mask characters inside a link's own text.
void UIChat::SendMessage(const std::string& text) {
  if (text.empty()) return UUITipDrawer::S().ShowNotifyWord("UI_Chat_Message_Canot_Empty");
  IllegalWordDetection& filter = IllegalWordDetection::S();
  if (!bad_words_loaded_) {
    // Set before the file is read, so a missing file is not looked for again with every message.
    bad_words_loaded_ = true;
    const std::string words =
        Utility::ReadAStringFile(Utility::GetStreamingAssetByPath(fmt::format("/{}", kBadWordsFile))).value_or("");
    for (const std::string_view word : Split(words, '|')) badWordArray.emplace_back(word);
    if (filter.IsEmpty()) filter.Init(badWordArray);
  }
  std::string filtered = filter.Filter(text, u'*');
  // The history gets the filtered text with names still in brackets, not the links, which belong
  // to this one message.
  Recommend::Instance().CacheMsg(filtered);
  static const std::regex name_pattern(R"(\[(.+?)\])");
  std::string sent;
  auto last = filtered.cbegin();
  // The iterator and `last` point into `filtered`, which must not change during the loop; the
  // result is built in `sent`.
  for (auto match = std::sregex_iterator(filtered.begin(), filtered.end(), name_pattern);
       match != std::sregex_iterator(); ++match) {
    sent.append(last, (*match)[0].first);
    last = (*match)[0].second;
    const auto found = hrefDic.find((*match)[1].str());
    // Brackets the player typed without picking a link are sent as they stand.
    if (found == hrefDic.end() || found->second.empty()) {
      sent += match->str();
      continue;
    }
    // Links of one name are used in the order picked. With two under "Sword", the first "[Sword]"
    // takes the first, the second takes the other, and a third stays plain text. The pointer is
    // copied before the erase, which would otherwise destroy the link in use.
    const Shared<BaseChatHref> link = found->second.front();
    found->second.erase(found->second.begin());
    if (found->second.empty()) hrefDic.erase(found);
    sent += link->ToString();
  }
  sent.append(last, filtered.cend());
  ChatDataManager& chat = ChatDataManager::S();
  if (CurrentChatType == ChatType::Alliance) {
    // The alliance is addressed by its group with a receiver of 0, a private partner by receiver
    // with a group of -1.
    chat.SendChatMessage(sent, ChatType::Alliance, 0, chat.AllianceGroup);
  } else if (CurrentChatType == ChatType::Private) {
    chat.SendChatMessage(sent, ChatType::Private, chat.receiverId, -1);
  }
}

void UIChat::PlaceItemTip(UUIWarehouseItemTip& tip) {
  // The tip is kept off the area of equip_pos_; without a rectangle there, it stays where it is.
  if (const Ref<UiRect> anchor = equip_pos_->Get<UiRect>()) tip.StandClearOf(anchor->ScreenBox());
}

// Each switch writes its preference as soon as it is turned, so there is nothing to confirm on
// closing.
void UIChatSetup::InitModel() {
  SetWord(title_, "UI_Chat_Setup_Title");
  SetWord(desc_, "UI_Chat_Setup_Desc");
  OnClick(close_, [this] { HideWindow(); });
  const std::pair<Ref<Toggle>, const char*> switches[] = {{world_, Consts::PrefsChatWorld},
                                                          {league_, Consts::PrefsChatLeague},
                                                          {private_, Consts::PrefsChatPrivate},
                                                          {system_, Consts::PrefsChatSystem}};
  for (const auto& [toggle, key] : switches) {
    // The key is captured by value, as the array of switches is gone when the listener runs.
    AddListener(*this, toggle, [key](bool on) { engine::Preferences::SetInt(key, on ? 1 : 0); });
  }
}

// Reads the switches anew at each opening. A preference never stored counts as on, and setting the
// toggles silently keeps the listeners from writing that default back.
void UIChatSetup::OnShow() {
  UUIAutoGenWindow::OnShow();
  world_->SetOnSilently(engine::Preferences::GetInt(Consts::PrefsChatWorld, 1) == 1);
  league_->SetOnSilently(engine::Preferences::GetInt(Consts::PrefsChatLeague, 1) == 1);
  private_->SetOnSilently(engine::Preferences::GetInt(Consts::PrefsChatPrivate, 1) == 1);
  system_->SetOnSilently(engine::Preferences::GetInt(Consts::PrefsChatSystem, 1) == 1);
}

}  // namespace game
