#pragma once

#include "game/guide/guide_event_type.h"

namespace game::guide {

// Tells the runner of the application root, if there is one yet.
void FireGuideEvent(TGuideEventType type, const GuideParams& parameters = {});

}  // namespace game::guide
