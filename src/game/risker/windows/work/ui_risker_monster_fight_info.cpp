/*
 * Fills a panel about one selected figure, an adventurer or a monster, with `type` deciding which
 * data RefData reads. An adventurer picked through a castle view also gets marks hung on the
 * figure's bones, and each frame the panel and marks follow whether that figure is visible while a
 * sound repeats at its position. The view, the marks and the sound are shared state: SetRiskerView
 * sets up the first two, OnUpdate keeps them going, and OnHide stops the sound, removes the marks
 * and releases the camera.
 */
#include "game/risker/windows/work/ui_risker_monster_fight_info.h"

#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/character_view.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/base_recent.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr std::string_view kBottomMark = "Effects/RiskerSelectBottom", kTopMark = "Effects/RiskerSelectTop";
constexpr float kBottomMarkHeight = 0.2f, kTopMarkHeight = 0.5f, kTopMarkScale = 0.8f;
constexpr std::string_view kSheetFeature = "Rikser";

}  // namespace

REGISTER_WINDOW(UIRiskerMonsterFightInfo);

void UIRiskerMonsterFightInfo::InitModel() {
  OnClick(details_, [this] { OpenDetails(); });
}

void UIRiskerMonsterFightInfo::OnUpdateLanaguage() {
  SetWord(game::FindChild<Text>(details_, "Text"), "UI_Risker_Detail");
  RefData();
}

void UIRiskerMonsterFightInfo::SetRiskerView(CharacterView& view) {
  _riskerView = Ref(view);
  // A view that is not a castle adventurer's leaves the data null, and UpdateRiskerData and
  // OnUpdate then return at once.
  const auto* risker = dynamic_cast<CastleRiskerView*>(&view);
  _riskerData = risker ? risker->Info : nullptr;
  type = UIRiskerMonsterFightType::eRikser;
  _isvisible = view.IsVisable();
  UpdateRiskerData();
  // The marks have to exist before ShowFigureParts, which sets whether they are seen.
  PlaceSelectionMarks();
  ShowFigureParts(_isvisible);
}

void UIRiskerMonsterFightInfo::SetRiskerData(const Shared<RiskerInfoData>& risker) {
  _riskerView = nullptr;
  _riskerData = risker;
  type = UIRiskerMonsterFightType::eRikser;
  RefData();
}

void UIRiskerMonsterFightInfo::SetMonsterDate(const proto::Monster& monster) {
  _riskerView = nullptr;
  _monsterData = monster;
  type = UIRiskerMonsterFightType::eMonster;
  RefData();
}

void UIRiskerMonsterFightInfo::RefData() {
  type == UIRiskerMonsterFightType::eMonster ? RefMonsterData() : UpdateRiskerData();
}

void UIRiskerMonsterFightInfo::UpdateRiskerData() {
  if (!_riskerData) return;
  SetText(level_, std::to_string(_riskerData->Level()));
  SetText(name_, _riskerData->Name);
  if (const auto profession = _riskerData->Profession()) {
    SetWord(job_, profession->ProfessionName);
    UITools::SetRiskerProfession(job_icon_, profession);
  }
  SetWord(status_, _riskerData->GetRiskerStateName());
  std::string recent;
  // Takes the first recent entry that yields any text: with a null entry, then an empty text, then
  // a filled one, the third is shown. If none does, the whole bubble around the dialog is hidden.
  for (const auto& entry : _riskerData->Recent()) {
    if (!entry) continue;
    recent = entry->ToSelectRiskerString();
    if (!recent.empty()) break;
  }
  SetText(dialog_, recent);
  ActiveSelfObject(dialog_->GetNode().Parent(), !recent.empty());
  const bool open = SystemOpenManager::S().IsSystemOpenByName(kSheetFeature);
  // The button is only greyed here, without a tip; OpenDetails asks again on the click and shows
  // the tip then.
  SetGrayState(Ref<Selectable>(details_), !open);
}

void UIRiskerMonsterFightInfo::RefMonsterData() {
  const auto monster = FindRow<row::Monster>(_monsterData.monster_id());
  if (!monster) return;
  SetWord(level_, "UI_Risker_Lv", monster->Level);
  SetWord(name_, monster->Name);
}

