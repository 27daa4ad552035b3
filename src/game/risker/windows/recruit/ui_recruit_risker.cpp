/*
 * Runs the recruit shop: it asks the server for a shop's offers, shows them as rows and handles
 * refreshing and hiring. A successful shop or refresh reply goes through SetRecruitData into the
 * record of the shop on show and then through UpdateRecruit into the rows and the refresh group.
 * Payments that fall short in certain items pass through OfferShortfall, which offers diamonds
 * instead. Requests and message boxes answer later, so their callbacks check the window again, and
 * hiring finds its row by the offer's id. A row's buyRiskerLock holds back both a second purchase
 * and a refresh.
 */
#include "game/risker/windows/recruit/ui_recruit_risker.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/tween/node_tweens.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/production/windows/earning_feedback.h"
#include "game/castle/windows/ui_building.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/ext/display_text.h"
#include "game/core/ext/game_checks.h"
#include "game/core/time/timer_manager.h"
#include "game/data/asset_to_diamond_utils.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/env/audio/audio_mgr.h"
#include "game/net/call.h"
#include "game/risker/windows/recruit/ui_adventurer_new.h"
#include "game/ui/ui_tools.h"
#include "game/ui/windows/uui_message_box.h"
#include "game/ui/windows/uui_simple_tips.h"

