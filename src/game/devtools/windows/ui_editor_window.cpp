/*
 * Connects the skill editor's sliders and buttons to the current EditorGate. Button and spacing
 * handlers are connected in InitModel, while OnShow gives the other sliders their start values and
 * the spacing slider the distance found in the scene. The gate is looked up anew for each action,
 * and without one the controls do not touch the scene's camera or characters.
 */
#include "game/devtools/windows/ui_editor_window.h"

#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/devtools/editor_gate.h"
#include "game/devtools/windows/ui_editor_show_look_group.h"
#include "game/sim/castle_perception.h"
#include "game/sim/elements/character.h"

namespace game {
namespace {

std::string OneDecimal(float value) { return TextUtility::Format("{0:0.0}", value); }

// Runs the action on every change, and once now with the value it is given.
void Follow(Slider& slider, const Object& owner, float start, std::function<void(float)> action) {
  // The connection has to come before SetValue below, whose change is what runs the action the
  // first time.
  slider.changed.Connect(owner, action);
  // Setting a slider to the value it already has makes no change to react to, so the action is
  // called directly.
  if (slider.Value() == start) return action(start);
  slider.SetValue(start);
}

}  // namespace

REGISTER_WINDOW(UIEditorWindow);

Ref<EditorGate> UIEditorWindow::Gate() { return UAppliaction::Get<EditorGate>(); }

void UIEditorWindow::InitModel() {
  UUIAutoGenWindow::InitModel();
  // Spacing does not go through Follow, which would move the two characters as soon as the window
  // shows.
  spacing_->changed.Connect(*this, [this](float value) { OnSpacing(value); });
  OnClick(center_, [] {
    if (const Ref<EditorGate> gate = Gate()) gate->LookAtCenter();
  });
  OnClick(owner_, [this] { OpenLooks(true); });
  OnClick(target_, [this] { OpenLooks(false); });
  OnClick(release_, [this] { ReleaseSkill(skillId_->GetText()); });
}

void UIEditorWindow::OnShow() {
  UUIAutoGenWindow::OnShow();
  // Null without a gate; the handlers below then skip the camera but still update their texts.
  const auto camera = [] { return Gate() ? Gate()->CameraControllor() : nullptr; };
  Follow(*distance_, *this, kStartDistance, [this, camera](float value) {
    if (const Ref<CastleCameraControllor> eye = camera()) eye->SetDistance(value);
    SetText(distanceText_, OneDecimal(value));
  });
  Follow(*pitch_, *this, kStartPitch, [this, camera](float value) {
    if (const Ref<CastleCameraControllor> eye = camera()) eye->SetRoationX(value);
    SetText(pitchText_, OneDecimal(value));
  });
  Follow(*yaw_, *this, kStartYaw, [this, camera](float value) {
    if (const Ref<CastleCameraControllor> eye = camera()) eye->SetRoationY(value);
    SetText(yawText_, OneDecimal(value));
  });
  ShowSpacing();
  Follow(*timeScale_, *this, kStartTimeScale, [this](float value) {
    Time::SetScale(value);  // stays after the editor is left, until something else sets it
    SetText(timeScaleText_, OneDecimal(value));
  });
}

void UIEditorWindow::OnUpdate() {
  if (const Ref<EditorGate> gate = Gate()) SetText(timeNow_, TextUtility::Format("{0:0.0}s", gate->Now().Time));
}

// Until the slider is moved, the two stand where they were made, and its thumb shows how far apart that is.
void UIEditorWindow::ShowSpacing() {
  const Ref<EditorGate> gate = Gate();
  if (!gate || !gate->Owner() || !gate->Target()) return;
  // The real distance is measured, so it may be less than the slider could set.
  const float apart =
      glm::distance(ToVector3(gate->Owner()->View()->Position()), ToVector3(gate->Target()->View()->Position()));
  SetText(spacingText_, OneDecimal(apart));
  // The inverse of OnSpacing: 4 apart gives 4 / 2 / 5 = 0.4, and a slider value of 0.4 gives a
  // half of 2. It is set silently because a change would run OnSpacing and move the two.
  spacing_->SetValueSilently(apart / 2 / kSpacingPerValue);
}

void UIEditorWindow::OnSpacing(float value) {
  // A value of 0.01 would give a half of 0.05, which is raised to 0.2, so the text shows 0.4.
  const float half = std::max(kNearestHalfSpacing, value * kSpacingPerValue);
  SetText(spacingText_, OneDecimal(2 * half));
  const Ref<EditorGate> gate = Gate();
  if (!gate) return;
  // The owner goes to the negative side of the x axis and the target to the positive side, equally
  // far from the origin; any other offset they had is lost.
  if (gate->Owner() && gate->Owner()->View()) gate->Owner()->View()->SetPosition(UVector3{-half, 0, 0});
  if (gate->Target() && gate->Target()->View()) gate->Target()->View()->SetPosition(UVector3{half, 0, 0});
}

void UIEditorWindow::OpenLooks(bool for_owner) {
  const Ref<EditorGate> gate = Gate();
  if (!gate) return;
  // The camera turns to the one whose looks are about to be changed.
  for_owner ? gate->LookAtReleaser() : gate->LookAtTarget();
  const Ref<UIEditorShowLookGroup> picker = UUIManager::S().TryToCreateWindow<UIEditorShowLookGroup>();
  picker->CanDestoryWhenHidden = false;  // made once, and its marks kept
  // The same picker serves both buttons, so its callback is replaced at each opening. It holds
  // only for_owner and asks for the gate again, since the gate may be gone by the time a look is
  // confirmed.
  picker->callBack = [for_owner](const row::LooksGroup& looks) {
    const Ref<EditorGate> editor = Gate();
    if (!editor) return;
    for_owner ? editor->ChanageOwner(looks) : editor->ChanageTarget(looks);
  };
  picker->ShowAsConfirm(true);
}

bool UIEditorWindow::ReleaseSkill(std::string_view skill_id_text) {
  // Spaces around the number are allowed; text that is no number gives no id, and the method
  // returns false below.
  const std::optional<int32_t> skill_id = ParseNumber<int32_t>(Trim(skill_id_text));
  const Ref<EditorGate> gate = Gate();
  if (!skill_id || !gate || !gate->Owner() || !gate->Target()) return false;
  const Ptr<const row::Skill> skill = FindRow<row::Skill>(*skill_id);
  if (!skill) return false;
  // Read from its file again each time, since the cache is off.
  Shared<const sim::MagicData> magic = CastlePerceptionView::S().GetMagicByKey(skill->SkillResources);
  // An empty result means that the owner cannot release the skill; otherwise the cost goes along
  // to the releaser as consume_value.
  const std::optional<int32_t> paid = gate->Owner()->TryToCalSkillCost(*skill_id);
  if (!paid || !magic) return false;
  gate->Per().CreateReleaser(
      std::move(magic), *gate->Owner(), *gate->Target(),
      {.type = sim::ReleaserType::Magic, .effect_group = skill->SkillEffect, .consume_value = *paid});
  return true;
}

}  // namespace game
