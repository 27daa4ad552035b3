/*
 * Runs the harp window: the player picks a prize pool, pays or draws free, plays the harp and sees
 * the adventurers or items the server gives. A draw passes from a cost check through BeginPlay,
 * whose callbacks switch the panels and send the request, to a coroutine that reveals one prize on
 * its own or several as cells. OnClickSureBtn leads back to the main panel, after a reveal and
 * after a refused draw alike. The chosen pool in _CurHarp feeds prices and free time, so one must
 * be selected before the buttons can be filled. PrizeCfg links to the harp room and may be null.
 */
#include "game/risker/windows/recruit/ui_summon.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/production/windows/earning_feedback.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/display_text.h"
#include "game/core/log/debuger.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/env/audio/audio_mgr.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"
#include "game/risker/castle_gu_zheng_view.h"
#include "game/risker/castle_prize_pool_cfg.h"
#include "game/risker/windows/recruit/ui_adventurer_new.h"
#include "game/risker/windows/recruit/ui_summon_display.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_WINDOW(UISummon);

namespace {

// Sent to the server as the kind of draw; Extract also compares against it to choose between the
// single and the ten reveal.
constexpr int32_t kSingleType = 0, kTenType = 1;
constexpr std::string_view kShortColour = "ff3d6bff";
constexpr float kNarrowAspect = 1.3f, kWideAspect = 1.8f;
// How far the end-play button stands from the right edge, on the narrowest and the widest screens.
constexpr float kEndPlayNarrowX = -150, kEndPlayWideX = -210;
// The room turns its attach point towards its camera; the newcomer takes that turn as it is.
constexpr Vec3 kModelPosition{0}, kModelTurn{0};
constexpr float kModelScale = 1;
constexpr float kBadgePulseScale = 1.5f;
constexpr float kIconScale = 0.5f;
constexpr int64_t kSecondsPerHour = 3600;

// The seven properties that a worker can be good at, in the order in which they are compared.
constexpr std::array<proto::RiskerPropertyType, 7> kLifeProperties{
    proto::BuildingProduction, proto::MakeProduction, proto::FarmeProduction, proto::CollectProduction,
    proto::GoldProduction,     proto::CookProduction, proto::LuckProduction};

// The store has the newcomers from the pushes before the reply: they walk into the castle and are marked new, also
// when the harp was left before the answer came.
void WelcomeNewcomers(const proto::ExtractPrizeResult& result) {
  // A figure is made only when the store knows the adventurer, the castle is running and no figure
  // with that id walks there yet, so a repeated call adds no double. The new mark and the recent
  // entry do not depend on this.
  for (const int64_t id : result.risker_id()) {
    const Shared<RiskerInfoData> risker = PlayerDataManager::S().GetRiskerInfoById(id);
    const auto simulater = CastleGateSimulater::Current();
    if (risker && simulater && !simulater->FindRiskerById(id)) simulater->CreateRisker(risker, true);
    UUIManager::S().UpdateUIData();
    UIRedFlagTools::SetAdventurerNewTag(id);
    RecentManager::S().AddRecent(MakeShared<RecentRecruit>(id));
  }
}

// The frame of a summoned adventurer's cell, by its grade.
Color QualityFrame(proto::QualityType quality) {
  switch (quality) {
    case proto::QT_S:
      return Color::Hex(0xE0B04A);
    case proto::QT_A:
      return Color::Hex(0xB060E0);
    case proto::QT_B:
      return Color::Hex(0x4FA8EE);
    default:
      return Color::Hex(0xA08C74);
  }
}

// Zero or less once the moment has passed. Callers that must tell "free now" from "no free time
// given" also have to test next_free_extract() > 0.
float SecondsLeft(const proto::PrizePoolInfo& info) { return TimerManager::S().SecondsUntil(info.next_free_extract()); }

// Whether the free single draw of the pool has come; a pool that was never given a free time shows its cost.
bool FreeHasCome(const proto::PrizePoolInfo& info) { return info.next_free_extract() > 0 && SecondsLeft(info) <= 0; }

int64_t HarpStrings() { return PlayerDataManager::S().GetItemNumByType(Constants()->HARPWIREID); }

// Among the worker properties, the highest; walking the adventurer's own properties keeps the first of equal values.
std::optional<proto::RiskerPropertyType> GoodAt(const proto::RiskerInfo& risker) {
  // The first worker property is taken whatever its value, and a later one must be strictly
  // higher. With farming 5, gold 8 and cooking 8 in that order, gold replaces farming and cooking
  // is skipped because 8 <= 8.
  std::optional<proto::RiskerPropertyType> best;
  int32_t highest = 0;
  for (const auto& property : risker.properties()) {
    const proto::RiskerPropertyType type = property.type();
    if (std::ranges::find(kLifeProperties, type) == kLifeProperties.end()) continue;
    if (best && property.value() <= highest) continue;
    best = type;
    highest = property.value();
  }
  return best;
}

}  // namespace

