/*
 * Events that come before the application root has a runner are dropped, not queued for later.
 */
#include "game/guide/guide_events.h"

#include "game/core/app/u_appliaction.h"
#include "game/guide/guide_runer.h"

namespace game::guide {

void FireGuideEvent(TGuideEventType type, const GuideParams& parameters) {
  if (!UAppliaction::IsSingletonAvailable() || !UAppliaction::S().HasRunner()) return;
  UAppliaction::S().Runner().FireEvent(type, parameters);
}

}  // namespace game::guide
