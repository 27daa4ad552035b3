/*
 * Fills and shows a card for one job: its figure, name and description. SetTransitionData goes
 * from the transition row to its profession row, builds the figure under figure_, then sets the
 * two texts. OnHide destroys the figure, and only SetTransitionData builds one, so it has to be
 * called again for a later showing.
 */
#include "game/risker/windows/jobs/ui_new_profession.h"

#include "game/avatar/figure/avatar_character.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/log/debuger.h"
#include "game/guide/visuals/ui_guide_arrow.h"

namespace game {
namespace {

constexpr Vec3 kFigurePosition{0, -150, -200};
constexpr Vec3 kFigureTurn{0, 180, 0};
constexpr float kFigureScale = 190;

}  // namespace

REGISTER_WINDOW(UINewProfession);

void UINewProfession::InitModel() {
  OnClick(close_, SoundID::EClick, [this] { HideWindow(); });
  SetWord(tip_, "UI_citylevelup_str4");
}

void UINewProfession::SetTransitionData(int32_t transition_id) {
  const auto transition = FindRow<row::PeopleTransition>(transition_id);
  if (!transition) return Debuger::LogErrorFormat("PeopleTransition dont contains id {0}", transition_id);
  const auto profession = FindRow<row::PeopleProfession>(transition->ProfessionID);
  if (!profession) return Debuger::LogErrorFormat("ProfessionID {0} dont exit!", transition->ProfessionID);
  // Both rows are found before this point, so an unknown id leaves the earlier card whole. The old
  // figure goes first, or two would stand in the same place.
  DestroyFigure();
  character_ = AvatarManager::S().GUIModelByLooksGroup(transition->ModelMale, figure_, "UI");
  if (character_) {
    character_->SetLocalPosition(kFigurePosition);
    character_->SetLocalRotation(FromEuler(kFigureTurn));
    character_->SetLocalScale(Vec3(kFigureScale));
    if (const auto avatar = character_->Get<AvatarCharacter>(); avatar && !transition->EntranceAni.empty()) {
      avatar->SetTrigger(transition->EntranceAni);
    }
  }
  SetWord(name_, profession->ProfessionName);
  SetWord(describe_, profession->ProfessionDesc);
}

void UINewProfession::OnShow() {
  UUIAutoGenWindow::OnShow();
  // "Tap anywhere to close" holds also while a lesson's arrow is up.
  if (guide::UIGuideArrow::HoldsTheScreen()) guide::UIGuideArrow::LiftOver(*this, 1);
}

void UINewProfession::OnHide() {
  DestroyFigure();
  UUIAutoGenWindow::OnHide();
}

// Clearing the reference makes a second call harmless, as when OnHide follows a failed build.
void UINewProfession::DestroyFigure() {
  if (character_) character_->Destroy();
  character_ = nullptr;
}

}  // namespace game