// Once for the panel: they follow the figure's bones.
void UIRiskerMonsterFightInfo::PlaceSelectionMarks() {
  if (!_riskerView) return;
  if (!_goSelBottom) {
    _goSelBottom = Instantiate(kBottomMark, _riskerView->GetBone(BoneType::BOTTOM));
    if (_goSelBottom) _goSelBottom->SetLocalPosition(Vec3(0, kBottomMarkHeight, 0));
  }
  if (!_goSelTop) {
    _goSelTop = Instantiate(kTopMark, _riskerView->GetBone(BoneType::TOP));
    if (_goSelTop) {
      _goSelTop->SetLocalPosition(Vec3(0, kTopMarkHeight, 0));
      _goSelTop->SetLocalScale(Vec3(kTopMarkScale));
    }
  }
}

// Clearing the pointers lets PlaceSelectionMarks create new marks for the next figure.
void UIRiskerMonsterFightInfo::DropSelectionMarks() {
  if (_goSelBottom) _goSelBottom->Destroy();
  if (_goSelTop) _goSelTop->Destroy();
  _goSelBottom = nullptr;
  _goSelTop = nullptr;
}

void UIRiskerMonsterFightInfo::ShowFigureParts(bool visible) {
  for (const AnyNode part :
       {AnyNode(name_), AnyNode(level_), AnyNode(details_), AnyNode(dialog_->GetNode().Parent())}) {
    ActiveSelfObject(part, visible);
  }
  // Must follow the loop above, which switches the dialog's bubble on even when there is nothing
  // to say; the refresh hides it again if the text is empty.
  if (visible) UpdateRiskerData();
  if (_goSelBottom) _goSelBottom->SetActive(visible);
  if (_goSelTop) _goSelTop->SetActive(visible);
}

void UIRiskerMonsterFightInfo::OnUpdate() {
  if (type != UIRiskerMonsterFightType::eRikser || !_riskerData) return;
  SetWord(status_, _riskerData->GetRiskerStateName());
  _runTime += Time::Delta();
  const bool seen = _riskerView && _riskerView->IsVisable();
  ActiveSelfObject(panel_, seen);
  if (_goSelBottom) _goSelBottom->SetActive(seen);
  if (_goSelTop) _goSelTop->SetActive(seen);
  if (!_riskerView) return;
  // While the target is closed, the sound stops and a change of visibility is left for a later
  // frame. _runTime goes on counting, so the sound may return at once afterwards.
  if (_riskerView->IsClosedTarget()) {
    _soundEvent.Stop();
    return;
  }
  // The parts are switched only when visibility changes, since showing them refills all the texts.
  if (seen != _isvisible) {
    _isvisible = seen;
    ShowFigureParts(seen);
  }
  if (_runTime > PlayInterval) {
    _soundEvent = AudioMgr::S().PlaySound(SoundID::S_TraceRisker, _riskerView->GetNode().Position());
    _runTime = 0;
  }
}

// The camera may already be gone when the panel closes, so it is let go of and restored only if
// there is one.
void UIRiskerMonsterFightInfo::OnHide() {
  _soundEvent.Stop();
  DropSelectionMarks();
  if (const auto camera = CastleCameraControllor::CurrentControllor()) {
    camera->SetTarget(nullptr);
    camera->RecoverCameraData();
  }
  UUIAutoGenWindow::OnHide();
}

void UIRiskerMonsterFightInfo::OpenDetails() {
  // The feature is asked about first, so a locked sheet shows its tip even when there is no
  // adventurer.
  if (!SystemOpenManager::S().IsSystemOpenByName(kSheetFeature, /*show_tips=*/true) || !_riskerData) return;
  HideWindow();
  if (const Ref<UIAdventurer> sheet = UUIManager::S().TryToCreateWindow<UIAdventurer>()) {
    // OnHide leaves _riskerData alone, so it can still be handed over after the panel has been
    // hidden.
    sheet->SetRiskerData(_riskerData, /*same_risker=*/false);
    sheet->ShowAsNavigationWindow();
  }
}

}  // namespace game
