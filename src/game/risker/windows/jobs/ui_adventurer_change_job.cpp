/*
 * Fills the job-change tab from the adventurer that the sheet shows. Init binds the controls; each
 * ShowChangeJob(true) then rebuilds the carousel through InitScrollView, provided that the system
 * is open and there is an adventurer. A new selection travels through the shared context to
 * HandleSelectedIndexChanged, which stores the candidate and has UpdateInfo fill the conditions,
 * attributes and skills. An adventurer without a next job gets a single cell for the present step,
 * and the column tells that case by comparing the candidate with curRiskerTransition. Layout work
 * that has to wait for a frame runs in two small coroutines.
 */
#include "game/risker/windows/jobs/ui_adventurer_change_job.h"

#include <algorithm>

#include "engine/scene/coroutine.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/display_text.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_path_cache.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/env/audio/audio_mgr.h"
#include "game/risker/change_job_manager.h"
#include "game/risker/windows/jobs/ui_job_tree.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// The information column waits out of sight while the carousel is rebuilt, so that it never shows a half-filled page.
constexpr Vec2 kOutOfSight{10000000, 0};
// The order matters beyond display: when InitScrollView looks for the strongest property, a tie
// goes to the earlier entry.
constexpr std::array kFightProperties = {proto::MaxHp, proto::Attack, proto::Def, proto::Luck, proto::MaxMp};

template <class T>
std::vector<T> Kept(const std::vector<T>& values, auto&& keep) {
  std::vector<T> kept;
  for (const T& value : values) {
    if (keep(value)) kept.push_back(value);
  }
  return kept;
}

// {301, 0, 302} becomes {301, 302}, so an entry of zero or less gets no row and no lookup.
std::vector<int32_t> Positive(const row::IntList& values) {
  return Kept(std::vector<int32_t>(values.begin(), values.end()), [](int32_t value) { return value > 0; });
}

std::vector<std::string> NotEmpty(const row::TextList& values) {
  return Kept(std::vector<std::string>(values.begin(), values.end()), [](const std::string& v) { return !v.empty(); });
}

// Config lists that are read side by side may differ in length: index 2 in a list of two gives an
// empty string or 0 instead of reading past the end.
template <class T>
T At(const std::vector<T>& values, size_t index) {
  return index < values.size() ? values[index] : T{};
}

// The arguments are taken by value because the body goes on after the caller has returned. The
// column is tested after the wait, as it may be gone by then.
Coroutine ReturnColumnNextFrame(Ref<UiRect> column, Vec2 rest) {
  co_await Frames(1);
  if (column) column->SetAnchoredPosition(rest);
}

Coroutine RebuildNextFrame(Ref<UiRect> column) {
  co_await Frames(1);
  if (column) RebuildLayoutNow(column->GetNode());
}

}  // namespace

void UIAdventurerChangeJob::Init(UIAdventurer& sheet, Ref<Node> root) {
  // Has to come first: Risker() reads the sheet, and the ShowChangeJob(false) that ends this
  // method already calls it.
  sheet_ = &sheet;
  BindControls(root);
  SetWord(attri_title_, "UI_uiadd_str2");
  SetWord(skill_title_, "UI_uiadd_str3");
  SetWord(no_profession_, "UI_uiadd_str4");
  // Read before the tab is ever shown, because showing it moves the column out of sight, and that
  // far-off place must not become the one to return to.
  info_rest_ = info_->AnchoredPosition();
  OnClick(illustrations_, SoundID::EClick, [this] {
    const auto& risker = Risker();
    if (!risker) return;
    const Ref<UIJobTree> tree = UUIManager::S().TryToCreateWindow<UIJobTree>();
    if (!tree) return;
    tree->riskerData = risker;
    tree->ShowAsNavigationWindow();
  });
  OnClick(album_, SoundID::EClick, [] { UUITipDrawer::S().ShowNotifyWord("UI_Castle_Tips_NotOpen"); });
  OnClick(icon_tutor_, SoundID::EClick, [this] { ShowTutorTip(); });
  OnClick(transfer_, SoundID::EClick, [this] { OnTransfer(); });
  ShowChangeJob(false);
}

