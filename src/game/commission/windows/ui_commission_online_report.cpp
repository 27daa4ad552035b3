/*
 * Shows one finished commission at a time with its rewards and its team's gains, and asks the
 * manager for the claim. SetCommisionData is the way in: it stores the commission, and
 * ShowCommission fills the texts, rewards, figures and arrows from it. The arrows call it again
 * with a neighbour from the manager's claimable list. On its own path, OnShow queries the manager
 * and, once answered, rewrites the experience texts of a level commission as base and extra. That
 * answer and the claim's come later, so both callbacks hold a Ref and test the window first.
 */
#include "game/commission/windows/ui_commission_online_report.h"

#include "game/avatar/figure/avatar_manager.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/level_skill_controller.h"
#include "game/commission/windows/ui_commission_main.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/random/randomer.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr Vec3 kFigurePosition{0, -132, -25}, kFigureTurn{0, 180, 0};
constexpr float kFigureScale = 170;
constexpr float kRewardWidth = 82;
// The frames of the item cells, by quality.
constexpr int kTopQuality = 5;
// RRGGBB from the lowest quality up: quality 1 reads index 0 and quality 5 reads index 4, so
// SetRewards clamps the quality before it subtracts one.
constexpr std::array<std::string_view, kTopQuality> kQualityFrames = {"A08C74", "6CC24F", "4FA8EE", "B876F0", "FFB02E"};

// A missing item gives id 0.
int32_t IdOf(const Ptr<const row::Item>& item) { return item ? item->ID : 0; }

// "EXP+30" in the player's words for experience.
std::string ExpGainText(std::string_view gain) {
  return UAppliaction::S().Item("UIEffect_ExpGain") + std::string(gain);
}

// The experience that a level asks of an adventurer of that quality; none where the table lacks it.
std::optional<int64_t> ExpOfLevel(int level, int quality) {
  const auto row = FindRow<row::PeopleLevel>(level);
  // Quality counts from 1 while the row's amounts count from 0: with three amounts, qualities 1 to
  // 3 are found, and 0 or 4 gives none.
  if (!row || quality < 1 || quality > std::ssize(row->QualityExp)) return std::nullopt;
  return row->QualityExp[quality - 1];
}

// The bar fills once for each level that the gain reaches, and then to what is left of it.
Coroutine GetLvUpTimes(Ref<Slider> bar, Ref<Text> level_text, int level, int quality, int64_t gain) {
  // The gain passed in includes the experience already held. With 250 at level 3, where level 3
  // asks 100 and level 4 asks 200, the bar fills, the text turns to 4, the bar empties and then
  // runs to 150/200 = 0.75. A level that the table lacks ends the loop, which leaves the bar empty
  // after the last level gained.
  for (std::optional<int64_t> need = ExpOfLevel(level, quality); need; need = ExpOfLevel(level, quality)) {
    // A level that asks nothing ends the run too; subtracting nothing would climb on through the
    // levels without using up the gain.
    if (gain < *need || *need <= 0) {
      co_await TweenSlider(*bar, std::clamp(static_cast<float>(gain) / static_cast<float>(*need), 0.0f, 1.0f),
                           UICommissionOnlineReport::kBarSeconds);
      co_return;
    }
    gain -= *need;
    ++level;
    co_await TweenSlider(*bar, 1, UICommissionOnlineReport::kBarSeconds);
    // The number changes once the bar is full, and the bar then drops to empty so that the next
    // fill starts from the left.
    SetText(level_text, std::to_string(level));
    bar->SetValue(0);
  }
}

}  // namespace

REGISTER_WINDOW(UICommissionOnlineReport);

void UICommissionOnlineReport::InitModel() {
  OnClick(close_, [this] { CloseWindiow(); });
  OnClick(back_, [this] { CloseWindiow(); });
  OnClick(background_, [this] { CloseWindiow(); });
  OnClick(claim_, [this] {
    // The window stays open until the manager calls back. The player may have closed it by then,
    // hence the test for a living window and for a visible one.
    CommissionManager::S().RequestRewardCommission(commission_, [window = Ref(this)] {
      if (window && window->IsVisable()) window->HideWindow();
    });
  });
  OnClick(left_, [this] { Step(-1); });
  OnClick(right_, [this] { Step(1); });
  // Both signets stay hidden until ShowCommission knows the outcome.
  ActiveSelfObject(success_, false);
  ActiveSelfObject(fail_, false);
}