// Null before a harp is selected and when the config has no row for its id, so callers have to
// check it.
Ptr<const row::PeopleRecruitPay> UISummon::CurPool() const {
  return has_harp_ ? FindRow<row::PeopleRecruitPay>(_CurHarp.config_id()) : nullptr;
}

void UISummon::InitModel() {
  UIRedFlagTools::SummonFirstInit() = true;
  // All panels start hidden; OnShow then lights the main one, and the draw steps switch the
  // others.
  for (const Control<Node>* root : {&summon_root_, &info_root_, &play_root_, &single_root_, &ten_root_}) {
    (*root)->SetActive(false);
  }
  // Without a castle PrizeCfg is not set here, which is why the methods below test it before use.
  if (const Ref<CastleGate> castle = UAppliaction::Get<CastleGate>()) PrizeCfg = castle->PrizeCfg;
  OnClick(single_, [this] { CheckCostAndGetSingle(); });
  OnClick(ten_, [this] { CheckCostAndGetMul(); });
  OnClick(close_, SoundID::EQuit, [this] { BackToMain(); });
  OnClick(info_open_, [this] { ToggleInfo(true); });
  OnClick(info_close_, [this] { ToggleInfo(false); });
  OnClick(single_sure_, [this] { OnClickSureBtn(); });
  OnClick(ten_sure_, [this] { OnClickSureBtn(); });
  OnClick(again_, [this] { CheckCostAndGetSingle(); });
  OnClick(end_play_, [this] {
    if (PrizeCfg && PrizeCfg->guZheng) PrizeCfg->guZheng->EndPlay();
  });
  OnClick(share_, [] { UUITipDrawer::S().ShowNotifyWord("UI_SHARE_NO_OPEN"); });
  OnClick(pool_detail_, [] {
    if (const Ref<UISummonDisplay> display = UUIManager::S().TryToCreateWindow<UISummonDisplay>()) {
      display->ShowAsConfirm();
    }
  });
  // The drag is negated and added as a turn about the vertical axis: a move of 12 to the right
  // turns the figure by -12. With no figure standing, the drag does nothing.
  OnMouseDrag(*this, model_area_, [this](DragState, PointerEvent& event) {
    if (!characterModel) return;
    _playerMoveX = -event.delta.x;
    characterModel->GetNode().SetLocalRotation(characterModel->GetNode().LocalRotation() *
                                               FromEuler(Vec3(0, _playerMoveX, 0)));
  });
}

void UISummon::OnUpdateLanaguage() {
  SetWord(title_, "UI_Harp_Title");
  SetWord(ten_text_, "UI_Harp_Ten");
  SetWord(play_tips_, "UI_Harp_PlayTips");
  SetWord(info_title_, "UI_Harp_Title");
  SetWord(info_desc_, "UI_Harp_Desc");
  // The pool rows and button words are localised too, and RefreshPoolInfo writes them anew. Before
  // a harp is chosen this is left to OnShow.
  if (has_harp_) RefreshPoolInfo();
}

void UISummon::OnShow() {
  UUIAutoGenWindow::OnShow();
  SetHideMainCam(true);
  PlaceEndPlayButton();
  UITools::SetTopInfoStyle(TopInfoStyle::Harp);
  summon_root_->SetActive(true);
  // Has to come before the free-time lines below, since it fills _CurHarp, which they read.
  RefreshPoolInfo();
  // The same test as in OnUpdate, made here so that the label is right at once and does not wait
  // for the next timed refresh.
  free_time_->GetNode().SetActive(has_harp_ && _CurHarp.next_free_extract() > 0 && SecondsLeft(_CurHarp) > 0);
  if (free_time_->GetNode().IsActive()) UpdateFreeTime();
}

// Slides the button between its two x positions in step with the aspect ratio, keeping its y. An
// aspect of 1.55 lies halfway between 1.3 and 1.8 and gives -180; ratios outside that range are
// clamped to the ends. The height is raised to at least 1 so that the division cannot be by zero.
void UISummon::PlaceEndPlayButton() {
  const Int2 size = Screen::Size();
  const float aspect =
      std::clamp(static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)), kNarrowAspect, kWideAspect);
  const float x =
      kEndPlayNarrowX + (kEndPlayWideX - kEndPlayNarrowX) * (aspect - kNarrowAspect) / (kWideAspect - kNarrowAspect);
  if (const Ref<UiRect> rect = end_play_->GetNode().Get<UiRect>()) {
    rect->SetAnchoredPosition(Vec2(x, rect->AnchoredPosition().y));
  }
}

