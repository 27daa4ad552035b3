#include "game/social/chat/windows/ui_chat.h"

#include <regex>

#include "engine/platform/preferences.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/res/utility.h"
#include "game/data/consts.h"
#include "game/data/models/item_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/items/windows/uui_warehouse_item_tip.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/social/chat/chat_href.h"
#include "game/social/chat/chat_model.h"
#include "game/social/chat/illegal_word_detection.h"
#include "game/social/chatlib/recommend.h"
#include "game/social/relations/acquaintances.h"
#include "game/social/relations/league_manager.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_WINDOW(UIChat);
REGISTER_WINDOW(UIChatSetup);

namespace {

constexpr std::string_view kBadWordsFile = "BadWords.text";

// The display tags of a message, "[-id#name]", shown as "[name]"; the ids of their links, in order.
std::pair<std::string, std::vector<int32_t>> ShownText(const std::string& content) {
  static const std::regex display(R"(\[-(\d+)#([\s\S]+?)\])");
  std::string shown;
  std::vector<int32_t> links;
  auto last = content.cbegin();
  for (auto match = std::sregex_iterator(content.begin(), content.end(), display); match != std::sregex_iterator();
       ++match) {
    shown.append(last, (*match)[0].first);
    const int32_t id = ParseNumber<int32_t>((*match)[1].str()).value_or(0);
    if (ChatModel::S().herfDic.contains(id)) {
      shown += "[" + (*match)[2].str() + "]";
      links.push_back(id);
    } else {
      shown += match->str();
    }
    last = (*match)[0].second;
  }
  shown.append(last, content.cend());
  return {shown, links};
}

bool IsEquipment(const ItemData& item) {
  const Ptr<const row::Item> config = FindRow<row::Item>(item.Type());
  return config && config->Type > 400 && config->Type < 407;
}

}  // namespace

void UIChat::InitModel() {
  OnClick(close_, [this] { HideWindow(); });
  const std::vector<ChatType> channels = ChatModel::GetChannelTypes();
  tabs_.SetCount(static_cast<int>(channels.size()));
  for (int i = 0; i < std::ssize(channels); ++i) {
    ChannelTab& tab = tabs_[i];
    const ChatType type = channels[static_cast<size_t>(i)];
    SetWord(tab.label, fmt::format("UI_Chat_ChannelType_{}", EnumName(type)));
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
    SetWord(tab.label, "UI_Chat_FuncType_" + std::string(EnumName(type)));
    tab.toggle->SetOnSilently(i == 0);
    AddListener(*this, tab.toggle, [this, type](bool on) {
      if (on) ShowFunction(type);
    });
  }
  OnClick(send_, [this] {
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
    message_scroll_->SetNormalizedPosition(kAxisY, 0);
    MarkShownRead();
    jump_->GetNode().SetActive(false);
  });
  std::vector<Ptr<const row::ExpressionData>> emoji = AllRows<row::ExpressionData>();
  std::ranges::stable_sort(emoji, std::greater<>(), [](const auto& row) { return row->Rank; });
  emoji_.Show(emoji, [this](EmojiRow& row, const Ptr<const row::ExpressionData>& data) {
    row.window = Ref(this);
    row.emoji = data;
    SetText(row.text, data->Expression);
  });
  ShowFunction(ChatFuncType::Emoji);
  CurrentChatType = channels.front();
}