const Shared<RiskerInfoData>& UIAdventurerChangeJob::Risker() const { return sheet_->Shown(); }

std::vector<proto::RiskerPropertyType> UIAdventurerChangeJob::PropertyList() const {
  if (Risker() && Risker()->Info().risker_job() == proto::FightRisker) {
    return {kFightProperties.begin(), kFightProperties.end()};
  }
  return {LifeRiskerProperties.begin(), LifeRiskerProperties.end()};
}

// Swaps the sheet between its usual parts and this tab. A call with `false` drops the tutor and
// gives the parts back, so it serves both for leaving the tab and for setting up the starting
// state.
void UIAdventurerChangeJob::ShowChangeJob(bool show) {
  const auto& risker = Risker();
  if (show && risker && UIRedFlagTools::GetRiskerInfoDataJobRed(*risker)) {
    UIRedFlagTools::EaseRiskerJobRedFlag(*risker);
  }
  ClearTutor();
  for (const char* part : {"ImgRoleRotation", "LeftPart", "RightPart", "ArrowLeft", "ArrowRight"}) {
    if (const auto node = sheet_->FindChild<Node>(part)) node->SetActive(!show && (node != nullptr));
  }
  // The arrows come back only when there is somebody to step to.
  if (!show) sheet_->ShowArrows();
  ActiveSelfObject(Root(), show);
  const bool open = SystemOpenManager::S().IsSystemOpenByName("PeopleTransition");
  if (const auto toggle = sheet_->FindChild<Node>("ToggleChangeJob")) toggle->SetActive(open);
  if (show && open && risker) {
    // Moved away before the rebuild and brought back by the coroutine a frame later. The coroutine
    // gets info_rest_, since the column's own position is no longer the resting one.
    info_->SetAnchoredPosition(kOutOfSight);
    InitScrollView();
    StartCoroutine(*this, ReturnColumnNextFrame(info_, info_rest_));
  }
  curRiskerTransition = risker ? risker->GetTransition() : nullptr;
}

// Needs an adventurer, which ShowChangeJob has tested. Sets curRiskerTransition itself, because
// the first selection below leads to UpdateInfo, which compares against it.
void UIAdventurerChangeJob::InitScrollView() {
  const auto& risker = Risker();
  curRiskerTransition = risker->GetTransition();
  peopleTransitions = risker->GetNextProfessions();
  // The strongest property of the adventurer's list picks the recommended job.
  proto::RiskerPropertyType best = proto::RiskerPropertyType(0);
  // Only a value above 0 can win, and a tie stays with the earlier type: 30, 45, 45 picks the
  // second. With no positive value, `best` stays at type 0.
  int32_t best_value = 0;
  for (const auto type : PropertyList()) {
    if (risker->Item(type) > best_value) {
      best_value = risker->Item(type);
      best = type;
    }
  }
  int32_t recommended = ChangeJobManager::S().GetRecommandProfession(*risker, best);
  loop_->Clear();
  // The callback is taken off before the reset, or -1 would reach HandleSelectedIndexChanged and
  // be logged as an error. The reset is needed because the context reports only a new value:
  // without it, index 0 following index 0 would leave the column on the job shown before.
  context_.OnSelectedIndexChanged = nullptr;
  context_.SetSelectedIndex(-1);
  // With no further job, the present step becomes the only cell. The -1 replaces the
  // recommendation, so that a job already held is not marked as one to take.
  if (peopleTransitions.empty() && curRiskerTransition) {
    peopleTransitions.push_back(curRiskerTransition);
    recommended = -1;
  }
  std::vector<RiskerCellDto> cells;
  for (const auto& candidate : peopleTransitions) {
    cells.push_back({.Risker = risker, .Config = candidate, .IsRecommand = candidate->ID == recommended});
  }
  // The dots must exist before the first selection: HandleSelectedIndexChanged lights none when
  // the index is beyond their count.
  dots_.SetCount(static_cast<int>(cells.size()));
  context_.OnSelectedIndexChanged = [this](int index) { HandleSelectedIndexChanged(index); };
  if (cells.empty()) return;
  loop_->UpdateData(std::move(cells), context_);
  loop_->UpdateSelection(0);
}

