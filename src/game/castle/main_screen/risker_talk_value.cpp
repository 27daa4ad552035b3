/*
 * Finds the adventurer and the event row by their ids and makes new event data from the same two
 * ids, without checking either result.
 */
#include "game/castle/main_screen/risker_talk_value.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/data/models/risker_event_data.h"
#include "game/data/player_data_manager.h"

namespace game {

RiskerTalkValue::RiskerTalkValue(int64_t risker_id, int32_t event_id)
    : Risker(PlayerDataManager::S().GetRiskerInfoById(risker_id)),
      Config(FindRow<row::RiskerEvent>(event_id)),
      Data(MakeShared<RiskerEventData>(risker_id, event_id)) {}

}  // namespace game