void UISummon::ToggleInfo(bool show) {
  info_root_->SetActive(show);
  summon_root_->SetActive(!show);
}

void UISummon::RefreshPoolInfo() {
  const std::vector<proto::PrizePoolInfo>& pools = PlayerDataManager::S().GetPrizePoolInfo();
  // The rows are filled before a pool is selected, because SelectGuZheng sets the check marks by
  // comparing the id held in each row.
  pools_.Show(pools, [this](JeanTableModel& row, const proto::PrizePoolInfo& info) {
    row.callback = [this](const proto::PrizePoolInfo& chosen) { SelectGuZheng(chosen, false); };
    row.Show(info);
  });
  // The current harp is kept while the store still lists it; otherwise the first pool takes over.
  // With no pools at all the selection stays as it was. The forced refresh matters: for an
  // unchanged id SelectGuZheng would return early, and a new free time would not reach _CurHarp.
  const auto current = std::ranges::find(pools, _CurHarp.config_id(), &proto::PrizePoolInfo::config_id);
  if (has_harp_ && current != pools.end()) {
    SelectGuZheng(*current, true);
  } else if (!pools.empty()) {
    SelectGuZheng(pools.front(), true);
  }
  // A pool without a config row has no text to show, so it gets no entry on the info panel.
  std::vector<Ptr<const row::PeopleRecruitPay>> rows;
  for (const proto::PrizePoolInfo& pool : pools) {
    if (const auto row = FindRow<row::PeopleRecruitPay>(pool.config_id())) rows.push_back(row);
  }
  infos_.Show(rows, [](InfoContentTableModel& row, const Ptr<const row::PeopleRecruitPay>& pay) {
    SetWord(row.name, pay->Name);
    SetWord(row.desc, pay->Desc);
  });
}

void UISummon::SelectGuZheng(const proto::PrizePoolInfo& info, bool refresh) {
  // A click on the harp already chosen changes nothing; only a refresh may go on with the same id.
  if (has_harp_ && info.config_id() == _CurHarp.config_id() && !refresh) return;
  // Both fields are set before SetSingleButton, which finds the prices through CurPool and the
  // free state through _CurHarp.
  _CurHarp = info;
  has_harp_ = true;
  for (JeanTableModel& row : pools_) row.check->SetActive(row.info.config_id() == info.config_id());
  SetSingleButton();
  if (PrizeCfg) PrizeCfg->Select(info);
}

void UISummon::SetCostCount(Text& count, int32_t needed) const {
  count.SetText(std::to_string(needed));
  // Only a real shortage changes the colour: with 10 needed, 9 held gives the short colour and 10
  // held gives white.
  count.SetColor(HarpStrings() < needed ? HexToColor(kShortColour) : colors::kWhite);
}

// Shows the single draw either as free, with a dot and no price, or with its cost. The ten draw
// has no free form, so its price is set in both cases. Without a config row the buttons stay as
// they are.
void UISummon::SetSingleButton() {
  const auto pool = CurPool();
  if (!pool) return;
  const bool free = FreeHasCome(_CurHarp);
  SetWord(single_text_, free ? "UI_Harp_Free" : "UI_Harp_One");
  single_cost_icon_->GetNode().SetActive(!free);
  single_count_->GetNode().SetActive(!free);
  single_dot_->SetActive(free);
  UITools::SetItemIcon(single_cost_icon_, Constants()->HARPWIREID, kIconScale);
  UITools::SetItemIcon(ten_cost_icon_, Constants()->HARPWIREID, kIconScale);
  UITools::SetItemIcon(again_cost_icon_, Constants()->HARPWIREID, kIconScale);
  if (!free) SetCostCount(*single_count_, pool->ParamSingle);
  SetCostCount(*ten_count_, pool->ParamMulti);
}

void UISummon::OnUpdate() {
  // Counts frame time down and does the work below only once per kRefreshEvery, as the clocks need
  // no update on each frame.
  time -= Time::Delta();
  if (time > 0) return;
  time = kRefreshEvery;
  for (JeanTableModel& row : pools_) row.RefreshTime();
  // Repeated on the timer so that the button turns free by itself when the wait runs out while the
  // window is open.
  SetSingleButton();
  const bool waiting = has_harp_ && _CurHarp.next_free_extract() > 0 && SecondsLeft(_CurHarp) > 0;
  // The label belongs to the main panel, so it stays hidden while the harp is played or a prize is
  // shown.
  free_time_->GetNode().SetActive(waiting && summon_root_->IsActive());
  if (waiting) UpdateFreeTime();
}

