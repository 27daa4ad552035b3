// What the detail window shows of a commission, what it expects of the chosen team, and the start.
#include "game/commission/windows/ui_entrust_detail.h"

#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/commission/commission_controllers.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/level_simulater.h"
#include "game/commission/level_skill_controller.h"
#include "game/commission/windows/ui_commission_main.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/display_text.h"
#include "game/core/ext/game_checks.h"
#include "game/core/math/commission_odds.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/guide/guide_events.h"
#include "game/net/call.h"
#include "game/risker/windows/level_skill_item.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

constexpr int kMostMonsters = 3, kMostLevelMonsters = 5;
// CheckPowerEnough asks for a colour index above this, so indexes 1 and 2 lead to a question
// before the start and 3 does not.
constexpr int kPowerEnoughColour = 2;
constexpr Vec3 kPlaceFigurePosition{0, -60, -40}, kFigureTurn{0, 180, 0};
constexpr float kPlaceFigureScale = 110;
constexpr float kSlideDistance = 160;
// Below this share of a certain success the bar warns; at a certain one it shines.
constexpr float kLowRate = 0.3f, kTrackAlpha = 0.35f;
constexpr std::string_view kLowRateEffect = "WeiTuoEffect_UI_DiShenglv", kFullRateEffect = "WeiTuoEffect_UI_GaoShenglv";

// RRGGBBAA of the expectation tip by its row's colour index; none for another index.
std::optional<std::string_view> ExpectColour(int32_t index) {
  switch (index) {
    case 1:
      return "EB3A35FF";
    case 2:
      return "FB7A34FF";
    case 3:
      return "10D532FF";
    default:
      return std::nullopt;
  }
}

// RRGGBBAA of the rate bar by its row's colour index.
std::string_view FillColour(int32_t index) {
  switch (index) {
    case 1:
      return "BE1615FF";
    case 2:
      return "9A4D13FF";
    case 3:
      return "07832DFF";
    default:
      return "FFFFFFFF";
  }
}

// RRGGBBAA of the rate's text, by the same index that FillColour takes for the bar.
std::string_view RateColour(int32_t index) {
  switch (index) {
    case 1:
      return "EC453DFF";
    case 2:
      return "D68724FF";
    case 3:
      return "48E95BFF";
    default:
      return "FFFFFFFF";
  }
}

// Those drawn for it once it has started; before, those that its spawn may send.
ConfigMgrHelp::Rows<row::Monster> BattleMonsters(const CommissionInfoData& commission) {
  // Without a battle row there is no spawn to look up, so the commission's own list is returned
  // even when it is empty.
  if (!commission.Monsters().empty() || !commission.BattleCommissionConfig()) return commission.Monsters();
  const auto spawn = FindRow<row::MonsterSpawn>(commission.BattleCommissionConfig()->MonsterSpawn);
  if (!spawn) return {};
  return ConfigMgrHelp::GetCommissionMonsters(spawn->MonsterGroup);
}

// The departure: the team turns, runs off sideways, and the window goes back.
Coroutine Depart(Ref<UIEntrustDetail> window, Ref<UiRect> places, bool hide_after) {
  // The figures grow for the same scaleTime in PlayRiskerAnim, so the sound waits until they are
  // full size. The window can go away during any of the waits, which is why the refs are tested
  // again after each one.
  co_await Seconds(UIEntrustDetail::scaleTime);
  if (!window) co_return;
  if (window->IsVisable()) AudioMgr::S().PlaySound(SoundID::S_Commission_RiskerGo);
  co_await Seconds(UIEntrustDetail::delayTime + UIEntrustDetail::rotateTime);
  if (!window || !places) co_return;
  for (const Ref<AvatarUI> figure : places->GetNode().GetAllInTree<AvatarUI>()) figure->SetTrigger("Ani_Run");
  if (window->IsVisable()) AudioMgr::S().PlaySound(SoundID::S_Commission_RiskerRun);
  // The tween runs on its own, so the coroutine waits the same moveTime before it ends the
  // departure.
  TweenAnchoredPosition(*places, Axis::kX, places->AnchoredPosition().x + kSlideDistance, UIEntrustDetail::moveTime);
  co_await Seconds(UIEntrustDetail::moveTime);
  if (!window) co_return;
  window->FinishDeparture(hide_after);
}

}  // namespace

REGISTER_WINDOW(UIEntrustDetail);

std::string UIEntrustDetail::RateText(int32_t rate) { return FormatWinRate(rate); }

// This splits the window into two modes. While it is true the team is the player's choice in
// selectedRisker; otherwise it is the team stored with the commission. It is also false without a
// commission.
bool UIEntrustDetail::IsStartable() const { return commissionData && commissionData->CanCommissionStart(); }

void UIEntrustDetail::InitModel() {
  OnClick(close_, [this] { HideWindow(); });
  OnClick(mask_, [this] { BackWindow(false); });
  OnClick(start_, SoundID::ERecruitRisker, [this] { OnStartClick(); });
  OnMouseSingleClick(*this, time_title_, [this] { ShowTimeTip(); });
  OnMouseSingleClick(*this, time_, [this] { ShowTimeTip(); });
  for (MonsterGroupTableModel& row : monsters_) row.window = this;
  ActiveSelfObject(departure_, false);
}

