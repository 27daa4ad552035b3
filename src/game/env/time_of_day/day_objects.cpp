/*
 * Ties scene nodes and materials to TODManager: components register when created, take on a state
 * that suits the current part of the day, and unregister when destroyed. After that the manager
 * drives them, by setting nodes active or by calling RegisterMat::Switch when day and night change
 * over.
 */
#include "game/env/time_of_day/day_objects.h"

#include "engine/render/renderers/renderer.h"
#include "engine/scene/component_type.h"
#include "game/env/time_of_day/tod_manager.h"

namespace game {

REGISTER_COMPONENT(RegisterObj);
REGISTER_COMPONENT(RegisterMat);
REGISTER_COMPONENT(PuBuRefrence);

void RegisterObj::OnCreated() {
  TODManager& day = TODManager::S();
  const bool is_night_light = eType == RegisterEnum::eActiveDayAndNight;
  if (is_night_light) {
    day.RegisterLight(GetNode());
  } else {
    // The number is the key that TODManager compares with proto::DaySubType, so the two enums must
    // keep the same order for the parts of the day.
    day.RegisterGameObject(GetNode(), static_cast<int>(eType));
  }
  GetNode().SetActive(is_night_light && day.GetDSType() == proto::DST_NIGHT);
}

void RegisterObj::OnDestroyed() {
  if (!TODManager::IsSingletonAvailable()) return;
  // Both lists are cleared without looking at eType, as removing a node that is not in a list does
  // nothing.
  TODManager::S().UnRegisterLight(GetNode());
  TODManager::S().UnRegisterGameObject(GetNode(), static_cast<int>(eType));
}

void RegisterMat::Switch(bool is_night) { mat_->shader = is_night ? NightShader : DayShader; }

void RegisterMat::OnCreated() {
  const Ref<Renderer> renderer = GetNode().Get<Renderer>();
  // Without a renderer the component is never registered, so the manager does not call Switch
  // while mat_ is empty.
  if (!renderer) return;
  mat_ = renderer->OwnMaterial();
  TODManager::S().RegisterMat(*this);
  // The manager calls Switch only when day and night change over, so the first shader is chosen
  // here.
  Switch(TODManager::S().GetDSType() == proto::DST_NIGHT);
}

void RegisterMat::OnDestroyed() {
  if (TODManager::IsSingletonAvailable()) TODManager::S().UnRegisterMat(*this);
}

}  // namespace game
