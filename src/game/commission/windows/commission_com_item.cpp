/*
 * Shows one commission as a cell of a scrolling list and turns taps on it into requests. OnCreate
 * must run first: it collects the places for rewards and needed items and binds the buttons once.
 * ScrollCellContent then fills the cell for the commission it is given, hiding the buttons and
 * marks of the former state before the branch for a waiting, an order or a normal commission shows
 * its own. UpdateTimes moves the clocks between those fills. Most handlers read data_ at the
 * moment of the tap, so a reused cell acts on the commission it shows then.
 */
#include "game/commission/windows/commission_com_item.h"

#include "engine/canvas/graphics/outline.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/ui_commission_main.h"
#include "game/commission/windows/ui_entrust_detail.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/ext/display_text.h"
#include "game/core/res/resources_manager.h"
#include "game/core/time/timer_manager.h"
#include "game/data/player_data_manager.h"
#include "game/guide/guide_events.h"
#include "game/net/call.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/graphics/ui_mask_clip.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

constexpr Vec3 kFigureTurn{0, 180, 0};
constexpr std::string_view kDoubledColour = "E35E8AFF", kCountColour = "A77125FF";
constexpr Color kNameColourOfQuality1{0.654902f, 0.44313726f, 0.14509805f, 1};
constexpr Color kNameColourOfQuality2{1, 0.99215686f, 0.85882354f, 1};
constexpr Color kOutlineColourOfQuality2{0.8509804f, 0.3647059f, 0.101960786f, 1};
// These also bound the child names looked up in OnCreate, which count from zero: Reward0 and
// Reward1, NeedIten0 to NeedIten2.
constexpr int kRewardPlaces = 2, kNeededItemPlaces = 3;
constexpr int32_t kQualityTwo = 2;

// In milliseconds, like the times in CommissionInfo, so the two can be subtracted directly.
int64_t Now() { return TimerManager::S().ServerTick().WholeMilliseconds(); }

}  // namespace

void CommissionComItem::OnCreate() {
  for (int i = 0; i < kRewardPlaces; ++i) {
    const Ref<Node> place = FindChild<Node>(fmt::format("Reward{}", i));
    RewardPlace& reward = reward_places_.emplace_back(RewardPlace{.place = place});
    reward.icon = game::FindChild<Image>(place, "Icon");
    reward.count = game::FindChild<Text>(place, "Count");
    reward.desc = game::FindChild<Text>(place, "Desc");
    // Captures the index and not the reference: a later emplace_back may move the places, and
    // SetReward replaces rewards_ at each fill. The size test covers a commission with fewer
    // rewards than places.
    OnClick(reward.icon->GetNode().Get<Button>(), [this, i] {
      if (window && i < std::ssize(rewards_)) window->ShowItemTip(rewards_[i].item, reward_places_[i].place);
    });
  }
  for (int i = 0; i < kNeededItemPlaces; ++i) {
    const Ref<Node> place = FindChild<Node>(fmt::format("NeedIten{}", i));
    NeededItem& needed = needed_items_.emplace_back(NeededItem{.place = place});
    needed.icon = game::FindChild<Image>(place, "NeedItemIcon");
    needed.count = game::FindChild<Text>(place, "NeedItemCount");
    needed.enough = game::FindChild<Node>(place, "NeedEnough");
    OnClick(needed.icon->GetNode().Get<Button>(), [this, i] {
      if (window) window->ShowItemTip(FindRow<row::Item>(needed_items_[i].item_id), needed_items_[i].place);
    });
  }
  OnClick(receive_, [this] { OpenDetail(); });
  for (const Ref<Button>& info : std::initializer_list<Ref<Button>>{battle_info_, level_info_, life_info_}) {
    OnClick(info, [this] { OnTeamClick(); });
  }
  OnClick(battle_pos_, [this] { OnTrackClick(); });
  OnClick(level_camera_, [this] { OnTrackClick(); });
  OnClick(get_reward_, [this] { CommissionManager::S().RequestRewardCommission(data_); });
  OnClick(commit_, [this] { FinishOrderCommission(); });
  OnClick(level_quick_, [this] { CommissionManager::S().QuickFinishCommission(data_); });
  OnClick(quick_, [this] { CommissionManager::S().QuickRefreshCommission(data_); });
  OnClick(delete_, [this] { AskToDelete(); });
  UpdateLanguage();
}