void UICommissionOnlineReport::OnUpdateLanaguage() { SetWord(title_, "UI_COMMISSION_Report_Title"); }

// The report is as tall as the screen allows, so the bar at the top gives way to it, whatever showed it before.
void UICommissionOnlineReport::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::None);
  // The answer may come before a commission has been set or after the window is gone, so both are
  // tested. It overwrites the plain gain that SetRiskerData wrote.
  CommissionManager::S().QueryCommissions(proto::GET_NONE, [window = Ref(this)] {
    if (window && window->commission_ && window->commission_->IsLevelCommission()) window->SetRiskerExtraExp();
  });
}

void UICommissionOnlineReport::OnHide() {
  SystemOpenManager::S().CheckSystemOpen();
  UUIAutoGenWindow::OnHide();
}

void UICommissionOnlineReport::CloseWindiow() {
  HideWindow();
  if (const auto list = UUIManager::S().GetUIWindow<UICommissionMain>()) list->UpdateCommission();
}

void UICommissionOnlineReport::SetCommisionData(const Shared<CommissionInfoData>& shown) {
  if (!shown) throw std::invalid_argument("commission is null!");
  // Step passes a reference to an element of can_reward_commissions_. The pointer must be copied
  // here before the list is cleared, or the reference would point into a destroyed element.
  commission_ = shown;
  can_reward_commissions_.clear();
  ShowCommission();
}

void UICommissionOnlineReport::ShowCommission() {
  SetText(level_, std::to_string(commission_->CommissionLevel()));
  SetWord(name_, commission_->Name());
  SetWord(type_, "UI_COMMISSIONLIST_CommissionType", commission_->TaskType());
  ActiveSelfObject(success_, commission_->SuccessNotReward());
  ActiveSelfObject(fail_, commission_->FailNotReward());
  SetRewards();
  SetRiskers();
  ShowArrowButton();
  // Any status other than success gets the failure sound.
  AudioMgr::S().PlaySound(commission_->SuccessNotReward() ? SoundID::S_Commission_Success : SoundID::S_Commission_Fail);
}

// The position in the array ties each count to its item and icon, so the list and the set helper
// must keep the same order. The counts stay 0 when the commission is neither a success nor a
// failure, or when the level calculation returns false, and SetRewards then shows no resource
// line.
std::array<UICommissionOnlineReport::RewardData, 4> UICommissionOnlineReport::GetRewards(
    const CommissionInfoData& shown) {
  std::array<RewardData, 4> list = {RewardData{IdOf(ConfigConstValues::CityExpItem()), "Icon_RewardCityExp"},
                                    RewardData{IdOf(ConfigConstValues::RiskerExpItem()), "Icon_RewardRiskerExp"},
                                    RewardData{IdOf(ConfigConstValues::Gold()), "Icon_RewardGold"},
                                    RewardData{IdOf(ConfigConstValues::PrestigeItem()), "Icon_RewardPrestige"}};
  const auto set = [&list](int32_t city_exp, int32_t people_exp, int32_t gold, int32_t prestige) {
    list[0].count = city_exp;
    list[1].count = people_exp;
    list[2].count = gold;
    list[3].count = prestige;
  };
  const auto set_from = [&set](const proto::LevelCommissionResult& result) {
    set(result.city_exp(), result.riskers_exp().empty() ? 0 : result.riskers_exp(0).exp(), result.gold(),
        result.adventure_point());
  };
  std::vector<Shared<RiskerInfoData>> team;
  // Each id gets an entry, so the team keeps the places of risker_id; TeamOf in the offline report
  // drops the empty ones instead.
  for (const int64_t id : shown.Info().risker_id()) team.push_back(PlayerDataManager::S().GetRiskerInfoById(id));
  proto::LevelCommissionResult result;
  if (shown.SuccessNotReward()) {
    if (!shown.IsLevelCommission()) {
      set(shown.BaseCityExp(), shown.BasePeopleExp(), shown.BaseGold(), shown.BaseAdventurePoint());
    } else if (const auto store = CommissionManager::S().GetCommissionById(shown.Id());
               LevelSkillController::exec_success(team, store, result)) {
      set_from(result);
    }
  } else if (shown.FailNotReward()) {
    if (!shown.IsLevelCommission()) {
      set(shown.FailCityExp(), shown.FailPeopleExp(), shown.FailGold(), shown.FailAdventurePoint());
    } else if (LevelSkillController::exec_fail(team, shown.LevelDataConfig(), result)) {
      set_from(result);
    }
  }
  return list;
}