void UISummon::UpdateFreeTime() {
  const float left = SecondsLeft(_CurHarp);
  // From one hour up the minute format is used, below it the second format: 3600 seconds takes the
  // first, 3599 the second.
  SetWord(free_time_, "UI_Summon_Free", left >= kSecondsPerHour ? ToMinuteTimeString(left) : ToSecondTimeString(left));
}

// Free space is the package size less what the main barn holds. With a size of 200 and 195 held, 5
// are left, so one draw fits and ten do not. Without role data the size counts as 0 and a draw is
// refused. The error is written on success as well, so an old value does not linger.
bool UISummon::IsSpaceEnough(int32_t count, CostError& error) const {
  const auto role = PlayerDataManager::S().RoleInfo();
  const int64_t space =
      (role ? role->package_max_size() : 0) - PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN);
  error = space < count ? CostError::LackSpace : CostError::NoLack;
  return error == CostError::NoLack;
}

void UISummon::ShowMsg(CostError error) {
  switch (error) {
    case CostError::LackRoom:
      return UUITipDrawer::S().ShowNotifyWord("RecruitPayNoRoom");
    case CostError::LackSpace:
      return UUITipDrawer::S().ShowNotifyWord("RecruitPayNoSpace");
    case CostError::LackDiamond:
      return UUITipDrawer::S().ShowNotifyWord("RecruitPayNoDiamond");
    // Nothing is shown when nothing is lacking.
    case CostError::NoLack:
      return;
  }
}

// Starts a single draw, from the main panel or from the "again" button of a reveal. The last
// figure is cleared first because in the second case it still stands in the room. Space is checked
// before payment, so a full package stops the draw before the cost procedure opens.
void UISummon::CheckCostAndGetSingle() {
  AudioMgr::S().PlaySound(SoundID::S_Summon_One);
  DestoryShow();
  CostError error = CostError::NoLack;
  if (!IsSpaceEnough(kSingleDraws, error)) return ShowMsg(error);
  const auto pool = CurPool();
  if (!pool || !PrizeCfg) return;
  // A pool that was never given a free time draws free as well, though its button shows the cost.
  if (SecondsLeft(_CurHarp) <= 0) {
    // The free draw skips the cost procedure and goes straight to the playing, with the same two
    // callbacks that SingleGet hands over after payment.
    return PrizeCfg->BeginPlay([this] { BeginAction(); }, [this] { EndSingleAction(); });
  }
  // The member keeps the procedure alive until it answers; a new draw replaces the old one. The
  // callback holds a checked reference, so an answer that arrives after the window is gone does
  // nothing.
  cost_ = std::make_unique<AssetsNotEnoughProcedure>([window = Ref(this)](AssetsNotEnoughProcedure::ErrorCode code) {
    if (window) window->SingleGet(static_cast<int>(code));
  });
  cost_->SetConsumeAssets({{pool->ItemRequireSingle, pool->ParamSingle}});
  cost_->Execute();
}

// The ten draw follows the same order of checks but has no free way through: it goes to the cost
// procedure each time.
void UISummon::CheckCostAndGetMul() {
  AudioMgr::S().PlaySound(SoundID::S_Summon_Ten);
  DestoryShow();
  CostError error = CostError::NoLack;
  if (!IsSpaceEnough(kTenDraws, error)) return ShowMsg(error);
  const auto pool = CurPool();
  if (!pool || !PrizeCfg) return;
  cost_ = std::make_unique<AssetsNotEnoughProcedure>([window = Ref(this)](AssetsNotEnoughProcedure::ErrorCode code) {
    if (window) window->MultiGet(static_cast<int>(code));
  });
  cost_->SetConsumeAssets({{pool->ItemRequireMulti, pool->ParamMulti}});
  cost_->Execute();
}

void UISummon::SingleGet(int code) {
  using Code = AssetsNotEnoughProcedure::ErrorCode;
  // Only a lack of diamonds ends the draw here; any other code lets the playing begin.
  if (code == static_cast<int>(Code::DiamondNotEnough)) return ShowMsg(CostError::LackDiamond);
  if (PrizeCfg) PrizeCfg->BeginPlay([this] { BeginAction(); }, [this] { EndSingleAction(); });
}

