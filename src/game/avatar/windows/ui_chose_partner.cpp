/*
 * Lets the player pick a ready-made partner and a name, then enters the game through the creation
 * gate. Switching a sex toggle draws a new name and refills the list of partners; the first tile
 * is then switched on, which ends in ChoosePartner and puts the figure on the stand. The gate
 * holds what other windows need (race, names, partner id and figure), while this window remembers
 * the look on show so that it can be spawned again. Without a gate the window still opens, but
 * names, choices and the start do nothing.
 */
#include "game/avatar/windows/ui_chose_partner.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "game/avatar/creation/character_gate.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/avatar/windows/ui_create_character.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr std::string_view kHappy = "Base Layer.Happy";
constexpr float kTileIconScale = 0.6f;

Random& Dice() { return Global<Random>(); }

// One row drawn evenly from those that pass, or none from none.
template <class Row, class Test>
Ptr<const Row> DrawRow(Test&& passes) {
  // Indexing with the drawn number relies on Range leaving out its upper bound: three rows give 0,
  // 1 or 2.
  const std::vector<Ptr<const Row>> rows = FindRows<Row>(std::forward<Test>(passes));
  if (rows.empty()) return nullptr;
  return rows[Dice().Range(0, static_cast<int>(rows.size()))];
}

}  // namespace

REGISTER_WINDOW(UIChosePartner);

// The window has to survive being hidden, because the typed name, the chosen sex and shownLooks_
// live in it and are wanted again when the player comes back from the creation window.
UIChosePartner::UIChosePartner() { CanDestoryWhenHidden = false; }

void UIChosePartner::PartnerPropertyTableModel::OnCreate() {
  itemBG->changed.Connect(*this, [this](bool on) {
    if (on && Action) Action(looksGroupId);
  });
}

// A partner whose people row or look is missing shows no picture; choosing it still names it as the partner.
void UIChosePartner::PartnerPropertyTableModel::SetData(int32_t default_people_id,
                                                        std::function<void(int32_t)> on_chosen) {
  Action = std::move(on_chosen);
  // Tiles are filled again when the sex changes, so the look of the previous partner is cleared
  // first; otherwise a missing row below would leave it to be handed to Action.
  looksGroupId = -1;
  const auto people = FindRow<row::DefaultPeople>(default_people_id);
  // The look is reached in steps: the people row names a generation row, whose Exterior is the id
  // of the looks group that carries the picture.
  const auto generate = people ? FindRow<row::PeopleBaseGenerate>(people->PeopleBaseGenerateId) : nullptr;
  if (generate) looksGroupId = generate->Exterior;
  const auto looks = FindRow<row::LooksGroup>(looksGroupId);
  if (!looks || looks->IconRes.empty()) return;
  if (looks->IconRes.starts_with("SpritePrefab/")) return LoadSprite(yushePicture, looks->IconRes, kTileIconScale);
  yushePicture->LoadSprite(looks->IconRes);
}

void UIChosePartner::PartnerPropertyTableModel::IsOn() { itemBG->SetOn(true); }

void UIChosePartner::InitModel() {
  UUIAutoGenWindow::InitModel();
  gate_ = UAppliaction::Get<CharacterGate>();
  const proto::RaceType race = gate_ ? gate_->CurRaceType : proto::RT_Human;
  peopleCfgs_ = FindRows<row::DefaultPeople>(
      [race](const row::DefaultPeople& row) { return row.Partner == 1 && row.RaceId == race; });
  OnClick(back_, [this] { ShowCharacterUI(); });
  AddListener(*this, male_.get(), [this] { ChangeSex(proto::ST_Male); });
  AddListener(*this, female_.get(), [this] { ChangeSex(proto::ST_Female); });
  OnClick(starGame_, [this] { StartGame(); });
  OnClick(shaizi_, [this] {
    AudioMgr::S().PlaySound(SoundID::S_Character_Random);
    RandomName();
  });
  OnMouseDrag(*this, operate_,
              [this](DragState state, PointerEvent& pointer) { RotationCharacter(state, pointer.position); });
  OnMousePressClick(*this, operate_, [this](ClickState state) { ClickCharacter(state); });
  SetWord(titleText_, "UI_ChosePartner_Title");
  SetWord(descText_, "UI_ChosePartner_Desc");
  SetWord(partnerText_, "UI_ChosePartner_Name");
  SetWord(chosePartner_, "UI_ChosePartner_Choose");
  male_->SetOnSilently(false);
  female_->SetOnSilently(false);
  // This comes last because it starts the whole chain: the male listener calls ChangeSex, which
  // needs the gate, the people rows and the connected controls. Both toggles were put off silently
  // just before, so this counts as a real change.
  male_->SetOn(true);
}

// The player steps aside for the partner, who stands where the lord stood.
void UIChosePartner::OnShow() {
  UUIAutoGenWindow::OnShow();
  if (!gate_) return;
  gate_->CharacterCameraTransform(CharacterGate::State_Partner);
  // A value of -1 means that no look has been chosen yet, or that the chosen partner has none, so
  // there is no figure to bring back.
  if (shownLooks_ != -1) gate_->PartnerSpawn(shownLooks_);
}

