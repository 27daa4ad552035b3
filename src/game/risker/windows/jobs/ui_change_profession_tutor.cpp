/*
 * Shows the adventurers who can act as tutor for a job and lets the player pick one by tap or by
 * drag. SetData fills the list, and both ways of picking end in EndDragRisker, which stores
 * selectedRisker, ticks the row, lists the skills and has the slot's figure rebuilt a frame later.
 * ClearChoice undoes all of this. The choice reaches the job panel only through the start button;
 * leaving by back or close drops it. Figures are owned here, so each is destroyed before it is
 * replaced and again when the window hides.
 */
#include "game/risker/windows/jobs/ui_change_profession_tutor.h"

#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_path_cache.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/risker/windows/jobs/ui_adventurer_change_job.h"
#include "game/risker/windows/roster/ui_adventurer_list.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/ui/input/ui_event_listener.h"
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
  // Passes on whatever is selected, and a null selection empties the panel's slot. The selection
  // is handed over before the window hides.
  OnClick(start_, SoundID::EClick, [this] {
    if (const auto sheet = UUIManager::S().GetUIWindow<UIAdventurer>())
      sheet->ChangeJobPanel().SetTutor(selectedRisker);
    HideWindow();
  });
  OnClick(back_, SoundID::EClick, [this] { HideWindow(); });
  // Unlike back, this also closes the adventurer sheet and the adventurer list where they are
  // open.
  OnClick(close_, SoundID::EClick, [this] {
    HideWindow();
    if (const auto sheet = UUIManager::S().GetUIWindow<UIAdventurer>()) sheet->HideWindow();
    if (const auto list = UUIManager::S().GetUIWindow<UIAdventurerList>()) list->HideWindow();
  });
  // A tap on the chosen tutor in its slot takes the choice back.
  OnClick(FindChild<Button>("SlotButton"), SoundID::EClick, [this] { ClearChoice(); });
  BindSlotDrag();
}

// A stroke on a candidate that leaves the list's line carries a copy of its figure, which chooses it when it is let go
// over the slot; one along the line scrolls the list.
void UIChangeProfessionTutor::BindDrag(CandidateRow& row) {
  // SetData binds a row each time it fills it. The handlers are assigned, so binding again
  // replaces the earlier ones.
  const Ref<UIEventListener> listener = UIEventListener::Get(row.Root());
  const Ref<CandidateRow> held(&row);
  listener->onBeginDrag = [this, held](PointerEvent& event) {
    // Distances are absolute, so direction doesn't matter. A stroke carries the figure when its
    // vertical part is at least half of its horizontal part: (40, 20) carries and (40, 19)
    // scrolls. The candidate already chosen can't be carried, so a stroke on it scrolls too.
    const Vec2 way = glm::abs(event.position - event.press_position);
    if (!held || !held->RiskerData || held->RiskerData == selectedRisker || way.y < way.x * 0.5f) {
      if (const Ref<ScrollView> strip = FindChild<ScrollView>("CandidateStrip")) {
        // Redirecting the event sends the rest of the stroke to the strip. The strip missed the
        // start of the drag, which went to the row, so that is delivered by hand.
        event.dragged = strip->GetNode();
        Deliver(event.dragged, &DragHandler::OnBeginDrag, event);
      }
      return;
    }
    BeginCarry(event, held->RiskerData);
  };
  listener->onDrag = [this](PointerEvent& event) {
    if (carried_) carried_->Get<UiRect>()->MoveToScreenPoint(event.position);
  };
  listener->onEndDrag = [this](PointerEvent& event) { EndCarry(event); };
}

void UIChangeProfessionTutor::BeginCarry(const PointerEvent& event, const Shared<RiskerInfoData>& candidate) {
  // Keeps to one carried copy, even if an earlier stroke never got its end event.
  if (carried_) carried_->Destroy();
  // Over the whole window, where no layout moves it.
  const Ref<UiRect> rect = UiRect::Create("DraggedTutor", Root());
  rect->SetLoose(true);
  rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect->SetSize({104, 136});
  rect->MoveToScreenPoint(event.position);
  carried_ = rect->GetNode();
  carried_risker_ = candidate;
  // No clip rect is passed here, unlike for the row and slot figures, since the copy has to stay
  // visible all over the window.
  AvatarManager::S().GAvatarUI(candidate, carried_, kRowFigurePosition, FromEuler({0, 180, 0}), Vec3(kRowFigureScale),
                               "UI");
}

