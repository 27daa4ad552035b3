/*
 * Runs a mine's window: a list of minerals, the state of the chosen one, and the switch to and
 * from the page where a team is put together. SetBuildingInfo stores the building's id and fills
 * the rows; a click on a row goes through SelectItem to OnSelectMineral, which sets current_ and
 * lets ShowMineralState pick the buttons. OnUpdate ticks the rows about once a second, and a row
 * whose time runs out asks the window to refill the list. Finishing and collecting are calls to
 * the server whose replies show the earning and then refill the list too. A global flag outlives
 * the trip to the recruiting window and brings the player back to the team page.
 */
#include "game/castle/production/windows/uui_building_collection.h"

#include "engine/canvas/events.h"
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/production/windows/earning_feedback.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/windows/ui_building_up_grade_new.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/ext/display_text.h"
#include "game/core/log/debuger.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/mineral_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/net/call.h"
#include "game/risker/windows/recruit/ui_recruit_risker.h"
#include "game/ui/ui_tools.h"
#include "game/ui/widgets/graphics/sorting.h"
#include "game/ui/windows/uui_simple_tips.h"

namespace game {
namespace {

// Sent as the index of the finish request in SendFinishMessage.
constexpr int32_t kBuildingTimer = 0;
constexpr Vec2 kProduceTipOffset{0, 40};

// Set when the recruiting window that the team panel opened reports back.
struct ReturnFromRecruit {
  bool flag = false;
};

}  // namespace

REGISTER_WINDOW(UUIBuildingCollection);

// Reads the flag without clearing it; OnShow is what resets it.
bool UUIBuildingCollection::GetFromCallBackFlag() { return Global<ReturnFromRecruit>().flag; }

void UUIBuildingCollection::OnCloseRecruitRiskerUI() {
  const Ref<UUIBuildingCollection> window = UUIManager::S().GetUIWindow<UUIBuildingCollection>();
  // Taken before the shop opens and captured by value, so the callback still has the mineral if
  // this window is gone or its selection has changed. Without a window or a selection it is null,
  // and the callback then only sets the flag.
  const Shared<MineralData> mineral = window ? window->current_ : nullptr;
  UIRecruitRisker::ShowRecruit(ERecruitType::Life, [mineral](UIRecruitRisker& shop) {
    Global<ReturnFromRecruit>().flag = true;
    if (mineral) shop.PreSetShowAbilityParticleEffect(static_cast<proto::RiskerPropertyType>(mineral->Data->Ability));
  });
}

void UUIBuildingCollection::InitModel() {
  SetWord(assign_, "UI_COLLECT_START_BTN");
  SetWord(details_, "UI_COLLECT_DETAILS_BTN");
  SetWord(start_, "UI_COLLECT_START_COLLECT_BTN");
  SetWord(collect_, "UI_Building_Market_Collect");
  // Both buttons open the same page; assigning also puts the last team back, while details leaves
  // that step out.
  OnClick(assign_, [this] { ShowDetailPanel(/*put_back_last_team=*/true); });
  OnClick(details_, [this] { ShowDetailPanel(/*put_back_last_team=*/false); });
  // Going back drops the team picked so far, so an unsent choice does not linger in risker_ids_.
  OnClick(back_, [this] {
    risker_ids_.clear();
    ShowBasePanel();
  });
  OnClick(close_, [this] {
    UUIManager::S().TryToHideWindow<UIBuildingView>();
    HideWindow();
  });
  OnClick(level_entry_, [this] {
    if (const auto building = Building()) UIBuildingUpGradeNew::Open(building);
  });
  OnClick(collect_, [this] { OnCollectClick(); });
  OnClick(produce_tips_, [this] { ShowProduceTip(); });
  OnClick(start_, [this] { StartCollect(); });
  base_root_->SetActive(true);
  detail_root_->SetActive(false);
  back_->GetNode().SetActive(false);
  ShowOwnTitle(!UUIManager::S().GetUIWindow<UIBuildingView>());
  tips_->GetNode().SetActive(false);
  // Any click but one on a portrait closes the adventurer's tip.
  Global<UiEvents>().clicked.Connect(*this, [this](const PointerEvent& click) {
    // The click may land on a child of the portrait, so the search climbs through the parents
    // until it meets the portrait or runs out of nodes.
    for (Ref<Node> node = click.over; node; node = node->Parent()) {
      if (node->Name() == "RiskerPic") return;
    }
    tips_->GetNode().SetActive(false);
  });
}

void UUIBuildingCollection::OnUpdateLanaguage() {
  SetWord(job_title_, "UI_COLLECT_Profession_Limit");
  SetWord(collect_tf1_, "UI_COLLECT_Profession_Limit1");
  SetWord(collect_tf2_, "UI_COLLECT_Profession_Limit2");
  SetWord(last_team_text_, "UI_buildingcollect_has");
  SetWord(level_title_, "UI_uiadd_str13");
}

void UUIBuildingCollection::SetBuildingInfo(const Shared<BuildingInfoData>& building) {
  // Only the id is kept, and Building() looks the record up again at each use, so no method works
  // from an old copy. A null building is stored as 0.
  building_id_ = building ? building->ID() : 0;
  RefreshMineralInfo();
}

Shared<BuildingInfoData> UUIBuildingCollection::Building() const {
  return PlayerDataManager::S().GetBuildingById(building_id_);
}

Ptr<const row::BuildingCollect> UUIBuildingCollection::CollectRow(const Shared<BuildingInfoData>& building) {
  return building ? building->LevelFuns()->Collect : nullptr;
}

int32_t UUIBuildingCollection::ItemId() const { return current_ ? current_->Data->MineralID : 0; }

void UUIBuildingCollection::OnShow() {
  UUIAutoGenWindow::OnShow();
  const auto building = Building();
  // Zero means that the mine gathers nothing. The first mineral is then selected, otherwise the
  // one being gathered. The rows must have been filled by RefreshMineralInfo before this, or
  // nothing is selected.
  const int32_t gathered = building ? building->Info().mineral_id() : 0;
  if (minerals_.Count() > 0) {
    if (gathered == 0) {
      minerals_[0].SelectItem();
    } else {
      for (MineralRow& row : minerals_) {
        if (row.PointId() == gathered) row.SelectItem();
      }
    }
  }
  Debuger::LogWaringFormat("采集界面 OnShow:{0}", GetFromCallBackFlag());
  // The exchange reads and clears the flag in one step, so one return from recruiting opens the
  // team page once and the next showing starts as usual.
  if (std::exchange(Global<ReturnFromRecruit>().flag, false)) ShowDetailPanel(/*put_back_last_team=*/true);
  back_->SetInteractable(true);
  close_->SetInteractable(true);
  RefreshLevelUpInfo();
}

void UUIBuildingCollection::RefreshLevelUpInfo() {
  const auto building = Building();
  if (!building) return;
  SetText(level_, std::to_string(building->Level()));
  level_up_red_->SetActive(building->CanBuildingLevelUp());
}

void UUIBuildingCollection::OnUpdate() {
  // The list's figures are clipped to it once its place is known, and again whenever it moves.
  if (detail_root_->IsActive()) {
    // A figure comes after the window's canvas: the mark of the best choice stands on a canvas of its own above it, and
    // a card's tip above them all.
    const int order = GetRootCanvas()->SortingOrder();
    for (RiskerRow& row : riskers_) {
      if (row.recommended) SortBranch(*row.recommended, order + kCardMarkOrder);
    }
    SortBranch(tips_->GetNode(), order + kCardTipOrder);
    const Vec4 clip = CalcRect(list_view_);
    if (clip != list_clip_) {
      list_clip_ = clip;
      for (RiskerRow& row : riskers_) {
        if (row._character) SetShader(row._character->GetNode(), clip);
      }
    }
  }
  if ((time_left_ -= Time::Delta()) > 0) return;
  // Adding 1 instead of setting it keeps the overshoot: at -0.03 the next wait is 0.97 seconds, so
  // the ticks do not drift. After a long frame the value can stay below zero, and the following
  // frames then tick at once until it has caught up.
  time_left_ += 1;
  for (MineralRow& row : minerals_) row.RefreshTimeValue();
}

// The minerals of every point of the game; those that no mountain of the player offers are greyed.
void UUIBuildingCollection::RefreshMineralInfo() {
  const auto building = Building();
  const auto collect = CollectRow(building);
  PlayerDataManager& store = PlayerDataManager::S();
  const auto points = AllRows<row::MineralPoint>();
  minerals_.SetCount(static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) {
    const auto& point = points[i];
    MineralRow& row = minerals_[static_cast<int>(i)];
    // Must be set before SelectItem below, which does nothing without a window.
    row.window = Ref(this);
    const auto known = store.MineralPoints().find(point->ID);
    // A point the player's store does not know gets a record with a count of 0, the value that
    // greys its icon in SetMineralData and makes ShowMineralState treat it as locked.
    row.SetMineralData(known != store.MineralPoints().end() ? known->second : MakeShared<MineralData>(0, point));
    if (building && point->ID == building->Info().mineral_id()) {
      const std::vector<int64_t> team(building->Info().mineral_risker_ids().begin(),
                                      building->Info().mineral_risker_ids().end());
      row.SetTimeInfo(building->Info().gold_full_time(), store.GetCollectValue(team, collect, point->ID).Total());
    } else {
      // An end of 0 tells the row that no trip runs here, which hides its slider, time, quick
      // button and done mark. At most the row of the building's own mineral gets a real end.
      row.SetTimeInfo(0, 0);
    }
    const bool is_new = std::ranges::find(store.newMineralPointList(), point->ID) != store.newMineralPointList().end();
    row.ShowNewTips(is_new);
    if (is_new) store.SetMineralPointOld(point->ID);
    // Selecting the same point again hands the row's new record to current_ and redraws the state
    // and buttons, so a refill also updates the panel beside the list.
    if (current_ && current_->Data->ID == point->ID) row.SelectItem();
  }
}

void UUIBuildingCollection::MineralRow::OnCreate() {
  select->GetNode().SetActive(false);
  slider->GetNode().SetActive(false);
  time->GetNode().SetActive(false);
  quick->GetNode().SetActive(false);
  complete->SetActive(false);
  // The price is read at the moment of the click, so the player is asked to confirm the one that
  // RefreshTimeValue last displayed.
  OnClick(quick, [this] {
    if (window && data) window->OnQuickBtnClick(data, quick_cost);
  });
  OnClick(icon, [this] { SelectItem(); });
}

int32_t UUIBuildingCollection::MineralRow::PointId() const { return data ? data->Data->ID : 0; }

void UUIBuildingCollection::MineralRow::SetMineralData(const Shared<MineralData>& mineral) {
  data = mineral;
  UITools::SetItemSprite(icon_image, mineral->Data->MineralID);
  SetGrayState(Ref<Graphic>(icon_image), mineral->Count == 0);
  SetWord(name, mineral->Data->Name);
}

void UUIBuildingCollection::MineralRow::SetTimeInfo(int64_t end, int64_t value) {
  end_time = end;
  total = value;
  RefreshTimeInfo();
}

void UUIBuildingCollection::MineralRow::RefreshTimeInfo() {
  // Three cases come out of end_time: 0 shows nothing, a time still ahead shows the countdown, and
  // a time already past shows the done mark.
  const bool is_running = end_time != 0 && !TimerManager::S().IsTimeOut(end_time);
  slider->GetNode().SetActive(is_running);
  time->GetNode().SetActive(is_running);
  quick->GetNode().SetActive(is_running);
  complete->SetActive(end_time != 0 && !is_running);
  timer_on = is_running;
  RefreshTimeValue();
}

void UUIBuildingCollection::MineralRow::RefreshTimeValue() {
  if (!timer_on || !data) return;
  const TimeSpan remaining = TimerManager::S().DiffTime(end_time);
  quick_cost = PlayerDataManager::S().QuickCompletDiamondCost(end_time, -1, -1, data->Data->MineralID);
  SetText(time, ToTimeString(remaining));
  // A production time of zero or less is replaced by 1 so that the division below stays defined.
  const float length = data->Data->ProductionTime > 0 ? static_cast<float>(data->Data->ProductionTime) : 1;
  // Fills as the trip goes on: with a length of 3600 and 900 seconds remaining, the slider stands
  // at 1 - 0.25 = 0.75.
  slider->SetValue(1 - static_cast<float>(remaining.TotalSeconds()) / length);
  SetText(cost, std::to_string(quick_cost));
  if (!TimerManager::S().IsTimeOut(end_time)) return;
  slider->GetNode().SetActive(false);
  time->GetNode().SetActive(false);
  quick->GetNode().SetActive(false);
  complete->SetActive(true);
  // Cleared before the window refills the list, so later ticks return at the top. The refill sets
  // this row's time again, finds it over, and does not come back here; if this mineral is
  // selected, the refill also swaps the details button for the collect button.
  timer_on = false;
  if (window) window->RefreshMineralInfo();
}

void UUIBuildingCollection::MineralRow::ShowNewTips(bool on) { is_new->SetActive(on); }

void UUIBuildingCollection::MineralRow::ChangeSelectStatus(bool selected) { select->GetNode().SetActive(selected); }

void UUIBuildingCollection::MineralRow::SelectItem() {
  if (window && data) window->OnSelectMineral(data);
}

void UUIBuildingCollection::OnSelectMineral(const Shared<MineralData>& mineral) {
  // Set first, because ShowMineralState at the end reads it.
  current_ = mineral;
  // Compares point ids, not records, since a refill may give a row a new record for the same
  // point. This also clears the mark on the previously selected row.
  for (MineralRow& row : minerals_) row.ChangeSelectStatus(row.PointId() == mineral->Data->ID);
  const row::MineralPoint& point = *mineral->Data;
  if (!point.ClickMusicRes.empty()) AudioMgr::S().PlaySound(point.ClickMusicRes);
  SetWord(mineral_name_, point.Name);
  SetText(mineral_time_, ToSecondTimeString(static_cast<float>(point.ProductionTime)));
  SetWord(mineral_desc_, point.Desc);
  SetWord(produce_, "UI_COLLECT_PRODUCE_VALUE", ItemLocalName(point.MineralID));
  UITools::SetItemSprite(mineral_icon_, point.MineralID);
  SetText(store_num_, std::to_string(PlayerDataManager::S().GetItemNumByType(point.MineralID)));
  ShowMineralState();
}

// Locked, idle, gathering this mineral, or gathering another: one mineral at a time.
void UUIBuildingCollection::ShowMineralState() {
  const auto building = Building();
  if (!current_ || !building) return;
  const row::MineralPoint& point = *current_->Data;
  const auto collect = CollectRow(building);
  // A forecast: what one trip brings plus the bonus of the building's level, so 40 and 10 show 50.
  // If this mineral is being gathered, the last line replaces it with the amount recorded on the
  // building.
  SetText(mineral_num_, std::to_string(current_->GetProduceNum() + (collect ? collect->AdditionValue : 0)));
  const bool is_locked = current_->Count == 0;
  lock_info_->GetNode().SetActive(is_locked);
  produce_row_->GetNode().SetActive(!is_locked);
  extra_num_->GetNode().SetActive(false);
  if (is_locked) {
    collect_->GetNode().SetActive(false);
    details_->GetNode().SetActive(false);
    assign_->GetNode().SetActive(false);
    // The unlock condition belongs to the mountain, not to the point, so the mountain that lists
    // this point is looked up first. Of its conditions, the first is the one put into words.
    const auto mountain = FindRow<row::MineralMountain>([&](const row::MineralMountain& each) {
      return std::ranges::find(each.MineralPointID, point.ID) != each.MineralPointID.end();
    });
    if (!mountain) {
      Debuger::LogErrorFormat("MineralMountain dont contains MineralPointID : {0}", point.ID);
      return;
    }
    std::string tips;
    if (!mountain->UnlockConditions.empty()) ConfigMgrHelp::TryGetCondition(mountain->UnlockConditions[0], tips);
    SetText(lock_info_, tips);
    return;
  }
  const proto::BuildingInfo& info = building->Info();
  const bool is_idle = info.mineral_id() == 0;
  const bool gathers_this = info.mineral_id() == point.ID;
  // Done needs this very mineral: if the mine has finished point 3 while point 5 is selected,
  // collect stays hidden until 3 is selected.
  const bool is_done = gathers_this && TimerManager::S().IsTimeOut(info.gold_full_time());
  collect_->GetNode().SetActive(is_done);
  details_->GetNode().SetActive(gathers_this && !is_done);
  // While another mineral is gathered the assign button stays visible but greyed and dead, because
  // the mine has one trip at a time. It is live only when the mine is idle.
  assign_->GetNode().SetActive(!gathers_this);
  assign_->SetInteractable(is_idle);
  SetGrayState(Ref<Selectable>(assign_), !is_idle);
  if (gathers_this) SetText(mineral_num_, std::to_string(info.production_gold()));
}

// Stands above the button that it belongs to.
class CollectTipInflator : public DefaultTipInflator {
 public:
  // Holds the tip by the middle of its bottom edge, so longer text grows upward, away from the
  // button.
  Vec2 GetPivot() const override { return {0.5f, 0}; }
};

// The same text in both states, always with the item first and then what one trip brings.
void UUIBuildingCollection::ShowProduceTip() {
  const auto building = Building();
  if (!current_ || !building) return;
  const auto collect = CollectRow(building);
  const proto::BuildingInfo& info = building->Info();
  // Follows the same choice as ShowMineralState: the recorded amount for a trip under way here,
  // the forecast otherwise. The forecast is widened before the addition, so the sum is made in 64
  // bits.
  const int64_t amount = info.mineral_id() == current_->Data->ID
                             ? int64_t{info.production_gold()}
                             : int64_t{current_->GetProduceNum()} + (collect ? collect->AdditionValue : 0);
  const std::string name = ItemLocalName(current_->Data->MineralID);
  // Static because the tip is given its address, which must stay valid after this method returns.
  static const CollectTipInflator kAbove;
  const Ref<UUISimpleTips> tip = UUISimpleTips::CreateTitleDescTips(
      name, UAppliaction::S().FormatWord("UI_COLLECT_PRODUCE_TIPS", name, amount), &kAbove);
  if (tip) tip->SetPosition(Ref<Node>(&produce_tips_->GetNode()), kProduceTipOffset);
}

void UUIBuildingCollection::OnQuickBtnClick(const Shared<MineralData>& mineral, int32_t cost) {
  // The window may be closed before the player confirms, so the callback tests its reference; the
  // mineral is captured along with it.
  ConfirmFinishNow(cost, [window = Ref(this), mineral] {
    if (window) window->SendFinishMessage(mineral);
  });
}

void UUIBuildingCollection::SendFinishMessage(const Shared<MineralData>& mineral) {
  const auto building = Building();
  // The building is read afresh after the confirmation. If it now gathers something else, or
  // nothing, no request is sent and the list is just brought up to date.
  if (!building || building->Info().mineral_id() != mineral->Data->ID) return RefreshMineralInfo();
  // The team may have come back while the price was confirmed; what it gathered is collected then, for nothing.
  if (TimerManager::S().IsTimeOut(building->Info().gold_full_time())) return OnCollectClick();
  // Counted before the request so that the reply can work out how much the bag really grew: 120
  // before and 150 after gives 30. ShowEarning receives this beside the amount that the server
  // reports, as the two can differ.
  const int32_t bag_before = PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN);
  proto::C2S_FinishProductionItem request;
  request.set_building_id(building_id_);
  request.set_index(kBuildingTimer);
  Call(request, [window = Ref(this), mineral, bag_before](const proto::S2C_FinishProductionItem& reply) {
    if (!IsOk(reply.code()) || !window) return;
    const int32_t delta = PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN) - bag_before;
    ShowEarning(mineral->Data->MineralID, reply.count(), delta, Ref<UiRect>(window->collect_->Rect()));
    window->RefreshMineralInfo();
  });
}

