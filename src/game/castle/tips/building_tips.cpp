/*
 * Drives the tips that float over castle buildings and regions: work progress, finished products,
 * the reason production stands still, and the reward to collect. A setter first hands a tip its
 * building or process; OnUpdate then polls that record, at its own pace, and changes the look to
 * match. Taps send requests to the server, and what the player sees next follows from the reply or
 * from the record at a later poll. Replies may arrive after a tip has gone, so their handlers hold
 * ids, copied values and tested references.
 */
#include "game/castle/tips/building_tips.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/canvas/ui.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/time.h"
#include "game/castle/buildings/build_level_up_icon_update.h"
#include "game/castle/buildings/building_top_widget.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/display_text.h"
#include "game/core/ext/game_checks.h"
#include "game/core/res/resources_manager.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"
#include "game/risker/windows/work/ui_assign_risker.h"
#include "game/ui/effects/run_effects.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_message_box_frame.h"
#include "game/ui/windows/uui_small_popups.h"

namespace game {
namespace {

// The time and the price are rewritten twice a second, while the slider is set on every frame
// without a catch-up.
constexpr float kTextRefreshSeconds = 0.5f;
constexpr float kCatchUpSeconds = 1;
// A jump of the progress larger than this is caught up with, rather than shown at once.
constexpr float kLeastCatchUp = 0.1f;
constexpr float kCollectStagger = 0.2f;
constexpr float kStopReasonSeconds = 2;
constexpr float kRewardSeconds = 1;
constexpr float kMarkFadeSeconds = 0.4f;
constexpr float kTwoItemPadding = 15;
constexpr int kNoItem = -1;

bool InWork(proto::BuildingStatus status) { return status == proto::CREATE || status == proto::UP; }

// The price of finishing at once: for the first of some kinds, the tables make it free.
int32_t PriceOf(const BuildingInfoData* building, int64_t end_time) {
  // The kind goes in the place that matches the work, and -1 fills the other: kind 7 under UP
  // passes -1, 7, -1 after the end time. A missing building, or one in another status, passes -1
  // in all three places.
  const proto::BuildingStatus status = building ? building->GetBuildingStatus() : proto::DEFAULT;
  const int32_t kind = building ? building->Config()->ID : -1;
  return PlayerDataManager::S().QuickCompletDiamondCost(end_time, status == proto::CREATE ? kind : -1,
                                                        status == proto::UP ? kind : -1, kNoItem);
}

}  // namespace

REGISTER_UNPOOLED_TIP(UUITipProcessState, "UUITipProcessState");
REGISTER_TIP(UUITipProduceList, "UUITipProduceList");
REGISTER_TIP(UITopStopReason, "UITopStopReason");
REGISTER_TIP(TIPBuildReward, "TIPBuildReward");

// The progress tip.

void UUITipProcessState::OnCreate() {
  // The button starts hidden and stays so until LayOutButtons runs for a selected tip.
  ActiveSelfObject(assign_, false);
  OnClick(assign_, SoundID::EClick, [this] { AssignWorker(); });
  OnClick(quick_finish_, SoundID::EQuickComplete, [this] { QuickFinish(); });
  OnClick(enter_, [this] { UIBuildingView::ShowNavigation(id_); });
}

void UUITipProcessState::SetProcess(TimeSpan remaining, TimeSpan full, int64_t end_time, int64_t building_or_block,
                                    bool show_btn, bool is_selected, ViewType type) {
  // This only stores the state; the slider, texts and buttons follow at the next OnUpdate.
  totle_ = remaining;
  max_ = full;
  end_time_ = end_time;
  id_ = building_or_block;
  show_assgin_risker_btn_ = show_btn;
  is_selected_ = is_selected;
  v_type_ = type;
  PlayerDataManager& store = PlayerDataManager::S();
  // At most one of the two records is set, by the type of the view. The other is cleared, so a tip
  // given a new process does not keep reading the old one.
  build_data_ = type == ViewType::Building ? store.GetBuildingById(id_) : nullptr;
  region_data_ = type == ViewType::Region ? store.GetReginInoDataByID(id_) : nullptr;
}

void UUITipProcessState::OnlyShowSlider(bool show) {
  const Ref<Node> price = quick_finish_ ? quick_finish_->GetNode().Parent() : nullptr;
  if (last_show_ == show) {
    // Even a repeated false turns the price group on again, in case it was hidden in the meantime.
    if (!show && price) price->SetActive(true);
    return;
  }
  // Forgetting the last selection makes the next OnUpdate see a change on a tip that is still
  // selected, so its buttons are laid out again.
  if (!show && last_selected_) last_selected_ = false;
  last_show_ = show;
  if (price) price->SetActive(!show);
}

void UUITipProcessState::OnUpdate() {
  last_time_ -= Time::Delta();
  // For the guide's first house the remaining time is held at guideTime or more, so the countdown
  // shown never drops below it.
  if (build_data_ && totle_ < TimeSpan::FromSeconds(guideTime) && build_data_->IsFirstBuildHouseForGuide()) {
    totle_ = TimeSpan::FromSeconds(guideTime);
  }
  const float target = TargetProgress();
  target_slider_->SetValue(target);
  // A step from 0.2 to 0.5 is animated, and one from 0.2 to 0.25 is set directly. While lasttotle_
  // is zero there is no earlier time to count down from, so the first progress is set directly
  // too.
  if (target - slider_->Value() > kLeastCatchUp && lasttotle_ != TimeSpan()) {
    if (!IsPlaying) {
      // The flag stops later frames from starting a second pair of tweens, and keeps the plain
      // branch below from writing the slider and the time while these run.
      IsPlaying = true;
      const Ref<Slider> slider = slider_;
      catch_up_ = TweenValue(
                      *this, [slider] { return slider->Value(); }, [slider](float value) { slider->SetValue(value); },
                      target, kCatchUpSeconds)
                      .OnComplete([this] { IsPlaying = false; });
      const double from = lasttotle_.TotalMilliseconds();
      // The countdown takes a second itself, so it aims a second below the present time: with 90 s
      // left it ends at 89 s. The absolute value keeps the end from being negative.
      const double to = std::abs(totle_.TotalMilliseconds() - 1000);
      count_down_ =
          TweenNumber<double>(*this, from, to, kCatchUpSeconds, [text = Ref<Text>(text_)](double milliseconds) {
            text->SetText(ToTimeString(TimeSpan::FromMilliseconds(milliseconds)));
          });
    }
  } else if (!IsPlaying) {
    slider_->SetValue(target);
    if (last_time_ <= 0) {
      last_time_ = kTextRefreshSeconds;
      RefreshTexts();
    }
    // Recorded only on plain updates, so a later countdown starts from the time that stood before
    // the jump.
    lasttotle_ = totle_;
  }
  // The buttons are laid out only when the selection changes, not on every frame.
  if (last_selected_ != is_selected_) {
    last_selected_ = is_selected_;
    LayOutButtons();
  }
}

// The share of the work already done, with the assigned worker taken into account: a total of 200
// with 50 remaining gives 0.75. No record, no preview or a total of zero gives 0, which also
// avoids a division by zero, and the clamp holds a remaining time longer than the total at 0.
float UUITipProcessState::TargetProgress() const {
  PlayerDataManager& store = PlayerDataManager::S();
  std::optional<WorkPreview> work;
  if (build_data_) {
    work =
        store.GetBuildBuildingCostTimeByRisker(build_data_, store.GetRiskerInfoById(build_data_->Info().risker_id()));
  } else if (region_data_) {
    work = store.GetRegionCostTimeByRisker(region_data_, store.GetRiskerInfoById(region_data_->blockInfo.risker_id()));
  }
  if (!work || work->total_time <= 0) return 0;
  const float remaining = static_cast<float>(work->remaining);
  return std::clamp((work->total_time - remaining) / work->total_time, 0.f, 1.f);
}

void UUITipProcessState::RefreshTexts() {
  text_->SetText(ToTimeString(totle_));
  cost_->SetText(std::to_string(Price()));
}

// A region is priced by its end time alone, while a building goes through PriceOf because its kind
// and status matter too. Without a record the price is 0.
int32_t UUITipProcessState::Price() const {
  if (v_type_ == ViewType::Region) return region_data_ ? ConfigMgrHelp::QuickByDiamond(end_time_) : 0;
  return build_data_ ? PriceOf(build_data_.get(), end_time_) : 0;
}

void UUITipProcessState::LayOutButtons() {
  // For a region the building stays null, so the view and the production list are null too and the
  // status reads DEFAULT.
  const Shared<BuildingInfoData> building = v_type_ == ViewType::Building ? build_data_ : nullptr;
  const Ref<CastleBuildingView> view = building ? CastlePerceptionView::S().FindBuilding(id_) : nullptr;
  const Ref<CastleBuildingProduceList> lines = view ? view->GetNode().Get<CastleBuildingProduceList>() : nullptr;
  const proto::BuildingStatus status = building ? building->GetBuildingStatus() : proto::DEFAULT;
  if (is_selected_) {
    bool assign = show_assgin_risker_btn_;
    bool enter = false;
    if (v_type_ == ViewType::Building) {
      // A building in work offers the assignment even when the caller of SetProcess did not ask
      // for the button.
      assign = assign || InWork(status);
      // The production list is switched off while an upgrading building is selected; the branch
      // for a deselected tip switches it on again.
      if (status == proto::UP && lines) lines->SetEnabled(false);
      // An upgrade from level 0 is the repair of a ruin. Such a building cannot be entered yet,
      // nor can one under construction, and a warehouse gets no enter button here at all.
      const bool from_ruin = status == proto::UP && building && building->Level() < 1;
      enter = status != proto::CREATE && !from_ruin && !(building && building->HaveFunc(proto::BFT_Warehouse));
    } else {
      assign = assign || (region_data_ && region_data_->blockInfo.block_status() == proto::BS_UNLOCKING);
    }
    ActiveSelfObject(assign_, assign);
    ActiveSelfObject(enter_, enter);
    ActiveSelfObject(quick_finish_, true);
  } else {
    ActiveSelfObject(assign_, false);
    ActiveSelfObject(enter_, false);
    ActiveSelfObject(quick_finish_, false);
    if (status == proto::UP && lines) lines->SetEnabled(true);
  }
  CheckShowCondition();
}

void UUITipProcessState::AssignWorker() const {
  const Ref<UIAssignRisker> window = UUIManager::S().TryToCreateWindow<UIAssignRisker>();
  if (!window) return;
  window->ShowFullMask();
  if (v_type_ == ViewType::Building) {
    window->SetBuiltData(id_);
  } else if (region_data_) {
    // The window is given the region's config id, whereas the finish request below sends the
    // block's own id.
    window->SetRegionData(region_data_->blockInfo.config_id());
  }
  window->ShowAsNavigationWindow(true, true);
}

void UUITipProcessState::QuickFinish() {
  const int32_t price = Price();
  // A price below 1 means there is nothing to confirm, so the request goes out without the message
  // box.
  if (price < 1) return RequestFinishBuild();
  UAppliaction& root = UAppliaction::S();
  UUIMessageBoxFrame::Show_Title_Desc_Diamond_BtnSure_MessageBox(
      "UI_Quickfinish_UseDiamond", "UI_BUILDING_BUILD_QUICKFINISH_DESC",
      root.FormatWord("UI_AssetNotEnough_Start_WithParam", price),
      [tip = Ref(this), price] {
        // The player may answer after the tip has gone, hence the test. The captured price is the
        // one the box showed, even if the current price has fallen since.
        if (tip && CheckDiamond(price)) tip->RequestFinishBuild();
      },
      -1);
}

// A refused finish leaves the building as it is: only an accepted one is completed here.
void UUITipProcessState::RequestFinishBuild() const {
  // With no time remaining there is nothing left to speed up.
  if (totle_ <= TimeSpan()) return;
  if (v_type_ == ViewType::Building) {
    proto::C2S_FinishBuilding request;
    request.set_building_id(id_);
    // The handler takes the id by value and looks the view up when the reply comes, so it depends
    // on neither the tip nor a view found earlier.
    CallOnce(id_, request, kMasked, [building_id = id_](const proto::S2C_FinishBuilding& reply) {
      if (!IsOk(reply.code())) return;
      const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
      if (gate) gate->RequestCompleteBuilding(CastlePerceptionView::S().FindBuilding(building_id), building_id, true);
    });
  } else if (region_data_) {
    proto::C2S_QuickFinishBlock request;
    request.set_block_id(region_data_->blockInfo.id());
    CallOnce(region_data_->blockInfo.id(), request, kMasked);
  }
}

// The production-list tip.

void UUITipProduceList::InitModel() { BindCollect(); }

void UUITipProduceList::SetBuilding(const CastleBuildingView& view) { build_ = const_cast<CastleBuildingView*>(&view); }

void UUITipProduceList::HideTip() {
  if (Root()) Root()->SetActive(false);
}

// The status alone is not enough: the end time must also have passed on the TimerManager's clock,
// and a line without an item, whose id is 0, does not count.
bool UUITipProduceList::IsCollectable(const proto::BuildingProductionInfo& line) const {
  const proto::BuildingProducterStatus status = line.building_producter_status();
  const bool finished = status == proto::PRODUCTER || status == proto::PRODUCTER_COMPLETE;
  const TimerManager& clock = TimerManager::S();
  return finished && clock.IsTimeOut(line.end_time()) && clock.DiffTime(line.end_time()).TotalSeconds() <= 0 &&
         line.item_id() > 0;
}

// The building's function decides the source, with selling tested first, then collecting, then the
// production lines. The first two give one item at most; the lines give one entry each, so
// finished items 5, 5 and 8 yield all three, in the list's order.
std::vector<int32_t> UUITipProduceList::CollectableItems() const {
  std::vector<int32_t> items;
  const Shared<BuildingInfoData> building = build_ ? build_->DataInfo : nullptr;
  if (!building) return items;
  const LevelFuctions& funs = *building->LevelFuns();
  if (building->HaveFunc(proto::BFT_Sell)) {
    if (funs.Sale && building->HaveGold()) items.push_back(funs.Sale->ProduceItemID);
  } else if (building->HaveFunc(proto::BFT_Collect)) {
    // An idle collection building has no mineral, and so nothing to show.
    const Ptr<const row::MineralPoint> mineral = FindRow<row::MineralPoint>(building->Info().mineral_id());
    // A collection building shows its mineral only once the full time is reached, whereas a
    // selling one shows its item as soon as it has gold.
    if (mineral && TimerManager::S().IsTimeOut(building->Info().gold_full_time())) items.push_back(mineral->MineralID);
  } else {
    for (const auto& [index, line] : building->ProductionList()) {
      if (IsCollectable(line)) items.push_back(line.item_id());
    }
  }
  return items;
}

void UUITipProduceList::OnUpdate() {
  const std::vector<int32_t> items = CollectableItems();
  ActiveSelfObject(item_root_, !items.empty());
  ActiveSelfObject(collect_btn_, !items.empty());
  if (!items.empty() && build_) {
    // The level-up icon gives way as soon as there is something to collect.
    if (const Ref<BuildLevelUpIconUpdate> icon = build_->GetNode().Get<BuildLevelUpIconUpdate>()) icon->Destroy();
  }
  // Compared whole, so that a change of one item for another shows too.
  if (items != equips_) ShowItems(items);
}

void UUITipProduceList::ShowItems(const std::vector<int32_t>& items) {
  // Remembered as the list now shown, which OnUpdate compares with the next poll so that the rows
  // are not rebuilt on every frame.
  equips_ = items;
  rows_.Show(equips_, [](ProductionRootTableTemplate& row, int32_t item_id) {
    const Ptr<const row::Item> item = FindRow<row::Item>(item_id);
    if (item) row.icon->SetSprite(ResourcesManager::S().LoadIcon(*item));
  });
  if (const Ref<RowLayout> group = collect_btn_->GetNode().Get<RowLayout>()) {
    // Two or more items get 15 on the left and on the right; a single one gets none.
    const float margin = equips_.size() >= 2 ? kTwoItemPadding : 0;
    Insets padding = group->Padding();
    padding.low.x = padding.high.x = margin;
    group->SetPadding(padding);
  }
  BindCollect();
}

void UUITipProduceList::BindCollect() {
  // This runs at the start and again after each change of items. Dropping the earlier handlers
  // first keeps one tap from collecting several times.
  collect_btn_->clicked.DisconnectAll();
  OnClick(collect_btn_, SoundID::S_GetReward, [this] { Collect(); });
  if (const Ref<Image> image = collect_btn_->GetNode().Get<Image>()) image->SetTakesHits(true);
}

namespace {

// The gain flies from the tip's row of icons to the warehouse.
Coroutine ShowCollected(Ref<Node> row, int32_t item_id, int32_t before, float delay) {
  co_await Seconds(delay);
  // The tip's row may have been destroyed during the wait, and then there is no place for the
  // flight to start from.
  if (!row) co_return;
  const Ref<Camera> camera = UUIManager::S().UICamera();
  const Vec2 point = camera ? Vec2(camera->WorldToScreen(row->Position())) : Vec2(0);
  // The count is read after the wait, and the gain is its change since the earlier reading: 40
  // before and 43 now shows 3.
  const int32_t now = PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN);
  UUICommonCollect::ShowCollectTip(item_id, now - before, point);
}

void ShowAllCollected(Ref<Node> row, const google::protobuf::RepeatedField<int32_t>& items, float delay) {
  const int32_t before = PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN);
  for (const int32_t item_id : items) {
    UAppliaction::S().StartWork(ShowCollected(row, item_id, before, delay));
    // Three items start their flights at 0, 0.2 and 0.4 seconds when the first delay is 0.
    delay += kCollectStagger;
  }
}

}  // namespace

