/*
 * Shows what a building's sale yields, how long the running cycle still takes, and lets the player
 * collect the result or pay to finish early. SetBuildingInfo has to come first, since the other
 * steps do nothing useful without a building; OnShow then asks for fresh data, and OnUpdate
 * repeats RefreshGoldData about once a second. While a worker is being chosen, AssignRisker puts a
 * candidate into working_risker_ and the same refresh shows a preview. The flags can_update_,
 * is_playing_ and is_collecting_ keep the timer, the counting number and the requests from
 * disturbing each other.
 */
#include "game/castle/production/windows/uui_building_sale.h"

#include <cmath>

#include "engine/scene/time.h"
#include "game/castle/production/windows/earning_feedback.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/ext/display_text.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/xin_recognizer.h"
#include "game/env/audio/audio_mgr.h"
#include "game/net/call.h"
#include "game/ui/ui_tools.h"
#include "game/ui/windows/uui_small_popups.h"

namespace game {
namespace {

constexpr float kSlideFrom = 320;
constexpr float kSlideSeconds = 0.4f;
constexpr float kCountUpSeconds = 1;
constexpr int32_t kBuildingTimer = 0;
// While the candidates are chosen the panel stands where the assignment window's own panel would: below the day's
// clock, left of the close button, with the window's buttons below it and the band of candidates below those.
constexpr Vec2 kAssigningTopRight{-88, -156};
constexpr float kAssigningWidth = 320;

}  // namespace

REGISTER_WINDOW(UUIBuildingSale);

void UUIBuildingSale::InitModel() {
  profit_->GetNode().SetActive(true);
  // The panel's own layout is kept before PlaceForAssigning can change it; this is the only record
  // from which it is restored.
  laid_out_ = {profit_->AnchorMin(), profit_->AnchorMax(), profit_->Pivot(), profit_->AnchoredPosition(),
               profit_->Size().x};
  info_->SetActive(false);
  SetWord(collect_, "UI_Building_Market_Collect");
  OnClick(collect_, [this] { OnCollectBtnClick(); });
  OnClick(accelerate_, [this] { OnAccelerateClick(); });
}

void UUIBuildingSale::OnUpdateLanaguage() {
  SetWord(no_start_, "UI_Product_NoStart");
  SetWord(worker_tips_, "UI_BUILDING_Assign_Worker");
}

void UUIBuildingSale::SetBuildingInfo(const Shared<BuildingInfoData>& building) {
  building_ = building;
  if (!building_) return;
  const auto sale = building_->LevelFuns()->Sale;
  // A level without a sale gives product id 0, and RefreshGoldData allows for the missing row as
  // well.
  product_id_ = sale ? sale->ProduceItemID : 0;
  UITools::SetItemIcon(product_icon_, product_id_);
  SetWord(title_, "UI_Building_GET", ItemLocalName(product_id_));
  proto::RiskerPropertyType property = proto::GoldProduction;
  if (building_->HaveFunc(proto::BFT_Sell)) {
    const bool sells_gold = product_id_ == Constants()->COINID;
    property = sells_gold ? proto::GoldProduction : proto::FarmeProduction;
    SetWord(assign_tips_, sells_gold ? "UI_BUILDING_Assign_Tips_Sale" : "UI_BUILDING_Assign_Tips_Farm",
            UAppliaction::S().Item(sells_gold ? "UI_No_Risker_Property_GoldProduction"
                                              : "UI_No_Risker_Property_FarmeProduction"));
  }
  assign_tips_->GetNode().SetActive(building_->HaveFunc(proto::BFT_Sell));
  UITools::SetRiskerProperty(production_icon_, property);
}

void UUIBuildingSale::OnShow() {
  UUIAutoGenWindow::OnShow();
  if (!building_) return;
  level_seen_.SetBuilding(building_->ID());
  level_seen_.SaveState();
  RequestBuildingInfo();
  // With From the tween starts at 320 and ends where the panel already stands, so the layout's
  // position is the goal and not the start.
  TweenAnchoredPosition(*profit_, Axis::kX, kSlideFrom, kSlideSeconds).From().SetEase(Ease::kOutBack);
  can_update_ = true;
  RefreshGoldData();
}

void UUIBuildingSale::RequestBuildingInfo() {
  proto::C2S_BuildingInfo request;
  request.set_id(building_->ID());
  Call(request, [](const proto::S2C_BuildingInfo&) {});
}

int32_t UUIBuildingSale::ProductId() const { return product_id_; }

void UUIBuildingSale::OnUpdate() {
  if ((time_left_ -= Time::Delta()) > 0 || !building_) return;
  // Adding a second instead of setting one keeps the remainder: at -0.02 the next wait is 0.98, so
  // the ticks don't drift with the frame length.
  time_left_ += 1;
  if (building_->HasWorker()) {
    if (can_update_) RefreshGoldData();
    return;
  }
  // What an earlier worker left behind is collected by itself.
  if (building_->Info().production_gold() >= 1 && !is_collecting_ && !auto_collect_refused_) OnCollectBtnClick();
}

void UUIBuildingSale::AssignRisker(const Shared<RiskerInfoData>& worker) {
  working_risker_ = worker;
  // Without a candidate this also stops RefreshGoldData from looking up the building's recorded
  // worker, so the panel really shows the state with nobody assigned.
  can_update_ = bool(worker);
  is_playing_ = false;
  RefreshGoldData();
}

void UUIBuildingSale::OnOpenAssignRisker() {
  is_assigning_ = true;
  PlaceForAssigning(true);
  time_group_->SetActive(false);
  info_->SetActive(true);
  time_->GetNode().SetActive(false);
  no_start_->GetNode().SetActive(false);
  buttons_->SetActive(false);
}

void UUIBuildingSale::OnCloseAssignRisker() {
  is_assigning_ = false;
  PlaceForAssigning(false);
  time_group_->SetActive(true);
  info_->SetActive(false);
  time_->GetNode().SetActive(true);
  no_start_->GetNode().SetActive(false);
  buttons_->SetActive(true);
}

// The title gives way too: the product's icon and amount, and the window's ribbon, say what is sold.
void UUIBuildingSale::PlaceForAssigning(bool assigning) {
  UiRect& panel = *profit_;
  title_->GetNode().SetActive(!assigning);
  if (!assigning) {
    panel.SetAnchors(laid_out_.anchor_min, laid_out_.anchor_max);
    panel.SetPivot(laid_out_.pivot);
    panel.SetAnchoredPosition(laid_out_.position);
    panel.SetWidth(laid_out_.width);
    return;
  }
  // Anchors and pivot all go to the top right corner, so the position is an offset from the
  // parent's corner: 88 to the left and 156 down. The width is set last, growing to the left from
  // that corner.
  panel.SetAnchors(Vec2(1), Vec2(1));
  panel.SetPivot(Vec2(1));
  panel.SetAnchoredPosition(kAssigningTopRight);
  panel.SetWidth(kAssigningWidth);
}

void UUIBuildingSale::RefreshGoldData() {
  if (!building_) return;
  const proto::BuildingInfo& info = building_->Info();
  if (!working_risker_ && can_update_) {
    working_risker_ = PlayerDataManager::S().GetRiskerInfoById(info.production_risker_id());
  }
  const bool has_worker = bool(working_risker_);
  no_start_->GetNode().SetActive(!has_worker && !is_assigning_);
  time_->GetNode().SetActive(has_worker && !is_assigning_);
  const auto sale = building_->LevelFuns()->Sale;
  const Yield<float> yield = PlayerDataManager::S().GetRiskerGoldCapacity(working_risker_, sale);
  // Parts of a coin are rounded up, so a yield of 12.1 is shown as 13.
  const auto whole = [](float value) { return ToInt<int64_t>(std::ceil(value)); };
  // With nobody at work there is no running cycle: the panel shows the base yield, the full length
  // of a cycle and an empty bar, and returns before the finishing time is read.
  if (!has_worker) {
    if (!is_playing_) SetText(product_, std::to_string(whole(yield.base)));
    accelerate_->GetNode().SetActive(false);
    collect_->GetNode().SetActive(false);
    SetText(time_, ToSecondTimeString(sale ? static_cast<float>(sale->ProduceGoldTime) : 0));
    gold_slider_->SetValue(0);
    return;
  }
  const float remain = TimerManager::S().SecondsUntil(info.gold_full_time());
  // While the number is counting up the text belongs to the tween. Otherwise a worker already on
  // record gives one total, such as 13, and a mere candidate gives the base with the gain beside
  // it, 10 +3.
  if (!is_playing_) {
    SetText(product_, building_->HasWorker()
                          ? std::to_string(whole(yield.Total()))
                          : fmt::format("{} <color=#33cc00ff>+{}</color>", whole(yield.base), whole(yield.workers)));
  }
  // A missing or zero time falls back to 1, which avoids dividing by zero. With 30 seconds left of
  // 120 the bar stands at 1 - 30 / 120 = 0.75.
  const float cycle = sale && sale->ProduceGoldTime > 0 ? static_cast<float>(sale->ProduceGoldTime) : 1;
  gold_slider_->SetValue(1 - remain / cycle);
  if (TimerManager::S().IsTimeOut(info.gold_full_time())) {
    // The hidden button tells that the sale has only just ended, so the warning over the building
    // is refreshed once and not again at every tick. It has to be read before the button is shown.
    const bool was_hidden = !collect_->GetNode().IsSelfActive();
    if (was_hidden) {
      if (const auto panel = UUIManager::S().GetUIWindow<UIBuildingView>()) panel->RefWaringTip(0);
    }
    accelerate_->GetNode().SetActive(false);
    collect_->GetNode().SetActive(true);
    SetWord(time_, "UI_Building_Complete");
  } else {
    accelerate_->GetNode().SetActive(true);
    collect_->GetNode().SetActive(false);
    SetText(cost_,
            std::to_string(PlayerDataManager::S().QuickCompletDiamondCost(info.gold_full_time(), -1, -1, ProductId())));
    SetText(time_, ToTimeString(TimerManager::S().DiffTime(info.gold_full_time())));
  }
}

void UUIBuildingSale::PlayNumAnim() {
  if (!building_) return;
  const Yield<float> yield =
      PlayerDataManager::S().GetRiskerGoldCapacity(working_risker_, building_->LevelFuns()->Sale);
  // Set before the count starts, so that the refresh each second leaves the number alone; the end
  // of the count gives the text back to it.
  is_playing_ = true;
  count_up_.Kill();
  count_up_ = TweenNumber(*this, yield.base, yield.Total(), kCountUpSeconds, [this](float shown) {
                SetText(product_, std::to_string(ToInt<int64_t>(shown)));
              }).OnComplete([this] { is_playing_ = false; });
}

void UUIBuildingSale::OnCollectBtnClick() {
  if (!building_ || is_collecting_) return;
  AudioMgr::S().PlaySound(SoundID::ECollectGold);
  is_collecting_ = true;
  // The bag is counted before the request and again with the answer; 40 before and 52 after give a
  // tip of 12. Counting only afterwards couldn't tell what this collection added.
  const int32_t bag_before = PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN);
  proto::C2S_BuildingReceiveGold request;
  request.set_building_id(building_->ID());
  const bool sent =
      CallOnce(building_->ID(), request, [window = Ref(this), bag_before](const proto::S2C_BuildingReceiveGold& reply) {
        if (!window) return;
        window->is_collecting_ = false;
        if (!IsOk(reply.code())) {
          window->auto_collect_refused_ = true;
          return;
        }
        window->RefreshGoldData();
        if (const auto panel = UUIManager::S().GetUIWindow<UIBuildingView>()) panel->RefWaringTip(0);
        window->CollectProduct(reply.gold());
        const int32_t delta = PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN) - bag_before;
        UUICommonCollect::ShowCollectTip(window->ProductId(), delta, window->collect_->Rect().LocalToScreen(Vec2(0)));
      });
  if (!sent) is_collecting_ = false;  // the gold is on its way from the icon over the shop
}

