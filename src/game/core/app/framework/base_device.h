/*
 * Passes shortcut queries and vibration requests to the current PlatformServices, which is looked
 * up at each call, so the shared instance holds no state.
 */
#pragma once

#include "engine/platform/platform_services.h"
#include "game/core/prelude.h"

namespace game {

// The device's own feedback and shortcuts.
class BaseDevice {
 public:
  using FeedbackType = PlatformServices::Haptic;

  static BaseDevice& GetDevice() { return Global<BaseDevice>(); }

  bool CheckQuickActionDone() const { return PlatformServices::Current().WasOpenedByShortcut(); }
  void DoHapticFeedback(FeedbackType type) const { PlatformServices::Current().Vibrate(type); }
};

}  // namespace game