void UISummon::MultiGet(int code) {
  using Code = AssetsNotEnoughProcedure::ErrorCode;
  if (code == static_cast<int>(Code::DiamondNotEnough)) return ShowMsg(CostError::LackDiamond);
  // Differs from SingleGet in the end callback alone, which asks for ten prizes.
  if (PrizeCfg) PrizeCfg->BeginPlay([this] { BeginAction(); }, [this] { EndMutlAction(); });
}

void UISummon::BeginAction() {
  UITools::SetTopInfoStyle(TopInfoStyle::None);
  if (PrizeCfg) PrizeCfg->CamToPlay();
  // A draw started with "again" comes from the single reveal, so that panel has to go too.
  single_root_->SetActive(false);
  // The reveal before this one may have hidden the harp, so it is switched on again for the
  // playing.
  if (PrizeCfg && PrizeCfg->guZheng) PrizeCfg->guZheng->GetNode().SetActive(true);
  summon_root_->SetActive(false);
  play_root_->SetActive(true);
}

void UISummon::EndSingleAction() { Extract(kSingleType); }
void UISummon::EndMutlAction() { Extract(kTenType); }

// Sends the draw only after the playing has ended. The pool id is taken from the harp in the room,
// and the type travels into the reply to pick the form of the reveal.
void UISummon::Extract(int32_t type) {
  if (!PrizeCfg || !PrizeCfg->guZheng) return;
  proto::C2S_ExtractPrizePool request;
  request.set_type(type);
  request.set_config_id(PrizeCfg->guZheng->GetInfo().config_id());
  Call(request, [window = Ref(this), type](const proto::S2C_ExtractPrizePool& reply) {
    // With the window gone no reveal will run, and the reveal is what otherwise welcomes the
    // newcomers, so it is done here.
    if (!window) {
      if (IsOk(reply.code())) WelcomeNewcomers(reply.extract_prize_result());
      return;
    }
    // A refused draw leaves the play panel open; the confirm step closes it and restores the main
    // panel.
    if (!IsOk(reply.code())) return window->OnClickSureBtn();
    window->ShowPrizeResult(reply.extract_prize_result(), type == kSingleType);
  });
}

void UISummon::ShowPrizeResult(const proto::ExtractPrizeResult& result, bool isShowOne) {
  play_root_->SetActive(false);
  // The reveal relies on this check: when there is no adventurer it reads the first item, which
  // has to exist.
  if (result.risker_id().empty() && result.item_id().empty()) {
    Debuger::LogError("No Risker && No Item");
    summon_root_->SetActive(true);
    return;
  }
  // The handle is kept so that OnClickSureBtn can stop a reveal that is still running.
  reveal_ = StartCoroutine(*this, ShowPrizeResultDelay(Ref(this), result, isShowOne));
}

