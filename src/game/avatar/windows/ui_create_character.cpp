/*
 * Runs the window where the player shapes the lord: presets, face parts, body parts and clothes,
 * and a name. The tabs and tiles are toggles, and switching one on runs the same handler whether
 * the player or the code does it, so the code first puts toggles off silently and resets funType_
 * or curAvatarToggle_ when it wants a list rebuilt. Sex, race, name and figure live in the
 * creation gate; tiles change the figure through it, and lists read back from the figure which
 * tile to mark. The window keeps the last preset for each pairing of race and sex.
 */
#include "game/avatar/windows/ui_create_character.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "game/avatar/creation/character_gate.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/avatar/windows/ui_chose_partner.h"
#include "game/avatar/windows/ui_chose_race.h"
#include "game/avatar/windows/ui_create_character_sharephoto.h"
#include "game/avatar/windows/ui_exquisite_character.h"
#include "game/avatar/windows/ui_photochose.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/login/sdk_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/app/windows/uui_sdk_landing.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/env/audio/sound_id.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kRandomAniSeconds = 10;
constexpr std::string_view kIdle = "Base Layer.Idle";
constexpr float kTileIconScale = 0.6f;
constexpr std::array<std::string_view, 3> kLookAtEquipStates = {
    "Base Layer.chakanzhuangbei_xiashen", "Base Layer.chakanzhuangbei_shangshen", "Base Layer.chakanzhuangbei_xiezi"};

// The choices of a list row: its entries before the first 0.
std::vector<int32_t> ChoicesOf(const row::CharacterCreate* list) {
  std::vector<int32_t> choices;
  if (!list) return choices;
  for (const int32_t id : list->Info) {
    // A row holding 5, 9, 0, 12 therefore offers 5 and 9; the 0 ends the list instead of being
    // skipped.
    if (id == 0) break;
    choices.push_back(id);
  }
  return choices;
}

// Here -1 is a gap and not an end: 7, -1, 8 runs the action for 7 and for 8, unlike ChoicesOf,
// which stops at its mark.
template <class T>
void ForEachEntry(const row::IntList& ids, T&& action) {
  for (const int32_t id : ids) {
    if (id != -1) action(id);
  }
}

Random& Dice() { return Global<Random>(); }

// A tile's picture: an emoji, or a sprite or model of the game's own.
void ShowTilePicture(Ref<Image> picture, std::string_view path) {
  if (!picture || path.empty()) return;
  if (path.starts_with("SpritePrefab/") || path.starts_with("Models/"))
    return LoadSprite(picture, path, kTileIconScale);
  picture->LoadSprite(path);
}

// A figure without a body animator counts as not idle, so callers leave it alone.
bool IsIdle(const AvatarScene& avatar) {
  const Ref<Animator> body = avatar.BodyAnimator();
  return body && body->IsInState(kIdle);
}

std::string_view LookSound(proto::SexType sex) {
  return sex == proto::ST_Female ? SoundID::S_Human_waiguan_girl : SoundID::S_Human_waiguan_boy;
}

}  // namespace

REGISTER_WINDOW(UICreateCharacter);

// Hiding must not destroy the window, since the player moves back and forth between it and its
// neighbours while the name, the remembered presets and the filled lists have to last.
UICreateCharacter::UICreateCharacter() { CanDestoryWhenHidden = false; }

void UICreateCharacter::Tile::OnCreate() {
  item_bg->changed.Connect(*this, [this](bool on) {
    if (!on) return;
    if (Sounds()) AudioMgr::S().PlaySound(SoundID::EToggleChangeClick);
    // The choice is looked up when the toggle fires, so filling the tile again with another id
    // replaces what a tap does without connecting a second listener.
    if (select_) select_();
  });
}

void UICreateCharacter::Yushe_ContentTableModel::InitPreinstall(int32_t looks_id,
                                                                std::function<void(const row::LooksGroup&)> action) {
  ID = looks_id;
  looksGroupCfg = FindRow<row::LooksGroup>(looks_id);
  if (looksGroupCfg) {
    SetWord(text, looksGroupCfg->Name);
    ShowTilePicture(picture.get(), looksGroupCfg->IconRes);
  }
  select_ = [this, action = std::move(action)] {
    // If the looks row is missing the tile can still be switched on, but it changes nothing.
    if (looksGroupCfg) action(*looksGroupCfg);
  };
  item_bg->SetOnSilently(false);
}

void UICreateCharacter::Yushe_ContentTableModel::ToggleOn(bool on) {
  // The flag is set before the toggle moves, so whatever the switch sets off already finds it in
  // place.
  SystemOrder = on;
  Tile::ToggleOn(on);
}