void UICommissionOnlineReport::SetRewards() {
  res_list_ = GetRewards(*commission_);
  struct Line {
    int32_t item_id;
    Shared<Sprite> icon;
    Ptr<const row::Item> row;
    int32_t count;
  };
  std::vector<Line> lines;
  // Drops come first and carry their item row, which gives them a frame. The resources follow with
  // a null row and so without one. A drop that the item table lacks still gets a line with its
  // count, but no icon or frame.
  for (const auto& drop : commission_->Info().drop_items()) {
    const auto row = FindRow<row::Item>(drop.config_id());
    lines.push_back({drop.config_id(), row ? ResourcesManager::S().LoadIcon(*row) : nullptr, row, drop.count()});
  }
  for (const RewardData& resource : res_list_) {
    // Counts of 50, 20, 0 and 5 add three lines after the drops.
    if (resource.count <= 0) continue;
    lines.push_back(
        {resource.itemId, ResourcesManager::S().LoadCommissionRewardIcon(resource.iconName), nullptr, resource.count});
  }
  rewards_.Show(lines, [](RewardRow& row, const Line& line) {
    row.itemId = line.item_id;
    row.icon->SetSprite(line.icon);
    ActiveSelfObject(row.frame, line.row != nullptr);
    // Quality 0 takes the first colour and quality 7 the last.
    if (line.row) SetColor(row.frame, kQualityFrames[std::clamp(line.row->Quality, 1, kTopQuality) - 1]);
    SetText(row.count, std::to_string(line.count));
    if (const Ref<LayoutElement> layout = row.Root()->Get<LayoutElement>()) layout->SetPreferredWidth(kRewardWidth);
  });
}

void UICommissionOnlineReport::RewardRow::OnCreate() {
  // The item id is read at the press, so a row filled again tells of its present item.
  OnClick(Root()->Get<Button>(), [this] {
    UUISimpleItemInfo::Show(icon, UUISimpleItemInfo::Builder().SetItemId(itemId).SetParent(Root()), {}, true);
  });
}

void UICommissionOnlineReport::SetRiskers() {
  // SetRiskerData overwrites the figure without destroying the one before, so the old figures have
  // to go first or they would stay beside the new ones.
  for (RiskerRow& row : riskers_) row.DropFigure();
  std::vector<int64_t> ids;
  // Empty places are dropped here, so a row's index is not the adventurer's place in the team.
  std::ranges::copy_if(commission_->Info().risker_id(), back_inserter(ids), [](int64_t id) { return id != 0; });
  riskers_.Show(ids, [this](RiskerRow& row, int64_t id) {
    // Clearing this first keeps a row whose adventurer is unknown from holding on to an earlier
    // one; SetRiskerExtraExp passes over such rows.
    row.RiskerData = nullptr;
    if (const auto risker = PlayerDataManager::S().GetRiskerInfoById(id)) row.SetRiskerData(risker, commission_);
  });
}

void UICommissionOnlineReport::RiskerRow::DropFigure() {
  if (character) character->GetNode().Destroy();
  character = nullptr;
}