void UIAdventurerChangeJob::HandleSelectedIndexChanged(int index) {
  if (index < 0 || index >= static_cast<int>(peopleTransitions.size())) {
    Debuger::LogErrorFormat("peopleTransitions: {0}, index: {1} ", peopleTransitions.empty() ? "null" : "list", index);
  } else {
    curProfession = peopleTransitions[static_cast<size_t>(index)];
    // A tutor chosen for another job does not teach this one.
    ClearTutor();
    UpdateInfo(curProfession);
  }
  // Tested apart from the candidates, since the dots are a list of their own; an index outside it
  // leaves them as they are.
  if (index < 0 || index >= dots_.Count()) return;
  for (int i = 0; i < dots_.Count(); ++i) ActiveSelfObject(dots_[i].on, i == index);
}

void UIAdventurerChangeJob::UpdateInfo(Ptr<const row::PeopleTransition> candidate) {
  if (!candidate) return;
  // For the present step there is nothing to change into, so the conditions, the tutor, the gains,
  // the skills and the transfer button are all hidden and only the job and the current attributes
  // remain.
  const bool top_job = candidate == curRiskerTransition;
  ActiveSelfObject(no_profession_, top_job);
  if (top_job) {
    ActiveSelfObject(unlock_root_, false);
    ActiveSelfObject(change_root_, false);
    ActiveSelfObject(obj_tutor_, false);
  } else {
    const bool unlocked = ChangeJobManager::S().IsProfessionUnlock(Risker()->ID(), candidate->ID);
    ActiveSelfObject(unlock_root_, !unlocked);
    ActiveSelfObject(change_root_, unlocked);
    if (unlocked) {
      SetChangeCondition(*candidate);
    } else {
      SetUnlockCondition(*candidate);
    }
    UpdateTutor(*candidate);
  }
  transfer_->GetNode().SetActive(!top_job);
  SetProfessionInfo(*candidate);
  SetPropertyInfo(*candidate, top_job);
  SetKillInfo(*candidate, top_job);
  // Texts and row counts have just changed, so the column is laid out again on the next frame.
  StartCoroutine(*this, RebuildNextFrame(info_));
}

void UIAdventurerChangeJob::SetProfessionInfo(const row::PeopleTransition& candidate) {
  const auto profession = FindRow<row::PeopleProfession>(candidate.ProfessionID);
  if (!profession) return Debuger::LogErrorFormat("ProfessionID {0} dont exit!", candidate.ProfessionID);
  UITools::SetRiskerProfession(profession_icon_, profession);
  SetWord(profession_name_, profession->ProfessionName);
  SetWord(profession_desc_, profession->ProfessionDesc);
}

void UIAdventurerChangeJob::ConditionRow::OnCreate() {
  // A condition takes precedence over a material, so the code that fills a row must empty the half
  // it does not use. A material without an item row opens no tip.
  OnClick(button, SoundID::EClick, [this] {
    auto builder = UUISimpleItemInfo::Builder();
    if (condition) {
      builder.SetDesc(ConfigMgrHelp::GetConditionTips(condition->conditionId));
    } else if (material) {
      const auto item = FindRow<row::Item>(material->itemId);
      if (!item) return;
      builder.SetTitle(UAppliaction::S().Item(item->Name)).SetDesc(UAppliaction::S().Item(item->Desc));
      // The button is offered only on a shortage: 3 owned of 5 needed shows it, 5 of 5 does not.
      if (PlayerDataManager::S().GetItemNumByType(material->itemId) < material->num) {
        builder.ShowBtn(true).SetBtnLabel(UAppliaction::S().Item("UI_ChangeJob_BuyItem")).BtnClick([] {
          UUITipDrawer::S().ShowNotifyWord("UI_Castle_Tips_NotOpen");
        });
      }
    }
    builder.SetParent(tipParent).SetPosition(Root(), Vec2(0)).Build();
  });
}

