/*
 * Shows the rent and the residents of one house, and lets the player collect the rent, pay to have
 * it filled at once, or go and recruit. SetRoomData has to supply the house before the window is
 * shown, since OnShow stops after the frame without one. From then on OnUpdate redraws the room
 * rows and the rent about once a second from the shared house and player data, so changes appear
 * without being pushed to the window. Collecting and finishing early send a request, and their
 * replies refresh the top bar and, if the window still exists, the rent.
 */
#include "game/castle/production/windows/ui_rooms.h"

#include "engine/canvas/layout/groups.h"
#include "engine/canvas/layout/layout.h"
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/production/windows/earning_feedback.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/ext/display_text.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/net/call.h"
#include "game/risker/windows/recruit/ui_recruit_risker.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"

namespace game {
namespace {

// The height at which the panel's entrance starts; it is a position, not an offset from the
// resting place, because the tween in InitData is not made relative.
constexpr float kSlideFrom = -380;
constexpr float kSlideSeconds = 0.4f;
constexpr int32_t kBuildingTimer = 0;
constexpr Vec2 kTipOffset{0, 10};
constexpr Vec3 kFigurePosition{0, -56, -100}, kFigureTurn{0, 180, 0};
constexpr float kFigureScale = 70;

// The three best grades show as stars.
bool HasStars(const RiskerInfoData& risker) {
  // Relies on the numbering of the grades: QT_S must be the lowest and QT_B the highest of the
  // starred ones. A grade numbered between them would get stars too.
  return risker.Info().quality() >= proto::QT_S && risker.Info().quality() <= proto::QT_B;
}

}  // namespace

REGISTER_WINDOW(UIRooms);

void UIRooms::InitModel() {
  SetWord(room_info_, "livehouse_desc");
  SetWord(collect_, "UI_Building_Market_Collect");
  OnClick(close_, [this] { HideWindow(); });
  OnClick(collect_, [this] { OnCollectBtnClick(); });
  OnClick(accelerate_, [this] { OnAccelerateClick(); });
  OnClick(recruit_, [] {
    // While recruiting is still locked this says so, as the empty rooms do.
    if (!SystemOpenManager::S().IsSystemOpenByName("RecruitBase", true)) return;
    UIRecruitRisker::ShowRecruit(ERecruitType::Life);
  });
  OnMouseSingleClick(*this, coin_icon_, [this] { ShowRentTip(coin_icon_, RentTip::kCoin); });
  OnMouseSingleClick(*this, state_, [this] { ShowRentTip(state_, RentTip::kAmount); });
  OnMouseSingleClick(*this, slider_tips_, [this] { ShowRentTip(slider_tips_, RentTip::kTime); });
}

// What the coin is, what a filling brings, and how long it still takes; each says so when the rent is full.
void UIRooms::ShowRentTip(AnyNode tapped, RentTip kind) {
  // The tips read the level data of the house, so a tap before SetRoomData does nothing.
  if (!house_) return;
  // Without a row for the coin its name and description stay empty and the tip still opens.
  const auto coin = FindRow<row::Item>(Constants()->COINID);
  const std::string coin_name = coin ? UAppliaction::S().Item(coin->Name) : std::string();
  const auto rent = house_->LevelFuns()->House;
  const int32_t base_gold = rent ? rent->BaseGold : 0;
  const bool is_full = TimerManager::S().IsTimeOut(house_->Info().gold_full_time());
  UAppliaction& texts = UAppliaction::S();
  std::string title, desc;
  switch (kind) {
    case RentTip::kCoin:
      title = coin_name;
      desc = coin ? texts.Item(coin->Desc) : std::string();
      break;
    case RentTip::kAmount:
      title = texts.FormatWord("UI_SALE_COLLECT_TIPS", coin_name);
      desc = is_full ? texts.FormatWord("UI_SALE_COUNT_TIPS_COMPLETE", base_gold, coin_name)
                     : texts.FormatWord("UI_ROOM_COUNT_TIPS_PRODUCING", coin_name, base_gold);
      break;
    case RentTip::kTime:
      title = texts.Item("UI_SALE_TIME_TIPS");
      // While the rent is filling, the tip quotes the time label as it stands, so the two agree at
      // the moment of the tap. The text is copied and does not count down with the label.
      desc = is_full ? texts.Item("UI_SALE_TIME_TIPS_COMPLETE")
                     : texts.FormatWord("UI_SALE_TIME_TIPS_PRODUCING", time_->GetText(), coin_name);
      break;
  }
  UUISimpleItemInfo::Builder()
      .SetTitle(std::move(title))
      .SetDesc(std::move(desc))
      .SetParent(Root())
      .SetPosition(tapped, kTipOffset)
      .Build();
}

void UIRooms::OnUpdateLanaguage() {
  SetWord(capacity_, "UI_Room_Capacity");
  SetWord(recruit_, "UI_Assign_Recruit");
  SetWord(room_info_, "livehouse_desc");
}

// A null house is accepted and leaves the old texts in place; the refreshes then do nothing until
// a house is set.
void UIRooms::SetRoomData(const Shared<BuildingInfoData>& house) {
  house_ = house;
  if (!house_) return;
  const int32_t coin = Constants()->COINID;
  UITools::SetItemIcon(coin_icon_, coin);
  const auto rent = house_->LevelFuns()->House;
  // This is what a whole filling brings, not what has gathered so far, so it does not grow with
  // the slider. A level without rent data shows 0.
  SetText(state_, std::to_string(rent ? rent->BaseGold : 0));
  SetWord(title_, "UI_Building_GET", ItemLocalName(coin));
  RefreshGoldData();
}

void UIRooms::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::HC);
  const Ref<UIBuildingView> panel = UUIManager::S().GetUIWindow<UIBuildingView>();
  // The ribbon and close button are for the window standing alone. If the building panel is open
  // or just opening, they stay hidden. This is settled before the house is checked, so it holds
  // for a window without one too.
  ShowOwnFrame(!panel || (panel->State() != WindowState::ONSHOWING && panel->State() != WindowState::SHOW));
  if (!house_) return;
  RequestBuildingInfo();
  InitData();
}