void UIChosePartner::ChangeSex(proto::SexType sex) {
  // The sex is stored before the two calls, since both the name draw and the candidate list filter
  // by it.
  curSexType_ = sex;
  RandomName();
  InitPreinstallData();
}

// A name in the people's own way: a given name of the race and sex, then a family name that fits it.
void UIChosePartner::RandomName() {
  if (!gate_) return;
  const proto::RaceType race = gate_->CurRaceType;
  const proto::SexType sex = curSexType_;
  const auto given = DrawRow<row::PeopleName>(
      [&](const row::PeopleName& row) { return row.Race == race && row.Sex == sex && row.Type == 0; });
  if (!given) return;
  // Type 0 marks a given name, and its NameParam tells which Type of family name goes with it: a
  // given name with NameParam 3 is joined only to rows of Type 3. If either draw finds nothing,
  // the field keeps its text.
  const auto family = DrawRow<row::PeopleName>(
      [&](const row::PeopleName& row) { return row.Race == race && row.Sex == sex && row.Type == given->NameParam; });
  if (!family) return;
  UAppliaction& app = UAppliaction::S();
  name_->SetText(app.FormatWord("UI_Risker_Name_Dot", app.Item(given->Desc), app.Item(family->Desc)));
}

void UIChosePartner::InitPreinstallData() {
  std::vector<int32_t> candidates;
  for (const auto& people : peopleCfgs_) {
    if (people->Sex == curSexType_) candidates.push_back(people->ID);
  }
  // Tiles still on from the other sex are put off silently, so that they do not choose a partner
  // while the list is being rebuilt and the first tile can be switched on afresh at the end.
  for (PartnerPropertyTableModel& row : PartnerPropertyTableManager) row.itemBG->SetOnSilently(false);
  PartnerPropertyTableManager.Show(candidates, [this](PartnerPropertyTableModel& row, int32_t id) {
    row.itemBG->SetOnSilently(false);
    // The id is captured by value because the tile itself keeps only the look; the callback brings
    // the two together for ChoosePartner.
    row.SetData(id, [this, id](int32_t looks_group_id) { ChoosePartner(id, looks_group_id); });
  });
  if (PartnerPropertyTableManager.Count() == 0) return;
  PartnerPropertyTableManager[0].IsOn();
}

void UIChosePartner::ChoosePartner(int32_t default_people_id, int32_t looks_group_id) {
  if (!gate_) return;
  gate_->PartnerID = default_people_id;
  gate_->PartnerType = curSexType_;
  shownLooks_ = looks_group_id;
  gate_->PartnerSpawn(looks_group_id);
}

void UIChosePartner::StartGame() {
  const std::string typed(Trim(name_->GetText()));
  if (typed.empty()) return UUITipDrawer::S().ShowNotifyWord("UI_Charactor_InNick");
  if (!gate_) return;
  gate_->PartnerName = typed;
  // PlayerName was trimmed by the creation window on the way here and typed is trimmed above, so
  // surrounding spaces cannot make two equal names look different.
  if (typed == gate_->PlayerName) return UUITipDrawer::S().ShowNotifyWord("UI_Same_Name");
  HideWindow();
  gate_->EnterGame();
}

void UIChosePartner::ShowCharacterUI() {
  UUIManager::S().TryToCreateWindow<UICreateCharacter>()->ShowWindow();
  // The creation window asks for its own framing when it is shown, so the remembered one is
  // requested after ShowWindow to have the last word.
  if (gate_) gate_->CharacterCameraTransform(CharacterGate::State_Player_Remember);
  HideWindow();
}

void UIChosePartner::RotationCharacter(DragState state, Vec2 pointer) {
  // Start and End both land here: they take the pointer as the new origin and stop the turn, so a
  // new drag does not begin with a jump or with leftover speed.
  if (state != DragState::DragMoving) {
    characterMoveX_ = pointer.x;
    characterRotation_ = {};
    return;
  }
  const Vec3 step{0, pointer.x - characterMoveX_, 0};
  // From rest, a move from 200 to 220 in 0.02 seconds gives a blend of 0.07 and a turn of 1.4; the
  // same move again gives 1.4 + 0.07 * 18.6, about 2.7.
  characterRotation_ = Lerp(characterRotation_, step, Time::Delta() * rotationRadio_);
  characterMoveX_ = pointer.x;
  if (!gate_ || !gate_->Partner) return;
  Node& partner = gate_->Partner->GetNode();
  partner.SetLocalRotation(partner.LocalRotation() * FromEuler(characterRotation_));
}

void UIChosePartner::ClickCharacter(ClickState state) {
  if (state != ClickState::EPress || !gate_) return;
  const std::string_view sound =
      gate_->PlayerSexType == proto::ST_Male ? SoundID::S_Human_waiguan_boy : SoundID::S_Human_waiguan_girl;
  AudioMgr::S().PlaySound(sound, Vec3(0), {{"param", 3}});
  if (!gate_->Partner) return;
  const Ref<Animator> body = gate_->Partner->BodyAnimator();
  // A press during the happy animation still plays the sound but does not queue the trigger again.
  if (body && body->IsInState(kHappy)) return;
  gate_->Partner->SetTrigger("Ani_Happy");
}

}  // namespace game