void UIAdventurerChangeJob::SetUnlockCondition(const row::PeopleTransition& candidate) {
  const auto ids = Positive(candidate.Unlockcondition);
  const auto descs = NotEmpty(candidate.UnlockDesc);
  const auto icons = NotEmpty(candidate.UnlockIcon);
  std::vector<ConditionData> lines;
  for (size_t i = 0; i < ids.size(); ++i) {
    lines.push_back({.conditionId = ids[i], .icon = At(icons, i), .desc = At(descs, i), .riskerId = Risker()->ID()});
  }
  unlock_.Show(lines, [this](ConditionRow& row, const ConditionData& line) {
    row.tipParent = sheet_->Root();
    row.condition = line;
    row.material.reset();
    LoadSprite(row.icon, ResourcesPathCache::GetFolderIconPath("Icon", line.icon));
    row.num->SetText(line.GetConditionDesc());
  });
}

// Conditions come first and materials take what is left of the four rows: three conditions and two
// materials give three condition rows and one material row.
void UIAdventurerChangeJob::SetChangeCondition(const row::PeopleTransition& candidate) {
  constexpr int kRows = 4;
  const auto ids = Positive(candidate.Transitioncondition);
  const auto descs = NotEmpty(candidate.ConditionDesc);
  const auto icons = NotEmpty(candidate.TransitioIcon);
  const auto materials = Positive(candidate.MaterialIDs);
  const auto numbers = Positive(candidate.MaterialNums);
  struct Line {
    std::optional<ConditionData> condition;
    std::optional<ConsumeItemData> material;
  };
  std::vector<Line> lines;
  for (size_t i = 0; i < ids.size() && lines.size() < kRows; ++i) {
    lines.push_back(
        {.condition = ConditionData{
             .conditionId = ids[i], .icon = At(icons, i), .desc = At(descs, i), .riskerId = Risker()->ID()}});
  }
  for (size_t i = 0; i < materials.size() && lines.size() < kRows; ++i) {
    lines.push_back({.material = ConsumeItemData{.itemId = materials[i], .num = At(numbers, i)}});
  }
  change_.Show(lines, [this](ConditionRow& row, const Line& line) {
    row.tipParent = sheet_->Root();
    // Both halves are assigned for each line, so a reused row does not keep an old condition that
    // would hide its new material from the press handler.
    row.condition = line.condition;
    row.material = line.material;
    if (line.condition) {
      LoadSprite(row.icon, ResourcesPathCache::GetFolderIconPath("Icon", line.condition->icon));
      row.num->SetText(line.condition->GetConditionDesc());
    } else {
      UITools::SetItemSprite(row.icon, line.material->itemId);
      row.num->SetText(
          ToNeedNumString(line.material->num, PlayerDataManager::S().GetItemNumByType(line.material->itemId)));
    }
  });
}

void UIAdventurerChangeJob::SetPropertyInfo(const row::PeopleTransition& candidate, bool top_job) {
  const RiskerInfoData& risker = *Risker();
  // The gain is measured against the adventurer's own step.
  const auto reference = FindRow<row::PeopleTransition>([&](const row::PeopleTransition& each) {
    return each.ProfessionID == risker.Info().career() && each.Race == risker.Info().risker_race();
  });
  // The filler captures locals by reference, so it may run only during this call.
  attributes_.Show(PropertyList(), [&](AttributeRow& row, proto::RiskerPropertyType type) {
    row.name->SetText(ConfigMgrHelp::GetRiskerPropertyName(type));
    int32_t value = risker.Item(type);
    // Defence and attack show the adventurer's calculated figure in place of the stored item; the
    // other properties are shown as stored.
    if (type == proto::Def) value = static_cast<int32_t>(risker.CalcRiskerDef());
    if (type == proto::Attack) value = risker.CalcRiskerAtk();
    row.value->SetText(std::to_string(value));
    // Hidden first because SetAdditionProperty only ever switches it on: for the present step, or
    // without a reference row, no gain from an earlier candidate stays on view.
    ActiveSelfObject(row.add, false);
    if (!top_job) SetAdditionProperty(row, type, candidate, reference);
  });
}