// Takes the result by value because the coroutine lives on after the reply that it came from. The
// window may close during any wait, so it is tested again before further use.
Coroutine UISummon::ShowPrizeResultDelay(Ref<UISummon> window, proto::ExtractPrizeResult result, bool isShowOne) {
  if (!window) co_return;
  const Ref<CastlePrizePoolCfg> room = window->PrizeCfg;
  if (room && room->AttachEffect) room->AttachEffect->SetActive(true);
  AudioMgr::S().PlaySound(isShowOne ? SoundID::S_Summon_Effect_One : SoundID::S_Summon_Effect_Ten);
  // Done before the first wait, so that closing the window during the effect does not lose the new
  // marks.
  WelcomeNewcomers(result);
  co_await Seconds(kRevealWait);
  if (!window) co_return;
  if (room && room->AfterAttachFazhen) room->AfterAttachFazhen->SetActive(true);
  // The harp stays hidden during the reveal until OnClickSureBtn or the next BeginAction shows it
  // again.
  if (room && room->guZheng) room->guZheng->GetNode().SetActive(false);

  if (!isShowOne) {
    // The confirm button stays away until the last cell has appeared.
    window->ten_sure_->GetNode().SetActive(false);
    window->ten_root_->SetActive(true);
    std::vector<TenShowItem> cells;
    // Adventurers come first, then items. Item ids and counts are two lists matched by index; an
    // id without a count is shown with 0.
    for (const int64_t id : result.risker_id()) cells.push_back({id, true, 0});
    for (int i = 0; i < result.item_id_size(); ++i) {
      cells.push_back({result.item_id(i), false, i < result.item_count_size() ? result.item_count(i) : 0});
    }
    // Kept for OnClickTenValue, which gives the detail sheet the whole group of this draw.
    window->riskerIds.assign(result.risker_id().begin(), result.risker_id().end());
    window->cells_.Show(cells, [window](ShowListTableModel& cell, const TenShowItem& item) {
      cell.callback = [window](const TenShowItem& chosen, Vec3 at) {
        if (window) window->OnClickTenValue(chosen.IsRisker, true, chosen.ValueID, at);
      };
      cell.Show(item);
      // Cells are filled while hidden, then shown one by one in the loop below.
      cell.root->SetActive(false);
    });
    co_await Seconds(kTenCellsWait);
    for (int i = 0; window && i < window->cells_.Count(); ++i) {
      Node& root = *window->cells_[i].root;
      root.SetActive(true);
      root.SetLocalScale(Vec3(0));
      // The tween runs for two gaps but the loop waits for one, so each cell is still growing when
      // the next one starts.
      TweenScale(root, Vec3(1), kTenCellGap * 2).SetEase(Ease::kOutBack);
      co_await Seconds(kTenCellGap);
    }
    if (window) window->ten_sure_->GetNode().SetActive(true);
    co_return;
  }

  window->single_sure_row_->SetActive(false);
  window->best_->SetActive(false);
  window->single_root_->SetActive(true);
  // The stock is read after the reply, so the colour tells whether the strings now held cover
  // another draw.
  if (const auto pool = window->CurPool()) window->SetCostCount(*window->again_count_, pool->ParamSingle);
  // Only a prize above the common grade spins and pulses.
  const Ref<Node> spinning =
      !result.risker_id().empty()
          ? window->ShowSingleRisker(result.risker_id(0))
          : window->ShowSingleItem(result.item_id(0), result.item_count_size() > 0 ? result.item_count(0) : 0);
  // The node is tested before each tween because the badge or icon can vanish along with the
  // window during a wait.
  if (spinning) {
    co_await Seconds(kBadgePause);
    if (spinning) co_await TweenLocalTurns(*spinning, Vec3(0, 0, 360), kBadgeTurn);
    co_await Seconds(kBadgePause);
    if (spinning) co_await TweenScale(*spinning, Vec3(kBadgePulseScale), kBadgePulse / 2);
    if (spinning) co_await TweenScale(*spinning, Vec3(1), kBadgePulse / 2);
  }
  if (window) window->single_sure_row_->SetActive(true);
}

// Puts the adventurer into the room, fills the text panel and returns the badge for the reveal to
// spin, or null below grade A. When the store does not know the id, it returns before any figure
// is made.
Ref<Node> UISummon::ShowSingleRisker(int64_t risker_id) {
  const Shared<RiskerInfoData> risker = PlayerDataManager::S().GetRiskerInfoById(risker_id);
  single_item_->SetActive(false);
  if (!risker) return nullptr;
  const proto::RiskerInfo& info = risker->Info();
  const Ref<Node> attach = PrizeCfg ? PrizeCfg->GetPeopleAttachPoint() : nullptr;
  if (characterModel) characterModel->GetNode().Destroy();
  characterModel = AvatarManager::S().GAvatarUI(risker, attach, kModelPosition, FromEuler(kModelTurn),
                                                Vec3(kModelScale), "HarpRoom");
  if (attach) {
    if (const Ref<Animator> people = attach->Get<Animator>()) people->SetTrigger("show");
  }
  // The flag must be set before the coroutine starts, since the waving goes on only while it is
  // true.
  PlayerSpeakAni = true;
  speaking_ = StartCoroutine(*this, PlayerRiskerAni(Ref(this)));
  UITools::SetRiskerProfession(single_profession_, risker->Profession());
  SetText(single_name_, risker->Name);
  const bool best = info.quality() == proto::QT_S || info.quality() == proto::QT_A;
  best_->SetActive(best);
  if (best) {
    SetWord(best_text_, info.quality() == proto::QT_S ? "UI_Harp_S" : "UI_Harp_A");
    if (const Ref<Outline> outline = best_text_->GetNode().Get<Outline>()) {
      outline->SetColor(HexToColor(info.quality() == proto::QT_S ? "FFEA87FF" : "FB48A3FF"));
    }
  }
  std::vector<std::string> natures;
  for (const int32_t value : info.risker_nature()) {
    if (const auto personality = FindRow<row::PeoplePersonality>(value)) {
      natures.push_back(UAppliaction::S().Item(personality->Name));
    }
  }
  // The names follow the heading with one space between them: two natures "Brave" and "Calm" end
  // the line as "Brave Calm". Ids without a config row were left out above.
  std::string line = UAppliaction::S().Item("UI_Recuit_Nature");
  for (size_t i = 0; i < natures.size(); ++i) line += (i == 0 ? "" : " ") + natures[i];
  SetText(nature_, line);
  // Only a life adventurer has a worker property to praise; for others, and when no such property
  // is found, the line is hidden.
  const auto good_at = info.risker_job() == proto::LifeRisker ? GoodAt(info) : std::nullopt;
  good_at_->GetNode().SetActive(good_at.has_value());
  if (good_at) {
    SetText(good_at_,
            UAppliaction::S().Item("UI_Risker_GoodAt_Ability") + ConfigMgrHelp::GetRiskerPropertyName(*good_at));
  }
  name_panel_->SetActive(true);
  nature_->GetNode().SetActive(true);
  detail_->GetNode().SetActive(true);
  OnClick(detail_, [this, risker_id] { OnClickTenValue(true, false, risker_id, Vec3(0)); });
  UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::SummonRisker);
  return best ? Ref<Node>(best_.get()) : nullptr;
}