void UIEntrustDetail::OnShow() {
  UUIAutoGenWindow::OnShow();
  ClearRisker();
  if (commissionData) guide::FireGuideEvent(guide::TGuideEventType::TryToBeginCommission, {commissionData->ConfigId()});
  // The window is as tall as the screen allows, so the bar at the top gives way to it.
  UITools::SetTopInfoStyle(TopInfoStyle::None);
}

void UIEntrustDetail::OnHide() {
  // A tip opened from this window is closed along with it.
  if (item_tip_) UUISimpleItemInfo::Hide();
  UUIAutoGenWindow::OnHide();
}

void UIEntrustDetail::SetCommissionData(const Shared<CommissionInfoData>& commission) {
  // A null is stored too: the texts stay as they were, and IsStartable answers false from then on.
  commissionData = commission;
  if (!commissionData) return;
  SetText(level_, std::to_string(commission->CommissionLevel()));
  SetWord(name_, commission->Name());
  SetWord(type_, "UI_COMMISSIONLIST_CommissionType", commission->TaskType());
  const Shared<Sprite> quality = ResourcesManager::S().LoadQuestQualityIcon(commission->CommissionQuality());
  if (!quality) {
    throw std::runtime_error(
        fmt::format("Commission Quality dont exist! quality is {}", commission->CommissionQuality()));
  }
  quality_->SetSprite(quality);
  ActiveSelfObject(priority_, false);
  ShowDetails();
  SetText(time_, ToSecondTimeString(static_cast<float>(commission->TimeLimit())));
  SetText(gold_, std::to_string(commission->ExpendGold()));
  // Taken once, after the details are laid out, this steers all that follows: the bottom panel,
  // the place of the central panel, which list is filled, and the button's state and caption.
  const bool startable = IsStartable();
  ActiveSelfObject(bottom_, startable);
  PlaceCentralPanel(startable);
  if (startable) {
    ShowRiskerList();
  } else {
    UpdateSelectedRisker();
  }
  ActiveSelfObject(start_, true);
  // The button stays in sight for a commission that cannot start, but takes no press.
  start_->SetInteractable(startable);
  SetWord(game::FindChild<Text>(start_, "Text"), startable ? "UI_Commission_Start" : "UI_Castle_Commission_Do_Now");
}

void UIEntrustDetail::PlaceCentralPanel(bool startable) {
  const Ref<UiRect> panel = central_->Get<UiRect>();
  // The two marks are nodes of the layout, so the positions are changed there and not in code.
  const Control<UiRect>& mark = startable ? obj_pos1_ : obj_pos2_;
  if (panel) panel->SetAnchoredPosition(mark->AnchoredPosition());
}

// Lays out the parts that depend on the kind of commission and puts the outcome parts back to
// nothing: no additions, empty capacity bars, a rate of 0. The ShowExpectation methods fill them
// once there is a team to weigh.
void UIEntrustDetail::ShowDetails() {
  const CommissionInfoData& commission = *commissionData;
  SetWord(time_title_, commission.IsBattleCommission() ? "Commission_XianShi" : "Commission_YongShi");
  SetWord(desc_, commission.Desc());
  SetText(power_, std::to_string(commission.RecommendPower()));
  ActiveSelfObject(success_panel_, !commission.IsBattleCommission());
  ActiveSelfObject(level_panel_, commission.IsLevelCommission());
  if (commission.IsLevelCommission()) SetExtraThreaten();
  ActiveSelfObject(expect_tip_, commission.IsBattleCommission() && GetRiskerNum() > 0);
  ShowMonsters();
  additions_.SetCount(0);
  ActiveSelfObject(addition_panel_, commission.IsLevelCommission());
  ActiveSelfObject(addition_title_, false);
  ActiveSelfObject(total_panel_, commission.IsTotalCapacity());
  // A total commission is read as one requirement, at index 0, and its bar stays empty until
  // UpdateLabourResult has a ratio.
  if (commission.IsTotalCapacity()) {
    UITools::SetRiskerProperty(total_icon_, static_cast<proto::RiskerPropertyType>(commission.GetCapacityType(0)));
    SetText(total_num_, std::to_string(commission.GetCapacityNum(0)));
    total_bar_->SetValue(0);
  }
  const std::string celebration = commission.GetCelebrationIcon();
  ActiveSelfObject(celebration_panel_, commission.IsCelebrationCommission() && !celebration.empty());
  if (!celebration.empty()) celebration_icon_->SetSprite(ResourcesManager::S().LoadIcon(celebration));
  // A count outside 0 to MaxItemNum takes the nearer end, so a negative one gives no places.
  const int places = std::clamp(commission.BasePeopleNum(), 0, MaxItemNum);
  const bool multi = commission.IsMultiCapacity();
  ActiveSelfObject(team_.Root(), !multi);
  ActiveSelfObject(capacities_.Root(), multi);
  // One table gets all the places and the other none, so the loop over the unused table does
  // nothing. SetCommissionShow walks team_ and so reaches no slot of a multi-capacity commission.
  team_.SetCount(multi ? 0 : places);
  for (int i = 0; i < team_.Count(); ++i) {
    team_[i].window = this;
    team_[i].Index = i;
  }
  capacities_.SetCount(multi ? places : 0);
  for (int i = 0; i < capacities_.Count(); ++i) {
    LifeMultiTeamTableModel& slot = capacities_[i];
    slot.window = this;
    slot.Index = i;
    slot.SetCapacity(commission);
    slot.SetRatio(0);
    // The first place starts out selected, but only while the team can still be chosen.
    slot.SetSelected(IsStartable() && i == 0);
  }
  // Battle commissions show the expectation tip instead of a rate, and RateBand has rows for level
  // and labour rates alone.
  if (!commission.IsBattleCommission()) SetSuccessNum(0);
}