void UICreateCharacter::Wuguan_ContentTableModel::InitWuguan(int32_t avatar_id,
                                                             std::function<void(Ptr<const row::Avatar>)> action) {
  ID = avatar_id;
  avatar = FindRow<row::Avatar>(avatar_id);
  if (avatar) ShowTilePicture(picture.get(), avatar->IconRes);
  Bind(avatar, std::move(action));
}

void UICreateCharacter::HairStyle_ContentTableModel::InitHair(int32_t avatar_id,
                                                              std::function<void(Ptr<const row::Avatar>)> action) {
  ID = avatar_id;
  avatar = FindRow<row::Avatar>(avatar_id);
  if (avatar) ShowTilePicture(picture.get(), avatar->IconRes);
  hairAction = std::move(action);
  select_ = [this] {
    if (avatar && hairAction) hairAction(avatar);
  };
}

void UICreateCharacter::Swatch::Paint(int32_t avatar_id, std::function<void(Ptr<const row::Avatar>)> action,
                                      bool is_skin) {
  ID = avatar_id;
  avatar = FindRow<row::Avatar>(avatar_id);
  // The colour is found through three tables: the avatar's first model id, that model's first
  // resource text read as a number, and the colour row of that number. A first resource of "12"
  // leads to colour row 12; a text that is no number becomes -1. When no row is found the swatch
  // keeps its colour.
  const auto model = avatar ? FindRow<row::AvatarModel>(avatar->AvatarModelID.Or(0, -1)) : nullptr;
  const auto colour =
      model ? FindRow<row::RoleColor>(ParseNumber<int32_t>(model->ModelRes.Or(0)).value_or(-1)) : nullptr;
  if (colour) {
    // Skin prefers the icon colour and falls back to the skin colour if the icon colour is empty;
    // other swatches take the icon colour in either case.
    const bool icon = !is_skin || !colour->IconColor.empty();
    swatch->SetColor(GetColor(icon ? colour->IconColor : colour->SkinColor));
  }
  Bind(avatar, std::move(action));
}

void UICreateCharacter::Equip_ContentTableModel::InitWaiguan(int32_t equip_id,
                                                             std::function<void(Ptr<const row::Equip>)> action) {
  ID = equip_id;
  equip = FindRow<row::Equip>(equip_id);
  UITools::SetItemIcon(picture, equip_id, kTileIconScale);
  Bind(equip, std::move(action));
}

void UICreateCharacter::InitModel() {
  UUIAutoGenWindow::InitModel();
  Init();
}