// Uses the same panel as an adventurer, so the parts that only make sense for one are hidden
// first. Returns the icon to spin unless the item is of grade QT_C or has no config row.
Ref<Node> UISummon::ShowSingleItem(int32_t item_id, int32_t count) {
  name_panel_->SetActive(false);
  nature_->GetNode().SetActive(false);
  good_at_->GetNode().SetActive(false);
  detail_->GetNode().SetActive(false);
  best_->SetActive(false);
  single_item_->SetActive(true);
  UITools::SetItemIcon(single_item_icon_, item_id);
  UITools::SetItemQuality2(single_item_quality_, item_id);
  SetText(single_item_count_, "x" + std::to_string(count));
  const auto row = FindRow<row::Item>(item_id);
  return row && row->Quality != proto::QT_C ? Ref<Node>(single_item_icon_->GetNode()) : nullptr;
}

Coroutine UISummon::PlayerRiskerAni(Ref<UISummon> window) {
  if (!window || !window->characterModel) co_return;
  window->characterModel->SetTrigger("Ani_Cheers");
  co_await Seconds(kCheerWait);
  // One cheer, then a wave at each interval until the flag falls or the window goes. The flag is
  // read after the wait, so the loop can outlast the figure by up to one interval; the test inside
  // covers that.
  while (window && window->PlayerSpeakAni) {
    if (window->characterModel) window->characterModel->SetTrigger("Ani_Waving");
    co_await Seconds(kWaveEvery);
  }
}

void UISummon::DestoryShow() {
  if (characterModel) characterModel->GetNode().Destroy();
  // Cleared so that dragging and waving find no figure after this.
  characterModel = nullptr;
  if (PrizeCfg && PrizeCfg->GetPeopleAttachPoint()) {
    // Whatever else hangs on the attach point goes too, so that the next figure stands there
    // alone.
    for (const Ref<Node>& child : PrizeCfg->GetPeopleAttachPoint()->Children()) child->Destroy();
  }
  for (const Ref<Node>& child : model_area_->Children()) child->Destroy();
  if (PrizeCfg && PrizeCfg->AttachEffect) PrizeCfg->AttachEffect->SetActive(false);
}

void UISummon::OnClickTenValue(bool is_risker, bool, int64_t id, Vec3 target_pos) {
  AudioMgr::S().PlaySound(SoundID::EToggleChangeClick);
  if (is_risker) {
    const Ref<UIAdventurer_New> sheet = UUIManager::S().TryToCreateWindow<UIAdventurer_New>();
    if (!sheet) return;
    // The sheet pages through the adventurers of the last ten draw. If the id is not among them it
    // gets that one alone: with 11 and 12 stored, a click on 30 passes just 30 and no paging.
    std::vector<int64_t> ids = riskerIds;
    if (std::ranges::find(ids, id) == ids.end()) ids = {id};
    sheet->GetNewRisker(ids.size() > 1, ids, id);
    sheet->ShowAsConfirm();
    return;
  }
  UUISimpleItemInfo::Builder().SetItemId(static_cast<int32_t>(id)).SetPosition(target_pos).Build();
}