void UIRooms::OnHide() {
  UUIAutoGenWindow::OnHide();
  // Tells the building panel that the rooms are gone, if that window exists, whatever state it is
  // in.
  if (const auto panel = UUIManager::S().GetUIWindow<UIBuildingView>()) panel->RestUI();
}

void UIRooms::ShowOwnFrame(bool show) {
  ActiveSelfObject(ribbon_, show);
  ActiveSelfObject(close_, show);
}

void UIRooms::RequestBuildingInfo() {
  proto::C2S_BuildingInfo request;
  request.set_id(house_->ID());
  // Nothing waits for the reply. InitData draws what is known now, and later changes to the data
  // show at the next refresh.
  Call(request, [](const proto::S2C_BuildingInfo&) {});
}

void UIRooms::InitData() {
  rooms_seen_.SetBuildingViewId(house_->ID());
  rooms_seen_.SaveState();
  const int32_t residents = static_cast<int32_t>(PlayerDataManager::S().GetRiskerInfoByRoomId(house_->ID()).size());
  RefRoomData();
  CentreRooms();
  TweenAnchoredPosition(*panel_, Axis::kY, kSlideFrom, kSlideSeconds).From().SetEase(Ease::kOutBack);
  SetText(room_count_, fmt::format("{}/{}", residents, house_->RoomProvide()));
  // Recruiting is offered while a place is free: with 3 residents in 4 places the label reads 3/4
  // and the button shows, at 4/4 it is hidden.
  recruit_->GetNode().SetActive(residents < house_->RoomProvide());
}

void UIRooms::OnUpdate() {
  // The subtraction comes first in the condition, so the countdown runs on every update.
  if ((time_left_ -= Time::Delta()) > 0 || !house_) return;
  // Adding a second instead of setting one keeps the overshoot. If the countdown ends at -0.05 the
  // next one starts at 0.95, so the refresh does not drift behind with the frame rate.
  time_left_ += 1;
  RefRoomData();
  RefreshGoldData();
}

// Rooms that fit stand in the middle of their band, which is then as wide as the band; more start at its left edge, and
// the band scrolls.
void UIRooms::CentreRooms() {
  const Ref<Node> band = grid_->Parent();
  if (!band || !band->Get<UiRect>()) return;
  // The band's width is read right below, so its layout must be settled first; at opening it may
  // not have been laid out yet.
  RebuildLayoutNow(*band);
  grid_->GetOrAdd<LayoutElement>()->SetMinSize({band->Get<UiRect>()->Size().x, -1});
  if (const Ref<RowLayout> row = grid_->Get<RowLayout>()) row->SetAlignment(Align{{0.5f, 1}});
}

