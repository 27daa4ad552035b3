/*
 * Lets the player choose a tutor from the adventurers who have the profession that a transition
 * asks for. SetData fills the candidate rows and resets the choice. Taps then lead to
 * EndDragRisker or ClearChoice, which keep selectedRisker, the rows' checks, the skill list and
 * the slot's figure in step. The slot's figure follows one frame after a choice, by way of a
 * coroutine. The start button hands the choice to the adventurer sheet, and OnHide destroys the
 * figures.
 */
#include "game/risker/windows/ui_change_profession_tutor.h"

#include "game/avatar/avatar_manager.h"
#include "game/avatar/avatar_ui.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_path_cache.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/risker/windows/ui_adventurer.h"
#include "game/risker/windows/ui_adventurer_change_job.h"
#include "game/risker/windows/ui_adventurer_list.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/graphics/ui_mask_clip.h"

namespace game {
namespace {

constexpr Vec3 kRowFigurePosition{0, -48, -100};
constexpr float kRowFigureScale = 60;
constexpr Vec3 kSlotFigurePosition{0, -110, -200};
constexpr float kSlotFigureScale = 120;
// Fewer candidates than this stand in the middle; more fill the list from its left and scroll.
constexpr int kCentredBelow = 8;

Coroutine RebuildSlotNextFrame(Ref<UIChangeProfessionTutor> window);

}  // namespace

REGISTER_WINDOW(UIChangeProfessionTutor);

void UIChangeProfessionTutor::InitModel() {
  SetWord(FindChild<Text>("Title"), "UI_changeProfession_str1");
  SetWord(FindChild<Text>("TextTutorTitle"), "UI_changeProfession_str2");
  SetWord(FindChild<Text>("Textskill"), "UI_changeProfession_str3");
  SetWord(FindChild<Text>("TextNoRisker"), "UI_changeProfession_str4");
  OnClick(start_, SoundID::EClick, [this] {
    // The sheet is looked up at the tap, as it may be gone by then; this window closes either way.
    if (const auto sheet = UUIManager::S().GetUIWindow<UIAdventurer>())
      sheet->ChangeJobPanel().SetTutor(selectedRisker);
    HideWindow();
  });
  OnClick(back_, SoundID::EClick, [this] { HideWindow(); });
  // Close leaves the whole chain, with the sheet and the list, whereas back hides this window
  // alone.
  OnClick(close_, SoundID::EClick, [this] {
    HideWindow();
    if (const auto sheet = UUIManager::S().GetUIWindow<UIAdventurer>()) sheet->HideWindow();
    if (const auto list = UUIManager::S().GetUIWindow<UIAdventurerList>()) list->HideWindow();
  });
  // A tap on the chosen tutor in its slot takes the choice back.
  OnClick(FindChild<Button>("SlotButton"), SoundID::EClick, [this] { ClearChoice(); });
}

void UIChangeProfessionTutor::CandidateRow::OnCreate() {
  OnClick(button, [this] {
    // A tap on the row already chosen does nothing; a choice is taken back through SlotButton.
    if (window && RiskerData && window->selectedRisker != RiskerData) window->EndDragRisker(RiskerData);
  });
}

void UIChangeProfessionTutor::SetData(Ptr<const row::PeopleTransition> transition, Shared<RiskerInfoData> recommended) {
  transition_ = std::move(transition);
  auto candidates = transition_ ? PlayerDataManager::S().GetRiskerByProfessionID(transition_->Tutor) : RiskerList{};
  const auto student = UUIManager::S().GetUIWindow<UIAdventurer>();
  // Nobody tutors themselves: the adventurer shown on the open sheet is dropped, along with null
  // entries.
  std::erase_if(candidates,
                [&](const Shared<RiskerInfoData>& each) { return !each || (student && student->Shown() == each); });
  candidates_.Show(candidates, [this](CandidateRow& row, const Shared<RiskerInfoData>& risker) {
    row.window = this;
    row.RiskerData = risker;
    row.level->SetText(UAppliaction::S().FormatWord("UI_Risker_Level_1", risker->Level()));
    UITools::SetRiskerProfession(row.profession, risker->Profession());
    ActiveSelfObject(row.check, false);
    // A row can be filled again by a later SetData, so the former candidate's figure has to go
    // before the handle is overwritten.
    if (row.figure) row.figure->GetNode().Destroy();
    const auto clip = row.picture->GetOrAdd<UIMaskClip>();
    row.figure = AvatarManager::S().GAvatarUI(risker, row.picture, kRowFigurePosition, FromEuler({0, 180, 0}),
                                              Vec3(kRowFigureScale), clip->GetClipRect(), "UI");
  });
  ActiveSelfObject(no_risker_, candidates.empty());
  if (const auto layout = FindChild<Node>("Candidates")) {
    if (const auto rect = layout->Get<UiRect>()) {
      // 7 candidates get the pivot 0.5 and 8 get 0; the vertical pivot stays as the layout has it.
      const bool centred = candidates.size() < kCentredBelow;
      rect->SetPivot({centred ? 0.5f : 0.f, rect->Pivot().y});
    }
  }
  // Wipes what an earlier showing left behind; a recommended tutor is then chosen the same way as
  // by a tap.
  ClearChoice();
  if (recommended) EndDragRisker(recommended);
}

void UIChangeProfessionTutor::EndDragRisker(const Shared<RiskerInfoData>& candidate) {
  selectedRisker = candidate;
  // RebuildSlot reads selectedRisker when it runs, so of two quick choices the last one ends up in
  // the slot.
  StartCoroutine(*this, RebuildSlotNextFrame(Ref(this)));
  for (auto& row : candidates_) {
    const bool chosen = row.RiskerData == candidate;
    // Sounds only when a row goes from unchecked to checked.
    if (chosen && !row.check->IsSelfActive()) AudioMgr::S().PlaySound(SoundID::ETogChangeClick);
    ActiveSelfObject(row.check, chosen);
  }
  ShowSkills();
  ActiveSelfObject(empty_, false);
}

void UIChangeProfessionTutor::ClearChoice() {
  // This also settles a rebuild still waiting for its frame: RebuildSlot finds no choice and
  // leaves the slot empty.
  selectedRisker = nullptr;
  if (Character) Character->GetNode().Destroy();
  Character = nullptr;
  for (auto& row : candidates_) ActiveSelfObject(row.check, false);
  skills_.SetCount(0);
  tutor_desc_->SetText("");
  ActiveSelfObject(empty_, true);
}

void UIChangeProfessionTutor::ShowSkills() {
  const auto profession = selectedRisker ? selectedRisker->Profession() : nullptr;
  if (!profession) {
    // Without this the skills of the tutor chosen before would stay in the list.
    skills_.SetCount(0);
    return Debuger::LogErrorFormat("profession is null!");
  }
  SetWord(tutor_desc_, profession->ProfessionDesc);
  const auto pool = FindRow<row::SkillPool>(profession->SkillPool);
  if (!pool) {
    skills_.SetCount(0);
    return Debuger::LogErrorFormat("SkillPoolID {0} dont exit!", profession->SkillPool);
  }
  std::vector<std::pair<int32_t, int32_t>> rows;
  for (size_t i = 0; i < pool->SkillID.size(); ++i) {
    // Skill IDs of 0 or less are skipped, and a missing weight counts as 0: SkillID {5, 0, 9} with
    // SkillWeight {70} gives the rows (5, 70) and (9, 0).
    if (pool->SkillID[i] > 0)
      rows.emplace_back(pool->SkillID[i], i < pool->SkillWeight.size() ? pool->SkillWeight[i] : 0);
  }
  skills_.Show(
      rows, [](SkillChanceRow& row, const std::pair<int32_t, int32_t>& entry) { row.Set(entry.first, entry.second); });
}

void UIChangeProfessionTutor::RebuildSlot() {
  if (Character) Character->GetNode().Destroy();
  Character = nullptr;
  if (!selectedRisker) return;
  const auto clip = slot_->GetOrAdd<UIMaskClip>();
  Character = AvatarManager::S().GAvatarUI(selectedRisker, slot_, kSlotFigurePosition, FromEuler({0, 180, 0}),
                                           Vec3(kSlotFigureScale), clip->GetClipRect(), "UI");
}

void UIChangeProfessionTutor::OnHide() {
  for (auto& row : candidates_) {
    if (row.figure) row.figure->GetNode().Destroy();
    // Cleared so that the next SetData doesn't destroy the same figure again.
    row.figure = nullptr;
  }
  if (Character) Character->GetNode().Destroy();
  Character = nullptr;
  UUIAutoGenWindow::OnHide();
}

namespace {

Coroutine RebuildSlotNextFrame(Ref<UIChangeProfessionTutor> window) {
  co_await Frames(1);
  // The window can go away during the wait, so it is tested after it.
  if (window) window->RebuildSlot();
}

}  // namespace

}  // namespace game