void UICreateCharacter::Init() {
  gate_ = UAppliaction::Get<CharacterGate>();
  AddListener(*this, male_.get(), [this] {
    if (gate_ && gate_->PlayerSexType != proto::ST_Male) ChangeSex(proto::ST_Male);
    // The listener also runs while the window is being built, when Showing is still false; the
    // greeting animation is left to OnShow in that case.
    if (Showing && gate_ && gate_->Player) gate_->Player->SetTrigger(GetRandomAni());
  });
  AddListener(*this, female_.get(), [this] {
    if (gate_ && gate_->PlayerSexType != proto::ST_Female) ChangeSex(proto::ST_Female);
    if (Showing && gate_ && gate_->Player) gate_->Player->SetTrigger(GetRandomAni());
  });
  OnClick(shaizi_, [this] {
    AudioMgr::S().PlaySound(SoundID::S_Character_Random);
    RandomName();
  });
  OnClick(random_, [this] { RandomAvatar(); });
  AddListener(*this, yushe_.get(), [this] {
    // The code sets funType_ to fNone before switching this tab on itself, so the test keeps the
    // click sound for a player's tap while the one below still lets the list be rebuilt.
    if (funType_ != fNone) AudioMgr::S().PlaySound(SoundID::EToggleChangeClick);
    if (funType_ != fPreInstall) ShowTab(fPreInstall, CharacterGate::State_Normal, true);
  });
  AddListener(*this, wuguan_.get(), [this] {
    if (funType_ != fFace) ShowTab(fFace, CharacterGate::State_Face_Head, false);
  });
  AddListener(*this, waiguan_.get(), [this] {
    if (funType_ != fBody) ShowTab(fBody, CharacterGate::State_Normal, true);
  });
  for (const auto& [toggle, part] : {std::pair{face_.get(), proto::A_FACE},
                                     {eyebrows_.get(), proto::A_EYEBROW},
                                     {nose_.get(), proto::A_NOSE},
                                     {ear_.get(), proto::A_EARS},
                                     {lip_.get(), proto::A_MOUTH}}) {
    // The test skips a rebuild when the part is already on show; resetting curAvatarToggle_ to
    // A_NON, as InitFunction does, forces one.
    AddListener(*this, toggle, [this, part] {
      if (curAvatarToggle_ != part) InitFaceData(part);
    });
  }
  AddListener(*this, eye_.get(), [this] {
    if (curAvatarToggle_ != proto::A_EYE) InitEyeData();
  });
  AddListener(*this, feature_.get(), [this] {
    if (curAvatarToggle_ != proto::A_FEATURES) InitFeatureData();
  });
  for (const auto& [toggle, part] : {std::pair{skin_.get(), proto::A_SKIN_COLOR},
                                     {coat_.get(), proto::A_CLOTHES},
                                     {trousers_.get(), proto::A_TROUSERS},
                                     {shose_.get(), proto::A_SHOES}}) {
    AddListener(*this, toggle, [this, part] {
      if (curAvatarToggle_ != part) InitBodyData(part);
    });
  }
  AddListener(*this, hair_.get(), [this] {
    // Hair fills two lists in one panel, styles and colours. The colours come second so that
    // curAvatarToggle_ ends on A_HAIR_COLOR, the value that stands for the whole hair tab here and
    // in MarkShownLists. If the tab is already open, only the colours are filled again.
    if (curAvatarToggle_ != proto::A_HAIR_COLOR) InitBodyData(proto::A_HAIR);
    InitBodyData(proto::A_HAIR_COLOR);
  });
  OnClick(next_, [this] {
    ShowPartner();
    if (SDKManager::IsOverseas && UUIManager::S().GetUIWindow<UUISDKLanding>()) UUISDKLanding::CloseAllPartPanel();
  });
  OnClick(back_, [this] {
    ShowRace();
    if (SDKManager::IsOverseas && UUIManager::S().GetUIWindow<UUISDKLanding>()) {
      UUISDKLanding::ChangeLoginPosition(false);
    }
  });
  OnClick(import_, [] {
    const Ref<UIPhotochose> window = UUIManager::S().TryToCreateWindow<UIPhotochose>();
    window->SetPhotoType(UIPhotochose::QRCodeCamera, UIPhotochose::QRCodePhoto);
    window->ShowAsNavigationWindow();
  });
  OnClick(share_, [this] { OnShareBtnClick(); });
  // The photo window keeps the kinds it was last opened for.
  OnClick(faceDetectionBtn_, [] { UUIManager::S().TryToCreateWindow<UIPhotochose>()->ShowAsNavigationWindow(); });
  OnClick(adjustment_, [this] { ShowExquisite(); });
  name_->changed.Connect(*this, [this](const auto&...) { OnTextWordChange(); });

  // The names have to be loaded before male_ is switched on further down, because its listener
  // leads through ChangeSex to RandomName, which gives up on an empty list.
  names_ = AllRows<row::PlayerName>();
  OnMouseDrag(*this, operateRole_,
              [this](DragState state, PointerEvent& pointer) { RotationCharacter(state, pointer.position); });
  OnMousePressClick(*this, operateRole_, [this](ClickState state) {
    if (state == ClickState::EPress) ClickCharacter();
  });

  if (gate_) gate_->SetBeginArtAnimation(true);
  TODManager::S().InitTOD();
  // The callback holds its own reference to the gate, and it is registered ahead of ChangeDaySub
  // so that it is in place when the daytime is set.
  TODManager::S().AddDaySubCallFunction(*this, [gate = gate_](proto::DaySubType sub) {
    if (gate) gate->CtrlFire(sub);
  });
  if (gate_) gate_->ChangeDaySub(proto::DST_DAYTIME);
  SetWord(importText_, "UI_CreateCharacter_Import");
  SetWord(shareText_, "UI_CreateCharacter_Share");
  male_->SetOn(true);
  // A gate that had a sex before (the player came back from the race window) keeps that figure.
  if (gate_ && gate_->PlayerSexType == proto::ST_Max) ChangeSex(proto::ST_Male);
}

void UICreateCharacter::ShowTab(FuntionType tab, CharacterGate::CameraState framing, bool random_ani) {
  InitFunction(tab);
  if (gate_) gate_->CharacterCameraTransform(framing);
  // The flag is read by PlayRandomAni: the face tab passes false, so the figure holds still while
  // the camera is close to its head.
  needRandomAni_ = random_ani;
}

// Gives a slot from 0 to 3 in curPreinstallID_: race 1 with sex 0 is slot 2. Clamping keeps a race
// or sex outside 0 and 1, such as one not chosen yet, from reaching past the four slots.
int UICreateCharacter::PresetIndex() const {
  if (!gate_) return 0;
  const int race = std::clamp(static_cast<int>(gate_->CurRaceType), 0, 1);
  const int sex = std::clamp(static_cast<int>(gate_->PlayerSexType), 0, 1);
  return race * 2 + sex;
}