void UIEntrustDetail::ShowMonsters() {
  struct Shown {
    std::string name, desc, icon;
    int32_t power = 0;
    bool boss = false;
    ConfigMgrHelp::Rows<row::LevelThreaten> threatens;
  };
  std::vector<Shown> shown;
  // Level monsters are all kept, equal names included, because each row carries threats of its own
  // to be matched.
  if (commissionData->IsLevelCommission()) {
    for (const auto& monster : commissionData->LevelMonsters()) {
      shown.push_back({monster->Name, monster->Desc, monster->Icon, monster->MonsterFightPower, monster->IsBoss != 0,
                       ConfigMgrHelp::GetMonsterThreatens(monster)});
    }
  } else {
    for (const auto& monster : BattleMonsters(*commissionData)) {
      // Outside level commissions, monsters of one name share a row: wolf, wolf, bear gives two
      // rows, with the first wolf's power.
      if (std::ranges::any_of(shown, [&](const Shown& each) { return each.name == monster->Name; })) continue;
      shown.push_back({monster->Name, monster->Desc, monster->Icon, monster->MonsterFightPower, monster->IsBoss != 0});
    }
  }
  const int most = commissionData->IsLevelCommission() ? kMostLevelMonsters : kMostMonsters;
  // The cut comes after equal names are merged, so they use up no room: with a limit of 3, wolf,
  // wolf, bear, bat still shows all three kinds.
  if (std::ssize(shown) > most) shown.resize(most);
  monsters_.Show(shown, [this](MonsterGroupTableModel& row, const Shown& monster) {
    row.window = this;
    // The row keeps the word keys and not the shown text; ShowMonsterTip turns them into words
    // when the tip opens.
    row.name_key = monster.name;
    row.desc_key = monster.desc;
    row.fight_power = monster.power;
    SetWord(row.name, monster.name);
    SetText(row.power, std::to_string(monster.power));
    ActiveSelfObject(row.boss, monster.boss);
    row.icon->SetSprite(monster.icon.empty() ? nullptr : ResourcesManager::S().LoadIcon(monster.icon));
    // Root() is the window's here, so the tips of the threats hang from the window and not from
    // the row.
    row.SetThreatens(monster.threatens, Root());
  });
}

void UIEntrustDetail::MonsterGroupTableModel::SetThreatens(const ConfigMgrHelp::Rows<row::LevelThreaten>& rows,
                                                           Ref<Node> tip_parent) {
  // Item i stands for threat i, and MatchThreaten relies on that pairing. The items are made on
  // the first call and filled again on later ones; places past the end of the list, or with a null
  // threat, are hidden rather than removed.
  threatens = rows;
  if (std::ssize(threatens) > kMostThreatens) threatens.resize(kMostThreatens);
  for (int i = 0; i < kMostThreatens; ++i) {
    Owned<LevelSkillItem>& item = threaten_items[i];
    if (!item) {
      // The node names are part of the contract with the layout: the row needs Threaten_0,
      // Threaten_1 and so on, up to kMostThreatens.
      item = MakeOwned<LevelSkillItem>();
      item->Init(game::FindChild<Node>(Root(), fmt::format("Threaten_{}", i)));
      item->SetTipParent(tip_parent);
    }
    const bool shown = i < std::ssize(threatens) && threatens[i];
    item->ActiveItem(shown);
    if (!shown) continue;
    item->SetIcon(threatens[i]->Icon);
    item->SetInfo(threatens[i]->Name, threatens[i]->Desc);
    item->MatchItem(false);
  }
}

// Each pressure answers one threat. It is marked used in the caller's list, which is handed from
// one monster row to the next: if two monsters have threat 7 and there is a single pressure for 7,
// the first row lights up and the second does not.
void UIEntrustDetail::MonsterGroupTableModel::MatchThreaten(
    google::protobuf::RepeatedPtrField<proto::LevelCommisionThreatenPressure>& pressures) {
  // The marks of the last team are cleared first, since this runs again for each new calculation.
  for (const Owned<LevelSkillItem>& item : threaten_items) {
    if (item) item->MatchItem(false);
  }
  for (int i = 0; i < std::ssize(threatens) && i < kMostThreatens; ++i) {
    if (!threatens[i] || !threaten_items[i]) continue;
    const auto pressure = std::ranges::find_if(pressures, [&](const proto::LevelCommisionThreatenPressure& each) {
      return each.threaten_id() == threatens[i]->ID && !each.is_used();
    });
    if (pressure == pressures.end()) continue;
    pressure->set_is_used(true);
    threaten_items[i]->MatchItem(true);
  }
}

void UIEntrustDetail::MonsterGroupTableModel::OnCreate() {
  OnClick(Root()->Get<Button>(), [this] {
    if (window) window->ShowMonsterTip(*this);
  });
}

