/*
 * Runs the order board: a row of slots with a customer's picture in each, and a left side that
 * shows either the chosen order or the wait for the next one. Store events and order updates lead
 * to RefreshOrderCommissionItem, which deals the orders out to the slots, settles which one is
 * chosen and passes it to the left window. Each slot films its figure on a private stage with its
 * own camera into a texture. OnUpdate drives the countdowns, the queue of delayed actions and the
 * flight of the friendship tag. While that friendship plays, a shared flag holds back redraws of
 * the left side.
 */
#include "game/commission/windows/orders/ui_order_commission.h"

#include "engine/canvas/layout/layout.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/commission/commission_info_data.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/ext/display_text.h"
#include "game/core/ext/game_checks.h"
#include "game/core/time/timer_manager.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/env/audio/audio_mgr.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_message_box_frame.h"

namespace game {
namespace {

// A rock is three turns of kRockSeconds each, 0.6 seconds in all. An arriving slot starts
// kArrivalRise above its place and drops into it.
constexpr float kRockSeconds = 0.2f, kArrivalSeconds = 0.2f, kArrivalRise = 240;
constexpr float kRockOut = -12, kRockBack = 8;
constexpr float kLeastWaitShare = 0.01f;
// The stages of the slots stand this far apart, each camera seeing no further than its own, and the figure this far
// in front of its camera: near enough to be clear of the scene's fog. The picture has three pixels to each unit of
// the slot.
constexpr float kStageSpacing = 2000, kStageFarClip = 450, kFigureDepth = 30, kPictureScale = 3;
constexpr std::string_view kStageLayer = "UI3DTO2D";

}  // namespace

REGISTER_WINDOW(UIOrderCommission);

// Sets the board up once: store events, slots with their stages, then the left side. OnDestory
// undoes the connections and the stages, so a new connection here needs its counterpart there.
void UIOrderCommission::InitModel() {
  CommissionManager& store = CommissionManager::S();
  store.RewardCommissionEvent.Connect(*this, [this] {
    // Forgetting the chosen order makes the refresh fall back to the first in the list. The delete
    // event below does not do so, and the choice stays if its order is still listed.
    mShowData_ = nullptr;
    RefreshOrderCommissionItem();
  });
  store.CleanCommissionRefreshTimeEvent.Connect(*this, [this] {
    mShowData_ = nullptr;
    RefreshOrderCommissionItem();
  });
  store.DeleteOrderCommissionEvent.Connect(*this, [this] { RefreshOrderCommissionItem(); });
  UAppliaction::S().ReconnectDelegateEvent.Connect(*this, [window = Ref(this)] {
    CommissionManager::S().QueryCommissions(proto::GET_NONE, [window] {
      // The reply may come after the window is gone, hence the Ref that is tested first.
      if (window) window->RefreshOrderCommissionItem();
    });
  });
  SetWord(title_, "UI_Order_Commission");
  // At least one slot is made, because the refresh takes a remainder by the slot count and a count
  // of 0 would divide by zero.
  mOrderItemList_.SetCount(std::max(1, Constants()->MaxOrderPoint));
  for (OrderItem& slot : mOrderItemList_) {
    slot.window = this;
    // The offset grows before it is used, so the stages stand at 2000, 4000, 6000 and so on, far
    // beyond the 450 that a camera sees.
    stage_offset_ += kStageSpacing;
    slot.MakeStage(stage_offset_);
    slot.SetData(nullptr);
  }
  OnClick(close_, [this] { CloseSelf(); });
  UIRedFlagTools::ClearOrderCommissionNewFlag();
  ActiveSelfObject(tribe_button_, false);
  ActiveSelfObject(effect_tag_, false);
  left_ = MakeOwned<OrderLeftWindow>();
  left_->Init(*this, left_root_);
  WaitCommission& wait = *left_->wait;
  OnClick(wait.quick, [&wait] {
    if (!wait.data) return;
    const int64_t refresh = wait.data->Info().next_refresh_time();
    // The price is worked out when the box opens, and that same figure is shown and then checked
    // at the confirmation.
    const int32_t price = PlayerDataManager::S().QuickCompletDiamondCost(refresh, -1, -1, -1);
    UUIMessageBoxFrame::Show_Title_Desc_Diamond_BtnSure_MessageBox(
        "UI_Quickfinish_UseDiamond", "UI_Commission_SureFinish",
        UAppliaction::S().FormatWord("UI_AssetNotEnough_Start_WithParam", price),
        [price, id = wait.data->Id()] {
          if (CheckDiamond(price)) CommissionManager::S().RequireCleanCommissionRefreshTime(id);
        },
        TimerManager::S().SecondsUntil(refresh));
  });
}

void UIOrderCommission::OnDestory() {
  CommissionManager& store = CommissionManager::S();
  store.RewardCommissionEvent.Disconnect(*this);
  store.CleanCommissionRefreshTimeEvent.Disconnect(*this);
  store.DeleteOrderCommissionEvent.Disconnect(*this);
  UAppliaction::S().ReconnectDelegateEvent.Disconnect(*this);
  // The stages are separate nodes outside the window's own tree, so each slot has to take its own
  // down.
  for (OrderItem& slot : mOrderItemList_) slot.DropStage();
  UUIAutoGenWindow::OnDestory();
}

void UIOrderCommission::OnShow() {
  UUIAutoGenWindow::OnShow();
  // The flag outlives a showing of the board. If the last one closed in the middle of a friendship
  // reward, the refresh below would only be cached, so this must come first.
  CommonWin::SetWaitReward(false);
  left_->common->HideTribeRoot();
  ActiveSelfObject(good_will_, false);
  UITools::SetTopInfoStyle(TopInfoStyle::HC, -1);
  RefreshOrderCommissionItem();
  OpenUIPanelAnim(panel_);
}

void UIOrderCommission::CloseSelf() {
  AudioMgr::S().PlaySound(SoundID::EClick);
  HideWindow();
}

// Takes one order's update. A status of None arms flag_, and the next running order then counts as
// new and gets the arrival animation; running orders that come without it are ignored here.
void UIOrderCommission::Refresh(const proto::CommissionInfo& order) {
  if (order.status() == proto::CST_None) {
    flag_ = true;
  } else if (order.status() == proto::CST_Doing && flag_) {
    // The id is set before the refresh, because the refresh is what plays the arrival.
    mNewId_ = order.id();
    RefreshOrderCommissionItem();
    flag_ = false;
  } else if (order.status() == proto::CST_SUCCESS && order.next_refresh_time() < 0) {
    // A finished order with no further refresh leaves the board, so it must not stay chosen.
    if (mShowData_ && mShowData_->Id() == order.id()) mShowData_ = nullptr;
    RefreshOrderCommissionItem();
  }
}

// Rebuilds the slots from the store's list: all are emptied first, so an order that has gone
// leaves no trace, and each remaining one goes to the slot stored under its id in the preferences.
void UIOrderCommission::RefreshOrderCommissionItem() {
  order_commission_data_ = CommissionManager::S().GetOrderComissions();
  for (OrderItem& slot : mOrderItemList_) slot.SetData(nullptr);
  for (const auto& order : order_commission_data_) {
    const int64_t stored = Preferences::GetInt(std::to_string(order->Id()));
    // A slot beyond this board, left by a larger one, is read round it.
    const int count = mOrderItemList_.Count();
    // The second addition keeps negative values in range: on a board of 6, a stored 7 gives slot 1
    // and -1 gives slot 5.
    OrderItem& slot = mOrderItemList_[static_cast<int>((stored % count + count) % count)];
    slot.SetData(order);
    if (order->Id() == mNewId_) {
      slot.PlayArrival();
      // Clearing the id lets the arrival play once and not at each later refresh.
      mNewId_ = 0;
    }
  }
  const bool shown_stays =
      mShowData_ && std::ranges::find(order_commission_data_, mShowData_) != order_commission_data_.end();
  if (!shown_stays) mShowData_ = order_commission_data_.empty() ? nullptr : order_commission_data_.front();
  if (!mShowData_) return;
  left_->Refresh(mShowData_);
  for (OrderItem& slot : mOrderItemList_) {
    const bool chosen = slot.data == mShowData_;
    // A refresh marks the chosen slot without rocking it; only a click does that.
    slot.SetCheck(chosen, false);
    if (chosen) mCheckOrderItem_ = &slot;
  }
}

void UIOrderCommission::OrderLeftWindow::Init(UIOrderCommission& window, Ref<Node> root) {
  BindControls(root);
  common = MakeOwned<CommonWin>();
  common->Init(window, common_root);
  wait = MakeOwned<WaitCommission>();
  wait->BindControls(wait_root);
}

// The running order in the detail panel, or the wait for the next one. While a tribe's friendship is being played the
// detail panel stays, and keeps the entry for when it is over.
void UIOrderCommission::OrderLeftWindow::Refresh(const Shared<CommissionInfoData>& entry) {
  // This comes before the status is looked at: even an entry that is waiting goes to the detail
  // panel's cache, and ForceRefresh later returns here to choose the right panel.
  if (CommonWin::waitReward()) return common->Refresh(entry);
  const auto status = entry->Info().status();
  if (status == proto::CST_SUCCESS_WAIT_REFRESH || status == proto::CST_REMOVE_WAIT_REFRESH) {
    wait->Show(entry);
    common->Show(false);
  } else if (status == proto::CST_Doing) {
    common->Show(true);
    common->Refresh(entry);
    ActiveSelfObject(wait->Root(), false);
  }
}

void UIOrderCommission::OnOrderItemClicked(OrderItem& item) {
  if (!item.data) return;
  mShowData_ = item.data;
  left_->Refresh(item.data);
  // The previous slot loses its mark unless it is the one clicked, which simply rocks again.
  if (mCheckOrderItem_ && mCheckOrderItem_.get() != &item) mCheckOrderItem_->SetCheck(false, true);
  item.SetCheck(true, true);
  mCheckOrderItem_ = &item;
}

void UIOrderCommission::OnUpdate() {
  tick_ += Time::Scale();
  if (tick_ > 1) {
    tick_ = 0;
    for (OrderItem& slot : mOrderItemList_) slot.CountDown();
    if (left_->wait->Root()->IsActive()) left_->wait->Tick();
  }
  if (!delayed_.empty()) {
    // Only the first delay counts down, so delays add up: 1 and 1.5 seconds queued together end
    // after 1 and 2.5 seconds.
    delayed_.front().seconds -= Time::Delta();
    if (delayed_.front().seconds < 0) {
      // The action is taken out of the queue before it runs, so it may queue a further delay
      // without disturbing its own entry.
      const UIAction action = std::move(delayed_.front().action);
      delayed_.pop_front();
      action();
    }
  }
  if (fly_left_time_ > 0) {
    fly_left_time_ -= Time::Delta();
    const float t = std::clamp(1 - fly_left_time_ / fly_time_, 0.0f, 1.0f);
    // The start is read from the tag's parent, because the tag itself moves each frame.
    const Vec3 from = good_will_->GetNode().Parent()->Position();
    const Vec3 to = fly_to_->GetNode().Position();
    // Squaring the time makes the tag gather speed: halfway through the flight it has covered a
    // quarter of the way.
    Vec3 place = glm::mix(from, to, t * t);
    place.z = -500;
    good_will_->GetNode().SetPosition(place);
    // The remaining time is now 0 or less, which keeps this block from running again, so the
    // landing happens once per flight.
    if (fly_left_time_ <= 0) left_->common->FreshAnim();
  }
}

// The slots.

void UIOrderCommission::OrderItem::OnCreate() {
  OnClick(button, SoundID::ORDER_ITEM_CILCK, [this] {
    // canClick is off while the slot rocks, so a second click cannot start another rock on top of
    // the first.
    if (canClick && window) window->OnOrderItemClicked(*this);
  });
}

void UIOrderCommission::OrderItem::SetData(const Shared<CommissionInfoData>& entry) {
  data = entry;
  Draw();
}

// Redraws the slot from its data and check mark. Only running and waiting orders count as filled;
// a plain success is passed over quietly, and another status is logged.
void UIOrderCommission::OrderItem::Draw() {
  const auto status = data ? data->Info().status() : proto::CST_None;
  const bool waiting = status == proto::CST_SUCCESS_WAIT_REFRESH || status == proto::CST_REMOVE_WAIT_REFRESH;
  const bool doing = status == proto::CST_Doing;
  ActiveSelfObject(button, data && (waiting || doing));
  // A slot without an order still shows as a place on the board, so that the board reads as its six places.
  ActiveSelfObject(empty_spot, !(data && (waiting || doing)));
  if (!data) return;
  if (!waiting && !doing) {
    if (status != proto::CST_SUCCESS) LogError("Error CommissionStatusTyp :{}", static_cast<int>(status));
    return;
  }
  ActiveSelfObject(refresh, waiting);
  ActiveSelfObject(mask, doing);
  ActiveSelfObject(count_down, doing && data->TimeLimit() >= 1);
  if (waiting) {
    ActiveSelfObject(tick, false);
  } else if (!data->Info().need_items().empty()) {
    ActiveSelfObject(tick, UIRedFlagTools::OrderCommissionCanComplete(data));
  }
  const auto row = data->OrderCommissionCfg();
  const bool is_special = row && row->CommissionQuality == 2;
  ActiveSelfObject(normal, !is_special);
  ActiveSelfObject(special, is_special);
  ActiveSelfObject(normal_select, !is_special && IsCheck);
  ActiveSelfObject(special_select, is_special && IsCheck);
  // The figure is built only for a running order whose looks differ from those on the stage, so
  // repeated draws cost no new model.
  if (doing && figure_looks != data->LooksGroupID()) BuildFigure();
  // The camera is switched off whenever there is no customer to film, so an idle slot renders
  // nothing.
  if (eye) eye->SetEnabled(doing && figure);
}

void UIOrderCommission::OrderItem::BuildFigure() {
  if (figure) figure->Destroy();
  figure = nullptr;
  // With the looks reset, a build that fails below is tried again at the next draw.
  figure_looks = 0;
  const auto show = FindRow<row::OrderCommissionShow>(data->Info().order_commission_show_id());
  if (!show) return LogError("OrderCommissionShow is null id:{}", data->Info().order_commission_show_id());
  if (!stage || !eye) return;
  figure = AvatarManager::S().GUIModelByLooksGroup(data->LooksGroupID(), stage, kStageLayer);
  if (!figure) {
    return LogError("not find this.data.LooksGroupID : {} cofig ID:{}", data->LooksGroupID(), data->ConfigId());
  }
  figure_looks = data->LooksGroupID();
  const auto& at = show->ItemPostion;
  figure->SetLocalPosition(Vec3(at.Or(0), at.Or(1), at.Or(2) + kFigureDepth));
  figure->SetLocalRotation(FromEuler(Vec3(0, static_cast<float>(show->OrderItemRotation), 0)));
  figure->SetLocalScale(Vec3(static_cast<float>(show->ItemScale)));
  // The texture and the camera's view are set once and serve each later figure in this slot.
  if (texture) return;
  // The slot's size is known once the board has been laid out.
  if (mask->Size().x <= 0 && window) RebuildLayoutNow(*window->Root());
  const Vec2 size = glm::max(mask->Size(), Vec2(1));
  // A slot of 100 by 80.5 gets a picture of 300 by 242 pixels, rounded up. The minimum size above
  // keeps both sides from being zero.
  texture = MakeShared<RenderTexture>(Int2(std::ceil(kPictureScale * size.x), std::ceil(kPictureScale * size.y)));
  // Half the slot's height, so the camera's view is as tall as the slot and one unit on the stage
  // matches one unit on the board.
  eye->orthographic_size = size.y / 2;
  eye->target = texture;
  picture->SetTexture(texture);
}

// Builds the stage and its camera without a figure; BuildFigure adds that and the target when an
// order first needs them.
void UIOrderCommission::OrderItem::MakeStage(float offset) {
  const int layer = LayerNamed(kStageLayer).value_or(kUiLayer);
  stage = Node::Create("left_npc");
  stage->SetLayer(layer);
  stage->SetPosition(Vec3(offset));
  eye = Node::Create("Camera", stage)->Add<Camera>();
  eye->GetNode().SetLayer(layer);
  eye->orthographic = true;
  eye->far_clip = kStageFarClip;
  eye->clear = ClearMode::kColor;
  eye->background = colors::kClear;
  eye->shadows = false;
  // The camera sees only the stage's layer, which keeps the rest of the scene out of the picture.
  eye->culling_mask = LayerMask::Only(layer);
  eye->SetEnabled(false);
}

void UIOrderCommission::OrderItem::DropStage() {
  // Camera and picture let go of the texture before the slot does. Destroying the stage takes the
  // camera and figure under it along, so those references are cleared as well.
  if (eye) eye->target = nullptr;
  if (picture) picture->SetTexture(nullptr);
  texture = nullptr;
  if (stage) stage->Destroy();
  stage = figure = nullptr;
  eye = nullptr;
}

void UIOrderCommission::OrderItem::SetCheck(bool checked, bool animated) {
  IsCheck = checked;
  Draw();
  if (checked && animated) Rock();
}

void UIOrderCommission::OrderItem::Rock() {
  // Turned on again only by the callback at the end of the sequence, after the slot is back
  // upright.
  canClick = false;
  Node& body = button->GetNode();
  Sequence sequence(body);
  sequence.Append(TweenLocalRotation(body, Vec3(0, 0, kRockOut), kRockSeconds));
  sequence.Append(TweenLocalRotation(body, Vec3(0, 0, kRockBack), kRockSeconds));
  sequence.Append(TweenLocalRotation(body, Vec3(0), kRockSeconds));
  sequence.AppendCallback([item = Ref(this)] {
    if (item) item->canClick = true;
  });
}

void UIOrderCommission::OrderItem::PlayArrival() {
  UiRect& body = *button->GetNode().Get<UiRect>();
  // The resting place is read before the slot is lifted, since it is where the drop has to end.
  const Vec2 place = body.AnchoredPosition();
  body.SetAnchoredPosition(place + Vec2(0, kArrivalRise));
  Sequence sequence(body.GetNode());
  sequence.Append(TweenAnchoredPosition(body, place, kArrivalSeconds).SetEase(Ease::kInCirc));
  // The fade is optional: without a canvas group the slot only drops. With one, it runs alongside
  // the drop and not after it.
  if (const Ref<CanvasGroup> group = body.GetNode().Get<CanvasGroup>()) {
    group->SetAlpha(0);
    sequence.Join(TweenAlpha(*group, 1, kArrivalSeconds));
  }
  sequence.AppendCallback([item = Ref(this)] {
    if (item) item->Rock();
  });
}

void UIOrderCommission::OrderItem::CountDown() {
  // An order without an end time has no countdown. Past its end the time is held at zero rather
  // than going negative.
  if (!data || !data->IsCommissionDoing() || data->Info().limit_end_time() <= 0) return;
  SetText(timer, ToSecondTimeString(std::max(0.0f, TimerManager::S().SecondsUntil(data->Info().limit_end_time()))));
}

// The wait for the next order.

void UIOrderCommission::WaitCommission::Show(const Shared<CommissionInfoData>& entry) {
  data = entry;
  ActiveSelfObject(Root(), true);
  const bool removed = entry->Info().status() == proto::CST_REMOVE_WAIT_REFRESH;
  SetWord(title, removed ? "UI_Order_DeleteWaitRefresh" : "UI_Order_Wait");
  // Filled in at once, so the panel does not open with the previous order's time and price.
  Tick();
}

void UIOrderCommission::WaitCommission::Tick() {
  if (!data) return;
  const int64_t refresh = data->Info().next_refresh_time();
  const float left = std::max(0.0f, TimerManager::S().SecondsUntil(refresh));
  SetText(time, ToSecondTimeString(left));
  // A whole of at least 1 keeps the division below valid when the entry gives 0.
  const float whole = static_cast<float>(std::max(1, data->DeleteTime()));
  // With 300 seconds in all and 75 left the bar stands at 0.75. At the start it would be 0, and
  // the lower bound shows a sliver of 0.01 instead.
  bar->SetValue(std::max(kLeastWaitShare, 1 - left / whole));
  SetText(price, std::to_string(PlayerDataManager::S().QuickCompletDiamondCost(refresh, -1, -1, -1)));
}

}  // namespace game
