#pragma once

#include "engine/base/signal.h"

namespace engine {

// The places in a frame at which the engine's systems work, in order.
enum class Phase {
  kInput,
  kEvents,
  kGestures,
  // Here come fixed updates, starts, updates and coroutines.
  kTweens,
  kAnimation,
  kNavigation,
  kPhysics,
  // Here come late updates.
  kEffects,
  kLayout,
  // These three are left out in a frame that is not drawn. Only in them is there sure to be a GL context.
  kDrawCameras,
  kDrawOverlay,
  kDrawPanels,
  // Here come end-of-frame coroutines, scene loads and destruction.
  kFrameEnd,
};

// A system is a `Global` that connects itself in its constructor, so that it costs nothing until it is first used.
Signal<>& OnPhase(Phase phase);

}  // namespace engine
