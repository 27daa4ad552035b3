/*
 * Lets the player reshape a face organ by organ, with sliders that write straight to
 * gate_->Player. An organ toggle leads to SwithOrgan, which sorts that organ's rows into one tile
 * per MergeMorph; turning a tile on makes SelectGroup store its group and UpdateMorpherData build
 * the sliders. OnShow must fill morpherData_ before a slider moves, since CompareMorper and
 * ResetMorhper both work from that copy. removeAvatarIDs_ gathers the organs whose sliders moved,
 * for BackToCharacter to pass on.
 */
#include "game/avatar/windows/ui_exquisite_character.h"

#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/avatar/windows/ui_create_character.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

// The morpher value at which a key adds nothing to a slider: ValueOf subtracts it and MoveSlider
// adds it back.
constexpr float kNeutral = 50;

// A key without a coefficient weighs nothing, and is logged.
float CoefficientOf(const row::MorpherGroup& group, size_t index) {
  // Param and Coefficient are matched by index and Coefficient may be the shorter; the index must
  // still lie within Param, which the warning reads.
  if (index < group.Coefficient.size()) return group.Coefficient[index];
  Debuger::LogWaring(fmt::format("MorpherGroup {}: no coefficient for {}", group.ID, group.Param[index]));
  return 0;
}

std::string Text(std::string_view key) { return UAppliaction::S().Item(key); }

}  // namespace

REGISTER_WINDOW(UIExquisiteCharacter);

void UIExquisiteCharacter::MorpherGroupGridTableModel::OnCreate() {
  toggle->changed.Connect(*this, [this](bool on) {
    selected = on;
    // Only turning on plays the sound and runs the action, so a tile that goes off does not select
    // its group again.
    if (!on) return;
    AudioMgr::S().PlaySound(SoundID::EToggleChangeClick);
    if (action) action();
  });
}

void UIExquisiteCharacter::MorpherGroupGridTableModel::Init(const Group& group, std::function<void()> on_select) {
  action = std::move(on_select);
  if (!group.empty()) SetWord(text, group.front()->MergeMorphName);
}

void UIExquisiteCharacter::MorpherGroupGridTableModel::Selected(bool on) {
  selected = on;
  // Not the silent setter: the changed handler has to run, as it carries a selection made from
  // code to the action.
  toggle->SetOn(on);
}

void UIExquisiteCharacter::WuguanMeticulous_ContentTableModel::OnCreate() {
  slider->changed.Connect(*this, [this](float fraction) {
    // The slider's fraction is mapped to the row's range: from -50 to 50, a fraction of 0.25 gives
    // -25.
    if (action) action(Lerp(min, max, fraction));
  });
}

void UIExquisiteCharacter::WuguanMeticulous_ContentTableModel::Init(const row::MorpherGroup& group, float value,
                                                                    std::function<void(float)> on_change) {
  // The old action is dropped while the range and position change, and the new one is set last, so
  // a reused row cannot write to its former group.
  action = nullptr;
  SetWord(name, group.DisplayName);
  min = static_cast<float>(group.RangeMin);
  max = static_cast<float>(group.RangeMax);
  // The reverse mapping: 0 in a range of -50 to 50 puts the slider at 0.5. A value outside the
  // range is clamped, and an empty range gives 0 instead of a division by zero.
  slider->SetValueSilently(max > min ? std::clamp((value - min) / (max - min), 0.f, 1.f) : 0.f);
  action = std::move(on_change);
}

void UIExquisiteCharacter::InitModel() {
  UUIAutoGenWindow::InitModel();
  gate_ = UAppliaction::Get<CharacterGate>();
  for (const auto& [toggle, organ] : {std::pair{face_.get(), proto::A_FACE},
                                      {eye_.get(), proto::A_EYE},
                                      {eyebrows_.get(), proto::A_EYEBROW},
                                      {nose_.get(), proto::A_NOSE},
                                      {ear_.get(), proto::A_EARS},
                                      {lip_.get(), proto::A_MOUTH}}) {
    AddListener(*this, toggle, [this, organ, toggle] {
      // A toggle for the organ already on show must not rebuild the tiles, which would jump back
      // to the first group.
      if (curAvatarType_ == organ) return;
      // The pointer stands beside the organ on show.
      if (arrow_ && toggle) {
        // Only the height changes, by the distance between the two centres: a toggle at 300 and an
        // arrow at 420 give -120, which is added to the arrow's anchored position.
        const float y = toggle->Rect().ScreenBox().Center().y - arrow_->Get<UiRect>()->ScreenBox().Center().y;
        arrow_->Get<UiRect>()->SetAnchoredPosition(arrow_->Get<UiRect>()->AnchoredPosition() + Vec2(0, y));
      }
      SwithOrgan(organ);
    });
  }
  OnClick(back_, [this] { Leave(); });
  OnClick(save_, [this] { SaveMorpher(); });
  OnClick(adjustment_, [this] {
    UUIMessageBox::ShowConfirmBox(
        Text("UI_Charactor_RestDesc"), Text("UI_BuildingFunction_OK"),
        [window = Ref(this)] {
          // The answer comes later, when the window may be gone, hence the Ref and this test.
          if (window) window->ResetMorhper();
        },
        Text("UI_BuildingFunction_Cancel"));
  });
  OnClick(scale_, [this] { Zoom(); });
  SetWord(saveText_, "UI_Charactor_Save");
  CharacterOperate();
}

