/*
 * Ties an adventurer to an event, whose row is looked up once at construction.
 */
#include "game/data/models/risker_event_data.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/recruit_rows.h"

namespace game {

RiskerEventData::RiskerEventData(int64_t risker_id, int32_t event_id)
    : RiskerID(risker_id), EventID(event_id), Config(FindRow<row::RiskerEvent>(event_id)) {}

}  // namespace game