void UICommissionOnlineReport::RiskerRow::SetRiskerData(const Shared<RiskerInfoData>& risker,
                                                        const Shared<CommissionInfoData>& shown) {
  RiskerData = risker;
  commission = shown;
  character = AvatarManager::S().GAvatarUI(risker, picture->GetNode(), kFigurePosition, FromEuler(kFigureTurn),
                                           Vec3(kFigureScale), "UI");
  SetText(name, risker->Name);
  if (const auto job = risker->Profession()) UITools::SetRiskerProfession(profession, job);
  SetText(level, std::to_string(risker->Level()));
  const bool success = shown->SuccessNotReward();
  const int32_t gain = success ? shown->BasePeopleExp() : shown->FailPeopleExp();
  SetText(exp, ExpGainText(fmt::format("+{}", gain)));
  const int64_t next = risker->NextExp();
  // The bar starts at the share held before the gain. With 40 of 100 held and 90 gained it starts
  // at 0.4, and the coroutine gets 130: one level, and 30 towards the next.
  bar->SetValue(next > 0 ? static_cast<float>(risker->CurrentExp()) / static_cast<float>(next) : 0);
  const int quality = risker->Info().quality();
  // The bar's own coroutine ends with the bar, when the report closes or its rows are built again.
  StartCoroutine(*bar, GetLvUpTimes(bar, level, risker->Level(), quality, risker->CurrentExp() + gain));
  // Reaching the amount exactly counts as a level, as it does in GetLvUpTimes: 60 held and 40
  // gained of 100 is enough. Without a next amount there is no level to gain.
  const bool levels_up = next > 0 && risker->CurrentExp() + gain >= next;
  ActiveSelfObject(level_up, success && levels_up);
  // What follows needs the figure; the texts and the bar are done by now, so a row without one
  // still shows its gain.
  if (!character) return;
  if (!success) return character->SetTrigger("Ani_CommFail");
  const auto& anims = UICommissionOnlineReport::CommissionSuccessAnims;
  character->SetTrigger(anims[Randomer::RandomMinAndMax(0, static_cast<int>(anims.size()))]);
  if (levels_up) {
    character->SetTrigger("Ani_CommLvUp");
    AudioMgr::S().PlaySound(SoundID::S_Commission_LvUp);
  }
}

void UICommissionOnlineReport::RiskerRow::SetExtraExp(int32_t base, int32_t extra) {
  SetText(exp, ExpGainText(fmt::format("+{}(+{})", base, extra)));
}

void UICommissionOnlineReport::SetRiskerExtraExp() {
  const auto& team = commission_->Info().risker_id();
  const auto& extras = commission_->Info().risker_exp();
  for (RiskerRow& row : riskers_) {
    if (!row.RiskerData) continue;
    // The id is looked up in the full team because the rows leave out empty places: in a team of
    // 0, 12, 15 the row of 15 is the second, yet its extra is entry 2. An extras list that is too
    // short gives 0.
    const auto at = std::ranges::find(team, row.RiskerData->ID());
    const auto index = at - team.begin();
    row.SetExtraExp(commission_->BasePeopleExp(), index < extras.size() ? extras[static_cast<int>(index)] : 0);
  }
}

int UICommissionOnlineReport::IndexOfShown() const {
  // The shared pointers are compared, not the ids, so the shown object itself has to be in the
  // list; otherwise the answer is -1.
  const auto at = std::ranges::find(can_reward_commissions_, commission_);
  return at != can_reward_commissions_.end() ? static_cast<int>(at - can_reward_commissions_.begin()) : -1;
}

void UICommissionOnlineReport::ShowArrowButton() {
  can_reward_commissions_ = CommissionManager::S().GetAllRewardCommissions();
  const int index = IndexOfShown();
  // With three claimable commissions, index 0 shows the right arrow alone and index 2 the left
  // alone. An index of -1 hides both.
  ActiveSelfObject(left_, index > 0);
  ActiveSelfObject(right_, index >= 0 && index < std::ssize(can_reward_commissions_) - 1);
}

void UICommissionOnlineReport::Step(int by) {
  const int index = IndexOfShown() + by;
  // The shown index is tested by itself because -1 plus a step of 1 makes 0, which would pass as
  // valid and jump to the first commission.
  if (IndexOfShown() < 0 || index < 0 || index >= std::ssize(can_reward_commissions_)) return;
  SetCommisionData(can_reward_commissions_[index]);
}

}  // namespace game