// Two requests can follow from one tap: one for finished production lines, and one for the gold or
// mineral of a building that sells or collects. The second does not wait for the first; its flight
// merely starts later.
void UUITipProduceList::Collect() {
  const Shared<BuildingInfoData> building = build_ ? build_->DataInfo : nullptr;
  if (!building) return;
  const Ref<Node> row = collect_btn_ ? &collect_btn_->GetNode() : nullptr;
  float delay = 0;
  // The first collectable line is enough to send the request. What is then shown comes from the
  // item ids in the reply, not from this line.
  const auto line = std::ranges::find_if(building->ProductionList(),
                                         [this](const auto& numbered) { return IsCollectable(numbered.second); });
  if (line != building->ProductionList().end()) {
    const proto::BuildingProductionInfo& found = line->second;
    // Copied out because the reply handler runs later, when a reference into the production list
    // might no longer hold.
    const int32_t item_id = found.item_id();
    if (building->HaveFunc(proto::BFT_Equip)) {
      proto::C2S_ReceiveCompleteEquip request;
      request.set_building_id(found.building_id());
      request.set_index(-1);
      Call(request, kMasked, [row, item_id](const proto::S2C_ReceiveCompleteEquip& reply) {
        if (!IsOk(reply.code())) return;
        ShowAllCollected(row, reply.item_ids(), 0);
        PlayerDataManager::S().UpdateBuildingProduceInfo(reply.building_production_info());
        // The guide hears of the collection only after an accepted reply, once the production
        // record has been updated.
        UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::CollectEquip, {item_id});
      });
    } else if (building->HaveFunc(proto::BFT_Product)) {
      proto::C2S_QueryBuildingProductList request;
      request.set_building_id(found.building_id());
      request.set_index(-1);
      Call(request, kMasked, [row](const proto::S2C_QueryBuildingProductList& reply) {
        if (!IsOk(reply.code())) return;
        ShowAllCollected(row, reply.item_ids(), 0);
        PlayerDataManager::S().UpdateBuildingProduceInfo(reply.building_production_infos());
      });
    }
    // Leaves the first flight a head start of 0.2 seconds if gold or a mineral is collected by the
    // same tap.
    delay = kCollectStagger;
  }
  const bool sells = building->HaveFunc(proto::BFT_Sell);
  if (sells || building->HaveFunc(proto::BFT_Collect)) {
    proto::C2S_BuildingReceiveGold request;
    request.set_building_id(building->ID());
    // A selling building's item is known from its level table; for a collection building the reply
    // names it.
    const int32_t sold = sells && building->LevelFuns()->Sale ? building->LevelFuns()->Sale->ProduceItemID : 0;
    // Counted before the request goes out, so that the flight can show what the collection added.
    const int32_t before = PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN);
    CallOnce(building->ID(), request, kMasked,
             [row, sells, sold, before, delay](const proto::S2C_BuildingReceiveGold& reply) {
               if (!IsOk(reply.code())) return;
               UAppliaction::S().StartWork(ShowCollected(row, sells ? sold : reply.production_id(), before, delay));
             });
  }
}

