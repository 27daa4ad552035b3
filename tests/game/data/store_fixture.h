/*
 * Provides the common ground of the store tests: a started store, the server's time as its clock,
 * and helpers that turn protobuf text into records and put them into the store.
 */
#pragma once

#include <google/protobuf/text_format.h>

#include "game/config/rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "support/game/network_harness.h"
#include "support/game/test_tables.h"
#include "support/server/starter_ids.h"

namespace test {

// The player's store, on the starter game's tables, with the server's clock set. Records are written as text.
class StoreTest : public NetworkTest {
 protected:
  StoreTest() { StartStore(); }

  // The application singleton comes first, then the tables, the clock and the player. Emplacing
  // destroys an earlier set of tables before building a new one.
  void StartStore() {
    game::UAppliaction::S();
    tables.emplace();
    game::TimerManager::S().SetServerTime(server.Now());
    Store().SetPlayerID(1);
  }

  static game::PlayerDataManager& Store() { return game::PlayerDataManager::S(); }
  // A moment on the server's clock in milliseconds: In(0.5) is 500 ms ahead, and a negative
  // argument lies in the past.
  static int64_t In(double seconds) {
    return game::TimerManager::S().ServerTick().WholeMilliseconds() + static_cast<int64_t>(seconds * 1000);
  }

  template <class Record, class... Args>
  static Record Make(fmt::format_string<Args...> text, Args&&... args) {
    Record record;
    // A text that does not parse fails the test without stopping it, so the record may come back
    // incomplete.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(fmt::format(text, std::forward<Args>(args)...), &record));
    return record;
  }

  static engine::Shared<game::BuildingInfoData> Build(int64_t id, int32_t kind, int32_t level = 1,
                                                      std::string_view more = "") {
    return Store().UpdateBuilding(Make<proto::BuildingInfo>("id: {} config_id: {} level: {} building_level_id: {} {}",
                                                            id, kind, level, LevelId(kind, level), more));
  }

  static engine::Shared<game::RiskerInfoData> Hire(int64_t id, std::string_view more = "") {
    Store().AddRiskerInfo(Make<proto::RiskerInfo>("risker_id: {} {}", id, more));
    // Returns the store's own object, so a test sees later updates through it.
    return Store().GetRiskerInfoById(id);
  }

  std::optional<TestTables> tables;
};

}  // namespace test
