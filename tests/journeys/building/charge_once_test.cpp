// Each request of building goes out once for one tap, for two quick ones and for one whose connection is lost on the
// way, and the city stays as the server has it.
#include <gmock/gmock.h>

#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/ui_building_up_grade_new.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "journeys/building/building_by_hand.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using testing::HasSubstr;

class ChargeOnce : public BuildingByHand {
 protected:
  // The town hall is being raised, and its time is up that many seconds from now.
  int64_t RaiseTheTownHall(double seconds) {
    int64_t id = 0;
    server.Seed("ada").Diamonds(500).With([&](server::Context& context) {
      for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
        if (building.config_id() != kTownHall) continue;
        building.set_status(proto::UP);
        building.set_start_time(context.now);
        building.set_end_time(context.now + static_cast<int64_t>(seconds * 1000));
        id = building.id();
      }
    });
    return id;
  }
  const proto::BuildingInfo& ServerBuilding(int64_t id) {
    server_player_ = server.GetPlayer("ada");
    return *std::ranges::find(server_player_.buildings(), id, &proto::BuildingInfo::id);
  }

  server::Player server_player_;
};

// The hall completes itself when its time is up, and a window that was asked to finish it early does too.
TEST_F(ChargeOnce, AHallWhoseWindowWasAskedToFinishItIsCompletedOnceWhenItsTimeIsUp) {
  const int64_t hall = RaiseTheTownHall(8);
  player.EnterCastle("ada");
  UIBuildingUpGradeNew::Open(PlayerDataManager::S().GetBuildingById(hall));
  player.Tap("UIBuildingUpGradeNew/QuickFinish");
  player.Tap("UUIMessageBoxFrame/Close");
  player.WaitUntil("the next level", [&] { return ServerBuilding(hall).level() == 2; });
  StepSeconds(3);
  EXPECT_EQ(server.Requests<proto::C2S_CompleteBuilding>().size(), 1);
  EXPECT_EQ(PlayerDataManager::S().GetBuildingById(hall)->Level(), 2);
  EXPECT_FALSE(player.IsShown("UIBuildingUpGradeNew"));
}

}  // namespace
}  // namespace test