// A row for every room up to the highest that is taken, so that nobody is left out when a room between is free.
void UIRooms::RefRoomData() {
  const RiskerList residents = PlayerDataManager::S().GetRiskerInfoByRoomId(house_->ID());
  int32_t rows = 0;
  for (const auto& resident : residents) rows = std::max(rows, resident->Info().index());
  // The number of residents is a lower bound, for the case that their room numbers are smaller
  // than their count. Residents in rooms 1 and 4 give four rows, with 2 and 3 shown as free.
  rows = std::max(rows, static_cast<int32_t>(residents.size()));
  rooms_.SetCount(rows);
  for (int32_t i = 0; i < rows; ++i) {
    // Room numbers start at 1 and rows at 0, so row 0 looks for room 1. A room without a match is
    // passed on as null, which clears the row.
    const auto found = std::ranges::find_if(residents, [&](const auto& each) { return each->Info().index() == i + 1; });
    rooms_[i].SetRiskerInfoData(found == residents.end() ? nullptr : *found);
  }
}

void UIRooms::RoomRow::OnCreate() {
  OnClick(add, [] {
    if (!SystemOpenManager::S().IsSystemOpenByName("RecruitBase", true)) return;
    // This window is hidden before the castle screen is asked to open recruiting. Without a castle
    // window the tap does no more than hide this one.
    UUIManager::S().TryToHideWindow<UIRooms>();
    if (const auto castle = UUIManager::S().GetUIWindow<UICastle>()) castle->OpenFunctionByType(FunctionType::eRescuit);
  });
}

void UIRooms::RoomRow::ResetUI(bool has_resident) {
  pic->SetActive(has_resident);
  level_group->SetActive(has_resident);
  add->GetNode().SetActive(!has_resident);
}

// Runs for every row at each refresh, so it must be cheap to repeat: the texts are simply set
// again, while the figure is kept as long as the resident and their state are the same.
void UIRooms::RoomRow::SetRiskerInfoData(const Shared<RiskerInfoData>& resident) {
  ResetUI(bool(resident));
  profession->GetNode().SetActive(bool(resident));
  quality->GetNode().SetActive(resident && HasStars(*resident));
  status_bg->SetActive(bool(resident));
  if (!resident) {
    // Forgetting the resident along with the figure makes sure that whoever moves in next gets a
    // new one.
    data = nullptr;
    if (_character) _character->GetNode().Destroy();
    _character = nullptr;
    SetWord(name, "UI_Room_No_Risker");
    SetWord(status, "UI_Room_Risker_State_NoPerson");
    // Rows are reused, and the previous resident may have been resting, so the slider is put away
    // and the status brought back.
    time_slider->GetNode().SetActive(false);
    status->GetNode().SetActive(true);
    return;
  }
  SetText(name, resident->Name);
  // Has to be worked out before `data` takes the new resident further down; after that the two IDs
  // would always match and a change of resident would keep the old figure.
  const bool is_other =
      !_character || !data || data->ID() != resident->ID() || figure_state != resident->Info().risker_state();
  if (is_other) {
    if (_character) _character->GetNode().Destroy();
    _character = AvatarManager::S().GAvatarUI(resident, figure_parent, kFigurePosition, FromEuler(kFigureTurn),
                                              Vec3(kFigureScale), "UI");
    // Kept as a copy because `data` may be the very object that has changed. Comparing the state
    // through it would then show no difference.
    figure_state = resident->Info().risker_state();
  }
  SetText(level, std::to_string(resident->Level()));
  data = resident;
  UITools::SetRiskerProfession(profession, resident->Profession());
  if (HasStars(*resident)) UITools::SetRiskerQuality2(quality, resident.get());
  const std::string state_name = UAppliaction::S().Item(resident->GetRiskerStateName());
  // Also guards the two time helpers below, which read ResetInfo without checking it. A rest whose
  // end has passed counts as over even if its record is still there.
  const bool is_resting = resident->ResetInfo && !TimerManager::S().IsTimeOut(resident->ResetInfo->recovery_end_time());
  time_slider->GetNode().SetActive(is_resting);
  status->GetNode().SetActive(!is_resting);
  SetText(status, state_name);
  if (!is_resting) return;
  const float remain = GetRemainTime(*resident);
  const float total = GetTotalTime(*resident);
  SetText(time_text, ToSecondTimeString(remain));
  // The slider fills as the rest goes on: with 150 of 600 seconds left it stands at 0.75. A rest
  // of no length shows as full, which avoids dividing by zero.
  time_slider->SetValue(total > 0 ? (total - remain) / total : 1);
}

