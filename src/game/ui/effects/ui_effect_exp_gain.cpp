/*
 * Makes the experience label and the level-up burst from templates and moves the label by the real
 * time since its start. `SetGainExp` must come before `SetLevelUP`, which reads the start time to
 * catch the burst up with the label.
 */
#include "game/ui/effects/ui_effect_exp_gain.h"

#include "engine/render/renderers/particle_emitter.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/ui/ext/texts.h"

namespace game {
namespace {

constexpr float kLabelDepth = -100, kLabelSeconds = 1;
constexpr float kRiseEnd = 0.2f, kPeakHeight = 50, kDropEnd = 0.3f, kRestHeight = 40;

// Rises evenly to 50 and then sinks to 40: 25 at 0.1 seconds, 45 at 0.25.
float HopHeight(float seconds) {
  if (seconds < kRiseEnd) return kPeakHeight * seconds / kRiseEnd;
  return Lerp(kPeakHeight, kRestHeight, InverseLerp(kRiseEnd, kDropEnd, seconds));
}

Ref<Node> InstantiateAt(std::string_view path, Ref<Node> parent, Vec3 position, Vec3 scale) {
  const auto source = ResourcesManager::S().Load<Template>(path);
  const Ref<Node> node = source ? source->Instantiate(parent) : nullptr;
  if (node) node->SetLocalTransform(position, Quat(), scale);
  return node;
}

}  // namespace

REGISTER_COMPONENT(UIEffectExpGain);

Ref<Node> UIEffectExpGain::CreateGo(Ref<Node> parent) {
  return InstantiateAt("UIWindows/UIEffectExpGain", parent, {0, 0, kLabelDepth}, Vec3(1));
}

Ref<Node> UIEffectExpGain::CreateLevelUpGo(Ref<Node> parent, Vec3 local_offset, bool is_ui) {
  const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
  // Cancels the parent's scale so that the burst keeps its own size: a parent at 0.5 gives 2. If
  // any axis is zero there is nothing to divide by, and 1 is used.
  const Vec3 scale = outer.x * outer.y * outer.z == 0 ? Vec3(1) : 1.f / outer;
  return InstantiateAt(is_ui ? "Effects/UI_tishi_shengjila" : "Effects/SceneEffect_shengjila", parent, local_offset,
                       scale);
}

void UIEffectExpGain::SetLevelUP(Ref<Node> parent, Vec3 local_offset) {
  _goLevelUp = CreateLevelUpGo(parent, local_offset, /*is_ui=*/false);
  if (!_goLevelUp) return;
  // A label that began 0.3 seconds ago moves the active emitters on by 0.3; a start still to come
  // counts as 0.
  const float late = std::max(0.f, static_cast<float>(Time::Real()) - start_time_);
  for (const Ref<ParticleEmitter>& emitter : _goLevelUp->GetAllInTree<ParticleEmitter>()) {
    if (emitter->GetNode().IsActive()) emitter->Advance(late);
  }
}

void UIEffectExpGain::SetGainExp(int64_t exp, float start_time, float end_time) {
  UpdateGainExp(exp);
  start_time_ = start_time;
  end_time_ = end_time;
  // The hop is measured from the height the node has now, so place the label before this call.
  start_y_ = GetNode().LocalPosition().y;
}

// Changes the words only; the hop's timing goes on as it was.
void UIEffectExpGain::UpdateGainExp(int64_t exp) {
  lbName ? SetWord(lbName, "UIEffect_ExpGain") : Debuger::LogError("name is null");
  if (lbExp) lbExp->SetText(fmt::format(" +{}", exp));
}

void UIEffectExpGain::OnUpdate() {
  // Both times are zero until `SetGainExp`, so a fresh label stays where it is. The end time
  // serves only this test; the label goes after `kLabelSeconds`.
  if (start_time_ >= end_time_) return;
  const float seconds = Time::Real() - start_time_;
  if (seconds > kLabelSeconds) return GetNode().Destroy();
  const Vec3 position = GetNode().LocalPosition();
  GetNode().SetLocalPosition({position.x, start_y_ + HopHeight(seconds), position.z});
}

}  // namespace game