void UICreateCharacter::ChangeSex(proto::SexType sex) {
  if (!gate_) return;
  // The sex goes to the gate first, because the name, the preset rows, PresetIndex and the spawned
  // figure all depend on it. The name is drawn anew only while the present one came from a draw; a
  // typed name survives the change.
  gate_->PlayerSexType = sex;
  if (needRandom_) RandomName();
  InitPreinstallData();
  for (const Ref<Toggle>& tab : {yushe_.get(), wuguan_.get(), waiguan_.get()}) tab->SetOnSilently(false);
  for (Yushe_ContentTableModel& tile : Yushe_ContentTableManager) tile.item_bg->SetOnSilently(false);
  // With funType_ at fNone and the tabs silently off, switching the preset tab on is a real change
  // and its listener does not take the tab for already open.
  funType_ = fNone;
  yushe_->SetOn(true);
  const bool is_new = gate_->PlayerSpawn();
  // PlayerSpawn tells whether the figure is new. A new one is dressed by switching on the first
  // preset, which runs SelectedPreinstall.
  if (is_new) {
    if (Yushe_ContentTableManager.Count() > 0) Yushe_ContentTableManager[0].ToggleOn(true);
  } else if (curPreinstallID_[PresetIndex()] != -1) {
    for (const Ref<Toggle>& tab : {yushe_.get(), wuguan_.get(), waiguan_.get()}) tab->SetOnSilently(false);
    funType_ = fNone;
    yushe_->SetOn(true);
  }
}

// The toggles are corrected silently after the change, since letting their listeners run would set
// off the sex change and the greeting animation from here as well.
void UICreateCharacter::ChangeQRSex(proto::SexType sex) {
  ChangeSex(sex);
  (sex == proto::ST_Female ? female_ : male_)->SetOnSilently(true);
  (sex == proto::ST_Female ? male_ : female_)->SetOnSilently(false);
}

void UICreateCharacter::InitFunction(FuntionType tab) {
  // Forgetting the part on show makes sure that the first sub-tab switched on below, face or skin,
  // passes its listener's test and fills its list.
  curAvatarToggle_ = proto::A_NON;
  ActiveSelfObject(yusheZu_, tab == fPreInstall);
  ActiveSelfObject(wuguanFenlei_, tab == fFace);
  ActiveSelfObject(waiguanFenlei_, tab == fBody);
  for (const Ref<Node>& panel : {wuguanZu_.get(), skinColorZu_.get(), equipZu_.get(), hairZu_.get(), eyeZu_.get()}) {
    ActiveSelfObject(panel, false);
  }
  funType_ = tab;
  if (tab == fPreInstall) ShowPresets();
  if (tab == fFace) {
    // The toggles go off silently first; otherwise a face tab left on from last time would not
    // change when switched on, and its list would stay empty.
    for (const Ref<Toggle>& toggle :
         {face_.get(), eye_.get(), eyebrows_.get(), nose_.get(), ear_.get(), lip_.get(), feature_.get()}) {
      toggle->SetOnSilently(false);
    }
    face_->SetOn(true);
  }
  if (tab == fBody) {
    for (const Ref<Toggle>& toggle : {skin_.get(), hair_.get(), coat_.get(), trousers_.get(), shose_.get()}) {
      toggle->SetOnSilently(false);
    }
    skin_->SetOn(true);
  }
}

// An empty name list leaves the name as it was.
void UICreateCharacter::RandomName() {
  if (names_.empty() || !gate_) return;
  const auto& row = names_[Dice().Range(0, static_cast<int>(names_.size()))];
  // The mark tells OnTextWordChange that the coming change is a drawn name and not typing.
  bRandomName_ = true;
  name_->SetText(UAppliaction::S().Item(gate_->PlayerSexType == proto::ST_Female ? row->Female : row->Male));
  // A field that already read so is not changed, and tells nobody: the mark must not wait for the next typing.
  if (bRandomName_) OnTextWordChange();
}

// Reads the mark and clears it in one step: after a draw needRandom_ becomes true, and the next
// keystroke finds the mark gone and makes it false, which is how ChangeSex knows to leave a typed
// name alone.
void UICreateCharacter::OnTextWordChange() { needRandom_ = std::exchange(bRandomName_, false); }

void UICreateCharacter::ShowPartner() {
  const std::string typed = name_->GetText();
  // A name of nothing but spaces counts as empty and keeps the player in this window. What is
  // stored is the trimmed form, which the partner window later compares with the partner's name.
  if (Trim(typed).empty()) return UUITipDrawer::S().ShowNotifyWord("UI_Charactor_InNick");
  if (!gate_) return;
  gate_->PlayerName = std::string(Trim(typed));
  UUIManager::S().TryToCreateWindow<UIChosePartner>()->ShowWindow();
  HideWindow();
}