void UUITipProduceList::OnDestory() {
  if (collect_btn_) {
    for (const Ref<Node>& child : collect_btn_->GetNode().Children()) {
      // The child named ItemRoot is kept and made active again, while the other children of the
      // button are destroyed. This comes before the base class does its own cleanup.
      if (child->Name() == "ItemRoot") {
        child->SetActive(true);
      } else {
        child->Destroy();
      }
    }
  }
  UUIAutoGenTip::OnDestory();
}

// The stop-reason tip.

void UITopStopReason::InitModel() {
  // The picture is bound once, and the action behind it can change through click_. The state is
  // read at the tap, so the handler gets the latest one.
  OnClick(pic_, [this] {
    if (click_) click_(state_);
  });
}

void UITopStopReason::SetBuilding(const CastleBuildingView& view) {
  build_ = const_cast<CastleBuildingView*>(&view);
  const bool shown = Root() && Root()->IsActive();
  // A tip that has just become visible is refreshed at once instead of waiting up to two seconds
  // for its timer. The exchange is skipped while the tip is hidden, so the line after it must
  // record that state for the next showing to be noticed.
  if (shown && !std::exchange(pre_show_state_, shown)) UpdataUIShow();
  pre_show_state_ = shown;
}

void UITopStopReason::OnUpdate() {
  time_ -= Time::Delta();
  if (time_ > 0) return;
  time_ = kStopReasonSeconds;
  UpdataUIShow();
}