void UIExquisiteCharacter::CharacterOperate() {
  OnMouseDrag(*this, operateRole_,
              [this](DragState state, PointerEvent& pointer) { RotationCharacter(state, pointer.position); });
}

void UIExquisiteCharacter::RotationCharacter(DragState state, Vec2 pointer) {
  // Only the horizontal coordinate is passed on, so dragging up or down does not turn the figure.
  drag_.Drag(state, pointer.x, gate_ ? gate_->Player : nullptr);
}

// Each showing starts from the face as it is, with the sliders read afresh: the organ is switched off first, so that
// turning "Face" on builds them again.
void UIExquisiteCharacter::OnShow() {
  UUIAutoGenWindow::OnShow();
  if (!gate_) return;
  gate_->SetMorpherMeshVisible(true);
  gate_->CharacterCameraTransform(CharacterGate::State_Face_Head);
  RememberMorpher();
  for (const Ref<Toggle>& toggle : {face_.get(), eye_.get(), eyebrows_.get(), nose_.get(), ear_.get(), lip_.get()}) {
    toggle->SetOnSilently(false);
  }
  curAvatarType_ = proto::A_NON;
  face_->SetOn(true);
}

void UIExquisiteCharacter::OnHide() {
  UUIAutoGenWindow::OnHide();
  curAvatarType_ = proto::A_NON;
  if (gate_) gate_->SetMorpherMeshVisible(false);
}

void UIExquisiteCharacter::SwithOrgan(proto::AvatarParts organ) {
  curAvatarType_ = organ;
  for (MorpherGroupGridTableModel& tile : MorpherGroupGridTableManager) {
    // Silent, so that clearing the tiles does not select groups on the way; it also leaves them
    // off, ready for the first one to be turned on below.
    tile.toggle->SetOnSilently(false);
    tile.selected = false;
  }
  organMorphers_.clear();
  for (const auto& row : AllRows<row::MorpherGroup>()) {
    if (row->Organ != organ) continue;
    // Groups keep the order in which their MergeMorph first appears: rows with 7, 9, 7 give two
    // tiles, the first holding two rows.
    const auto known = std::ranges::find(organMorphers_, row->MergeMorph, &std::pair<int32_t, Group>::first);
    if (known == organMorphers_.end()) {
      organMorphers_.push_back({row->MergeMorph, {row}});
    } else {
      known->second.push_back(row);
    }
  }
  MorpherGroupGridTableManager.Show(organMorphers_, [this](MorpherGroupGridTableModel& tile, const auto& entry) {
    tile.toggle->SetOnSilently(false);
    tile.selected = false;
    // The action holds its own copy of the group, because organMorphers_ is cleared at the next
    // change of organ.
    tile.Init(entry.second, [this, group = entry.second] { SelectGroup(group); });
  });
  if (MorpherGroupGridTableManager.Count() > 0) MorpherGroupGridTableManager[0].Selected(true);
}

void UIExquisiteCharacter::SelectGroup(const Group& group) {
  if (group.empty()) return;
  // The first row speaks for the whole group: its MeshID is used here and its MergeMorphName
  // captions the tile.
  if (gate_) gate_->SetMorpherMeshID(group.front()->MeshID);
  curMorpherGroup_ = group;
  UpdateMorpherData();
}