void UISummon::OnClickSureBtn() {
  AudioMgr::S().PlaySound(SoundID::EClickOK);
  // Stopped before the panels are hidden; a reveal left running would wake from its wait and
  // switch its own parts on again.
  if (reveal_.IsDone() == false) reveal_.Stop();
  DestoryShow();
  single_root_->SetActive(false);
  ten_root_->SetActive(false);
  play_root_->SetActive(false);
  if (PrizeCfg && PrizeCfg->guZheng) PrizeCfg->guZheng->GetNode().SetActive(true);
  if (PrizeCfg && PrizeCfg->BottomEffect) PrizeCfg->BottomEffect->SetActive(true);
  summon_root_->SetActive(true);
  if (PrizeCfg && PrizeCfg->AfterAttachFazhen) PrizeCfg->AfterAttachFazhen->SetActive(false);
  UITools::SetTopInfoStyle(TopInfoStyle::Harp);
  // Ends the waving loop at its next check.
  PlayerSpeakAni = false;
  // The draw may have changed the strings held and the free time, so pools, prices and colours are
  // read anew.
  RefreshPoolInfo();
}

void UISummon::BackToMain() {
  // The camera is moved only when it is in the harp room; otherwise it is left where it is.
  if (PrizeCfg && PrizeCfg->IsInBeinRoom()) PrizeCfg->CamToMainCastle();
  HideWindow();
}

void UISummon::OnHide() {
  UUIAutoGenWindow::OnHide();
  // Needed here as well, since the window can hide without the confirm button having been pressed.
  PlayerSpeakAni = false;
  UITools::SetTopInfoStyle(TopInfoStyle::None);
}

void UISummon::OnDestory() {
  // Covers a window that is destroyed without BackToMain, which would otherwise leave the camera
  // in the harp room.
  if (PrizeCfg && PrizeCfg->IsInBeinRoom()) PrizeCfg->CamToMainCastle();
  UUIAutoGenWindow::OnDestory();
}

void UISummon::JeanTableModel::OnCreate() {
  // The callback is looked up at the click, so it may be set after the row is created, as
  // RefreshPoolInfo does.
  OnClick(choose, [this] {
    if (callback) callback(info);
  });
}

void UISummon::JeanTableModel::Show(const proto::PrizePoolInfo& pool) {
  info = pool;
  if (const auto row = FindRow<row::PeopleRecruitPay>(pool.config_id())) {
    SetWord(name, row->Name);
    LoadSprite(icon, row->Icon);
  }
  RefreshTime();
}

void UISummon::JeanTableModel::RefreshTime() {
  // The store may have heard of a newer free time since the row was filled.
  const auto& pools = PlayerDataManager::S().GetPrizePoolInfo();
  // A pool that the store no longer lists keeps the data it was filled with.
  const auto now = std::ranges::find(pools, info.config_id(), &proto::PrizePoolInfo::config_id);
  if (now != pools.end()) info = *now;
  const float left = SecondsLeft(info);
  const bool waiting = info.next_free_extract() > 0 && left > 0;
  // An hour or more is written as one time string, less as minutes and seconds: 754 seconds gives
  // 12 and 34. A pool that is not waiting, including one without a free time, reads as free and
  // shows the tip.
  if (waiting && left >= kSecondsPerHour) {
    SetWord(time, "UI_Harp_FreeTips_H", ToMinuteTimeString(left));
  } else if (waiting) {
    const int64_t seconds = ToInt<int64_t>(left);
    SetWord(time, "UI_Harp_FreeTips_M", seconds / 60, seconds % 60);
  } else {
    SetWord(time, "UI_Harp_Free");
  }
  free_tip->SetActive(!waiting);
}

void UISummon::ShowListTableModel::OnCreate() {
  OnClick(button, [this] {
    // The position of the button goes along so that the item info can open at the clicked cell.
    if (callback) callback(item, button->GetNode().Position());
  });
}

// ValueID is an adventurer's id or an item's id depending on IsRisker, and this flag also decides
// whether the cell carries the new mark or a count.
void UISummon::ShowListTableModel::Show(const TenShowItem& shown) {
  item = shown;
  new_mark->SetActive(shown.IsRisker);
  count->GetNode().SetActive(!shown.IsRisker);
  if (shown.IsRisker) {
    const Shared<RiskerInfoData> risker = PlayerDataManager::S().GetRiskerInfoById(shown.ValueID);
    // An adventurer missing from the store leaves the name, icon and frame untouched.
    if (!risker) return;
    SetText(name, risker->Name);
    UITools::SetRiskerProfession(icon, risker->Profession());
    quality->SetColor(QualityFrame(risker->Info().quality()));
    return;
  }
  const int32_t item_id = static_cast<int32_t>(shown.ValueID);
  SetText(name, ItemLocalName(item_id));
  UITools::SetItemIcon(icon, item_id);
  UITools::SetItemQuality2(quality, item_id);
  SetText(count, "x" + std::to_string(shown.ItemCount));
}

}  // namespace game