void UITopStopReason::UpdataUIShow() {
  if (!build_ || !build_->DataInfo) return;
  state_ = build_->DataInfo->GetProductState();
  SetState(state_);
}

void UITopStopReason::SetState(proto::BuildingProducterStatus shown) {
  reason_->SetEnabled(true);
  ActiveSelfObject(reason_, true);
  // Each call starts from the first background and a visible reason icon, so what the full state
  // or the idle state changed does not linger. A state without a case of its own leaves the
  // picture and the animator as they were.
  reason_bg_->LoadSprite(BgSprite[0]);
  const Ref<Animator> bubbles = reason_bg_->GetNode().Get<Animator>();
  ResourcesManager& icons = ResourcesManager::S();
  switch (shown) {
    case proto::NORMAL:
      reason_->SetSprite(icons.LoadIcon("Buidlding_Free"));
      // The idle state shows the animated bubbles in place of the reason icon.
      ActiveSelfObject(reason_, false);
      ActiveSelfObject(pic_, true);
      ActiveSelfObject(reason_bg_z_, true);
      if (bubbles) bubbles->SetEnabled(true);
      SetClick();
      break;
    case proto::NOT_RISKER:
      reason_->SetSprite(icons.LoadIcon("Buidlding_Add"));
      ActiveSelfObject(pic_, true);
      ActiveSelfObject(reason_bg_z_, false);
      if (bubbles) bubbles->SetEnabled(false);
      SetClick();
      break;
    case proto::KNAPSACK_FULL:
      ActiveSelfObject(reason_bg_z_, false);
      if (bubbles) bubbles->SetEnabled(false);
      // The full state swaps in the second background and sets no click action. One left from an
      // earlier state does no harm, since OnTap ignores this state.
      reason_bg_->LoadSprite(BgSprite[1]);
      reason_->SetSprite(icons.LoadIcon("repertory"));
      ActiveSelfObject(pic_, true);
      break;
    default:
      break;
  }
}

