#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"

namespace game {

// What an adventurer wants to talk to the player about.
struct RiskerEventData {
  RiskerEventData(int64_t risker_id, int32_t event_id);

  const int64_t RiskerID;
  const int32_t EventID;
  const Ptr<const row::RiskerEvent> Config;  // none for an unknown event
};

}  // namespace game