void UICreateCharacter::ShowExquisite() {
  UUIManager::S().TryToCreateWindow<UIExquisiteCharacter>()->ShowWindow();
  HideWindow();
}

void UICreateCharacter::OnShareBtnClick() {
  UUIManager::S().TryToCreateWindow<UICreateCharacter_Sharephoto>()->ShowAsNavigationWindow();
}

void UICreateCharacter::ShowRace() {
  if (!gate_) return;
  // The name is handed over as it stands, even if empty, because going back must not be refused;
  // ShowPartner checks and trims it on the way forward.
  gate_->PlayerName = name_->GetText();
  UUIManager::S().TryToCreateWindow<UIChoseRace>()->ShowWindow();
  HideWindow();
  // The character camera is off while the race window is up, and OnShow turns it on again.
  if (const Ref<Node> camera = gate_->CharCamera()) camera->SetActive(false);
}

void UICreateCharacter::RotationCharacter(DragState state, Vec2 pointer) {
  // A missing figure is allowed: the drag goes on following the pointer and just turns nothing.
  drag_.Drag(state, pointer.x, gate_ ? gate_->Player : nullptr);
}

void UICreateCharacter::ClickCharacter() {
  // Presses outside the idle state are dropped together with their sound, so a running animation
  // is not cut short.
  if (!gate_ || !gate_->Player || !IsIdle(*gate_->Player)) return;
  AudioMgr::S().PlaySound(LookSound(gate_->PlayerSexType), Vec3(0), {{"param", 3}});
  gate_->Player->SetTrigger("Ani_Happy");
}

std::string_view UICreateCharacter::GetRandomAni() {
  static constexpr std::array<std::string_view, 3> kIdleAnimations = {"Ani_zhongxinzhuanyidanshouchayao",
                                                                      "Ani_shenlanyaodahaqian", Ani_danshoufeiwen};
  return kIdleAnimations[Dice().Range(0, static_cast<int>(kIdleAnimations.size()))];
}

Coroutine UICreateCharacter::PlayRandomAni() {
  while (true) {
    // The wait comes first, so nothing plays in the first ten seconds. If the figure is busy or
    // the face tab is open when the time is up, that turn is lost and the next chance comes ten
    // seconds later. The loop has no end of its own; OnHide stops it.
    co_await Seconds(kRandomAniSeconds);
    if (gate_ && gate_->Player && IsIdle(*gate_->Player) && needRandomAni_) gate_->Player->SetTrigger(GetRandomAni());
  }
}

void UICreateCharacter::OnShow() {
  UUIAutoGenWindow::OnShow();
  if (!gate_) return;
  gate_->CharacterCameraTransform(CharacterGate::State_Static_Normal);
  // When a preset was chosen earlier for this race and sex, the window reopens on the preset tab,
  // with funType_ reset so that the listener rebuilds the list and marks it against the figure.
  if (curPreinstallID_[PresetIndex()] != -1) {
    for (const Ref<Toggle>& tab : {yushe_.get(), wuguan_.get(), waiguan_.get()}) tab->SetOnSilently(false);
    funType_ = fNone;
    yushe_->SetOn(true);
  }
  // The loop is kept in random_ani_ so that OnHide can stop it; each showing starts a new one.
  random_ani_ = StartCoroutine(*this, PlayRandomAni());
  if (const Ref<Node> camera = gate_->CharCamera()) camera->SetActive(true);
  if (gate_->Player) gate_->Player->SetTrigger(GetRandomAni());
  Showing = true;
}

void UICreateCharacter::OnHide() {
  UUIAutoGenWindow::OnHide();
  Showing = false;
  random_ani_.Stop();
}

void UICreateCharacter::OnUpdateLanaguage() {
  UUIAutoGenWindow::OnUpdateLanaguage();
  SetWord(faceDetectionBtnTF_, "UI_uiadd_str5");
}

// The lists of looks.

Ptr<const row::CharacterCreate> UICreateCharacter::GetAvatarDataByAvatarType(AvatarParts part) const {
  // The search runs on after a match, so if several rows fit the part, race and sex, the last one
  // is used. No match gives null, which ChoicesOf turns into an empty list.
  Ptr<const row::CharacterCreate> found;
  if (!gate_) return found;
  for (const auto& list : AllRows<row::CharacterCreate>()) {
    if (list->AvatarType == part && list->Race == gate_->CurRaceType && list->Sex == gate_->PlayerSexType) {
      found = list;
    }
  }
  return found;
}

void UICreateCharacter::InitPreinstallData() {
  // This gathers the rows only; the tiles are made by ShowPresets. ChangeSex therefore calls it
  // before it switches the preset tab on.
  preinstallCfgs_.clear();
  if (!gate_) return;
  for (const auto& list : AllRows<row::CharacterCreate>()) {
    if (list->Type == tLooksGroup && list->Race == gate_->CurRaceType && list->Sex == gate_->PlayerSexType) {
      preinstallCfgs_.push_back(list);
    }
  }
}