void CommissionComItem::UpdateLanguage() {
  SetWord(get_reward_, "UI_Commission_GetReward");
  SetWord(commit_, "UI_Commission_Commit");
  SetWord(receive_, "UI_Commission_Receive");
  SetWord(wait_text_, "UI_Commission_WaitCommission");
}

void CommissionComItem::ScrollCellContent(int, const Shared<CommissionInfoData>& commission) {
  if (!commission) return LogError("CommissionInfoData is null");
  // Only another commission lowers the flag, so refilling the cell with the same one past its
  // limit does not send the query again.
  if (data_ != commission) asked_after_limit_ = false;
  data_ = commission;
  guide::FireGuideEvent(guide::TGuideEventType::OpenCommissionUI, {commission->ConfigId()});
  HideStates();
  // A refresh time above 0 marks a slot that still waits for its next commission; only the wait
  // panel is filled then.
  const bool waiting = commission->Info().next_refresh_time() > 0;
  ActiveSelfObject(normal_panel_, !waiting);
  ActiveSelfObject(wait_panel_, waiting);
  if (waiting) {
    DropFigure();
    ActiveSelfObject(quick_, true);
    // Must follow the showing of the wait panel, since SetRefreshTime returns early while that is
    // inactive.
    SetRefreshTime();
  } else {
    SetWord(dialog_, commission->DialogDesc());
    GAvatar();
    SetReward();
    const bool is_order = commission->IsOrderCommission();
    ActiveSelfObject(order_panel_, is_order);
    if (is_order) {
      ActiveSelfObject(delete_, commission->DeleteTime() > 0);
      ActiveSelfObject(commit_, true);
      SetNeededItem();
    } else {
      // Stricter than for an order: a normal commission loses its delete button once it can no
      // longer be started, even if DeleteTime is above 0.
      ActiveSelfObject(delete_, commission->CanCommissionStart() && commission->DeleteTime() > 0);
      const std::string kind = UAppliaction::S().FormatWord("UI_Commission_TitleText", commission->TaskType());
      SetText(name_, UAppliaction::S().Item(commission->Name()) + UAppliaction::S().FormatWord("UI_Color_Blue", kind));
      SetWord(desc_, commission->Desc());
      SetCommissionNormal();
    }
  }
  SetQuality(waiting);
}

// The branches of SetCommissionNormal mostly turn on their own parts and leave the rest alone, so
// a button left over from the former commission would stay visible without this.
void CommissionComItem::HideStates() {
  for (const Ref<Button>& button :
       std::initializer_list<Ref<Button>>{receive_, battle_info_, level_info_, life_info_, battle_pos_, level_camera_,
                                          get_reward_, commit_, level_quick_, quick_}) {
    ActiveSelfObject(button, false);
  }
  for (const AnyNode mark :
       {AnyNode(progress_), AnyNode(count_down_), AnyNode(complete_), AnyNode(failed_), AnyNode(limit_time_)}) {
    ActiveSelfObject(mark, false);
  }
  game::UpdateLanguage(complete_);
  game::UpdateLanguage(failed_);
}

// A figure is built again only for another look.
void CommissionComItem::GAvatar() {
  if (data_->LooksGroupID() != avatar_id_) {
    // The old figure goes first, which also resets avatar_id_ to 0. If no new one can be built the
    // id stays 0, so the next fill tries again.
    DropFigure();
    avatar_ = AvatarManager::S().GUIModelByLooksGroup(data_->LooksGroupID(), picture_->GetNode(), "UI");
    if (avatar_) {
      avatar_id_ = data_->LooksGroupID();
      avatar_->SetLocalPosition(data_->LooksPos());
      avatar_->SetLocalRotation(FromEuler(kFigureTurn));
      avatar_->SetLocalScale(Vec3(static_cast<float>(data_->LooksScale())));
    } else {
      LogError("not find this.data.LooksGroupID : {} cofig ID:{}", data_->LooksGroupID(), data_->ConfigId());
    }
  }
  if (const Ref<UIMaskClip> clip = picture_->GetNode().Get<UIMaskClip>()) clip->RefreshMaskClip();
}