// Adds up how far each named key stands from neutral, times its coefficient. Two keys at 60 with
// coefficients of 1 give 10 + 10 = 20. Without a player the result is 0.
float UIExquisiteCharacter::ValueOf(const row::MorpherGroup& group) const {
  float value = 0;
  if (!gate_ || !gate_->Player) return value;
  for (size_t i = 0; i < group.Param.size(); ++i) {
    if (group.Param[i].empty()) continue;
    value += (gate_->Player->GetFaceMorpher(group.Param[i]) - kNeutral) * CoefficientOf(group, i);
  }
  return value;
}

void UIExquisiteCharacter::UpdateMorpherData() {
  WuguanMeticulous_ContentTableManager.Show(
      curMorpherGroup_, [this](WuguanMeticulous_ContentTableModel& row, const auto& group) {
        row.Init(*group, ValueOf(*group), [this, group](float value) { MoveSlider(*group, value); });
      });
}

void UIExquisiteCharacter::MoveSlider(const row::MorpherGroup& group, float value) {
  // Each organ is noted once, however often its sliders move.
  if (std::ranges::find(removeAvatarIDs_, curAvatarType_) == removeAvatarIDs_.end()) {
    removeAvatarIDs_.push_back(curAvatarType_);
  }
  float sum = 0;
  for (size_t i = 0; i < group.Param.size(); ++i) sum += CoefficientOf(group, i);
  // The sum is the divisor below, so a group whose coefficients add up to zero or less leaves the
  // face alone.
  if (sum <= 0 || !gate_ || !gate_->Player) return;
  for (size_t i = 0; i < group.Param.size(); ++i) {
    if (group.Param[i].empty()) continue;
    // Each key takes its share of the value by weight: 20 over coefficients 1 and 1 sets both keys
    // to 20 / 2 * 1 + 50 = 60.
    gate_->Player->SetFaceMorpher(group.Param[i], value / sum * CoefficientOf(group, i) + kNeutral);
  }
}

// Only the face of the record is kept and compared.
void UIExquisiteCharacter::RememberMorpher() {
  morpherData_ = gate_ ? gate_->WriteCustomData() : proto::AvatarMorpher();
}

bool UIExquisiteCharacter::CompareMorper() const {
  if (!gate_ || !gate_->Player) return false;
  for (const proto::MorpherItem& item : morpherData_.morpher_data()) {
    // The current value is cut to a whole number first: against a remembered 60, 60.7 counts as
    // unchanged and 59.9 as changed.
    if (item.value() != static_cast<int64_t>(gate_->Player->GetFaceMorpher(item.key()))) return true;
  }
  return false;
}

void UIExquisiteCharacter::ResetMorhper() {
  removeAvatarIDs_.clear();
  if (!gate_ || !gate_->Player) return;
  for (const proto::MorpherItem& item : morpherData_.morpher_data()) {
    gate_->Player->SetFaceMorpher(item.key(), static_cast<float>(item.value()));
  }
  // The sliders are built again from the restored face, or they would keep showing the discarded
  // values.
  UpdateMorpherData();
}

// Writes no values itself: MoveSlider has already put them on the player, so only the notice and
// the way back remain.
void UIExquisiteCharacter::SaveMorpher() {
  UUITipDrawer::S().ShowNotifyWord("UI_Charactor_SaveMorpherSuc");
  BackToCharacter();
}

void UIExquisiteCharacter::Leave() {
  if (!CompareMorper()) return BackToCharacter();
  UUIMessageBox::ShowConfirmBox(
      Text("UI_Charactor_BackDesc"), Text("UI_BuildingFunction_OK"),
      [window = Ref(this)] {
        if (!window) return;
        window->BackToCharacter();
        // Comes second because it empties removeAvatarIDs_, which BackToCharacter still has to
        // walk through.
        window->ResetMorhper();
      },
      Text("UI_BuildingFunction_Cancel"), {}, Text("UI_Charactor_BackSure"));
}

void UIExquisiteCharacter::BackToCharacter() {
  if (gate_ && gate_->Player) {
    for (const proto::AvatarParts organ : removeAvatarIDs_) gate_->Player->UpdateAvatarIds(organ, -1);
  }
  HideWindow();
  UUIManager::S().TryToCreateWindow<UICreateCharacter>()->ShowWindow();
}

void UIExquisiteCharacter::Zoom() {
  // Steps through the states 0, 1 and 2 and wraps from 2 back to 0.
  FaceScalecamera_ = CharacterGate::CameraState((FaceScalecamera_ + 1) % 3);
  if (gate_) gate_->CharacterCameraTransform(FaceScalecamera_);
}

}  // namespace game