void UIChat::OnShow() {
  UUIAutoGenWindow::OnShow();
  NeighborManager::S().RequestNeighborList();
  StrangerManager::S().RequestStrangerList();
  std::vector<Shared<RiskerInfoData>> riskers;
  const Shared<RiskerInfoData> leader = PlayerDataManager::S().PlayerLeaderInfo;
  for (const Shared<RiskerInfoData>& risker : PlayerDataManager::S().AllRisker()) {
    if (leader && risker->Info().risker_id() == leader->Info().risker_id()) continue;
    riskers.push_back(risker);
  }
  riskers_.Show(riskers, [this](RiskerRow& row, const Shared<RiskerInfoData>& risker) {
    row.window = Ref(this);
    row.risker = MakeShared<proto::RiskerInfo>(risker->Info());
    SetText(row.name, ConfigMgrHelp::GetRiskerName(risker->Info()));
    SetWord(row.level, "UI_Chat_Level", risker->Level());
  });
  std::vector<Shared<proto::Item>> items;
  for (const auto& [id, item] : PlayerDataManager::S().MainItems()) {
    if (IsEquipment(*item)) items.push_back(MakeShared<proto::Item>(item->Item));
  }
  equips_.Show(items, [this](EquipRow& row, const Shared<proto::Item>& item) {
    row.window = Ref(this);
    row.item = item;
    UITools::SetItemSprite(row.icon, item->type());
  });
  function_->SetActive(false);
  quick_root_->SetActive(false);
  jump_->GetNode().SetActive(false);
  ChangeChannel(CurrentChatType);
}

void UIChat::OnHide() {
  UUIAutoGenWindow::OnHide();
  ChatDataManager::S().receiverId = 0;
  partner_name_.clear();
  input_->SetText("");
  hrefDic.clear();
}

void UIChat::OnUpdateUIData() {
  ShowPeople();
  ChangeChannel(CurrentChatType);
}

void UIChat::ChangeChannel(ChatType type) {
  CurrentChatType = type;
  const bool is_private = type == ChatType::Private;
  heads_panel_->SetActive(is_private);
  heads_title_->SetActive(is_private);
  no_union_->GetNode().SetActive(type == ChatType::Alliance && ChatDataManager::S().AllianceGroup < 0);
  const int64_t partner = ChatDataManager::S().receiverId;
  no_private_->GetNode().SetActive(is_private && partner <= 0);
  partner_label_->GetNode().SetActive(is_private && partner > 0);
  if (is_private && partner > 0) SetWord(partner_label_, "UI_Chat_With", partner_name_);
  if (is_private) RefreshPrivateHeadList();
  UpdateChatMsg(type, is_private ? partner : 0);
}

void UIChat::UpdateChatMsg(ChatType type, int64_t id) {
  if (!IsVisable()) return;
  if (type == ChatType::Private) {
    // A message of another conversation brings a head and a badge, not that conversation.
    const int64_t partner = ChatDataManager::S().receiverId;
    if (CurrentChatType != ChatType::Private || id != partner) {
      RefreshPrivateHeadList();
      return RefreshPrivateBadge();
    }
  }
  if (type != CurrentChatType) return RefreshPrivateBadge();
  const ChatList& list = ChatManager::S().GetChatListByChannel2(type, id);
  messages_.Show(list, [this](MessageRow& row, const Shared<SData_Chat>& chat) { FillMessage(row, *chat); });
  RebuildLayoutNow(message_scroll_->GetNode());
  message_scroll_->SetNormalizedPosition(kAxisY, 0);
  MarkShownRead();
  if (type == ChatType::Private) RefreshPrivateHeadList();
  RefreshPrivateBadge();
}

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
    SetText(row.my_title, bubble ? bubble->title() : std::string());
    SetText(row.my_text, shown);
  } else {
    SetText(row.name, chat.sourceName);
    SetText(row.level, level);
    SetText(row.title, chat.title);
    SetText(row.text, shown);
  }
}

void UIChat::MessageRow::OnCreate() {
  const auto open_links = [this] {
    for (const int32_t id : links) {
      ChatModel::S().GetHerfById(id)->DoClickAction();
      return;
    }
  };
  for (const Ref<Text>& text : {Ref<Text>(my_text), Ref<Text>(this->text)}) {
    text->GetNode().GetOrAdd<Button>()->clicked.Connect(*this, open_links);
  }
}

void UIChat::MarkShownRead() {
  const ChatList& list = ChatManager::S().GetChatListByChannel2(CurrentChatType, ChatDataManager::S().receiverId);
  for (const auto& chat : list) chat->hasRead = true;
}