void UIEntrustDetail::ShowMonsterTip(const MonsterGroupTableModel& row) {
  auto& app = UAppliaction::S();
  std::vector<std::pair<std::string, std::string>> threats;
  for (const auto& threat : row.threatens) {
    // Threats without a row are left out of the tip.
    if (threat) threats.emplace_back(threat->Icon, threat->Desc);
  }
  item_tip_ = UUISimpleItemInfo::Builder()
                  .SetTitle(app.Item(row.name_key))
                  .SetProperty(proto::RPT_Power, row.fight_power)
                  .SetDesc(app.Item(row.desc_key))
                  .SetSkill(threats)
                  .SetParent(Root())
                  .SetPosition(row.icon, Vec2(0))
                  .Build();
}

void UIEntrustDetail::ShowTimeTip() {
  // The tip belongs to the time title that ShowDetails gives to battle commissions alone.
  if (!commissionData || !commissionData->IsBattleCommission()) return;
  item_tip_ = UUISimpleItemInfo::Builder()
                  .SetDesc(UAppliaction::S().Item("Commission_XianShi_Tips"))
                  .SetParent(Root())
                  .SetPosition(time_, Vec2(0))
                  .Build();
}

// The result may hold nulls, for places not yet filled or for ids that the player data does not
// know, so its size is not the size of the team; GetRiskerNum counts the real members.
std::vector<Shared<RiskerInfoData>> UIEntrustDetail::GetSelectedRiskers() const {
  if (IsStartable()) return {selectedRisker.begin(), selectedRisker.end()};
  std::vector<Shared<RiskerInfoData>> team;
  if (!commissionData) return team;
  for (const int64_t id : commissionData->Info().risker_id())
    team.push_back(PlayerDataManager::S().GetRiskerInfoById(id));
  return team;
}

int UIEntrustDetail::GetRiskerNum() const {
  return static_cast<int>(std::ranges::count_if(GetSelectedRiskers(), [](const auto& risker) { return bool(risker); }));
}

// The outcome to expect of the chosen team.

void UIEntrustDetail::ShowExpectation() {
  // The kinds are asked in this order and the first that fits decides; a commission of none of
  // them changes nothing.
  if (!commissionData) return;
  if (commissionData->IsBattleCommission()) return UpdateBattleResult();
  if (commissionData->IsLevelCommission()) return UpdateLevelResult();
  if (commissionData->IsLabourCommission()) return UpdateLabourResult();
}

void UIEntrustDetail::UpdateLabourResult() {
  const auto result = LabourCommisionController::CalcLabourCommission(commissionData, GetSelectedRiskers());
  SetSuccessNum(result.WinRate);
  if (commissionData->IsTotalCapacity()) {
    // A total commission uses the first ratio alone, clamped: a ratio of 1.4 fills the bar to 1,
    // and no ratio leaves it empty.
    total_bar_->SetValue(std::clamp(result.CapacityRatio.empty() ? 0.f : result.CapacityRatio.front(), 0.f, 1.f));
  }
  if (!commissionData->IsMultiCapacity()) return;
  for (int i = 0; i < capacities_.Count(); ++i) {
    // Ratios go to the slots by position, and a slot beyond the end of the list gets 0.
    capacities_[i].SetRatio(i < std::ssize(result.CapacityRatio) ? result.CapacityRatio[i] : 0.f);
  }
}

void UIEntrustDetail::UpdateBattleResult() {
  const auto team = GetSelectedRiskers();
  const bool any = std::ranges::any_of(team, [](const auto& risker) { return bool(risker); });
  ActiveSelfObject(expect_tip_, any);
  const auto config = commissionData->BattleCommissionConfig();
  // With nobody chosen the tip has just been hidden, so its old text and colours can stay.
  if (!any || !config) return;
  const auto expect = ConfigMgrHelp::GetCommissionExpect(*config, team);
  SetWord(expect_text_, expect->Expect);
  // A colour index outside 1 to 3 leaves the tip in the colours it had.
  if (const auto colour = ExpectColour(expect->ColourIndex)) {
    SetColor(expect_image_, *colour);
    SetColor(expect_text_, *colour);
  }
  if (!expect->SoundFile.empty()) AudioMgr::S().PlaySound(expect->SoundFile);
  SetCommissionShow(expect->CommissionShowID);
}

void UIEntrustDetail::SetCommissionShow(int32_t show_id) {
  for (RiskerTeamTableModel& slot : team_) slot.SetCommissionShow(show_id);
}

void UIEntrustDetail::SetExtraThreaten() {
  // Makes the badge on first use and refreshes it later. An empty icon hides it. The key serves
  // both as the title of the badge's tip and as the word beside it; a terrain type of 3, for
  // instance, gives UI_COMMISSION_TerrainType3.
  const auto badge = [this](Owned<LevelSkillItem>& item, std::string_view name, const std::string& icon,
                            const std::string& key, std::string_view tip) {
    if (!item) {
      item = MakeOwned<LevelSkillItem>();
      item->IsTerrainOrRace = true;
      item->Init(FindChild<Node>(name));
    }
    item->ActiveItem(!icon.empty());
    if (icon.empty()) return;
    item->SetIcon(icon);
    item->SetInfo(key, tip);
    SetWord(game::FindChild<Text>(item->Root(), "TextType"), key);
    item->MatchItem(false);
  };
  badge(TerrainItem, "TerrainItem", commissionData->IconTerrain(),
        fmt::format("UI_COMMISSION_TerrainType{}", static_cast<int>(commissionData->TerrainType())),
        "UI_COMMISSION_TerrainTips");
  badge(RaceItem, "RaceItem", commissionData->IconMonsterRace(),
        fmt::format("UI_COMMISSION_RaceType{}", static_cast<int>(commissionData->MonsterRaceType())),
        "UI_COMMISSION_RaceTips");
}