void UICreateCharacter::ShowPresets() {
  ActiveSelfObject(yusheZu_, true);
  Yushe_ContentTableManager.Show(preinstallCfgs_, [this](Yushe_ContentTableModel& tile, const auto& list) {
    tile.InitPreinstall(list->Info.Or(0), [this](const row::LooksGroup& preset) { SelectedPreinstall(preset); });
  });
  // Switching a matching tile on also runs its choice, so the preset is applied to the figure
  // again; tiles that do not match are put off.
  for (Yushe_ContentTableModel& tile : Yushe_ContentTableManager) tile.ToggleOn(ComparePreinstall(tile.ID));
}

void UICreateCharacter::SelectedPreinstall(const row::LooksGroup& preset) {
  if (!gate_ || !gate_->Player) return;
  // Noted per race and sex, so that after a change to the other sex and back each figure still has
  // its own preset marked.
  curPreinstallID_[PresetIndex()] = preset.ID;
  AvatarScene& figure = *gate_->Player;
  // Param holds the group of body parts first and the group of equipment second: 12, 40 puts on
  // equipment group 40 and then avatar group 12. A second entry that is absent or -1 leaves the
  // equipment as it was.
  if (preset.Param.Or(1, -1) != -1) {
    if (const auto equipment = FindRow<row::EquipGroup>(preset.Param.Or(1, -1))) {
      ForEachEntry(equipment->Equip, [&](int32_t id) { figure.SetEquip(FindRow<row::Equip>(id)); });
    }
  }
  if (const auto parts = FindRow<row::AvatarGroup>(preset.Param.Or(0, -1))) {
    ForEachEntry(parts->Avatar, [&](int32_t id) { figure.SetAvatar(FindRow<row::Avatar>(id)); });
  }
  // The changes are applied once, after the last piece is set, and not piece by piece.
  figure.ApplyChange(false);
}

// An equipment slot that the figure has not filled does not match.
bool UICreateCharacter::ComparePreinstall(int32_t looks_id) const {
  // Being the preset last chosen is needed but not enough: the player may have changed single
  // pieces since, so the figure is compared as well. Ids without a row are passed over and do not
  // spoil the match.
  if (!gate_ || !gate_->Player || curPreinstallID_[PresetIndex()] != looks_id) return false;
  const auto preset = FindRow<row::LooksGroup>(looks_id);
  if (!preset) return false;
  const AvatarScene& figure = *gate_->Player;
  bool same = true;
  if (preset->Param.Or(1, -1) != -1) {
    if (const auto equipment = FindRow<row::EquipGroup>(preset->Param.Or(1, -1))) {
      ForEachEntry(equipment->Equip, [&](int32_t id) {
        const auto piece = FindRow<row::Equip>(id);
        if (!piece) return;
        const auto worn = figure.EquipIds.find(AvatarParts(piece->Type));
        if (worn == figure.EquipIds.end() || worn->second != id) same = false;
      });
    }
  }
  if (const auto parts = FindRow<row::AvatarGroup>(preset->Param.Or(0, -1))) {
    ForEachEntry(parts->Avatar, [&](int32_t id) {
      const auto look = FindRow<row::Avatar>(id);
      if (!look) return;
      const auto worn = figure.AvatarIds.find(AvatarParts(look->Type));
      // Body parts are judged more loosely than equipment: a part the figure has no entry for
      // still matches, and only a different id breaks it.
      if (worn != figure.AvatarIds.end() && worn->second != id) same = false;
    });
  }
  return same;
}

// Empty when there is no figure or nothing is recorded for the part; FillList then leaves the
// whole list unmarked.
std::optional<int32_t> UICreateCharacter::Worn(AvatarParts part) const {
  if (!gate_ || !gate_->Player) return std::nullopt;
  const auto worn = gate_->Player->AvatarIds.find(part);
  return worn == gate_->Player->AvatarIds.end() ? std::nullopt : std::optional(worn->second);
}

std::optional<int32_t> UICreateCharacter::WornEquip(AvatarParts part) const {
  if (!gate_ || !gate_->Player) return std::nullopt;
  const auto worn = gate_->Player->EquipIds.find(part);
  return worn == gate_->Player->EquipIds.end() ? std::nullopt : std::optional(worn->second);
}

void UICreateCharacter::PutOn(Ptr<const row::Avatar> look, bool rebuild) {
  if (!gate_ || !gate_->Player || !look) return;
  gate_->Player->SetAvatar(look);
  // The colour lists pass false and stop at SetAvatar, while the lists of shapes and hair styles
  // pass true and go on to ApplyChange.
  if (rebuild) gate_->Player->ApplyChange(false);
}

