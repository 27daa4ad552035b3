/*
 * Fills a window with a row for each commission in the manager's offline list, and sends the
 * claims, singly from a row or jointly from the window's own button. InitCommissions reads the
 * list anew from CommissionManager; it runs when the window opens, after a row's reply and after
 * an agreed joint claim, so the manager's store decides what is shown. A row keeps its commission
 * and a plain pointer to the window, and fills its team, its drops and its amounts from that
 * commission. Replies come later, so their callbacks hold a Ref to the window and test it before
 * use.
 */
#include "game/commission/windows/ui_commission_offline_report.h"

#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/level_skill_controller.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/net/call.h"
#include "game/ui/ui_tools.h"
#include "game/ui/widgets/graphics/ui_mask_clip.h"

namespace game {
namespace {

constexpr Vec3 kFigurePosition{0, -126, 50}, kFigureTurn{0, 180, 0};
constexpr float kFigureScale = 130;
// Above this many commissions at once, claiming them all is worth a button.
constexpr int32_t kOneKeyLimit = 2;

// Ids of zero or less and adventurers that the player data does not know are left out, so the team
// holds no nulls. Its positions therefore need not match those of risker_id: ids 7, 0, 9 give a
// team of two with 9 at index 1. GetRiserExp looks an adventurer up by id for that reason.
std::vector<Shared<RiskerInfoData>> TeamOf(const CommissionInfoData& commission) {
  std::vector<Shared<RiskerInfoData>> team;
  for (const int64_t id : commission.Info().risker_id()) {
    if (id <= 0) continue;
    if (const auto risker = PlayerDataManager::S().GetRiskerInfoById(id)) team.push_back(risker);
  }
  return team;
}

}  // namespace

REGISTER_WINDOW(UICommissionOfflineReport);

void UICommissionOfflineReport::InitModel() {
  OnClick(close_, [this] { HideWindow(); });
  OnClick(one_reward_, SoundID::EClick, [this] { ClaimAll(); });
  // Scrolling moves the figures under their icons, so each commission row passes the call on to
  // its team rows, which mark their clips dirty.
  scroll_->scrolled.Connect(*this, [this](Vec2) {
    for (CommissionListTableModel& row : commission_list_table_manager_) row.MaskRiskers();
  });
}

void UICommissionOfflineReport::OnUpdateLanaguage() {
  SetWord(title_, "UI_COMMISSION_Report_Title");
  SetWord(one_reward_text_, "UI_Commission_OneReward");
}

void UICommissionOfflineReport::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::None);
  InitCommissions();
}

void UICommissionOfflineReport::OnHide() {
  SystemOpenManager::S().CheckSystemOpen();
  UUIAutoGenWindow::OnHide();
}

void UICommissionOfflineReport::InitCommissions() {
  const CommissionList list = CommissionManager::S().GetOfflineCommissions();
  // The limit counts here, not the length of the list: a limit of 2 hides the button and a limit
  // of 3 shows it, even over a single row.
  ActiveSelfObject(one_reward_, ConfigMgrHelp::GetCommissionLimit() > kOneKeyLimit);
  commission_list_table_manager_.Show(
      list, [this](CommissionListTableModel& row, const Shared<CommissionInfoData>& commission) {
        // The click handler from OnCreate reads this pointer at the press, so it has to be set
        // before the player can claim.
        row.window = this;
        row.SetCommissionData(commission);
      });
}

// A row calls this for a refused claim as well, so the list is drawn from the store whatever the
// server answered.
void UICommissionOfflineReport::OnRewardCommission(const Shared<CommissionInfoData>&) { InitCommissions(); }