// Figure and id are reset together; with the old id kept, GAvatar would take the figure as still
// there and build none.
void CommissionComItem::DropFigure() {
  if (avatar_) avatar_->Destroy();
  avatar_ = nullptr;
  avatar_id_ = 0;
}

bool CommissionComItem::HasDoubleReward(const CommissionInfoData& commission) {
  if (commission.ConfigId() < 1) return false;
  const auto row = FindRow<row::BattleCommission>(commission.ConfigId());
  // Doubling needs both a repeat type in the row and a multiple reward left to the player.
  return row && row->CommissionRepatType != 0 && CommissionManager::S().HasMultiRewardLeft();
}

std::vector<RewardData> CommissionComItem::GetRewards(const CommissionInfoData& commission) {
  // Compares by row ID; a currency that has no row matches nothing.
  const auto is = [](const Ptr<const row::Item>& item, const Ptr<const row::Item>& currency) {
    return currency && item->ID == currency->ID;
  };
  std::vector<RewardData> rewards;
  for (const auto& item : commission.RewardItems()) {
    // Stays -1 for an item that is none of the currencies below. SetReward tells the two apart by
    // the sign, so a currency with 0 to give still shows "0".
    int32_t count = -1;
    if (is(item, ConfigConstValues::FriendsPointItem()))
      count = commission.FriendsPoint();
    else if (is(item, ConfigConstValues::Gold()))
      count = commission.BaseGold();
    else if (is(item, ConfigConstValues::CityExpItem()))
      count = commission.BaseCityExp();
    else if (is(item, ConfigConstValues::RiskerExpItem()))
      count = commission.BasePeopleExp();
    else if (is(item, ConfigConstValues::PrestigeItem()))
      count = commission.BaseAdventurePoint();
    rewards.push_back({.item = item, .count = count});
  }
  return rewards;
}

void CommissionComItem::SetReward() {
  rewards_ = GetRewards(*data_);
  const bool doubled = HasDoubleReward(*data_);
  for (int i = 0; i < kRewardPlaces; ++i) {
    const RewardPlace& place = reward_places_[i];
    // Rewards past the last place stay in rewards_ but are not shown.
    const bool shown = i < std::ssize(rewards_);
    ActiveSelfObject(place.place, shown);
    if (!shown) continue;
    const RewardData& reward = rewards_[i];
    place.icon->SetSprite(ResourcesManager::S().LoadItemIcon(reward.item->IconRes));
    const bool counted = reward.count >= 0;
    ActiveSelfObject(place.count, counted);
    const auto& words = data_->ItemDesc();
    // Words go by the reward's own index, counted rewards included: if reward 0 is a currency and
    // reward 1 is not, reward 1 takes words[1], and words[0] goes unused.
    const bool described = !counted && i < std::ssize(words) && !words[i].empty();
    ActiveSelfObject(place.desc, described);
    if (counted) {
      // Doubled for display only: a count of 50 reads 100 while rewards_ keeps 50.
      SetText(place.count, doubled ? SetColorStrWithRichText(std::to_string(2 * reward.count), kDoubledColour)
                                   : SetColorStrWithRichText(std::to_string(reward.count), kCountColour));
    }
    if (described) SetWord(place.desc, words[i]);
  }
  ActiveSelfObject(reward1_, std::ssize(rewards_) >= kRewardPlaces);
  // The layout is switched off now and on again one frame later, after the places have been shown
  // or hidden. The Ref is tested again then, as the row may be gone by that time.
  if (const Ref<LayoutGroup> layout = rewards_row_->Get<LayoutGroup>()) {
    layout->SetEnabled(false);
    RunAfterFrames(*this, 1, [layout] {
      if (layout) layout->SetEnabled(true);
    });
  }
}