void UIEntrustDetail::UpdateLevelResult() {
  proto::LevelCommissionResult result;
  // The forecast is worked out as if the commission succeeds, and the rate comes with that result.
  // When the calculation returns false, the marks, additions and rate of the last team stay.
  if (!LevelSkillController::exec_success(GetSelectedRiskers(), commissionData, result)) return;
  if (RaceItem) RaceItem->MatchItem(!result.race_pressure().empty());
  if (TerrainItem) TerrainItem->MatchItem(!result.terrain_pressure().empty());
  // The rows share one list of pressures and use it up from the first monster to the last, so
  // their order decides which of two equal threats is lit.
  for (MonsterGroupTableModel& row : monsters_) row.MatchThreaten(*result.mutable_threaten_pressure());
  // The coroutine goes on after this method has returned, so it takes a copy of the result. The
  // copy is made after the monster rows, so it carries the pressures they have marked as used.
  StartCoroutine(*this, MatchCandidates(Ref(this), result));
  ShowTeamAddition(result);
  SetSuccessNum(result.win_rate());
}

void UIEntrustDetail::ShowTeamAddition(const proto::LevelCommissionResult& result) {
  ConfigMgrHelp::Rows<row::LevelSkill> skills;
  for (const int32_t id : result.team_buff_skill_ids()) {
    // Skills that the table lacks are dropped here, which is why SetSkill can read its skill
    // without a test.
    if (const auto skill = FindRow<row::LevelSkill>(id)) skills.push_back(skill);
  }
  additions_.Show(skills, [this](TeamAdditionTableModel& row, const Ptr<const row::LevelSkill>& skill) {
    row.window = this;
    row.SetSkill(skill);
  });
  ActiveSelfObject(addition_title_, !skills.empty());
}

void UIEntrustDetail::TeamAdditionTableModel::OnCreate() {
  item = MakeOwned<LevelSkillItem>();
  item->Init(Root());
  // The row tells of its skill itself, so the icon keeps its own tip shut.
  item->ShowTip(true);
  OnClick(Root()->GetOrAdd<Button>(), [this] {
    if (window && Skill) window->ShowSkillTip(Root(), *Skill);
  });
}

void UIEntrustDetail::TeamAdditionTableModel::SetSkill(Ptr<const row::LevelSkill> skill) {
  Skill = skill;
  item->SetIcon(skill->Icon);
  item->SetInfo(skill->SkillName, skill->Desc);
  item->MatchItem(true);
  SetWord(name, skill->SkillName);
}

void UIEntrustDetail::ShowSkillTip(Ref<Node> place, const row::LevelSkill& skill) {
  auto& app = UAppliaction::S();
  item_tip_ = UUISimpleItemInfo::Builder()
                  .SetTitle(app.Item(skill.SkillName))
                  .SetDesc(app.Item(skill.Desc))
                  .SetParent(Root())
                  .SetPosition(place, Vec2(0))
                  .Build();
}

Coroutine UIEntrustDetail::MatchCandidates(Ref<UIEntrustDetail> window, proto::LevelCommissionResult result) {
  // Both parameters are taken by value because they must outlast this wait; a reference to the
  // caller's result would dangle after it.
  co_await NextFrame();
  if (!window) co_return;
  for (RiskerListTableModel& row : window->candidates_) {
    // A checked row that has matched is passed over from then on, while one that has not is tried
    // again with the next result.
    if (row.Check && !row.matched) row.matched = row.MatchSkills(result);
  }
}

void UIEntrustDetail::SetSuccessNum(int32_t rate) {
  // A rate of 0 hides the panel, and that is also how ShowDetails resets it.
  ActiveSelfObject(success_panel_, rate != 0);
  SetText(success_text_, RateText(rate));
  const auto [band, sound_file] = RateBand(rate);
  SetColor(success_text_, RateColour(band));
  if (rate >= 1 && !sound_file.empty()) {
    // The sound of the last rate is cut off at once, so quick changes of the team do not pile up
    // sounds. The new one is kept in the member because PlaySliderAnim stops it when the fill
    // ends.
    sound.Stop(StopMode::kAtOnce);
    sound = AudioMgr::S().PlaySound(sound_file);
  }
  // The bar works in shares of kCertainRate: a quarter of that rate gives 0.25, and the full rate
  // gives 1.
  StartCoroutine(*this, PlaySliderAnim(Ref(this), static_cast<float>(rate) / static_cast<float>(kCertainRate)));
  SetCommissionShow(RateShow(rate));
}

int32_t UIEntrustDetail::RateShow(int32_t rate) const {
  return commissionData->IsLevelCommission() ? ConfigMgrHelp::GetLevelWinRate(rate)->CommissionShowID
                                             : ConfigMgrHelp::GetLabourWinRate(rate)->CommissionShowID;
}

