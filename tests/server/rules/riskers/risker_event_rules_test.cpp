/*
 * Lets an adventurer ask for something and checks what the player's answers cost and bring. Small
 * tables of the test's own define one event and its effects, and the event is set on the stored
 * adventurer before the player logs in. An answer is sent by its index; the tests then read the
 * purse, the adventurer and the push that ends the event.
 */
#include <gmock/gmock.h>

#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/engine/log_watch.h"
#include "support/game/test_tables.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

// Hazel asks for wood: giving 5 pays her 50 gold and cheers her; the second answer is empty; the third costs nothing.
constexpr int32_t kAskForWood = 7;

class RiskerEventRules : public testing::Test {
 protected:
  RiskerEventRules() {
    // The columns run side by side by answer: index 0 uses logic 1, 2 and 3 from IDA, IDB and IDC.
    // A 0 means no logic, so the third answer has neither price nor effect.
    tables.Set<game::row::RiskerEvent>(R"([{"ID": 7, "OptionDesc": ["Give", "", "Later"],
        "EventLogicIDA": [1, 0, 0], "EventLogicIDB": [2, 0, 0], "EventLogicIDC": [3, 0, 0]}])");
    tables.Set<game::row::RiskerEventLogic>(R"([{"ID": 1, "Logic": "AskForItem", "Param": [101, 5]},
        {"ID": 2, "Logic": "SetMoney", "Param": [50]}, {"ID": 3, "Logic": "SetSatisfaction", "Param": [10]}])");
    server.UseTables(tables);
    // Seeding and login come after the tables are in use, so the player is made and loaded with
    // them.
    seed.emplace(server.Seed("ada"));
    hazel = seed->RiskerId(kHazel);
    seed->With([&](Context& context) { RiskerById(context, hazel).set_event_id(kAskForWood); });
    ada.emplace(server.LogIn("ada"));
  }

  proto::ErrorMessage Answer(int32_t answer, int32_t event = kAskForWood) {
    proto::C2S_RiskerEvent request;
    request.set_risker_id(hazel);
    request.set_risker_event_id(event);
    request.set_risker_event_logic_id(answer);
    return ada->Ask(request).code().msg();
  }
  // Returned by value, because the player it is found in is local to this call.
  proto::RiskerInfo Hazel() {
    const Player state = server.GetPlayer("ada");
    for (const proto::RiskerInfo& risker : state.riskers()) {
      if (risker.risker_id() == hazel) return risker;
    }
    return {};
  }
  int64_t Count(int32_t item) { return CountOf(server.GetPlayer("ada"), item); }

  LogWatch log;
  TestTables tables;
  TestServer server;
  // Optional, since they are built in the constructor's body, after the tables are set. Being
  // declared after the server, they are destroyed before it.
  std::optional<PlayerSeed> seed;
  std::optional<TestClient> ada;
  int64_t hazel = 0;
};

TEST_F(RiskerEventRules, AnAnswerPaysItsPriceBringsItsEffectsAndEndsTheEvent) {
  const int64_t wood = Count(kWood), gold = Count(kGold);
  const int32_t satisfaction = ValueOf(Hazel(), proto::RiskerSatisfaction);
  // Index 1 exists but has an empty description, while index 3 lies past the three entries, which
  // count from 0.
  EXPECT_EQ(Answer(1), proto::EC38) << "an empty answer";
  EXPECT_EQ(Answer(3), proto::EC38) << "no such answer";
  EXPECT_EQ(Answer(0, kAskForWood + 1), proto::EC38) << "not her event";
  ASSERT_EQ(Answer(0), proto::OK);
  EXPECT_EQ(Count(kWood), wood - 5);
  EXPECT_EQ(Count(kGold), gold + 50);
  // Satisfaction stops at 100: from 95 it rises to 100, not to 105.
  EXPECT_EQ(ValueOf(Hazel(), proto::RiskerSatisfaction), std::min(satisfaction + 10, 100));
  EXPECT_EQ(Hazel().event_id(), 0);
  const auto told = ada->Pushes<proto::Task_RiskerEventChange>();
  ASSERT_EQ(told.size(), 1) << "the client's talk list follows only this push";
  EXPECT_EQ(told[0].id(), hazel);
  EXPECT_EQ(told[0].event_id(), 0);
  EXPECT_EQ(Answer(2), proto::EC38) << "answered once";
}

TEST_F(RiskerEventRules, AnAnswerThatCannotBePaidChangesNothing) {
  // Two pieces of wood do not meet the 5 that the event asks for.
  seed->Item(kWood, 2);
  EXPECT_EQ(Answer(0), proto::EC40);
  EXPECT_EQ(Count(kWood), 2);
  EXPECT_EQ(Hazel().event_id(), kAskForWood);
  EXPECT_EQ(Answer(2), proto::OK) << "another answer is still open";
}

}  // namespace
}  // namespace test
