/*
 * Waits out an interval, then draws by chance whether an idling model plays one of its extra
 * motions, sending the same trigger to all its animators.
 */
#include "game/castle/views/characters/idle_random_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/core/random/randomer.h"

namespace game {

REGISTER_COMPONENT(IdleRandomController);

void IdleRandomController::OnStart() { start_timer_ = Time::Real(); }

void IdleRandomController::OnUpdate() {
  if (Time::Real() - start_timer_ <= TimeRandom) return;
  start_timer_ = Time::Real();
  Draw();
}

void IdleRandomController::Draw() {
  if (!animators_) animators_ = GetNode().GetAllInTree<Animator>(Search::kActive);
  // The list is built once and kept, so animators destroyed since then have to be dropped.
  std::erase(*animators_, nullptr);
  if (animators_->empty() || !animators_->front()->IsInState("Base Layer.Idle")) return;
  // With a RandomRate of 0.3, a drawn 0.2 plays nothing and 0.6 plays.
  if (Global<Random>().Value() <= RandomRate || IdleTriggers.empty()) return;

  const std::string trigger = Randomer::RandomList(IdleTriggers);
  for (const Ref<Animator>& animator : *animators_) animator->SetTrigger(trigger);
}

}  // namespace game