// All tiles off, one for each choice of the part, and the one worn switched on, which runs its action as a tap would.
template <class Model, class Init>
void UICreateCharacter::FillList(UITableManager<Model>& list, AvatarParts part, std::optional<int32_t> worn,
                                 Init init) {
  const std::vector<int32_t> choices = ChoicesOf(GetAvatarDataByAvatarType(part).get());
  // Tiles serve one part after another, so one may still be on from the previous part. It goes off
  // silently, because its old action would otherwise put something on, and because it must be off
  // for ToggleOn below to count as a change.
  for (Model& tile : list) tile.item_bg->SetOnSilently(false);
  list.Show(choices, [&init](Model& tile, int32_t id) {
    tile.item_bg->SetOnSilently(false);
    init(tile, id);
  });
  for (Model& tile : list) {
    // Ids are compared with what the figure wore when the caller asked, so a figure wearing
    // something outside the list gets no mark.
    if (worn && tile.ID == *worn) tile.ToggleOn(true);
  }
}

template <class Model>
void UICreateCharacter::FillParts(UITableManager<Model>& list, AvatarParts part) {
  FillList(list, part, Worn(part), [this](Model& tile, int32_t id) {
    tile.InitWuguan(id, [this](Ptr<const row::Avatar> look) { PutOn(look, true); });
  });
}

void UICreateCharacter::PutOnEquip(Ptr<const row::Equip> piece) {
  if (!gate_ || !gate_->Player || !piece) return;
  AvatarScene& figure = *gate_->Player;
  const Ref<Animator> body = figure.BodyAnimator();
  const bool is_looking =
      body && std::ranges::any_of(kLookAtEquipStates, [&](auto state) { return body->IsInState(state); });
  // While the figure is already looking at its clothes, another tap swaps the piece without
  // restarting the gesture or the sound.
  if (!is_looking) {
    const AvatarParts part = AvatarParts(piece->Type);
    // The sound is varied by the piece: trousers send 1 together with Ani_ChakanXiashen, shoes
    // send 2, and clothes send 0.
    const float param = part == proto::A_SHOES ? 2 : part == proto::A_TROUSERS ? 1 : 0;
    if (part == proto::A_SHOES) figure.SetTrigger("Ani_ChakanXiezi");
    if (part == proto::A_CLOTHES) figure.SetTrigger("Ani_ChakanShangshen");
    if (part == proto::A_TROUSERS) figure.SetTrigger("Ani_ChakanXiashen");
    AudioMgr::S().PlaySound(LookSound(gate_->PlayerSexType), Vec3(0), {{"param", param}});
  }
  figure.SetEquip(piece);
  figure.ApplyChange(false);
}

void UICreateCharacter::InitBodyData(AvatarParts part) {
  curAvatarToggle_ = part;
  for (const Ref<Node>& panel : {skinColorZu_.get(), equipZu_.get(), hairZu_.get()}) ActiveSelfObject(panel, false);
  switch (part) {
    case proto::A_HAIR:
      ActiveSelfObject(hairZu_, true);
      // Styles rebuild the figure when put on, as the last argument of PutOn says; the two colour
      // cases below do not.
      return FillList(HairStyle_ContentTableManager, part, Worn(part), [this](auto& tile, int32_t id) {
        tile.InitHair(id, [this](Ptr<const row::Avatar> look) { PutOn(look, true); });
      });
    case proto::A_HAIR_COLOR:
      ActiveSelfObject(hairZu_, true);
      return FillList(HairColour_ContentTableManager, part, Worn(part), [this](auto& tile, int32_t id) {
        tile.InitColor(id, [this](Ptr<const row::Avatar> look) { PutOn(look, false); });
      });
    case proto::A_SKIN_COLOR:
      ActiveSelfObject(skinColorZu_, true);
      return FillList(SkinColour_ContentTableManager, part, Worn(part), [this](auto& tile, int32_t id) {
        tile.InitColor(id, [this](Ptr<const row::Avatar> look) { PutOn(look, false); });
      });
    // Clothes, trousers and shoes share one list. They are equipment, so what is worn comes from
    // WornEquip and the tap goes to PutOnEquip.
    default:
      ActiveSelfObject(equipZu_, true);
      return FillList(Equip_ContentTableManager, part, WornEquip(part), [this](auto& tile, int32_t id) {
        tile.InitWaiguan(id, [this](Ptr<const row::Equip> piece) { PutOnEquip(piece); });
      });
  }
}

