/*
 * Sorts the parts of a castle region into groups and plays its click and unlock effects.
 * ResetRegionHierarchy puts models, obstacles and effects under separate nodes and leaves the fog
 * directly below the region. The effects are nodes that are switched on and off by timers and a
 * coroutine; the finish effects run a callback at their end. The second finish effect leaves the
 * region while it plays and returns to the effect group afterwards.
 */
#include "game/castle/views/castle_region_inspector.h"

#include <algorithm>

#include "engine/navigation/navigation.h"
#include "engine/scene/component_type.h"
#include "game/castle/buildings/roads/bezier_curve.h"

namespace game {
namespace {

constexpr std::string_view kEffectGroup = "_EFFECT", kObstacleGroup = "_OBSTACLE";
constexpr float kBorderSeconds = 3, kFirstFinishSeconds = 0.5f, kSecondFinishSeconds = 2;

}  // namespace

REGISTER_COMPONENT(CastleRegionInspector);

// Effects are optional, so a null one is ignored.
void CastleRegionInspector::Show(const Ref<Node>& effect, bool show) {
  if (effect) effect->SetActive(show);
}

// Reuses a group that is already there, so repeated calls make no second one.
Ref<Node> CastleRegionInspector::Group(std::string_view name) {
  const Ref<Node> group = GetNode().Find(name);
  return group ? group : Node::Create(std::string(name), GetNode());
}

// Effects are recognised by the inspector's fields, fog by its layer and obstacles by a
// NavObstacle on the part itself; what is left counts as a model.
void CastleRegionInspector::ResetRegionHierarchy() {
  const Ref<Node> effects[] = {TrCanUnlock, TrClickBorder, TrUnlockCanComplete, TrUnlockFinish, TrUnlockFinish2};
  const Ref<Node> models = Group(kModelGroup), obstacles = Group(kObstacleGroup), effect_group = Group(kEffectGroup);
  const std::optional<int> fog_layer = LayerNamed(kFogLayer);

  for (const Ref<Node>& part : GetNode().Children()) {
    if (part == models || part == obstacles || part == effect_group || std::ranges::count(effects, part)) continue;
    // If no layer has the fog's name, the empty optional equals no layer, and such parts are
    // sorted like the rest.
    if (part->Layer() == fog_layer) {
      part->MoveToLast();
    } else {
      part->SetParent(part->Get<NavObstacle>() ? obstacles : models, Keep::kWorld);
    }
  }
  // Moved through the fields and not in the loop above, so effects that lie deeper in the region
  // are gathered too.
  for (const Ref<Node>& effect : effects) {
    if (effect) effect->SetParent(effect_group, Keep::kWorld);
  }
  ShowUnlockFinish2(false);
}

void CastleRegionInspector::PlayClickEffect() {
  // Without this, the end of an earlier flash would hide the border of the new one too soon.
  border_flash_.Stop();
  border_flash_ = StartCoroutine(*this, FlashBorder());
}

Coroutine CastleRegionInspector::FlashBorder() {
  // Off for one frame, so that a border still showing from the last click visibly starts anew.
  ShowClickBorder(false);
  co_await NextFrame();
  ShowClickBorder(true);
  co_await Seconds(kBorderSeconds);
  ShowClickBorder(false);
}

// The effect is hidden before the callback runs, and the callback may be empty.
void CastleRegionInspector::PlayUnlockFinishEffect(std::function<void()> callback) {
  ShowUnlockFinish(true);
  RunAfter(*this, kFirstFinishSeconds, [this, callback = std::move(callback)] {
    ShowUnlockFinish(false);
    if (callback) callback();
  });
}

void CastleRegionInspector::PlayUnlockFinishEffect2(std::function<void()> callback) {
  const Ref<Node> effect = TrUnlockFinish2;
  if (!effect) {
    // The callback runs at once if there is no effect, so a caller waiting for it is not held up.
    if (callback) callback();
    return;
  }
  // Put beside the region instead of below it, so that it stays visible even if the region is
  // switched off meanwhile.
  effect->SetParent(GetNode().Parent(), Keep::kWorld);
  effect->SetActive(true);
  // The timer belongs to the effect and captures no inspector, so it does not depend on the
  // region. The group is looked up now and checked again before the effect returns to it.
  RunAfter(*effect, kSecondFinishSeconds, [effect, home = Group(kEffectGroup), callback = std::move(callback)] {
    effect->SetActive(false);
    if (home) effect->SetParent(home, Keep::kWorld);
    if (callback) callback();
  });
}

}  // namespace game