namespace game {
namespace {

// Left of the middle, so that the speech bubble has room beside the figure.
constexpr Vec3 kFigurePosition{-30, -56, -100}, kFigureTurn{0, 180, 0};
constexpr float kFigureScale = 60;
constexpr float kTurnSeconds = 0.5f;
constexpr float kIconScale = 0.5f;
constexpr float kHiredPunch = 0.15f, kHiredSeconds = 0.4f;
// The closing part carries the line break that puts a nature's description under its coloured
// name.
constexpr std::string_view kNatureColour = "<color=#33ebe4ff>", kNatureColourEnd = "</color>\n";

// The grades that are worth a second thought before they are refreshed away.
bool IsRare(const proto::RiskerInfo& risker) {
  // Both ends count, so this relies on the numeric order of the grades in the enum.
  return risker.quality() >= proto::QT_S && risker.quality() <= proto::QT_B;
}

}  // namespace

REGISTER_WINDOW(UIRecruitRisker);

void RecruitData::Set(ERecruitType type, const proto::RiskerShopInfo& info) {
  eRecruitType = type;
  riskerInfo.assign(info.risker_info().begin(), info.risker_info().end());
  refreshCostItems.assign(info.refresh_cost().begin(), info.refresh_cost().end());
  remainCount = info.count();
  maxCunt = info.max_count();
  freeTime = info.free_time();
  // True while the free refresh still lies ahead. It is set without calling OnRefresh, so whoever
  // fills the record redraws the refresh group, as UpdateRecruit does.
  noRefresh = !TimerManager::S().IsTimeOut(freeTime);
}

void RecruitData::Step() {
  const bool ahead = !TimerManager::S().IsTimeOut(freeTime);
  // Runs each frame but reports only a change. While freeTime lies ahead both values are true and
  // nothing happens; on the first call after it has passed, ahead is false against a true
  // noRefresh, and OnRefresh fires once.
  if (ahead == noRefresh) return;
  noRefresh = ahead;
  if (OnRefresh) OnRefresh();
}

// The window is created only after a good reply, so a refusal opens nothing. The callback runs
// last, when the rows are already filled, and can therefore highlight or look up an offer at once.
void UIRecruitRisker::ShowRecruit(ERecruitType type, std::function<void(UIRecruitRisker&)> callback) {
  proto::C2S_RiskerShopInfo request;
  request.set_shop_type(static_cast<int32_t>(type));
  Call(request, [type, callback = std::move(callback)](const proto::S2C_RiskerShopInfo& reply) {
    if (!IsOk(reply.code())) return;
    const Ref<UIRecruitRisker> shop = UUIManager::S().TryToCreateWindow<UIRecruitRisker>();
    if (!shop) return;
    shop->ShowAsNavigationWindow(/*auto_close=*/false, /*mask=*/true);
    shop->SetRecruitData(type, reply.risker_shop_info());
    shop->UpdateRecruit();
    if (callback) callback(*shop);
  });
}

std::optional<proto::RiskerPropertyType> UIRecruitRisker::GetRiskerFeature(const proto::RiskerInfo& risker) {
  std::optional<proto::RiskerPropertyType> best;
  int32_t highest = 0;
  for (const proto::RiskerPropertyType type : LifeRiskerProperties) {
    const int32_t value = RiskerInfoData::GetPropertyValue(risker, type);
    // The first property is taken whatever its value, even zero, and a later one must be strictly
    // higher. Values of 5, 8 and 8 give the second property; the result is empty only if there are
    // no properties to compare.
    if (best && value <= highest) continue;
    best = type;
    highest = value;
  }
  return best;
}

void UIRecruitRisker::InitModel() {
  OnClick(close_, SoundID::EQuit, [this] { HideWindow(); });
  OnClick(life_tab_, SoundID::ETogChangeClick, [this] { SwitchShop(ERecruitType::Life); });
  OnClick(battle_tab_, SoundID::ETogChangeClick, [this] { SwitchShop(ERecruitType::Battle); });
  OnClick(hourglass_, [this] { OnRefreshClick(); });
  OnClick(refresh_, [this] { OnRefreshClick(); });
  for (RecruitData& data : _recruitDataArr) {
    // When the waiting time runs out only the refresh group changes; the offers stay as they are.
    data.OnRefresh = [this] { SetRefreshGroup(); };
  }
}

void UIRecruitRisker::OnShow() {
  UUIAutoGenWindow::OnShow();
  AudioMgr::S().PlaySound(SoundID::EShowMenu);
  UITools::SetTopInfoStyle(TopInfoStyle::HC);
}

void UIRecruitRisker::OnHide() {
  UUIAutoGenWindow::OnHide();
  // The callback is taken out before it is called, so it runs once, even if it leads to another
  // hide or sets a new callback.
  if (auto callback = std::exchange(collectUICallBack, {})) callback();
  for (RiskerRow& row : rows_) row.stage_sound.Stop(StopMode::kAtOnce);
}

void UIRecruitRisker::OnUpdateLanaguage() {
  SetWord(life_tab_, "UI_Recruit_LifeTab");
  SetWord(battle_tab_, "UI_Recruit_BattleTab");
  SetWord(empty_tip_, "UI_Risker_Recruit_EmptyTip");
  // Before the first reply the type is Null and there is nothing to redraw. Afterwards the rows
  // are filled again, because their texts are looked up when they are shown.
  if (Shown().eRecruitType != ERecruitType::Null) UpdateRecruit();
}

void UIRecruitRisker::OnUpdate() {
  RecruitData& data = Shown();
  // Comes first, so that the countdown below works with this frame's noRefresh and not the last
  // one's.
  data.Step();
  // The tip follows the record and not the rows: when the last offer is hired it appears, although
  // the hired rows are still there.
  empty_tip_->GetNode().SetActive(data.eRecruitType != ERecruitType::Null && data.riskerInfo.empty());
  for (RiskerRow& row : rows_) row.Update();
  if (data.noRefresh) {
    SetText(free_time_,
            UAppliaction::S().FormatWord("UI_Recuit_FreeTimeTitle",
                                         ToSecondTimeString(TimerManager::S().SecondsUntil(data.freeTime))));
  }
}

void UIRecruitRisker::SetRecruitData(ERecruitType type, const proto::RiskerShopInfo& info) {
  _eRecruitType = type;
  Shown().Set(type, info);
  // Gray marks the tab that is not on show.
  SetGrayState(life_tab_, type != ERecruitType::Life);
  SetGrayState(battle_tab_, type != ERecruitType::Battle);
}

void UIRecruitRisker::SwitchShop(ERecruitType type) {
  proto::C2S_RiskerShopInfo request;
  request.set_shop_type(static_cast<int32_t>(type));
  Call(request, [window = Ref(this), type](const proto::S2C_RiskerShopInfo& reply) {
    // On a refusal the tabs and rows stay with the shop that was on show, as nothing is changed
    // before the reply.
    if (!IsOk(reply.code()) || !window) return;
    window->SetRecruitData(type, reply.risker_shop_info());
    window->UpdateRecruit();
  });
}

void UIRecruitRisker::UpdateRecruit() {
  const RecruitData& data = Shown();
  rows_.Show(data.riskerInfo, [this](RiskerRow& row, const proto::RiskerInShop& offer) {
    // The callbacks are assigned again at each fill, and the row's click handlers read them at the
    // moment of the click.
    row.RecruitCallBack = [this](RiskerRow& buying) { RecruitOneRisker(buying); };
    row.DetailCallBack = [this](RiskerRow& shown) { ShowRiskerDetail(shown.curRiskerShopData.index()); };
    row.TalkCallBack = [this](RiskerRow& talking) { ShowRowDialog(talking); };
    row.Show(offer);
  });
  SetRefreshGroup();
  // Filling a row turns its glow off, so a property chosen earlier is applied again after a
  // refresh, a change of shop or a change of language.
  if (_ePropertyType) PreSetShowAbilityParticleEffect(*_ePropertyType);
}

void UIRecruitRisker::SetRefreshGroup() {
  const RecruitData& data = Shown();
  SetWord(count_, "UI_Castle_Num_Dot", data.remainCount, data.maxCunt);
  // The hourglass and the countdown take turns: the hourglass shows once the free time has come,
  // the countdown until then.
  const bool free = !data.noRefresh;
  hourglass_->GetNode().SetActive(free);
  if (const Ref<Animator> turning = hourglass_->GetNode().Get<Animator>()) {
    turning->SetBool("Free", free);
    turning->SetTrigger(free ? "Normal" : "BtnNormal_2");
  }
  free_time_->GetNode().SetActive(!free);
  const bool has_cost = !data.refreshCostItems.empty();
  refresh_cost_->SetActive(has_cost);
  if (!has_cost) return;
  const proto::Item& cost = data.refreshCostItems.front();
  UITools::SetItemIcon(refresh_icon_, cost.type(), kIconScale);
  SetText(refresh_name_, ItemLocalName(cost.type()) + UAppliaction::S().Item("RISKER_SHOP_BUY_GOLD_OK"));
  SetWord(refresh_price_, "UI_Recuit_Diamond_Need", cost.num());
}

void UIRecruitRisker::OnRefreshClick() {
  // Offers already hired have left the record, so a rare one that was hired no longer brings up
  // the question.
  const bool rare =
      std::ranges::any_of(Shown().riskerInfo, [](const auto& offer) { return IsRare(offer.risker_info()); });
  if (!rare) return PayRefresh();
  UAppliaction& texts = UAppliaction::S();
  UUIMessageBox::ShowConfirmBox(
      texts.Item("ZhaoMuTiShi"), texts.Item("UI_Cruise_Confirm"),
      [window = Ref(this)] {
        if (window) window->PayRefresh();
      },
      texts.Item("UI_Cruise_Cancel"));
}

// Decides how a refresh is paid before DoSend sends it. With no cost, or with enough of the item,
// it is sent at once. Short coins are offered in diamonds: a cost of 100 with 30 owned offers the
// missing 70. A cost in diamonds goes through CheckDiamond with the full amount, and a shortage of
// any other item ends without a request.
void UIRecruitRisker::PayRefresh() {
  const RecruitData& data = Shown();
  if (data.refreshCostItems.empty()) return DoSend(false);
  const proto::Item& cost = data.refreshCostItems.front();
  const int64_t owned = PlayerDataManager::S().GetItemNumByType(cost.type());
  if (owned >= cost.num()) return DoSend(true);
  const auto constants = Constants();
  // May be called from a message box long after this method has returned, so it holds a Ref to the
  // window and not a bare pointer.
  const auto send = [window = Ref(this)] {
    if (window) window->DoSend(true);
  };
  if (cost.type() == constants->COINID) return OfferShortfall(cost.type(), cost.num() - owned, send);
  if (cost.type() != constants->DIAMONDID) return;
  if (CheckDiamond(cost.num())) send();
}

// Offers to pay what is short in diamonds; a confirmed offer checks the diamonds first.
void UIRecruitRisker::OfferShortfall(int32_t item, int64_t short_by, std::function<void()> pay) {
  // The amount is worked out once and kept by the box, so the player is checked for the same
  // number of diamonds that the message named. Cancelling never calls pay.
  const int64_t diamonds = AssetToDiamondUtils::AssetsToDiamonds(item, short_by);
  UAppliaction& texts = UAppliaction::S();
  const std::string message = texts.FormatWord("RISKER_BUY_GOLD_MSG", short_by, ItemLocalName(item)) + "\n" +
                              texts.FormatWord("UI_AssetNotEnough_Start_WithParam", diamonds);
  UUIMessageBox::ShowConfirmBox(
      message, texts.Item("UI_Cruise_Confirm"),
      [diamonds, pay = std::move(pay)] {
        if (CheckDiamond(diamonds)) pay();
      },
      texts.Item("UI_Cruise_Cancel"), {}, texts.Item("UI_PRODUCE_LACK_Gold"));
}

void UIRecruitRisker::DoSend(bool use_diamonds) {
  // Taps during the half-second turn are ignored, so quick tapping does not send several
  // refreshes.
  if (turning_) return;
  for (const RiskerRow& row : rows_) {
    // A refresh refills the rows, which would take the row away from a purchase still waiting for
    // its reply or playing its animation.
    if (row.buyRiskerLock) return;
  }
  turning_ = true;
  TweenLocalRotation(hourglass_->GetNode(), Vec3(0, 0, 180), kTurnSeconds).OnComplete([this] {
    // Puts the hourglass back upright, so that the next turn starts from the same place.
    hourglass_->GetNode().SetLocalRotation(Quat());
    turning_ = false;
  });
  proto::C2S_RefreshRiskerShop request;
  request.set_is_use_diamonds(use_diamonds);
  request.set_shop_type(static_cast<int32_t>(_eRecruitType));
  // The type is kept from the moment of sending, because the player may change tabs before the
  // reply; the window then shows the shop that was refreshed.
  Call(request, [window = Ref(this), type = _eRecruitType](const proto::S2C_RefreshRiskerShop& reply) {
    if (!IsOk(reply.code()) || !window) return;
    window->SetRecruitData(type, reply.risker_shop_info());
    window->UpdateRecruit();
    UUITipDrawer::S().ShowNotifyWord("UI_Risker_RefSucced");
  });
}

// The detail window names the offer by its own index, which need not be its row's place.
void UIRecruitRisker::RecruitOneRiskerFromAdventurer(int32_t index) {
  for (RiskerRow& row : rows_) {
    // With offers of index 4, 7 and 9 in three rows, index 7 finds the second row. A hired row
    // keeps its old index and is therefore passed over.
    if (row.curRiskerShopData.index() == index && !row.hired->IsSelfActive()) return RecruitOneRisker(row);
  }
}

void UIRecruitRisker::ShowRiskerDetail(int32_t index) {
  const Ref<UIAdventurer_New> detail = UUIManager::S().TryToCreateWindow<UIAdventurer_New>();
  if (!detail) return;
  // Hands over only the offers still in the record, so hired ones are not among those to step
  // through. The source is set before the window is shown.
  detail->SetEntrySource(Shown().riskerInfo, index, /*from_shop=*/true);
  detail->ShowAsConfirm();
}

// Checks room first, then the price, then what the player owns, and sends the purchase only when
// all three allow it. An offer without a price sends nothing, and a shortfall goes on only if the
// diamonds are confirmed.
void UIRecruitRisker::RecruitOneRisker(RiskerRow& row) {
  PlayerDataManager& player = PlayerDataManager::S();
  const int32_t rooms = player.GetRoomCountByRace(proto::RT_Human);
  // With 4 rooms and 4 humans the box appears and the purchase ends here; a room count of exactly
  // 1 passes this check whatever the number of humans.
  if (player.GetRiskerCountByRace(proto::RT_Human) >= rooms && rooms != 1) {
    UAppliaction& texts = UAppliaction::S();
    UUIMessageBox::ShowConfirmBox(
        texts.Item("UI_room_have_space_limit2"), texts.Item("UI_room_have_space_goCreate"),
        [] {
          // The navigation is cleared and the shop hidden before the building window opens, so
          // that it does not open on top of them.
          UUIManager::S().ClearNavigation();
          UUIManager::S().TryToHideWindow<UIRecruitRisker>();
          UIBuilding::Open(MFunction);
        },
        texts.Item("UI_MessageBox_BtnCancel"), {}, texts.Item("UI_room_have_nospace_msg"));
    return;
  }
  if (row.curRiskerShopData.prices().empty()) return;
  const proto::Item& price = row.curRiskerShopData.prices(0);
  const int64_t owned = player.GetItemNumByType(price.type());
  if (owned >= price.num()) return SendBuyRisker(row, false);
  // The id is kept instead of the row, because the rows can be refilled while the box is open. On
  // confirming, the row is looked up again, and if the offer is no longer there nothing is bought.
  const int64_t risker_id = row.curRiskerShopData.risker_info().risker_id();
  // The shortfall is priced by the price's own item, whatever it is.
  OfferShortfall(price.type(), price.num() - owned, [window = Ref(this), risker_id] {
    if (!window) return;
    for (RiskerRow& each : window->rows_) {
      if (each.curRiskerShopData.risker_info().risker_id() == risker_id) return window->SendBuyRisker(each, true);
    }
  });
}

void UIRecruitRisker::SendBuyRisker(RiskerRow& row, bool use_diamonds) {
  if (row.buyRiskerLock) return;
  // Taken before the request goes out, so a second tap cannot buy the same offer again while the
  // reply is awaited.
  row.buyRiskerLock = true;
  const int64_t risker_id = row.curRiskerShopData.risker_info().risker_id();
  proto::C2S_BuyRisker request;
  request.set_risker_shop_id(risker_id);
  request.set_is_use_diamonds(use_diamonds);
  Call(request, [window = Ref(this), risker_id](const proto::S2C_BuyRisker& reply) {
    // Stays null if the window is gone or its rows now hold other offers. The row's steps are then
    // skipped, but the hire itself is still recorded below.
    RiskerRow* row = nullptr;
    if (window) {
      for (RiskerRow& each : window->rows_) {
        if (each.curRiskerShopData.risker_info().risker_id() == risker_id) row = &each;
      }
    }
    // A refusal leaves the offer as it was, and open to another try.
    if (!IsOk(reply.code())) {
      if (row) row->buyRiskerLock = false;
      return;
    }
    // The reply's id names the hired adventurer in the player's data, while risker_id names the
    // offer, which is still needed to find the row and clear the record.
    UIRedFlagTools::SetAdventurerNewTag(reply.risker_id());
    if (row) {
      row->playAnimLock = true;
      row->buy->GetNode().SetActive(false);
      // The row turns to its hired look only when the punch ends, 0.4 s later; buyRiskerLock is
      // held until then, so DoSend does not refresh in between.
      PunchScale(*row->background, {Vec3(kHiredPunch)}, kHiredSeconds).OnComplete([row] { row->RecruitSuccess(); });
    }
    if (window) window->RemoveOneRisker(risker_id);
    UUITipDrawer::S().ShowNotifyWord("UI_Risker_Recruit_Succed");
    const auto hired = PlayerDataManager::S().GetRiskerInfoById(reply.risker_id());
    const auto simulater = CastleGateSimulater::Current();
    // The castle may already have a figure for this adventurer, and the lookup prevents a second
    // one.
    if (hired && simulater && !simulater->FindRiskerById(hired->ID())) simulater->CreateRisker(hired, true);
    UUIManager::S().UpdateUIData();
    RecentManager::S().AddRecent(MakeShared<RecentRecruit>(reply.risker_id()));
  });
}

// The row stays to show that it was hired; the shop's own record forgets the offer.
void UIRecruitRisker::RemoveOneRisker(int64_t risker_id) {
  // The rare check, the empty tip and the detail window all read this record, so each stops
  // counting the offer from here on.
  std::erase_if(Shown().riskerInfo,
                [risker_id](const proto::RiskerInShop& offer) { return offer.risker_info().risker_id() == risker_id; });
}

void UIRecruitRisker::PreSetShowAbilityParticleEffect(proto::RiskerPropertyType property) {
  // Remembered so that UpdateRecruit can apply it again to newly filled rows.
  _ePropertyType = property;
  for (RiskerRow& row : rows_) {
    const bool strong = GetRiskerFeature(row.curRiskerShopData.risker_info()) == property;
    row.Highlight(strong);
    if (!strong) continue;
    row.Wave();
    // Every matching row glows and waves, but ShowRowDialog closes the other bubbles first, so
    // with several matches only the last one keeps its bubble.
    ShowRowDialog(row);
  }
}

void UIRecruitRisker::ShowRowDialog(RiskerRow& row) {
  for (RiskerRow& each : rows_) {
    // One bubble at a time: all are closed before a line is drawn, so if there is no line to say,
    // none stays open.
    each.bubble->SetActive(false);
    each.dialogTime = 0;
  }
  const auto talks = AllRows<row::DialogOnUI>();
  if (talks.empty() || !row.curRiskerData) return;
  const int drawn = Global<engine::Random>().Range(0, static_cast<int>(talks.size()));
  row.ShowDialog(row.curRiskerData->GetRiskerDialogByTalkType(talks[drawn]->Content));
}

bool UIRecruitRisker::CheckRiskerShopNotAvailable(int32_t life_type) const {
  // Answers only for the shop on show; asking about the other type gives false, whether or not
  // that shop has offers.
  return static_cast<int32_t>(_eRecruitType) == life_type && Shown().riskerInfo.empty();
}

Ref<Node> UIRecruitRisker::GetFeatureRiskerLifeTag(proto::RiskerPropertyType property, int32_t kind) const {
  for (const RiskerRow& row : rows_) {
    // Hired rows no longer have a buy button to point at. The first remaining row whose strongest
    // property matches is used, and the result is null if there is none.
    if (row.hired->IsActive()) continue;
    if (GetRiskerFeature(row.curRiskerShopData.risker_info()) != property) continue;
    switch (kind) {
      case 0:
        return row.feature_tag.get();
      case 1:
        return &row.buy->GetNode();
      default:
        return row.background.get();
    }
  }
  return nullptr;
}

void UIRecruitRisker::RiskerRow::OnCreate() {
  OnClick(buy, SoundID::ERecruitRisker, [this] {
    if (RecruitCallBack) RecruitCallBack(*this);
  });
  OnMouseSingleClick(*this, figure_parent, [this] {
    AudioMgr::S().PlaySound(SoundID::EClick);
    if (TalkCallBack) TalkCallBack(*this);
    Wave();
  });
  OnClick(role, [this] {
    // A hired offer has left the shop's record, so the detail window would not find it among the
    // offers it is given.
    if (DetailCallBack && !hired->IsSelfActive()) DetailCallBack(*this);
  });
  OnClick(nature_button, [this] {
    // Show leaves the tip empty when none of the adventurer's natures has a row in the table, and
    // then no window opens.
    if (nature_tip.empty()) return;
    const Ref<UUISimpleTips> tip = UUISimpleTips::CreateTitleDescTips("UI_Risker_Personality", nature_tip);
    if (tip) tip->SetPosition(Ref<Node>(&nature->GetNode()), Vec2(0));
  });
  OnClick(power_button, [this] {
    const Ref<UUISimpleTips> tip = UUISimpleTips::CreateTitleDescTips("UI_Risker_Sort_Power", "UI_Risker_Tips_Power");
    if (tip) tip->SetPosition(Ref<Node>(&power->GetNode()), Vec2(0));
  });
}

// The stage sound plays while the glow is shown.
void UIRecruitRisker::RiskerRow::Highlight(bool on) {
  glow->SetActive(on);
  // Stopped even when turning on, so highlighting a glowing row again restarts the sound instead
  // of layering a second one.
  stage_sound.Stop(StopMode::kAtOnce);
  if (on) stage_sound = AudioMgr::S().PlaySound(SoundID::Recruit_Stage_Animation);
}

void UIRecruitRisker::RiskerRow::ShowDialog(std::string_view line) {
  bubble->SetActive(!line.empty());
  SetText(bubble_text, line);
  // The time is counted in calls of Update, one per frame, and not in seconds. An empty line
  // closes the bubble and stops the count.
  dialogTime = line.empty() ? 0 : kDialogFrames;
}

void UIRecruitRisker::RiskerRow::Wave() {
  if (figure) figure->SetTrigger("Ani_Waving");
}

void UIRecruitRisker::RiskerRow::Update() {
  if (dialogTime <= 0) return;
  // The bubble closes on the call that reaches zero: from 2, the first call leaves 1 and the
  // second hides it.
  if (--dialogTime == 0) bubble->SetActive(false);
}

void UIRecruitRisker::RiskerRow::RecruitSuccess() {
  hired->SetActive(true);
  buy->GetNode().SetActive(false);
  price_box->SetActive(false);
  price->GetNode().SetActive(false);
  // The locks can be released now because the hidden button no longer offers the purchase; Show
  // brings the button and price back for the next offer.
  buyRiskerLock = playAnimLock = false;
}

void UIRecruitRisker::RiskerRow::Show(const proto::RiskerInShop& offer) {
  // Must be worked out before curRiskerData is replaced below, or it would compare the new offer
  // with itself.
  const bool same = curRiskerData && curRiskerData->ID() == offer.risker_info().risker_id();
  curRiskerShopData = offer;
  curRiskerData = MakeShared<RiskerInfoData>(offer.risker_info());
  // Rows are reused, so everything an earlier offer may have changed is put back: locks, hired
  // mark, glow, sound, bubble, button and price.
  buyRiskerLock = playAnimLock = false;
  hired->SetActive(false);
  glow->SetActive(false);
  stage_sound.Stop(StopMode::kAtOnce);
  bubble->SetActive(false);
  dialogTime = 0;
  buy->GetNode().SetActive(true);
  price_box->SetActive(true);
  price->GetNode().SetActive(true);
  const proto::RiskerInfo& info = offer.risker_info();
  UAppliaction& texts = UAppliaction::S();

  const auto first = FindRow<row::PeopleName>(info.risker_first_name_id());
  const auto last = FindRow<row::PeopleName>(info.risker_last_name_id());
  // A name part missing from the table becomes an empty text, and the row is still shown.
  SetWord(name, "UI_Risker_Name_Dot", first ? texts.Item(first->Desc) : "", last ? texts.Item(last->Desc) : "");
  quality->GetNode().SetActive(IsRare(info));
  if (IsRare(info)) UITools::SetRiskerQuality2(quality, curRiskerData.get());
  UITools::SetRiskerProfession(profession, curRiskerData->Profession());
  if (info.risker_job() == 0) SetWord(job, "UI_Recruit_LifeMark");
  if (info.risker_job() == 1) SetWord(job, "UI_Recruit_FightMark");
  SetWord(power, "UI_Recruit_PowerLabel", RiskerInfoData::GetPropertyValue(info, proto::RPT_Power));

  std::string natures;
  nature_tip.clear();
  for (const int32_t value : info.risker_nature()) {
    const auto personality = FindRow<row::PeoplePersonality>(value);
    // An unknown nature is left out of both the short line and the tip, and the others still
    // appear.
    if (!personality) continue;
    natures += " " + texts.Item(personality->Name);
    if (!nature_tip.empty()) nature_tip += "\n";
    nature_tip += std::string(kNatureColour) + texts.Item(personality->Name) + std::string(kNatureColourEnd) +
                  texts.Item(personality->DescID);
  }
  SetText(nature, natures);
  const auto feature_type = GetRiskerFeature(info);
  // The tag is for job 0, the one marked as life; for other jobs the text below is still set, but
  // the tag stays hidden.
  feature_tag->SetActive(feature_type.has_value() && info.risker_job() == 0);
  if (feature_type) SetText(feature, ConfigMgrHelp::GetRiskerPropertyName(*feature_type));
  const int32_t food_level = curRiskerData->FoodLevel();
  // Levels count from 0 and the text keys from 1: level 2 reads UI_Recuit_FoodLev3, and levels 0
  // to 5 give the keys 1 to 6. Any other level leaves the text empty.
  SetText(food, food_level >= 0 && food_level <= 5 ? texts.Item(fmt::format("UI_Recuit_FoodLev{}", food_level + 1))
                                                   : std::string());
  // Only the first price is shown, the same one that RecruitOneRisker compares with what the
  // player owns.
  if (!offer.prices().empty()) {
    UITools::SetItemIcon(price_icon, offer.prices(0).type(), kIconScale);
    SetText(price, std::to_string(offer.prices(0).num()));
  }
  // The same adventurer keeps its figure, so redrawing the row, for instance after a change of
  // language, does not build it again.
  if (same && figure) return;
  if (figure) figure->GetNode().Destroy();
  figure = AvatarManager::S().GAvatarUI(curRiskerData, figure_parent, kFigurePosition, FromEuler(kFigureTurn),
                                        Vec3(kFigureScale), "UI");
}

}  // namespace game