void UITopStopReason::SetClick() {
  click_ = [tip = Ref(this)](proto::BuildingProducterStatus tapped) {
    if (tip) tip->OnTap(tapped);
  };
}

// A building whose work time is up but which has not been seen done yet takes no worker: the tap completes the work,
// as a tap on the building itself does, and the window opens to the next tap.
void UITopStopReason::OnTap(proto::BuildingProducterStatus tapped) const {
  if ((tapped != proto::NORMAL && tapped != proto::NOT_RISKER) || !build_) return;
  // The record is fetched afresh by id, so the status tested is the current one at the moment of
  // the tap.
  const Shared<BuildingInfoData> record = PlayerDataManager::S().GetBuildingById(build_->BuildID());
  if (record && record->GetBuildingStatus() != proto::DEFAULT) {
    if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) gate->OnCompleteBuilding(*build_);
    return;
  }
  UIBuildingView::ShowNavigation(build_->BuildID());
}

// The reward tip.

void TIPBuildReward::InitModel() { rows_.SetCount(0); }

void TIPBuildReward::ShowData(const CastleBuildingView& view) { building_ = const_cast<CastleBuildingView*>(&view); }

void TIPBuildReward::OnUpdate() {
  time_ -= Time::Delta();
  if (time_ > 0) return;
  time_ = kRewardSeconds;
  SetRows();
}