void UICreateCharacter::InitFaceData(AvatarParts part) {
  curAvatarToggle_ = part;
  // The face parts with a single list share this panel; the panel with two lists, used for the
  // eyes and the beard, has to go so that they do not overlap.
  ActiveSelfObject(wuguanZu_, true);
  ActiveSelfObject(eyeZu_, false);
  FillParts(Wuguan_ContentTableManager, part);
}

void UICreateCharacter::InitEyeData() {
  curAvatarToggle_ = proto::A_EYE;
  ActiveSelfObject(wuguanZu_, false);
  ActiveSelfObject(eyeZu_, true);
  FillParts(Eye_ContentTableManager, proto::A_EYE);
  // The eye tab shows two lists at once, but curAvatarToggle_ stays on A_EYE for both, so
  // refilling the tab must fill both.
  FillParts(Pupil_ContentTableManager, proto::A_EyePupil);
}

void UICreateCharacter::InitFeatureData() {
  curAvatarToggle_ = proto::A_FEATURES;
  // A female figure has one list of features. For any other case a beard list is added, which
  // needs the panel with two lists.
  if (gate_ && gate_->PlayerSexType == proto::ST_Female) return InitFaceData(proto::A_FEATURES);
  InitBeardData();
}

void UICreateCharacter::InitBeardData() {
  ActiveSelfObject(wuguanZu_, false);
  ActiveSelfObject(eyeZu_, true);
  // The eye panel is borrowed here: its first list holds the features and its second the beards.
  // Which tab is open has to be read from curAvatarToggle_, since the panel alone does not tell.
  FillParts(Eye_ContentTableManager, proto::A_FEATURES);
  FillParts(Pupil_ContentTableManager, proto::A_BEARD);
}

// A part without a list, or with none to draw from, gives -1.
int UICreateCharacter::RandomAvatarId(AvatarParts part, int32_t& id) const {
  // The id is reset first so that an early return does not leave the caller with an old one. The
  // return value is the row's Type, which tells whether the id belongs to the avatar or the
  // equipment table.
  id = -1;
  if (!gate_) return -1;
  for (const auto& list : AllRows<row::CharacterCreate>()) {
    if (list->Race != gate_->CurRaceType || list->Sex != gate_->PlayerSexType || list->AvatarType != part) continue;
    const std::vector<int32_t> choices = ChoicesOf(list.get());
    if (choices.empty()) return -1;
    id = choices[Dice().Range(0, static_cast<int>(choices.size()))];
    return list->Type;
  }
  return -1;
}

void UICreateCharacter::RandomAvatar() {
  if (!gate_ || !gate_->Player) return;
  AvatarScene& figure = *gate_->Player;
  for (int value = proto::AvatarParts_MIN; value <= proto::AvatarParts_MAX; ++value) {
    // The loop runs over the raw numbers of the enum, so values that name no part are left out, as
    // are the face base and the body, which are not drawn.
    if (!proto::AvatarParts_IsValid(value) || value == proto::A_FACEBASE || value == proto::A_BODY) continue;
    const AvatarParts part = AvatarParts(value);
    int32_t id = -1;
    if (RandomAvatarId(part, id) == tAvatar) {
      figure.SetAvatar(FindRow<row::Avatar>(id));
    } else if (RandomAvatarId(part, id) == tEquip) {
      figure.SetEquip(FindRow<row::Equip>(id));
    }
  }
  // One ApplyChange covers the whole new look. The lists are marked afterwards, because they read
  // the worn ids back from the figure.
  figure.ApplyChange(false);
  MarkShownLists();
}

void UICreateCharacter::MarkShownLists() {
  // The marks go off because the drawn look is no longer the chosen preset. The remembered id
  // stays, and ComparePreinstall decides from the pieces themselves when the preset tab is next
  // opened.
  for (Yushe_ContentTableModel& tile : Yushe_ContentTableManager) tile.item_bg->SetOnSilently(false);
  switch (curAvatarToggle_) {
    case proto::A_FACE:
    case proto::A_EYEBROW:
    case proto::A_NOSE:
    case proto::A_MOUTH:
    case proto::A_EARS:
      // Filling the open list again moves the mark to the part just drawn. On the preset tab
      // curAvatarToggle_ is A_NON, which falls to the default, as there is no part list to
      // refresh.
      return InitFaceData(curAvatarToggle_);
    case proto::A_FEATURES:
      return InitFeatureData();
    case proto::A_EYE:
      return InitEyeData();
    case proto::A_CLOTHES:
    case proto::A_TROUSERS:
    case proto::A_SHOES:
    case proto::A_SKIN_COLOR:
      return InitBodyData(curAvatarToggle_);
    case proto::A_HAIR_COLOR:
      InitBodyData(proto::A_HAIR);
      return InitBodyData(proto::A_HAIR_COLOR);
    default:
      return;
  }
}

}  // namespace game
