#pragma once

#include <cstdint>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"

namespace game {

class RiskerInfoData;
struct RiskerEventData;

// An adventurer who has something to say: the adventurer, the event and its row. It owns none of them.
struct RiskerTalkValue {
  RiskerTalkValue() = default;
  // The adventurer is empty when the player has none of that id, and the row when the event has none.
  RiskerTalkValue(int64_t risker_id, int32_t event_id);

  Shared<RiskerInfoData> Risker;
  Ptr<const row::RiskerEvent> Config;
  Shared<RiskerEventData> Data;
};

}  // namespace game