void CommissionComItem::SetNeededItem() {
  const auto& needs = data_->Info().need_items();
  for (int i = 0; i < kNeededItemPlaces; ++i) {
    NeededItem& place = needed_items_[i];
    ActiveSelfObject(place.place, i < needs.size());
    if (i >= needs.size()) continue;
    // Kept for the tap handler bound in OnCreate, which looks the item up by this id.
    place.item_id = needs[i].config_id();
    UITools::SetItemIcon(place.icon, place.item_id);
    const int64_t held = PlayerDataManager::S().GetItemDataNumByConfigId(place.item_id);
    const int64_t needed = needs[i].count();
    // Both words take the same two numbers: 3 held of 5 needed picks the red one, 5 of 5 the
    // other, together with the mark for enough.
    SetWord(place.count, held < needed ? "UI_Color_Red" : "UI_Castle_Num_Dot", held, needed);
    ActiveSelfObject(place.enough, held >= needed);
  }
}

// The detail window is offered only where this build has it.
void CommissionComItem::SetCommissionNormal() {
  const bool has_detail = UUIManager::S().IsWindowClass<UIEntrustDetail>();
  // Three phases that exclude each other: ready to start, under way, and neither, where the
  // outcome and its reward are shown.
  if (data_->CanCommissionStart()) {
    ActiveSelfObject(receive_, has_detail);
    ActiveSelfObject(flow_light_, false);
    ActiveSelfObject(limit_time_, data_->Info().is_special());
    if (data_->TimeLimit() > 0) {
      ActiveSelfObject(count_down_, true);
      // The full time allowed, as a still figure: SetRemainTime leaves a commission alone until it
      // is under way.
      SetText(count_down_text_, ToSecondTimeString(static_cast<float>(data_->TimeLimit())));
    }
  } else if (data_->IsCommissionDoing()) {
    ActiveSelfObject(count_down_, false);
    ActiveSelfObject(battle_info_, has_detail && data_->IsBattleCommission());
    ActiveSelfObject(battle_pos_, data_->IsBattleCommission());
    ActiveSelfObject(level_info_, has_detail && data_->IsLevelCommission());
    ActiveSelfObject(level_camera_, data_->IsLevelCommission());
    ActiveSelfObject(life_info_, has_detail && data_->IsLabourCommission());
    ActiveSelfObject(progress_, true);
    ActiveSelfObject(flow_light_, false);
  } else {
    ActiveSelfObject(quick_, false);
    ActiveSelfObject(count_down_, false);
    ActiveSelfObject(progress_, false);
    ActiveSelfObject(complete_, data_->SuccessNotReward());
    ActiveSelfObject(failed_, data_->FailNotReward());
    ActiveSelfObject(get_reward_, data_->HasReward());
    ActiveSelfObject(flow_light_, data_->HasReward());
  }
}

void CommissionComItem::SetQuality(bool waiting) {
  for (const AnyNode part : {AnyNode(bg1_), AnyNode(bg2_), AnyNode(tribe1_), AnyNode(tribe2_)}) {
    ActiveSelfObject(part, false);
  }
  const auto row = data_->BattleCommissionConfig();
  // A waiting slot, a missing row and any quality but 2 all get the plain look.
  const bool special = !waiting && row && row->CommissionQuality == kQualityTwo;
  ActiveSelfObject(special ? bg2_ : bg1_, true);
  if (waiting) return;
  const Ref<Image> tribe = special ? tribe2_ : tribe1_;
  ActiveSelfObject(tribe, true);
  tribe->SetSprite(ResourcesManager::S().LoadIcon(data_->Icon()));
  name_->SetColor(special ? kNameColourOfQuality2 : kNameColourOfQuality1);
  if (const Ref<Outline> outline = name_->GetNode().Get<Outline>()) {
    // Set both ways, since the cell may have shown the other quality before.
    outline->SetEnabled(special);
    outline->SetColor(kOutlineColourOfQuality2);
  }
}

