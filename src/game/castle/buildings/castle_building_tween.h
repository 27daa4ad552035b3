#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/coroutine.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/prelude.h"

namespace game {

class CastleBuildingView;

// Lifts a building's model for editing, and lands it again with a bounce. Its routines run on the view's node.
class CastleBuildingTween {
 public:
  static constexpr std::string_view ANCHOR_POINT = "__anchor";

  explicit CastleBuildingTween(CastleBuildingView& view) : building_view_(&view) {}

  // A landing that is still under way ends without its callback.
  void StartResetAnim(std::function<void()> resetAnimCallback);
  void StopResetAnimCoroutine();
  void StartClickAnim();
  // Leaves the handle, so that a later start stops nothing twice.
  void StopClikAnim();
  void StopClickAnimCoroutine();
  // Without finishing them.
  void KillAllTweeners();
  // Puts the children of a pivot "__anchor" back under `tr`, where they stand, and drops the pivot.
  static void RemoveAnchor(Node& tr);

  // Squashes the model and lets it spring back.
  static void Squash(Node& model);

 private:
  static Coroutine Land(Ref<CastleBuildingView> view);
  static Coroutine Lift(Ref<CastleBuildingView> view);

  Ref<CastleBuildingView> building_view_;
  std::vector<Tween> tweeners_;
  std::function<void()> reset_callback_;
  CoroutineHandle reset_anim_coroutine_;
  CoroutineHandle click_ani_coroutine_;
};

}  // namespace game