// Does nothing when the stroke wasn't carrying a figure. Both carry fields are cleared before the
// drop is judged, and a drop outside the slot leaves any earlier choice as it was.
void UIChangeProfessionTutor::EndCarry(const PointerEvent& event) {
  if (!carried_) return;
  carried_->Destroy();
  carried_ = nullptr;
  const Shared<RiskerInfoData> candidate = std::exchange(carried_risker_, nullptr);
  if (candidate && IsOverSlot(event.position)) EndDragRisker(candidate);
}

// The chosen tutor follows the pointer out of its slot; let go outside, it is no longer chosen.
void UIChangeProfessionTutor::BindSlotDrag() {
  const Ref<Button> slot_button = FindChild<Button>("SlotButton");
  if (!slot_button) return;
  const Ref<UIEventListener> listener = UIEventListener::Get(slot_button->GetNode());
  listener->onBeginDrag = [this](PointerEvent&) {
    // With no figure in the slot the flag stays false, and the two handlers below ignore the
    // stroke.
    if (!Character) return;
    dragging_slot_ = true;
    Character->SetTrigger("Ani_OnDrag");
  };
  listener->onDrag = [this](PointerEvent& event) {
    if (!dragging_slot_ || !Character) return;
    // Both points are converted to the slot's own space, so the figure keeps pace with the pointer
    // whatever the screen scale. A move of (30, 25) there puts the figure at (30, -85, -200).
    const Ref<UiRect> area = slot_->Get<UiRect>();
    const std::optional<Vec2> at = area->ScreenToLocal(event.position);
    const std::optional<Vec2> from = area->ScreenToLocal(event.press_position);
    if (at && from) Character->GetNode().SetLocalPosition(kSlotFigurePosition + Vec3(*at - *from, 0));
  };
  listener->onEndDrag = [this](PointerEvent& event) {
    // The flag is reset even if the figure has vanished during the drag, so it can't leak into the
    // next stroke.
    if (!std::exchange(dragging_slot_, false) || !Character) return;
    if (!IsOverSlot(event.position)) return ClearChoice();
    Character->GetNode().SetLocalPosition(kSlotFigurePosition);
    Character->SetTrigger("Ani_Idle");
  };
}

// Measures against the button's box on the screen, not the picture node's. Without that button, no
// point counts as over the slot.
bool UIChangeProfessionTutor::IsOverSlot(Vec2 screen) const {
  const Ref<Button> slot_button = FindChild<Button>("SlotButton");
  return slot_button && slot_button->GetNode().Get<UiRect>()->ScreenBox().Contains(screen);
}

void UIChangeProfessionTutor::CandidateRow::OnCreate() {
  OnClick(button, [this] {
    // Tapping the candidate already chosen does nothing, which avoids a needless rebuild of its
    // figure.
    if (window && RiskerData && window->selectedRisker != RiskerData) window->EndDragRisker(RiskerData);
  });
}

// Can be called again on a window already filled. A null transition gives an empty list, and the
// adventurer shown in the open sheet is left out, as it is the one to be taught.
void UIChangeProfessionTutor::SetData(Ptr<const row::PeopleTransition> transition, Shared<RiskerInfoData> recommended) {
  transition_ = std::move(transition);
  auto candidates = transition_ ? PlayerDataManager::S().GetRiskerByProfessionID(transition_->Tutor) : RiskerList{};
  const auto student = UUIManager::S().GetUIWindow<UIAdventurer>();
  std::erase_if(candidates,
                [&](const Shared<RiskerInfoData>& each) { return !each || (student && student->Shown() == each); });
  candidates_.Show(candidates, [this](CandidateRow& row, const Shared<RiskerInfoData>& risker) {
    row.window = this;
    row.RiskerData = risker;
    BindDrag(row);
    row.level->SetText(UAppliaction::S().FormatWord("UI_Risker_Level_1", risker->Level()));
    UITools::SetRiskerProfession(row.profession, risker->Profession());
    ActiveSelfObject(row.check, false);
    // A row may be filled again with another candidate, so the figure from its last use has to go
    // first.
    if (row.figure) row.figure->GetNode().Destroy();
    const auto clip = row.picture->GetOrAdd<UIMaskClip>();
    row.figure = AvatarManager::S().GAvatarUI(risker, row.picture, kRowFigurePosition, FromEuler({0, 180, 0}),
                                              Vec3(kRowFigureScale), clip->GetClipRect(), "UI");
  });
  ActiveSelfObject(no_risker_, candidates.empty());
  if (const auto layout = FindChild<Node>("Candidates")) {
    if (const auto rect = layout->Get<UiRect>()) {
      // Seven candidates get a pivot of 0.5 and stand centred; eight get 0 and start from the left
      // edge.
      const bool centred = candidates.size() < kCentredBelow;
      rect->SetPivot({centred ? 0.5f : 0.f, rect->Pivot().y});
    }
  }
  // Any choice from an earlier opening is dropped first, so a null recommendation leaves the slot
  // empty.
  ClearChoice();
  if (recommended) EndDragRisker(recommended);
}