void CommissionComItem::UpdateTimes() {
  // Nothing to update before the first fill. The two calls below decide for themselves whether
  // they apply, one by the wait panel, the other by the commission's state.
  if (!data_) return;
  SetRefreshTime();
  SetRemainTime();
}

void CommissionComItem::SetRefreshTime() {
  const proto::CommissionInfo& info = data_->Info();
  if (!wait_panel_->IsActive()) return;
  // The wait has run out by the client's clock: the server refreshes it now, and sells no refresh.
  if (info.next_refresh_time() <= 0) return ActiveSelfObject(quick_, false);
  // The bar shows the share of the wait that has passed: from 10000 to 70000 the span is 60000, so
  // at 25000 it stands at 0.25. An empty or negative span shows a full bar instead of dividing by
  // it.
  const double span = static_cast<double>(info.next_refresh_time() - info.start_next_refresh_time());
  const double passed = static_cast<double>(Now() - info.start_next_refresh_time());
  wait_bar_->SetValue(span > 0 ? static_cast<float>(passed / span) : 1);
  SetText(wait_time_, ToSecondTimeString(std::max(0.0f, TimerManager::S().SecondsUntil(info.next_refresh_time()))));
  SetText(quick_price_,
          std::to_string(PlayerDataManager::S().QuickCompletDiamondCost(info.next_refresh_time(), -1, -1, -1)));
}

void CommissionComItem::SetRemainTime() {
  if (!data_->IsCommissionDoing() || data_->IsOrderCommission()) return;
  const bool counts_down = data_->CanCountDown();
  const double remaining = counts_down ? data_->GetRemainTime() : data_->TimeLimit();
  // Until the countdown runs, the whole limit remains and the end moves along with the clock: a
  // limit of 60 gives now + 60000, so the price below stays that of the full duration. Widened
  // before the multiplication, which could overflow 32 bits.
  const int64_t end = counts_down ? data_->Info().end_time() : Now() + int64_t{data_->TimeLimit()} * 1000;
  if (progress_->GetNode().IsActive()) {
    // Guards the division below.
    if (data_->TimeLimit() < 1) {
      LogError("limit time  is zero ,cofigID :{}", data_->ConfigId());
    } else {
      const float share = static_cast<float>(remaining / data_->TimeLimit());
      // With 15 of 60 seconds left the bar stands at 0.25. At 1 or more, as before the countdown,
      // the text says ready instead of a time.
      progress_->SetValue(share);
      share >= 1 ? SetWord(progress_text_, "UI_Commission_ReadyStart")
                 : SetText(progress_text_, ToSecondTimeString(static_cast<float>(remaining)));
    }
  }
  // A battle commission gets no quick finish here.
  if (!data_->IsBattleCommission()) {
    ActiveSelfObject(level_quick_, true);
    SetText(level_quick_price_, std::to_string(PlayerDataManager::S().QuickCompletDiamondCost(end, -1, -1, -1)));
  }
  const int64_t limit = data_->Info().limit_end_time();
  if (!data_->Info().is_special()) return;
  ActiveSelfObject(limit_time_, true);
  SetText(limit_time_text_, UAppliaction::S().Item("UI_commissionmain_str1") + " " +
                                ToSecondTimeString(std::max(0.0f, TimerManager::S().SecondsUntil(limit))));
  // Once: the store keeps the commission whatever the answer, so asking in every frame would tell nothing new.
  if (TimerManager::S().IsTimeOut(limit) && !std::exchange(asked_after_limit_, true)) {
    // The time-out is tested first, so the flag is raised only once the limit has really passed.
    proto::C2S_QueryCommissionQueue request;
    request.set_game_event_type(proto::GET_NONE);
    Call(request);
  }
}