float UIRooms::RoomRow::GetRemainTime(const RiskerInfoData& resident) {
  return TimerManager::S().SecondsUntil(resident.ResetInfo->recovery_end_time());
}

float UIRooms::RoomRow::GetTotalTime(const RiskerInfoData& resident) {
  const proto::RiskerRestInfo& rest = *resident.ResetInfo;
  // The times are in milliseconds. They are subtracted as integers first, because a float could
  // not hold such large values to the second; a difference of 90000 becomes 90 seconds.
  return static_cast<float>(rest.recovery_end_time() - rest.recovery_start_time()) / 1000;
}

void UIRooms::RefreshGoldData() {
  if (!house_) return;
  const int64_t full_time = house_->Info().gold_full_time();
  const auto rent = house_->LevelFuns()->House;
  // A missing or zero filling time becomes 1, so that the division below is always possible.
  const float cycle = rent && rent->ProduceGoldTime > 0 ? static_cast<float>(rent->ProduceGoldTime) : 1;
  // With a cycle of 3600 seconds and 900 left the slider stands at 1 - 900 / 3600 = 0.75.
  gold_slider_->SetValue(1 - TimerManager::S().SecondsUntil(full_time) / cycle);
  const bool is_full = TimerManager::S().IsTimeOut(full_time);
  // The two buttons exclude each other: paying makes sense while the rent fills, collecting once
  // it is full.
  accelerate_->GetNode().SetActive(!is_full);
  collect_->GetNode().SetActive(is_full);
  if (is_full) {
    SetWord(time_, "UI_Building_Complete");
    return;
  }
  // OnAccelerateClick reads the price back from this label, so it must stay a bare number. The
  // price falls due for renewal with each refresh while the rent is filling.
  SetText(cost_,
          std::to_string(PlayerDataManager::S().QuickCompletDiamondCost(full_time, -1, -1, Constants()->COINID)));
  SetText(time_, ToTimeString(TimerManager::S().DiffTime(full_time)));
}

void UIRooms::OnCollectBtnClick() {
  AudioMgr::S().PlaySound(SoundID::ECollectGold);
  proto::C2S_BuildingReceiveGold request;
  request.set_building_id(house_->ID());
  // The window may be gone when the reply comes, so it is checked before use. The top bar and the
  // notice do not depend on it and follow for any accepted reply.
  CallOnce(house_->ID(), request, [window = Ref(this)](const proto::S2C_BuildingReceiveGold& reply) {
    if (!IsOk(reply.code())) return;
    RefreshTopBar();
    UUITipDrawer::S().ShowNotify(UAppliaction::S().FormatWord("UI_WEARHOUSE_SOLD_M", reply.gold()));
    if (window) window->RefreshGoldData();
  });
}

void UIRooms::OnAccelerateClick() {
  // Takes the price that the player sees instead of working it out anew. Text that is not a number
  // counts as 0.
  const int64_t cost = engine::ParseNumber<int64_t>(cost_->GetText()).value_or(0);
  ConfirmFinishNow(cost, [window = Ref(this)] {
    if (window) window->SendFinishMessage();
  });
}

void UIRooms::SendFinishMessage() {
  // The confirmation can stay open for a while, and the house may have been cleared in the
  // meantime.
  if (!house_) return;
  // The rent may have filled while its price was confirmed; it is collected then, for nothing.
  if (TimerManager::S().IsTimeOut(house_->Info().gold_full_time())) return OnCollectBtnClick();
  proto::C2S_FinishProductionItem request;
  request.set_building_id(house_->ID());
  request.set_index(kBuildingTimer);
  // As with collecting, the amount announced is the one in the reply, not the one the window had
  // calculated.
  Call(request, [window = Ref(this)](const proto::S2C_FinishProductionItem& reply) {
    if (!IsOk(reply.code())) return;
    RefreshTopBar();
    UUITipDrawer::S().ShowNotify(UAppliaction::S().FormatWord("UI_WEARHOUSE_SOLD_M", reply.count()));
    if (window) window->RefreshGoldData();
  });
}

}  // namespace game