// SetRows keeps one row at most, so the result is empty or holds a single kind.
std::vector<int> TIPBuildReward::Rows() const {
  std::vector<int> kinds;
  for (const ObjTopTableTemplate& row : rows_) kinds.push_back(row.type);
  return kinds;
}

void TIPBuildReward::SetRows() {
  const Shared<BuildingInfoData> info = building_ ? building_->DataInfo : nullptr;
  int type = 0;
  // Gold takes precedence: a building with both gold and finished work shows the gold first, and
  // the mark once the gold is gone.
  if (info && info->HaveGold()) {
    type = kGold;
  } else if (info && info->GetBuildingStatus() != proto::DEFAULT &&
             TimerManager::S().IsTimeOut(info->Info().end_time())) {
    type = kCompleted;
  }
  rows_.SetCount(type == 0 ? 0 : 1);
  if (type == 0) return;
  ObjTopTableTemplate& row = rows_[0];
  // Stores the new kind and tells whether it differs from the old one, so the fade plays once and
  // not at every refresh.
  const bool is_new = std::exchange(row.type, type) != type;
  const bool gold = type == kGold;
  if (gold) {
    row.completed->SetColor(colors::kWhite);
  } else if (is_new) {
    // The mark of a finished construction fades in.
    const Ref<Image> mark = row.completed;
    mark->SetColor(colors::kWhite.WithAlpha(0));
    TweenValue(
        *this, [mark] { return mark->GetColor().a; }, [mark](float alpha) { mark->SetAlpha(alpha); }, 1.f,
        kMarkFadeSeconds);
  }
  ActiveSelfObject(row.completed, !gold);
  ActiveSelfObject(row.reward, gold);
  // The first effect is for gold still gathering, the second for a full store. The kind is gold
  // only when there is a record, so testing it first keeps a null record from being read.
  ActiveSelfObject(row.effect1, gold && !info->IsGoldFull());
  ActiveSelfObject(row.effect2, gold && info->IsGoldFull());
  // The row is bound anew at each refresh because the handler carries the kind; without the
  // disconnect, handlers would pile up every second.
  row.button->clicked.DisconnectAll();
  OnClick(row.button, [this, type, effect = Ref<Node>(row.effect1)] { ClickItem(type, effect); });
}