// Gives the colour index for RateColour and FillColour, and the sound. Level commissions have a
// table of their own; any other kind reads the labour one, as in RateShow.
std::pair<int32_t, std::string> UIEntrustDetail::RateBand(int32_t rate) const {
  if (commissionData->IsLevelCommission()) {
    const auto row = ConfigMgrHelp::GetLevelWinRate(rate);
    return {row->ColourIndex, row->SoundFile};
  }
  const auto row = ConfigMgrHelp::GetLabourWinRate(rate);
  return {row->ColourIndex, row->SoundFile};
}

// The bar fills up to the rate, a whole bar a second; a newer rate stops the fill before it starts its own.
Coroutine UIEntrustDetail::PlaySliderAnim(Ref<UIEntrustDetail> window, float value) {
  // Raising the flag makes a fill under way leave its loop. The frame waited next gives it the
  // turn in which to see the flag, and only then is the flag lowered for this run.
  window->stopSliderAnim = true;
  co_await NextFrame();
  if (!window || !window->commissionData) co_return;
  window->stopSliderAnim = false;
  const CommissionInfoData& commission = *window->commissionData;
  if (commission.IsLevelCommission() || commission.IsLabourCommission()) {
    float current = window->success_bar_->Value();
    const float target = std::clamp(value, 0.0f, 1.0f);
    // The fill starts from where the bar stands: from 0.2 to 0.7 takes about half a second. From
    // 0.7 down to 0.2 the loop is not entered and the bar drops at once, as it jumps for a
    // commission that can no longer be started.
    while (window->IsStartable() && current <= target && !window->stopSliderAnim) {
      window->SetFillColor(current);
      current += Time::Delta();
      co_await NextFrame();
      if (!window) co_return;
    }
    window->sound.Stop();
  }
  // A run that was stopped must not set its own value, since a newer one has taken over the bar.
  if (window->stopSliderAnim) co_return;
  // The last step in the loop can fall short of the target by up to a frame's worth, so the exact
  // value is set here.
  window->SetFillColor(value);
  window->PlaySliderEffect(value);
}

void UIEntrustDetail::SetFillColor(float value) {
  // The band is looked up for the value now on the bar and not for the final rate, so the colour
  // changes on the way up as the fill crosses from band to band.
  const auto band = RateBand(ToInt(value * static_cast<float>(kCertainRate))).first;
  const Color colour = HexToColor(FillColour(band));
  if (const Ref<Image> fill = game::FindChild<Image>(Ref<Node>(&success_bar_->GetNode()), "_fill")) {
    fill->SetColor(colour);
  }
  // The track takes the same colour, faint, so that the fill still stands out on it.
  if (const Ref<Image> track = success_bar_->GetNode().Get<Image>()) track->SetColor(colour.WithAlpha(kTrackAlpha));
  success_bar_->SetValue(std::clamp(value, 0.0f, 1.0f));
}

void UIEntrustDetail::PlaySliderEffect(float value) {
  const bool low = value > 0 && value < kLowRate, full = value >= 1.0f;
  // Each effect is loaded when it is first needed and then only switched on or off.
  if (low && !objLowEffect)
    objLowEffect = ResourcesManager::S().LoadUIEffect(kLowRateEffect, Ref<Node>(&full_rate_->GetNode()));
  if (full && !objFullEffect)
    objFullEffect = ResourcesManager::S().LoadUIEffect(kFullRateEffect, Ref<Node>(&full_rate_->GetNode()));
  ActiveSelfObject(objLowEffect, low);
  ActiveSelfObject(objFullEffect, full);
  // Both effects hang from this node, so it has to be on for the low one as well. At 0.2 the low
  // effect shows, at 0.5 the node is off, and at 1 the full effect shows; at 0 the node is on with
  // both effects off.
  ActiveSelfObject(full_rate_, value < kLowRate || full);
}

// A false answer leads TryToFight to ask the player, not to refuse. A battle commission without
// its row, or a level one that cannot be worked out, counts as too weak; kinds other than these
// two pass without a test.
bool UIEntrustDetail::CheckPowerEnough() const {
  const auto team = GetSelectedRiskers();
  if (commissionData->IsBattleCommission()) {
    const auto config = commissionData->BattleCommissionConfig();
    return config && ConfigMgrHelp::GetCommissionExpect(*config, team)->ColourIndex > kPowerEnoughColour;
  }
  if (commissionData->IsLevelCommission()) {
    proto::LevelCommissionResult result;
    return LevelSkillController::exec_success(team, commissionData, result) &&
           ConfigMgrHelp::GetLevelWinRate(result.win_rate())->ColourIndex > kPowerEnoughColour;
  }
  return true;
}

// The start: the team and the number under way are checked, the personalities asked for are tested before anything
// is paid, the gold is paid (with diamonds for what is short, if the player agrees), and a weak team or a long
// commission asks first.