void UIChat::RefreshPrivateHeadList() {
  if (!IsVisable()) return;
  struct Head {
    int64_t id;
    std::string name;
    int32_t unread;
  };
  std::vector<Head> heads;
  const int64_t self = PlayerDataManager::S().PlayerID();
  for (const auto& [partner, list] : ChatManager::S().Conversations()) {
    std::string name;
    for (const auto& chat : list) {
      if (chat->sourceId != self && !chat->sourceName.empty()) name = chat->sourceName;
    }
    if (name.empty() && partner == ChatDataManager::S().receiverId) name = partner_name_;
    for (const auto& partner_entry : ChatModel::S().ActiveFriendsEntry) {
      if (partner_entry->Id == partner && name.empty()) name = partner_entry->Name;
    }
    heads.push_back(
        {partner, name.empty() ? std::to_string(partner) : name, ChatManager::S().GetUnreadPrivateMsgCount(partner)});
  }
  heads_.Show(heads, [this](HeadRow& row, const Head& head) {
    row.window = Ref(this);
    row.id = head.id;
    row.partner = head.name;
    SetText(row.name, head.name);
    row.badge->SetActive(head.unread > 0 && head.id != ChatDataManager::S().receiverId);
    SetText(row.count, std::to_string(head.unread));
  });
}

void UIChat::RefreshPrivateBadge() {
  const std::vector<ChatType> channels = ChatModel::GetChannelTypes();
  for (int i = 0; i < std::ssize(channels) && i < tabs_.Count(); ++i) {
    ChannelTab& tab = tabs_[i];
    const bool counts = channels[static_cast<size_t>(i)] == ChatType::Private && CurrentChatType != ChatType::Private;
    const int32_t unread = counts ? ChatManager::S().GetUnreadPrivateMsgCount(0) : 0;
    tab.badge->SetActive(unread > 0);
    SetText(tab.count, std::to_string(unread));
  }
}

void UIChat::RefreshOnlineStatus(int64_t, proto::OOL_OnOffLineStatus, proto::FunctionStatus) { ShowPeople(); }

void UIChat::ShowPeople() {
  std::vector<Shared<BaseRelation>> people;
  const auto add = [&](const Shared<BaseRelation>& person) {
    if (std::ranges::none_of(people, [&](const auto& each) { return each->Id == person->Id; }))
      people.push_back(person);
  };
  for (const auto& member : LeagueManager::S().Leagues()) {
    if (member->Id != PlayerDataManager::S().PlayerID()) add(member);
  }
  for (const auto& neighbor : ChatModel::S().NeighborList()) add(neighbor);
  for (const auto& stranger : ChatModel::S().StrangerList()) add(stranger);
  people_.Show(people, [this](PersonRow& row, const Shared<BaseRelation>& person) {
    row.window = Ref(this);
    row.id = person->Id;
    row.partner = person->Name;
    SetText(row.name, person->Name);
    SetWord(row.info, person->IsOnline() ? "UI_Chat_Online" : "UI_Chat_Offline", person->Level);
  });
}

void UIChat::ChoosePartner(int64_t id, const std::string& name) {
  ChatDataManager::S().receiverId = id;
  partner_name_ = name;
  for (int i = 0; i < tabs_.Count(); ++i) {
    if (ChatModel::GetChannelTypes()[static_cast<size_t>(i)] == ChatType::Private)
      tabs_[i].toggle->SetOnSilently(true);
    else
      tabs_[i].toggle->SetOnSilently(false);
  }
  ChangeChannel(ChatType::Private);
}

void UIChat::HeadRow::OnCreate() {
  OnClick(button, [this] {
    if (window) window->ChoosePartner(id, partner);
  });
}