void CommissionComItem::OpenDetail() {
  if (!UUIManager::S().IsWindowClass<UIEntrustDetail>()) return;
  proto::C2S_TapCommissionIcon tap;
  // The tap is reported even for a cell without a commission, with 0 as its id.
  tap.set_commission_id(data_ ? data_->Id() : 0);
  Call(tap);
  if (const Ref<UIEntrustDetail> detail = UUIManager::S().TryToCreateWindow<UIEntrustDetail>()) {
    detail->SetCommissionData(data_);
    detail->ShowAsNavigationWindow(false, true);
  }
}

void CommissionComItem::OnTeamClick() {
  if (const auto list = UUIManager::S().GetUIWindow<UICommissionMain>(); list && list->IsVisable()) list->HideWindow();
  OpenDetail();
}

void CommissionComItem::OnTrackClick() {
  if (const auto list = UUIManager::S().GetUIWindow<UICommissionMain>(); list && list->IsVisable()) list->HideWindow();
  ConfigMgrHelp::TraceCommission(data_);
}

void CommissionComItem::FinishOrderCommission() {
  if (!data_ || !data_->IsOrderCommission()) return;
  AssetsNotEnoughProcedure::Assets assets;
  // Summed by item: one listed twice, with 3 and 4, is asked for as 7.
  for (const auto& need : data_->Info().need_items()) assets[need.config_id()] += need.count();
  // Built on the first use and kept. Its callback reads data_ when it runs, while the assets are
  // set anew for each attempt.
  if (!unlockprocedure_) {
    unlockprocedure_ = std::make_unique<AssetsNotEnoughProcedure>([this](AssetsNotEnoughProcedure::ErrorCode code) {
      switch (code) {
        case AssetsNotEnoughProcedure::ErrorCode::AssetsEnough:
          return CommissionManager::S().RequestRewardCommission(data_);
        case AssetsNotEnoughProcedure::ErrorCode::UseDiamondToBuyAssets:
          return BuyMissingItems();
        case AssetsNotEnoughProcedure::ErrorCode::DiamondNotEnough:
          return;
      }
    });
  }
  unlockprocedure_->SetConsumeAssets(assets);
  unlockprocedure_->Execute();
}

void CommissionComItem::BuyMissingItems() {
  proto::C2S_DiamondBuyItem request;
  for (const auto& need : data_->Info().need_items()) {
    const int64_t held = PlayerDataManager::S().GetItemNumByType(need.config_id());
    if (held >= need.count()) continue;
    request.add_item_id(need.config_id());
    // Only the shortage is bought: 5 needed and 2 held asks for 3.
    request.add_count(static_cast<int32_t>(need.count() - held));
  }
  // Holds the commission itself, so a reply that comes after the cell was reused still claims the
  // reward of the one the items were bought for.
  Call(request, [commission = data_](const proto::S2C_DiamondBuyItem& reply) {
    if (IsOk(reply.code())) CommissionManager::S().RequestRewardCommission(commission);
  });
}

void CommissionComItem::AskToDelete() {
  if (!data_) return;
  UAppliaction& root = UAppliaction::S();
  const std::string message =
      root.FormatWord("UI_Commission_DeletDesc", ToSecondTimeString(static_cast<float>(data_->DeleteTime())));
  // The id is copied when the box opens, so confirming removes the commission the player was asked
  // about, even if the cell shows another by then. The time in the message is likewise fixed at
  // that moment.
  UUIMessageBox::ShowConfirmBox(
      message, root.Item("UI_BUILDING_Slot_Delete"),
      [id = data_->Id()] {
        proto::C2S_RemoveCommission request;
        request.set_commission_id(id);
        Call(request, [](const proto::S2C_RemoveCommission& reply) {
          if (IsOk(reply.code())) UUITipDrawer::S().ShowNotifyWord("UI_Risker_RefSucced");
        });
      },
      root.Item("UI_MessageBox_BtnCancel"), {}, root.Item("UI_Commission_DeletTitle"));
}

}  // namespace game