void UIEntrustDetail::OnStartClick() {
  // The second test ignores presses while an earlier start is still playing its departure.
  if (!IsStartable() || departing) return;
  if (GetRiskerNum() <= 0) return UUITipDrawer::S().ShowNotifyWord("UI_COMMISSIONLIST_Tips_NoRisker");
  // With a limit of 3, a third commission may still start while two are under way, and a fourth
  // may not.
  if (std::ssize(CommissionManager::S().GetAllDoingCommissions()) >= ConfigMgrHelp::GetCommissionLimit()) {
    return UUITipDrawer::S().ShowNotifyWord("UI_COMMISSIONLIST_Tips_Limit");
  }
  const std::vector<Shared<RiskerInfoData>> team(selectedRisker.begin(), selectedRisker.end());
  if (!commissionData->MatchPersonality(&team)) return UUITipDrawer::S().ShowNotifyWord("Weituotishi_1");
  const int32_t gold = ConfigConstValues::Gold()->ID;
  // The procedure is made on the first press and kept; later presses change only the price. Enough
  // gold goes straight to TryToFight, and paying with diamonds goes through BuyGold, which gets
  // there after an agreed reply.
  if (!_unlockprocedure) {
    _unlockprocedure = std::make_unique<AssetsNotEnoughProcedure>([this](AssetsNotEnoughProcedure::ErrorCode code) {
      switch (code) {
        case AssetsNotEnoughProcedure::ErrorCode::AssetsEnough:
          return TryToFight();
        case AssetsNotEnoughProcedure::ErrorCode::UseDiamondToBuyAssets:
          return BuyGold();
        case AssetsNotEnoughProcedure::ErrorCode::DiamondNotEnough:
          return UUITipDrawer::S().ShowNotify("Comming Soon!");
      }
    });
  }
  _unlockprocedure->SetConsumeAssets({{gold, commissionData->ExpendGold()}});
  _unlockprocedure->Execute();
}

void UIEntrustDetail::BuyGold() {
  const int32_t gold = ConfigConstValues::Gold()->ID;
  proto::C2S_DiamondBuyItem request;
  request.add_item_id(gold);
  // Only the gap is bought: a price of 500 with 320 held asks for 180.
  request.add_count(static_cast<int32_t>(commissionData->ExpendGold() - PlayerDataManager::S().GetItemNumByType(gold)));
  Call(request, [window = Ref(this)](const proto::S2C_DiamondBuyItem& reply) {
    // A refused purchase ends the start here, before any question about the team or the time.
    if (IsOk(reply.code()) && window) window->TryToFight();
  });
}

void UIEntrustDetail::TryToFight() {
  auto& app = UAppliaction::S();
  const std::string ok = app.Item("UI_MessageBox_BtnSureText_AssetsNotEnough");
  const std::string cancel = app.Item("UI_MessageBox_BtnCancel");
  // Both boxes share this answer. A box may be answered after the window is gone, so it holds a
  // Ref.
  const auto go = [window = Ref(this)] {
    if (window) window->DoCommission();
  };
  // At most one question is asked, and weakness comes first: a weak team on a long commission is
  // not asked about the time. A duration of exactly kLongCommissionSeconds asks nothing.
  if (!CheckPowerEnough()) {
    UUIMessageBox::ShowConfirmBox(app.Item("UI_Commission_NotEnoughPower"), ok, go, cancel);
  } else if (commissionData->TimeLimit() > kLongCommissionSeconds) {
    UUIMessageBox::ShowConfirmBox(
        app.FormatWord("UI_Entrust_Content", ToMinuteTimeString(static_cast<float>(commissionData->TimeLimit()))), ok,
        go, cancel, {}, app.Item("UI_Entrust_Title"));
  } else {
    DoCommission();
  }
}

void UIEntrustDetail::DoCommission() {
  // Tested again because a purchase or a question may have come between the press and this call,
  // and the commission may have changed meanwhile.
  if (!IsStartable() || departing) return;
  // The animation starts before the server has answered; a refusal takes it back through
  // StopRiskerAnim.
  PlayRiskerAnim();
  proto::C2S_StartCommission request;
  request.set_commission_id(commissionData->Id());
  request.set_type(commissionData->CommissionType());
  std::vector<int64_t> ids;
  // An empty place is sent as 0 and not left out, so the ids keep their places: a team with a gap
  // in the middle goes out as first, 0, third.
  for (const auto& risker : selectedRisker) ids.push_back(risker ? risker->ID() : 0);
  for (const int64_t id : ids) request.add_risker_ids(id);
  // The commission and the ids are captured by value, since the window may close or show another
  // commission before the reply.
  Call(request, kMasked, [window = Ref(this), sent = commissionData, ids](const proto::S2C_StartCommission& reply) {
    if (!IsOk(reply.code())) {
      if (window) window->StopRiskerAnim();
      return;
    }
    OnStarted(window, reply.commission(), sent, ids);
  });
}