// Only a claim that the server agreed to sounds like a reward; a refused one shows the request layer's tip.
void UICommissionOfflineReport::ClaimAll() {
  proto::C2S_OneKeyRewardCommission request;
  // The ids come from the manager at the press and not from the rows on screen, which may have
  // been built earlier.
  for (const auto& commission : CommissionManager::S().GetOfflineCommissions())
    request.add_commission_id(commission->Id());
  Call(request, kMasked, [window = Ref(this)](const proto::S2C_OneKeyRewardCommission& reply) {
    if (!IsOk(reply.code())) return;
    // The window may be gone by the time of the reply. Only the redraw depends on it; the sound of
    // an agreed claim plays either way.
    if (window) window->InitCommissions();
    AudioMgr::S().PlaySound(SoundID::S_GetReward);
  });
}

// The two lists run in parallel, so the adventurer's place in the team is the place of the
// experience: team 5, 0, 8 with 30, 0, 45 gives 45 for id 8. With a list of 30 alone, place 2 lies
// past its end and the answer is 0 with a warning. An id outside the team gives 0 without one.
int32_t UICommissionOfflineReport::GetRiserExp(int64_t risker_id, const Shared<CommissionInfoData>& commission) {
  if (!commission) {
    LogError("commission is null!");
    return 0;
  }
  const auto& team = commission->Info().risker_id();
  const auto& exps = commission->Info().risker_exp();
  for (int i = 0; i < team.size(); ++i) {
    // The first test keeps an empty place, stored as 0, from matching a caller that asks for id 0.
    if (team[i] <= 0 || team[i] != risker_id) continue;
    // A list that the server sent short leaves the rest of the report to be shown: what it lacks counts as none.
    if (i < exps.size()) return exps[i];
    LogWarning("server risker exp array is error!");
    return 0;
  }
  return 0;
}

// A level commission is worked out as its preview would; any other pays its base amounts for a success and its
// failure amounts for a failure, which are what the claim pays.
std::array<int32_t, 4> UICommissionOfflineReport::GetRewards(const CommissionInfoData& commission) {
  if (!commission.IsLevelCommission()) {
    if (commission.FailNotReward()) {
      return {commission.FailCityExp(), commission.FailPeopleExp(), commission.FailGold(),
              commission.FailAdventurePoint()};
    }
    return {commission.BaseCityExp(), commission.BasePeopleExp(), commission.BaseGold(),
            commission.BaseAdventurePoint()};
  }
  proto::LevelCommissionResult result;
  const auto team = TeamOf(commission);
  // exec_success takes a shared commission and this method has just a reference, so the manager's
  // object of the same id is handed over.
  const Shared<CommissionInfoData> stored = CommissionManager::S().GetCommissionById(commission.Id());
  const bool previewed = commission.SuccessNotReward() ? LevelSkillController::exec_success(team, stored, result)
                         : commission.FailNotReward()
                             ? LevelSkillController::exec_fail(team, commission.LevelDataConfig(), result)
                             : false;
  if (!previewed) return {-1, -1, -1, -1};
  // The one adventurer amount of the row is the first entry of riskers_exp; an empty list gives 0
  // instead of a read past its end.
  return {result.city_exp(), result.riskers_exp().empty() ? 0 : result.riskers_exp(0).exp(), result.gold(),
          result.adventure_point()};
}

// A row.

void UICommissionOfflineReport::CommissionListTableModel::OnCreate() {
  SetWord(reward_text, "UI_COMMISSION_Report_Reward");
  OnClick(reward, SoundID::EClick, [this] {
    if (!CommissionData) return;
    proto::C2S_RewardCommission request;
    request.set_commission_id(CommissionData->Id());
    // The commission is captured at the press, because the table may give this row another one
    // before the reply comes.
    Call(request, kMasked,
         [window = Ref(window), commission = CommissionData](const proto::S2C_RewardCommission& reply) {
           if (window) window->OnRewardCommission(commission);
           if (IsOk(reply.code())) AudioMgr::S().PlaySound(SoundID::S_GetReward);
         });
  });
}

