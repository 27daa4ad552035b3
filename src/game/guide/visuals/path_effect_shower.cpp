/*
 * Keeps one trail of effect nodes per holder and takes it apart as the watched node walks it.
 * CreatePath fills the list, OnStart or a running trail makes the effects, and each update marks
 * the points reached. The component destroys itself once the list is empty, all points are reached
 * or the watched node is gone.
 */
#include "game/guide/visuals/path_effect_shower.h"

#include "engine/scene/component_type.h"
#include "engine/scene/templates/template.h"

namespace game {

REGISTER_COMPONENT(PathEffectShower);

Ref<PathEffectShower> PathEffectShower::CreatePath(Node& holder, Ref<Node> watched, std::span<const Vec3> points) {
  const Ref<PathEffectShower> trail = holder.GetOrAdd<PathEffectShower>();
  // Clears the old points with their effects; otherwise the new points would be appended to them.
  trail->DestroyEffects();
  trail->watchTraget = std::move(watched);
  for (const Vec3 point : points) trail->paths.push_back({.Point = point});
  // A trail that runs already shows the new points at once; a new one shows them when it starts.
  if (trail->started_) trail->MakeEffects();
  return trail;
}

bool PathEffectShower::CheckPath() const { return std::ranges::all_of(paths, &PathPoint::IsReached); }

void PathEffectShower::OnStart() {
  started_ = true;
  MakeEffects();
}

void PathEffectShower::MakeEffects() {
  for (PathPoint& point : paths) {
    if (!point.obj) point.obj = engine::Instantiate(kEffect);
    if (point.obj) point.obj->SetPosition(point.Point);
  }
}

void PathEffectShower::OnUpdate() {
  if (!watchTraget || paths.empty() || CheckPath()) {
    Destroy();
    return;
  }
  const Vec3 here = watchTraget->Position();
  for (PathPoint& point : paths) {
    if (glm::distance(point.Point, here) <= kReachDistance) point.IsReached = true;
  }
  // Reaching a point clears the whole trail behind it.
  bool behind = false;
  // Walks from the last point back: with five points and the third reached, the first three are
  // hidden and the last two stay.
  for (auto point = paths.rbegin(); point != paths.rend(); ++point) {
    behind = behind || point->IsReached;
    if (!behind) continue;
    point->IsReached = true;
    if (point->obj) point->obj->SetActive(false);
  }
}

void PathEffectShower::OnDisabled() { DestroyEffects(); }

void PathEffectShower::OnDestroyed() { DestroyEffects(); }

void PathEffectShower::DestroyEffects() {
  for (PathPoint& point : paths) {
    if (point.obj) point.obj->Destroy();
  }
  paths.clear();
}

}  // namespace game