void TIPBuildReward::ClickItem(int type, Ref<Node> effect) {
  const Shared<BuildingInfoData> info = building_ ? building_->DataInfo : nullptr;
  AudioMgr& audio = AudioMgr::S();
  if (type == kCompleted) {
    audio.PlaySound(SoundID::EBuildingComplete);
    // The work may have been completed since the last refresh, in which case there is nothing to
    // send.
    if (!info || info->GetBuildingStatus() == proto::DEFAULT) return;
    proto::C2S_CompleteBuilding request;
    request.add_building_ids(info->ID());
    CallOnce(info->ID(), request, kMasked);
  } else if (type == kGold) {
    audio.PlaySound(SoundID::ECollectGold);
    if (!info || !info->HaveGold()) return;  // the row trails its record by up to a second
    const Ref<UIPlayerInfo> bar = UUIManager::S().GetUIWindow<UIPlayerInfo>();
    // The coins need a visible player bar to fly to and an effect node that still exists; without
    // them the gold is collected all the same.
    if (bar && bar->IsUIPlayerInfoVisible() && effect) {
      if (const Ref<EltCollectGoldEff> coins = bar->InitCollectGoldEff(effect, false)) coins->StartEffect();
    }
    if (rows_.Count() > 0) {
      // The glow goes out at once, ahead of the reply. If the gold is still there at the next
      // refresh, SetRows lights it again.
      ActiveSelfObject(rows_[0].effect1, false);
      ActiveSelfObject(rows_[0].effect2, false);
    }
    proto::C2S_BuildingReceiveGold request;
    request.set_building_id(info->ID());
    CallOnce(info->ID(), request, kMasked);
  } else {
    audio.PlaySound(SoundID::EClick);
  }
}

}  // namespace game