void UUIBuildingCollection::OnCollectClick() {
  const int32_t bag_before = PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN);
  proto::C2S_BuildingReceiveGold request;
  request.set_building_id(building_id_);
  CallOnce(building_id_, request, [window = Ref(this), bag_before](const proto::S2C_BuildingReceiveGold& reply) {
    if (!IsOk(reply.code()) || !window) return;
    const int32_t delta = PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN) - bag_before;
    // The item comes from the reply and not from current_, because the player may select another
    // mineral while the call is under way.
    ShowEarning(reply.production_id(), reply.gold(), delta, Ref<UiRect>(window->collect_->Rect()));
    window->RefreshMineralInfo();
  });
}

// The team's page is the taller, and reaches up under the corners of the top bar.
void UUIBuildingCollection::ClearTopBarCorners(bool clear) {
  // Does nothing when the top bar is not open.
  if (const auto bar = UUIManager::S().GetUIWindow<UIPlayerInfo>()) bar->GiveWayTo(*this, clear);
}

// Under the building's title the frame keeps no room for its own at its top, and its foot stays where it was: the page
// stands low enough for its close button to stay clear of the forecast under the clock.
void UUIBuildingCollection::ShowOwnTitle(bool shown) {
  ribbon_->SetActive(shown);
  const Ref<ColumnLayout> column = frame_ ? frame_->Get<ColumnLayout>() : nullptr;
  const Ref<UiRect> rect = frame_ ? frame_->Get<UiRect>() : nullptr;
  if (!column || !rect) return;
  // The template's values are saved once, on the first call, before anything here has changed
  // them. Each later call computes from them and not from the current values, so switching back
  // and forth does not make the frame creep.
  if (!titled_) titled_ = {column->Padding(), rect->AnchoredPosition()};
  Insets padding = titled_->padding;
  if (!shown) padding.high.y = padding.low.y;
  column->SetPadding(padding);
  const float room = titled_->padding.high.y - padding.high.y;
  // Half the removed room, since the frame shrinks at both ends about its middle. With paddings of
  // 80 at the top and 20 at the foot, hiding the title removes 60 and lowers the frame by 30,
  // which puts the foot back. With the title shown, room is 0 and the saved place returns.
  rect->SetAnchoredPosition(titled_->position - Vec2(0, room / 2));
}