void UICommissionOfflineReport::CommissionListTableModel::SetCommissionData(
    const Shared<CommissionInfoData>& commission) {
  // This comes first, since the team rows below and SetRewards read the commission from the member
  // and not from the parameter.
  CommissionData = commission;
  SetText(level, std::to_string(commission->CommissionLevel()));
  SetWord(name, commission->Name());
  SetWord(category, "UI_COMMISSIONLIST_CommissionType", commission->TaskType());
  RiskerListTableManager.Show(TeamOf(*commission),
                              [this](RiskerListTableTemplate& row, const Shared<RiskerInfoData>& risker) {
                                row.SetRiskerInfo(risker, CommissionData);
                              });
  RewardItemListTableManager.Show(commission->Info().drop_items(),
                                  [](RewardItemListTableTemplate& row, const proto::CommissionDropItem& drop) {
                                    UITools::SetItemName(row.name, drop.config_id());
                                    UITools::SetItemIcon(row.icon, drop.config_id(), 1);
                                    SetText(row.count, std::to_string(drop.count()));
                                    UITools::SetItemQuality2(row.quality, drop.config_id());
                                  });
  SetRewards();
  ActiveSelfObject(success, commission->SuccessNotReward());
  ActiveSelfObject(fail, commission->FailNotReward());
}

void UICommissionOfflineReport::CommissionListTableModel::SetRewards() {
  const std::array<int32_t, 4> amounts = GetRewards(*CommissionData);
  if (amounts[0] < 0) return;  // the preview failed: the texts stay as they were
  SetText(city_exp, std::to_string(amounts[0]));
  SetText(risker_exp, std::to_string(amounts[1]));
  SetText(gold, std::to_string(amounts[2]));
  SetText(point, std::to_string(amounts[3]));
}

void UICommissionOfflineReport::CommissionListTableModel::MaskRiskers() {
  for (RiskerListTableTemplate& row : RiskerListTableManager) row.DoMask();
}

void UICommissionOfflineReport::RiskerListTableTemplate::OnCreate() {
  maskClip = icon->GetNode().GetOrAdd<UIMaskClip>();
}

void UICommissionOfflineReport::RiskerListTableTemplate::DoMask() {
  if (maskClip) maskClip->SetDirty();
}

void UICommissionOfflineReport::RiskerListTableTemplate::SetRiskerInfo(const Shared<RiskerInfoData>& risker,
                                                                       const Shared<CommissionInfoData>& commission) {
  auto& app = UAppliaction::S();
  SetText(name, risker->Name);
  SetWord(power, "UI_Risker_Sort_Power");
  SetText(power_num, std::to_string(risker->Power()));
  // A level commission uses the server's amount for this adventurer: with a base of 100 and an
  // amount of 130 the text tells of 100 and an extra 30, and with 100 or less it stays empty. Any
  // other shows its base amount, or its failure amount after a failure.
  int32_t total = commission->BasePeopleExp();
  if (commission->IsLevelCommission()) {
    total = GetRiserExp(risker->ID(), commission);
    const int32_t extra = total - commission->BasePeopleExp();
    SetText(exp, extra >= 1 ? app.FormatWord("UI_Commission_ExpExtra", commission->BasePeopleExp(), extra) : "");
  } else {
    if (commission->FailNotReward()) total = commission->FailPeopleExp();
    SetText(exp, app.FormatWord("UI_Commission_ExpGet", total));
  }
  // The whole gain decides here, base and extra together.
  ActiveSelfObject(level_up, risker->IsLevelUp(total));
  // A row that is filled again may still hold its last figure, which must go before the next one
  // is placed in the same icon.
  if (character) character->GetNode().Destroy();
  character = AvatarManager::S().GAvatarUI(risker, icon->GetNode(), kFigurePosition, FromEuler(kFigureTurn),
                                           Vec3(kFigureScale), "UI");
  // The figure has just been put under the icon, so the clip has new content to take in.
  DoMask();
}

}  // namespace game