void UUIBuildingSale::CollectProduct(int32_t amount) {
  UUITipDrawer::S().ShowNotify(EarningNotice(product_id_, amount));
  RefreshTopBar();
}

void UUIBuildingSale::OnAccelerateClick() {
  // The price is taken from the label that RefreshGoldData wrote, so the player confirms the
  // amount seen. A text that isn't a number counts as 0.
  const int64_t cost = engine::ParseNumber<int64_t>(cost_->GetText()).value_or(0);
  ConfirmFinishNow(cost, [window = Ref(this)] {
    if (window) window->SendFinishMessage();
  });
}

void UUIBuildingSale::SendFinishMessage() {
  // Time passes while the player confirms, so the building is tested again here and not only when
  // the button was pressed.
  if (!building_) return;
  // The sale may have ended while its price was confirmed; it is collected then, for nothing.
  if (TimerManager::S().IsTimeOut(building_->Info().gold_full_time())) return OnCollectBtnClick();
  const int32_t bag_before = PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN);
  proto::C2S_FinishProductionItem request;
  request.set_building_id(building_->ID());
  request.set_index(kBuildingTimer);
  Call(request, [window = Ref(this), bag_before](const proto::S2C_FinishProductionItem& reply) {
    if (!IsOk(reply.code()) || !window) return;
    const int32_t delta = PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN) - bag_before;
    ShowEarning(window->ProductId(), reply.count(), delta, Ref<UiRect>(window->collect_->Rect()));
    // The finished sale changes the times and buttons, so the panel is drawn anew at once instead
    // of waiting for the next tick.
    window->RefreshGoldData();
  });
}

}  // namespace game