void UIAdventurerChangeJob::SetAdditionProperty(AttributeRow& row, proto::RiskerPropertyType type,
                                                const row::PeopleTransition& candidate,
                                                Ptr<const row::PeopleTransition> reference) const {
  if (!reference) return;
  // Both sides are previews, so steps are compared with each other and not with the value shown in
  // the row: 120 against 100 reads "+20", equal values "+0", and 90 against 100 "-10".
  const int32_t gain = CalcAddVal(type, candidate.ID) - CalcAddVal(type, reference->ID);
  ActiveSelfObject(row.add, true);
  row.add->SetText(gain >= 0 ? "+" + std::to_string(gain) : std::to_string(gain));
}

int32_t UIAdventurerChangeJob::CalcAddVal(proto::RiskerPropertyType type, int32_t transition_id) const {
  const auto preview = ChangeJobManager::S().GetChangeJobProperties(Risker()->ID(), transition_id);
  const auto value_of = [&](proto::RiskerPropertyType wanted) -> std::optional<int32_t> {
    const auto found = std::ranges::find(preview, wanted, &proto::RiskerPropertyValue::type);
    if (found == preview.end()) return std::nullopt;
    return found->value();
  };
  const auto profession = Risker()->Profession();
  if (type == proto::Def) {
    // Defence joins two previewed values, each multiplied by a factor from the adventurer's
    // profession: 40 physical and 20 magic with factors 1 and 2 give 80. If either value or the
    // profession is missing, the result is 0.
    const auto physical = value_of(proto::Def), magic = value_of(proto::MagicDef);
    if (!physical || !magic || !profession) return 0;
    return *physical * profession->PhyDefenceNum + *magic * profession->MagDefenceNum;
  }
  if (type == proto::Attack) {
    // The one attack line stands for the kind the profession uses: MagOrPhy 0 reads MagicAttack,
    // any other value or no profession reads Attack.
    const bool magical = profession && profession->MagOrPhy == 0;
    return value_of(magical ? proto::MagicAttack : proto::Attack).value_or(0);
  }
  return value_of(type).value_or(0);
}

void UIAdventurerChangeJob::SetKillInfo(const row::PeopleTransition& candidate, bool top_job) {
  ActiveSelfObject(skill_root_, !top_job);
  if (top_job) return;
  const auto profession = FindRow<row::PeopleProfession>(candidate.ProfessionID);
  if (!profession) return Debuger::LogErrorFormat("ProfessionID {0} dont exit!", candidate.ProfessionID);
  const auto pool = FindRow<row::SkillPool>(profession->SkillPool);
  if (!pool) {
    // Emptied, or the skills of the job selected before would stay on view.
    skills_.SetCount(0);
    return LogWarning("SkillPoolID {} dont exit!", profession->SkillPool);
  }
  std::vector<std::pair<int32_t, int32_t>> rows;  // skill and weight; the profession's own skill is certain
  // -1 is below 1, so the row words this skill as certain; a FixedSkill below 1 adds no row.
  if (profession->FixedSkill >= 1) rows.emplace_back(profession->FixedSkill, -1);
  const auto ids = Positive(pool->SkillID);
  for (size_t i = 0; i < ids.size(); ++i)
    rows.emplace_back(ids[i], i < pool->SkillWeight.size() ? pool->SkillWeight[i] : 0);
  skills_.Show(rows, [this](SkillRow& row, const std::pair<int32_t, int32_t>& entry) {
    row.tipParent = sheet_->Root();
    SetSkillData(row, entry.first, entry.second);
  });
}

void UIAdventurerChangeJob::SetSkillData(SkillRow& row, int32_t skill_id, int32_t weight) { row.Set(skill_id, weight); }

}  // namespace game