void UIEntrustDetail::OnStarted(Ref<UIEntrustDetail> window, const proto::CommissionInfo& started,
                                Shared<CommissionInfoData> sent, std::vector<int64_t> ids) {
  // The store is updated first, because the main window's refresh and the lookup by id below are
  // both meant to see the started commission. From here on the window may be gone; it is used for
  // one visibility test alone.
  CommissionManager::S().UpdateCommission(started, false);
  if (const auto list = UUIManager::S().GetUIWindow<UICommissionMain>()) list->UpdateCommission();
  const Shared<CommissionInfoData> stored = CommissionManager::S().GetCommissionById(started.id());
  const std::string name = stored ? stored->Name() : std::string();
  // The application runs this and not the window, which the departure closes while the notice is
  // still waiting.
  UAppliaction::S().StartWork(NotifyLater(name));
  switch (started.type()) {
    case proto::CT_Battle_Commission:
      BattleCommissionController::S().StartCommission(started);
      break;
    case proto::CT_Level_Commission: {
      // A level commission takes its team from the server's reply, while the labour kinds below go
      // by the ids and the commission that were sent.
      const std::vector<int64_t> team(started.risker_id().begin(), started.risker_id().end());
      if (const Ref<LevelSimulater> stager = CommissionManager::S().StartSimulater(team, stored)) {
        stager->PlayFlagAnim();
      }
      if (window && window->IsVisable() && stored && stored->CanCommissionStart()) {
        ConfigMgrHelp::TraceCommission(stored);
      }
      break;
    }
    case proto::CT_Life_Commission:
    case proto::CT_Celebration_Commission:
      LabourCommisionController::S().StartCommission(ids, sent);
      break;
    default:
      break;
  }
  // The guide event waits a frame and goes out only for a commission that the store holds, since
  // its config id is read from there.
  if (stored) UAppliaction::S().StartWork(FireBeginLater(stored->ConfigId()));
}

Coroutine UIEntrustDetail::NotifyLater(std::string name_key) {
  // The key is taken by value because the caller's string is gone by the time this wait ends.
  co_await Seconds(kNotifyDelay);
  UUITipDrawer::S().ShowNotify(
      UAppliaction::S().FormatWord("UI_COMMISSIONLIST_Tips_Start", UAppliaction::S().Item(name_key)));
}

Coroutine UIEntrustDetail::FireBeginLater(int32_t config_id) {
  co_await NextFrame();
  guide::FireGuideEvent(guide::TGuideEventType::BeginCommission, {config_id});
}

// The start's animation: the team's figures move from their places to the starting line, and run off. A refused
// start ends it, and the window shows the team again.

void UIEntrustDetail::PlayRiskerAnim() {
  // From here until FinishDeparture or StopRiskerAnim clears it, OnStartClick and DoCommission do
  // nothing.
  departing = true;
  ActiveSelfObject(central_, false);
  ActiveSelfObject(bottom_, false);
  ActiveSelfObject(departure_, true);
  SetWord(departure_text_, "UI_Commission_Departing");
  // Empty places are left out, so the starting line has no gaps.
  std::vector<Shared<RiskerInfoData>> team;
  for (const auto& risker : selectedRisker) {
    if (risker) team.push_back(risker);
  }
  start_places_.Show(team, [](RiskerAnimPosTableModel& place, const Shared<RiskerInfoData>& risker) {
    // A figure left from an earlier departure goes before the place gets a new one.
    if (place.figure) place.figure->GetNode().Destroy();
    place.figure =
        AvatarManager::S().GAvatarUI(risker, place.Root(), kPlaceFigurePosition, FromEuler(kFigureTurn), Vec3(0), "UI");
    if (!place.figure) return;
    // The figure was made at scale 0 and grows to its size in scaleTime, which is the first wait
    // in Depart.
    TweenScale(place.figure->GetNode(), Vec3(kPlaceFigureScale), scaleTime);
  });
  const Ref<UiRect> places = FindChild<UiRect>("StartPlaces");
  // Read before Depart slides the node, so that StopRiskerAnim can put it back.
  places_home_ = places->AnchoredPosition();
  // The last argument travels through FinishDeparture to BackWindow: after a level commission the
  // main window is hidden as well.
  departure_task_ = StartCoroutine(*this, Depart(Ref(this), places, commissionData->IsLevelCommission()));
}

void UIEntrustDetail::StopRiskerAnim() {
  departing = false;
  // The coroutine is stopped before the figures are destroyed; otherwise it could still set them
  // running and close the window at its end.
  departure_task_.Stop();
  for (RiskerAnimPosTableModel& place : start_places_) {
    if (place.figure) place.figure->GetNode().Destroy();
    place.figure = nullptr;
  }
  const Ref<UiRect> places = FindChild<UiRect>("StartPlaces");
  // A slide still under way has to be killed before the position is restored, or it would carry
  // the places off again.
  KillTweens(places->GetNode());
  places->SetAnchoredPosition(places_home_);
  ActiveSelfObject(departure_, false);
  ActiveSelfObject(central_, true);
  ActiveSelfObject(bottom_, IsStartable());
}

void UIEntrustDetail::FinishDeparture(bool hide_after) {
  // The flag is cleared even if the window was hidden during the run; only the way back to the
  // main window depends on being visible.
  departing = false;
  if (IsVisable()) BackWindow(hide_after);
}

void UIEntrustDetail::BackWindow(bool hide) {
  HideWindow();
  const auto list = UUIManager::S().GetUIWindow<UICommissionMain>();
  if (!list) return;
  // For a commission of page 1 its tribe is opened first, before the main window is brought up.
  if (commissionData && commissionData->Page() == 1) list->OpenTribe(commissionData->TribeID());
  list->ShowAsNavigationWindow(false, true);
  // With hide set, the main window is brought up as the navigation window and then hidden straight
  // away.
  if (hide) list->HideWindow();
}

}  // namespace game