void UIChat::PersonRow::OnCreate() {
  OnClick(button, [this] {
    if (window) window->ChoosePartner(id, partner);
  });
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
    for (const auto& preset : AllRows<row::PresetMessage>()) phrases.push_back(UAppliaction::S().Item(preset->Content));
  }
  if (phrases.size() > RecentRecommondMax) phrases.resize(RecentRecommondMax);
  words_.Show(phrases, [this](WordRow& row, const std::string& phrase) {
    row.window = Ref(this);
    row.phrase = phrase;
    SetText(row.text, phrase);
  });
}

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

void UIChat::Pick(const Shared<BaseChatHref>& link) {
  hrefDic[link->GetHrefName()].push_back(link);
  input_->SetText(input_->GetText() + link->GetFacade());
}

void UIChat::SendMessage(const std::string& text) {
  if (text.empty()) return UUITipDrawer::S().ShowNotifyWord("UI_Chat_Message_Canot_Empty");
  IllegalWordDetection& filter = IllegalWordDetection::S();
  if (!bad_words_loaded_) {
    bad_words_loaded_ = true;
    if (filter.IsEmpty()) {
      const std::string words =
          Utility::ReadAStringFile(Utility::GetStreamingAssetByPath(fmt::format("/{}", kBadWordsFile))).value_or("");
      std::vector<std::string> list;
      for (const std::string_view word : Split(words, '|')) list.emplace_back(word);
      filter.Init(list);
    }
  }
  std::string filtered = filter.Filter(text, u'*');
  Recommend::Instance().CacheMsg(filtered);
  static const std::regex name_pattern(R"(\[(.+?)\])");
  std::string sent;
  auto last = filtered.cbegin();
  for (auto match = std::sregex_iterator(filtered.begin(), filtered.end(), name_pattern);
       match != std::sregex_iterator(); ++match) {
    sent.append(last, (*match)[0].first);
    last = (*match)[0].second;
    const auto found = hrefDic.find((*match)[1].str());
    if (found == hrefDic.end() || found->second.empty()) {
      sent += match->str();
      continue;
    }
    const Shared<BaseChatHref> link = found->second.front();
    found->second.erase(found->second.begin());
    if (found->second.empty()) hrefDic.erase(found);
    sent += link->ToString();
  }
  sent.append(last, filtered.cend());
  ChatDataManager& chat = ChatDataManager::S();
  if (CurrentChatType == ChatType::Alliance) {
    chat.SendChatMessage(sent, ChatType::Alliance, 0, chat.AllianceGroup);
  } else if (CurrentChatType == ChatType::Private) {
    chat.SendChatMessage(sent, ChatType::Private, chat.receiverId, -1);
  }
}

void UIChat::PlaceItemTip(UUIWarehouseItemTip& tip) {
  if (const Ref<UiRect> anchor = equip_pos_->Get<UiRect>()) tip.StandClearOf(anchor->ScreenBox());
}

void UIChatSetup::InitModel() {
  SetWord(title_, "UI_Chat_Setup_Title");
  SetWord(desc_, "UI_Chat_Setup_Desc");
  OnClick(close_, [this] { HideWindow(); });
  const std::pair<Ref<Toggle>, const char*> switches[] = {{world_, Consts::PrefsChatWorld},
                                                          {league_, Consts::PrefsChatLeague},
                                                          {private_, Consts::PrefsChatPrivate},
                                                          {system_, Consts::PrefsChatSystem}};
  for (const auto& [toggle, key] : switches) {
    AddListener(*this, toggle, [key](bool on) { engine::Preferences::SetInt(key, on ? 1 : 0); });
  }
}

void UIChatSetup::OnShow() {
  UUIAutoGenWindow::OnShow();
  world_->SetOnSilently(engine::Preferences::GetInt(Consts::PrefsChatWorld, 1) == 1);
  league_->SetOnSilently(engine::Preferences::GetInt(Consts::PrefsChatLeague, 1) == 1);
  private_->SetOnSilently(engine::Preferences::GetInt(Consts::PrefsChatPrivate, 1) == 1);
  system_->SetOnSilently(engine::Preferences::GetInt(Consts::PrefsChatSystem, 1) == 1);
}

}  // namespace game
