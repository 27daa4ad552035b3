// The panel of the order board that shows a running order, takes it in, and plays the friendship that it wins.
#include "engine/base/global.h"
#include "engine/tween/node_tweens.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/windows/orders/ui_order_commission.h"
#include "game/commission/windows/orders/ui_tribe.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/res/resources_manager.h"
#include "game/data/player_data_manager.h"
#include "game/data/player_tribe_manager.h"
#include "game/net/call.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_simple_tips.h"

namespace game {
namespace {

constexpr std::string_view kCountColour = "A77125FF";
constexpr int32_t kQualityTwo = 2;
// The tag's delay and the closing effect go through the board's Delay queue. The shrink from five
// times the size to one is a tween of its own, so it runs while the tag is already flying.
constexpr float kTagDelay = 1, kTagSeconds = 1.5f, kTagScale = 5, kEffectSeconds = 1.5f;

// While this is on, Refresh stores the entry in cache_ instead of drawing it. The state is reached
// through static methods and does not belong to one panel, so a board clears it again in OnShow
// rather than trusting that the last play ended.
struct WaitRewardFlag {
  bool on = false;
};

}  // namespace

bool UIOrderCommission::CommonWin::waitReward() { return Global<WaitRewardFlag>().on; }
void UIOrderCommission::CommonWin::SetWaitReward(bool waiting) { Global<WaitRewardFlag>().on = waiting; }

// A gain of 1 or more starts the flying tag, and the hold on redraws then lasts until FreshAnim
// has finished. Without a gain, or without a board to play it on, nothing would end the hold
// later, so it ends here.
void UIOrderCommission::CommonWin::HandleFriendExpAdd(int32_t exp) {
  const auto board = UUIManager::S().GetUIWindow<UIOrderCommission>();
  if (exp < 1 || !board || !board->left_) return SetWaitReward(false);
  board->left_->common->StartFly(exp);
}

// Handlers are bound once, and they read data_ and the rewards at the moment of the click, so the
// same bindings serve each order that Refresh brings in later.
void UIOrderCommission::CommonWin::Init(UIOrderCommission& window, Ref<Node> root) {
  mOrder_ = &window;
  BindControls(root);
  for (int i = 0; i < std::ssize(places_); ++i) {
    RewardPlace& place = places_[i];
    place.item = FindChild<Node>(fmt::format("RewardItem{}", i));
    place.icon = FindChild<Image>(fmt::format("RewardIcon{}", i));
    place.count = FindChild<Text>(fmt::format("RewardNum{}", i));
    place.desc = FindChild<Text>(fmt::format("ItemDesc{}", i));
    // The laid-out position is kept because SetReward moves the first place when there is a single
    // reward, and needs the original to put it back.
    place.start = place.item->Get<UiRect>()->AnchoredPosition();
    OnClick(place.icon->GetNode().Get<Button>(), [this, i] {
      if (const RewardData& reward = RewardOf(i); reward.item) {
        UUISimpleTips::CreateTitleDescTips(reward.item->Name, reward.item->Desc);
      }
    });
  }
  SetWord(commit_, "UI_Commission_Commit");
  SetWord(FindChild<Text>("NeedOrderText"), "UI_Order_Need");
  SetWord(FindChild<Text>("RewardText"), "UI_Order_Reward");
  SetWord(ordering_, "Order_Transport_Desc");
  OnClick(commit_, [this] { OnCommitBtnClicked(); });
  OnClick(tribe_entry_, [this] {
    const Ref<UITribe> tribe = data_ ? UUIManager::S().TryToCreateWindow<UITribe>() : nullptr;
    if (!tribe) return;
    tribe->OpenTribeByID(data_->TribeID());
    tribe->ShowAsNavigationWindow();
  });
  OnClick(delete_, [this] { OnDeleteBtnClicked(); });
  HideTribeRoot();
}

// An order that comes back is given up without asking.
void UIOrderCommission::CommonWin::OnDeleteBtnClicked() {
  if (data_) CommissionManager::S().RequireDeleteOrderCommission(data_->Id());
}

// The click is bound once for the row, while Refresh fills in item_id each time the row is shown,
// so the tip follows the item on display.
void UIOrderCommission::CommonWin::NeededRow::OnCreate() {
  OnClick(icon->GetNode().Get<Button>(), [this] {
    const auto item = FindRow<row::Item>(item_id);
    if (!item) return LogError("excel.config.Item is null config ID :{}", item_id);
    UUISimpleTips::CreateTitleDescTips(item->Name, item->Desc);
  });
}

// Draws an order from top to bottom, unless a friendship reward is playing. In that case only the
// latest entry is remembered, and ForceRefresh picks it up afterwards. A null entry clears data_
// and leaves the drawing as it was.
void UIOrderCommission::CommonWin::Refresh(const Shared<CommissionInfoData>& entry) {
  if (waitReward()) {
    cache_ = entry;
    return;
  }
  cache_ = nullptr;
  data_ = entry;
  if (!data_) return;
  needed_.Show(data_->Info().need_items(), [](NeededRow& row, const proto::CommissionDropItem& need) {
    row.item_id = need.config_id();
    UITools::SetItemIcon(row.icon, need.config_id());
    const int64_t held = PlayerDataManager::S().GetItemDataNumByConfigId(need.config_id());
    // Holding exactly the amount asked is enough: 5 of 5 takes the plain colouring and the mark, 4
    // of 5 the red one and no mark.
    SetWord(row.count, held >= need.count() ? "UI_Castle_Num_Dot" : "UI_Color_Red", held, need.count());
    ActiveSelfObject(row.enough, held >= need.count());
  });
  SetTitle();
  SetFigure();
  const auto show = FindRow<row::OrderCommissionShow>(data_->Info().order_commission_show_id());
  if (!show) LogError("OrderCommissionShow id:{}", data_->Info().order_commission_show_id());
  SetWord(dialog_, show ? show->YellowDesc : "");
  SetReward();
  const auto row = data_->OrderCommissionCfg();
  ActiveSelfObject(delete_, row && row->CommissionRepatType != 0);
  ActiveSelfObject(tribe_entry_, data_->TribeID() > 0);
}

// Ends the friendship view and draws what was held back. The hold must be off before this is
// called, or the entry would go straight back into cache_.
void UIOrderCommission::CommonWin::ForceRefresh() {
  ActiveSelfObject(reward_, true);
  ActiveSelfObject(button_group_, true);
  HideTribeRoot();
  // The entry that arrived during the play wins over the one on show. It goes through the left
  // window and not through this panel's own Refresh, because the new entry may be a wait, which
  // belongs to the other panel.
  const Shared<CommissionInfoData> entry = cache_ ? cache_ : data_;
  cache_ = nullptr;
  if (entry) mOrder_->left_->Refresh(entry);
}

void UIOrderCommission::CommonWin::SetTitle() {
  const auto row = data_->OrderCommissionCfg();
  const bool special = row && row->CommissionQuality == kQualityTwo;
  ActiveSelfObject(top_common_, !special);
  ActiveSelfObject(top_special_, special);
  // Both headings name their children alike, so the lookups below have to start from the heading
  // that was chosen.
  const Ref<Node> top = special ? Ref<Node>(top_special_) : Ref<Node>(top_common_);
  SetWord(game::FindChild<Text>(top, "Text"), data_->Name());
  const bool has_tribe = row && row->TribeID > 0;
  const Ref<Image> icon = game::FindChild<Image>(top, "TriberIcon");
  ActiveSelfObject(icon, has_tribe);
  ActiveSelfObject(game::FindChild<Node>(top, "TriberIconBg"), has_tribe);
  if (has_tribe) icon->SetSprite(ResourcesManager::S().LoadIcon(data_->Icon()));
}

// The model is rebuilt only when the looks group changes, so a redraw of the same customer keeps
// the figure that stands there. The old one is destroyed first, so two never share the mask.
void UIOrderCommission::CommonWin::SetFigure() {
  if (figure_ && figure_looks_ == data_->LooksGroupID()) return;
  if (figure_) figure_->Destroy();
  figure_ = AvatarManager::S().GUIModelByLooksGroup(data_->LooksGroupID(), mask_->GetNode(), "UI");
  // A failed load leaves figure_ null, which makes the next refresh try again.
  figure_looks_ = figure_ ? data_->LooksGroupID() : 0;
  if (!figure_) {
    return LogError("not find this.data.LooksGroupID : {} cofig ID:{}", data_->LooksGroupID(), data_->ConfigId());
  }
  const auto show = FindRow<row::OrderCommissionShow>(data_->Info().order_commission_show_id());
  figure_->SetLocalPosition(data_->LooksPos());
  if (show) figure_->SetLocalRotation(FromEuler(Vec3(0, static_cast<float>(show->DialogRotation), 0)));
  figure_->SetLocalScale(Vec3(static_cast<float>(data_->LooksScale())));
}

void UIOrderCommission::CommonWin::SetReward() {
  std::vector<RewardData> kept;
  for (const RewardData& reward : CommissionComItem::GetRewards(*data_)) {
    // Counts below 1 are dropped here, which includes the -1 of a reward that is described in
    // words.
    if (reward.count >= 1) kept.push_back(reward);
  }
  // Places without a reward get an empty RewardData. Its null item is what hides the place below
  // and keeps its click from opening a tip.
  mRewardData0_ = kept.size() > 0 ? kept[0] : RewardData{};
  mRewardData1_ = kept.size() > 1 ? kept[1] : RewardData{};
  const auto row = data_->OrderCommissionCfg();
  const bool doubled = row && row->CommissionRepatType != 0 && CommissionManager::S().HasMultiRewardLeft();
  for (int i = 0; i < std::ssize(places_); ++i) {
    const RewardPlace& place = places_[i];
    const RewardData& reward = RewardOf(i);
    ActiveSelfObject(place.item, bool(reward.item));
    if (!reward.item) continue;
    place.icon->SetSprite(ResourcesManager::S().LoadItemIcon(reward.item->IconRes));
    SetText(place.count,
            SetColorStrWithRichText(std::to_string(doubled ? 2 * reward.count : reward.count), kCountColour));
    const auto& words = data_->ItemDesc();
    const bool described = i < std::ssize(words) && !words[i].empty();
    ActiveSelfObject(place.desc, described);
    if (described) SetWord(place.desc, words[i]);
  }
  const Ref<UiRect> first = places_[0].item->Get<UiRect>();
  // A single reward stands midway between the two places: with starts at x -60 and 60 it goes to
  // 0. With two, the first returns to its own start.
  first->SetAnchoredPosition(kept.size() == 1 ? (places_[0].start + places_[1].start) / 2.0f : places_[0].start);
}

void UIOrderCommission::CommonWin::OnCommitBtnClicked() {
  if (!data_) return;
  AssetsNotEnoughProcedure::Assets assets;
  // Amounts are summed by item, so an order that lists the same item as 3 and 4 asks the procedure
  // for 7.
  for (const auto& need : data_->Info().need_items()) assets[need.config_id()] += need.count();
  // The procedure is made at the first commit and reused. Its answer leads to claiming at once or
  // to buying what is missing first; other codes leave the order as it is.
  if (!procedure_) {
    procedure_ = std::make_unique<AssetsNotEnoughProcedure>([this](AssetsNotEnoughProcedure::ErrorCode code) {
      if (code == AssetsNotEnoughProcedure::ErrorCode::AssetsEnough) return FinishCommission();
      if (code == AssetsNotEnoughProcedure::ErrorCode::UseDiamondToBuyAssets) return BuyMissingItems();
    });
  }
  // The assets are set at each click, since the order on show may have changed since the last one.
  procedure_->SetConsumeAssets(assets);
  procedure_->Execute();
}

void UIOrderCommission::CommonWin::BuyMissingItems() {
  proto::C2S_DiamondBuyItem request;
  for (const auto& need : data_->Info().need_items()) {
    const int64_t held = PlayerDataManager::S().GetItemNumByType(need.config_id());
    if (held >= need.count()) continue;
    request.add_item_id(need.config_id());
    // Only the shortfall is bought: 10 needed with 4 held asks for 6. Items held in full were
    // skipped above.
    request.add_count(static_cast<int32_t>(need.count() - held));
  }
  Call(request, [panel = Ref(this)](const proto::S2C_DiamondBuyItem& reply) {
    // The claim follows only an accepted purchase, and only if the panel still exists when the
    // reply comes.
    if (IsOk(reply.code()) && panel) panel->FinishCommission();
  });
}

// Claims the order. One that belongs to a tribe first swaps the rewards and buttons for the
// friendship view, filled with the standing before the gain, so that FreshAnim can add the gain on
// top.
void UIOrderCommission::CommonWin::FinishCommission() {
  if (data_->TribeID() >= 1) {
    ActiveSelfObject(reward_, false);
    ActiveSelfObject(button_group_, false);
    ActiveSelfObject(tribe_root_, true);
    const auto tribes = PlayerTribeManager::S().Tribes();
    const auto tribe =
        std::ranges::find_if(tribes, [&](const auto& t) { return t->Info.tribe_id() == data_->TribeID(); });
    const int32_t level = tribe != tribes.end() ? (*tribe)->Info.current_level() : 0;
    current_exp_ = tribe != tribes.end() ? static_cast<float>((*tribe)->Info.current_friend_exp()) : 0;
    total_exp_ =
        tribe != tribes.end() && (*tribe)->LevelReward ? static_cast<float>((*tribe)->LevelReward->FriendlyExp) : 0;
    SetText(tribe_level_, std::to_string(level));
    ShowFriendship();
    // The hold starts before the request is sent, because the claim makes the board refresh and
    // that redraw would replace the friendship view.
    SetWaitReward(true);
  }
  // A refused claim plays no friendship reward: the panel takes its buttons back, and redraws are no longer held.
  CommissionManager::S().RequestRewardCommission(data_, {}, [panel = Ref(this)] {
    // An order without a tribe never set the hold, so there is nothing to undo for it here.
    if (!waitReward()) return;
    SetWaitReward(false);
    if (panel) panel->ForceRefresh();
  });
}

// What was won beyond the level's mark waits for its reward to be claimed: the bar and its count read as full.
void UIOrderCommission::CommonWin::ShowFriendship() {
  // With 80 of 120 the bar stands at two thirds; with 150 of 120 it is full and the text reads
  // 120/120. A total of 0 would divide by zero, so it shows a full bar.
  friend_bar_->SetValue(total_exp_ > 0 ? std::clamp(current_exp_ / total_exp_, 0.0f, 1.0f) : 1);
  SetText(friend_text_,
          fmt::format("{}/{}", total_exp_ > 0 ? std::min(current_exp_, total_exp_) : current_exp_, total_exp_));
}

void UIOrderCommission::CommonWin::StartFly(int32_t exp) {
  // The gain is kept in a member because it is needed twice: for the tag's text after the delay,
  // and for the bar when the tag lands.
  mAddExp_ = exp;
  mOrder_->Delay(kTagDelay, [this] {
    UiRect& tag = *mOrder_->good_will_;
    SetText(mOrder_->good_will_text_, fmt::format("+{}", mAddExp_));
    ActiveSelfObject(tag, true);
    tag.GetNode().SetLocalScale(Vec3(kTagScale));
    TweenScale(tag.GetNode(), Vec3(1), kTagSeconds);
    // Setting the remaining time is what starts the flight; the board's OnUpdate moves the tag
    // from then on and calls FreshAnim at the end.
    mOrder_->fly_left_time_ = mOrder_->fly_time_;
  });
}

// Runs when the tag lands: a standing of 40 with a gain of 15 now shows 55, while the level text
// stays as FinishCommission set it.
void UIOrderCommission::CommonWin::FreshAnim() {
  current_exp_ += static_cast<float>(mAddExp_);
  ShowFriendship();
  ActiveSelfObject(mOrder_->effect_tag_, true);
  ActiveSelfObject(mOrder_->good_will_, false);
  mOrder_->Delay(kEffectSeconds, [this] {
    ActiveSelfObject(mOrder_->effect_tag_, false);
    // The hold is lifted before the redraw, since Refresh would otherwise only cache the entry
    // again.
    SetWaitReward(false);
    ForceRefresh();
  });
}

}  // namespace game
