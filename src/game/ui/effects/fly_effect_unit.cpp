/*
 * Setting a target on an active node starts one coroutine, which bends the path through a random
 * middle point, tweens the node along it, calls `FlyEnd` and destroys the node. Its waits and its
 * tween run in real time.
 */
#include "game/ui/effects/fly_effect_unit.h"

#include "engine/base/random.h"
#include "engine/scene/component_type.h"
#include "engine/tween/node_tweens.h"

namespace game {
namespace {

constexpr float kReportAfter = 0.7f, kGoneAfter = 2, kMostDelay = 0.5f;

}  // namespace

REGISTER_COMPONENT(FlyEffectUnit);

void FlyEffectUnit::Point(std::optional<Vec3> target) {
  if (!target) return;
  point_ = target;
  const Vec3 here = GetNode().Position();
  mid_point_ = here + (*target - here) * 0.5f;
  if (GetNode().IsActive()) StartCoroutine(*this, Fly(Ref(this)));
}

int FlyEffectUnit::GetRandomJudge() { return Global<Random>().Range(1, 3) == 2 ? 1 : -1; }

Coroutine FlyEffectUnit::Fly(Ref<FlyEffectUnit> unit) {
  Random& random = Global<Random>();
  const Vec3 here = unit->GetNode().Position();
  const Vec3 mid =
      here + Vec3(random.Range(0.1f, 0.2f) * static_cast<float>(GetRandomJudge()), random.Range(-0.2f, 0.f), 0);
  if (unit->delayStart) co_await RealSeconds(random.Range(0.f, kMostDelay));
  // A `scaleSpeed` of 2 gives a flight of half a second. The floor of 0.01 keeps zero from
  // dividing and caps the flight at 100 seconds.
  TweenPath(unit->GetNode(), {mid, unit->Point()}, 1 / std::max(unit->scaleSpeed, 0.01f))
      .SetEase(Ease::kInOutSine)
      .Unscaled();
  co_await RealSeconds(kReportAfter);
  if (unit->FlyEnd) unit->FlyEnd();
  co_await RealSeconds(kGoneAfter);
  unit->GetNode().Destroy();
}

}  // namespace game