void UUIBuildingCollection::ShowBasePanel() {
  base_root_->SetActive(true);
  detail_root_->SetActive(false);
  ClearTopBarCorners(false);
  close_->GetNode().SetActive(true);
  back_->GetNode().SetActive(false);
  const auto panel = UUIManager::S().GetUIWindow<UIBuildingView>();
  if (panel) panel->ShowBuildingTitle(true);
  // Here one title stands at a time: the panel's if the panel is open, otherwise the window's own.
  ShowOwnTitle(!panel);
  // Comes last, so the list and buttons show what has changed while the team page covered them.
  RefreshMineralInfo();
}

void UUIBuildingCollection::ShowDetailPanel(bool put_back_last_team) {
  base_root_->SetActive(false);
  detail_root_->SetActive(true);
  ClearTopBarCorners(true);
  close_->GetNode().SetActive(true);
  back_->GetNode().SetActive(true);
  // The old team is cleared before GoToDetailPanel, so the page starts from an empty choice.
  ClearRiskerTeam();
  risker_ids_.clear();
  GoToDetailPanel();
  if (const auto panel = UUIManager::S().GetUIWindow<UIBuildingView>()) panel->ShowBuildingTitle(false);
  // Unlike on the base page, the window's own title shows even inside the building panel, whose
  // title has just been hidden.
  ShowOwnTitle(true);
  // Runs after the page is set up and the team emptied; any earlier, the clearing above would wipe
  // the restored team.
  if (put_back_last_team) InitLastCollectPlayers();
}

}  // namespace game