void UIChangeProfessionTutor::EndDragRisker(const Shared<RiskerInfoData>& candidate) {
  selectedRisker = candidate;
  // The figure is built from selectedRisker as it stands a frame later. If the choice is cleared
  // before then, RebuildSlot finds null and makes nothing.
  StartCoroutine(*this, RebuildSlotNextFrame(Ref(this)));
  for (auto& row : candidates_) {
    const bool chosen = row.RiskerData == candidate;
    // Must come before the tick is switched on: the sound depends on the tick still being off, so
    // choosing the same row twice sounds once.
    if (chosen && !row.check->IsSelfActive()) AudioMgr::S().PlaySound(SoundID::ETogChangeClick);
    ActiveSelfObject(row.check, chosen);
  }
  ShowSkills();
  ActiveSelfObject(empty_, false);
}

void UIChangeProfessionTutor::ClearChoice() {
  selectedRisker = nullptr;
  if (Character) Character->GetNode().Destroy();
  Character = nullptr;
  for (auto& row : candidates_) ActiveSelfObject(row.check, false);
  skills_.SetCount(0);
  tutor_desc_->SetText("");
  ActiveSelfObject(empty_, true);
}

// Without a profession or a skill pool the list is emptied, so the skills of the previous choice
// don't stay on view.
void UIChangeProfessionTutor::ShowSkills() {
  const auto profession = selectedRisker ? selectedRisker->Profession() : nullptr;
  if (!profession) {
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
  // Weights are matched by the original index, before unused ids are skipped, and a missing weight
  // counts as 0. Ids {11, 0, 13} with weights {50, 30} give (11, 50) and (13, 0).
  for (size_t i = 0; i < pool->SkillID.size(); ++i) {
    if (pool->SkillID[i] > 0)
      rows.emplace_back(pool->SkillID[i], i < pool->SkillWeight.size() ? pool->SkillWeight[i] : 0);
  }
  skills_.Show(rows, [this](SkillChanceRow& row, const std::pair<int32_t, int32_t>& entry) {
    row.tipParent = Root();
    row.Set(entry.first, entry.second);
  });
}

// The old figure is removed even when nothing is selected, so repeated calls never leave two
// figures in the slot.
void UIChangeProfessionTutor::RebuildSlot() {
  if (Character) Character->GetNode().Destroy();
  Character = nullptr;
  if (!selectedRisker) return;
  const auto clip = slot_->GetOrAdd<UIMaskClip>();
  Character = AvatarManager::S().GAvatarUI(selectedRisker, slot_, kSlotFigurePosition, FromEuler({0, 180, 0}),
                                           Vec3(kSlotFigureScale), clip->GetClipRect(), "UI");
}

// Ends a drag that is still under way and frees the figures, but keeps selectedRisker.
void UIChangeProfessionTutor::OnHide() {
  if (carried_) carried_->Destroy();
  carried_ = nullptr;
  carried_risker_ = nullptr;
  dragging_slot_ = false;
  for (auto& row : candidates_) {
    if (row.figure) row.figure->GetNode().Destroy();
    row.figure = nullptr;
  }
  if (Character) Character->GetNode().Destroy();
  Character = nullptr;
  UUIAutoGenWindow::OnHide();
}

namespace {

Coroutine RebuildSlotNextFrame(Ref<UIChangeProfessionTutor> window) {
  co_await Frames(1);
  // The window may have been destroyed during the frame's wait, so the reference is tested first.
  if (window) window->RebuildSlot();
}

}  // namespace

}  // namespace game
