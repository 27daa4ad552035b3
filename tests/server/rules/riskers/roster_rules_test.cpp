/*
 * Renames, dismisses and creates adventurers through a client and checks the stored roster after
 * each step. The fixture's lookup refreshes a shared copy of the player, and some checks read
 * equipment, buildings and items from that same copy, so the lookup has to come first. Posts and
 * states that would take long to reach in play are written straight into the stored player.
 */
#include <gmock/gmock.h>

#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/server/starter_ids.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

class RosterRules : public testing::Test {
 protected:
  RosterRules() : seed(server.Seed("ada")), ada(server.LogIn("ada")) {}

  // Refreshes the copy even when the id is not found. The result points into it and is good until
  // the next refresh.
  const proto::RiskerInfo* Find(int64_t id) {
    state = server.GetPlayer("ada");
    for (const proto::RiskerInfo& risker : state.riskers()) {
      if (risker.risker_id() == id) return &risker;
    }
    return nullptr;
  }
  proto::ErrorMessage Rename(int64_t id, std::string name) {
    proto::C2S_UpdateRiskerName request;
    request.set_risker_id(id);
    request.set_name(std::move(name));
    return ada.Ask(request).code().msg();
  }
  proto::ErrorMessage Dismiss(int64_t id) {
    proto::C2S_RemoveRisker request;
    request.set_risker_id(id);
    return ada.Ask(request).code().msg();
  }

  TestServer server;
  PlayerSeed seed;
  TestClient ada;
  Player state;
};

TEST_F(RosterRules, ANameIsTrimmedAndKeptAndBadNamesAreRefused) {
  const int64_t hazel = seed.RiskerId(kHazel);
  EXPECT_EQ(Rename(hazel, "  Hazel Brook \t"), proto::OK);
  EXPECT_EQ(Find(hazel)->name(), "Hazel Brook");
  ASSERT_FALSE(ada.Pushes<proto::Task_RiskerInfo>().empty());
  EXPECT_EQ(ada.Pushes<proto::Task_RiskerInfo>().back().risker_info(0).name(), "Hazel Brook") << "the client is told";

  // Nothing, nothing but blanks, thirteen letters, and names with angle brackets. The eleven
  // letters of the name above are still allowed.
  for (const char* bad : {"", "   ", "abcdefghijklm", "<color=red>Hz</color>", "a>b"}) {
    SCOPED_TRACE(bad);
    EXPECT_NE(Rename(hazel, bad), proto::OK);
    EXPECT_EQ(Find(hazel)->name(), "Hazel Brook");
  }
  // Three letters in nine bytes of UTF-8.
  EXPECT_EQ(Rename(hazel, "\xe5\xb0\x8f\xe6\xa6\x9b\xe5\xad\x90"), proto::OK) << "letters, not bytes, are counted";
  EXPECT_NE(Rename(seed.RiskerId(kLead), "Boss"), proto::OK) << "the lead keeps the name of the role";
  EXPECT_EQ(Rename(12345, "Nobody"), proto::NOTepople);
}

// Each fighter brings two level skills of its kind's pool, which one draws where its id falls; the workers have none.
TEST_F(RosterRules, FightersComeWithTwoDifferentSkillsOfTheirPool) {
  state = server.GetPlayer("ada");
  int fighters = 0;
  for (const proto::RiskerInfo& risker : state.riskers()) {
    SCOPED_TRACE(risker.risker_id());
    // Workers are checked for having no skills and then left, so the count below is of fighters
    // alone.
    if (risker.risker_job() != proto::FightRisker) {
      EXPECT_EQ(risker.level_skills_size(), 0);
      continue;
    }
    ++fighters;
    ASSERT_EQ(risker.level_skills_size(), 2);
    EXPECT_NE(risker.level_skills(0), risker.level_skills(1));
    for (const int32_t skill : risker.level_skills())
      EXPECT_THAT(skill, testing::AllOf(testing::Ge(1), testing::Le(4)));
  }
  // Without this the skill checks could pass on a roster that has no fighter.
  EXPECT_GE(fighters, 2);
}

TEST_F(RosterRules, ADismissedAdventurerLeavesItsPostsAndItsPiecesGoBackToTheBag) {
  const int64_t bram = seed.RiskerId(kBram);
  int32_t worn_piece = 0;
  int64_t house = 0;
  // Notes the kind of one piece that Bram wears and gives him a post in the first building, so the
  // dismissal has both a piece to return and a post to clear.
  seed.With([&](Context& context) {
    for (const proto::PeopleEquipmentBody& body : context.player.equipment_bodies()) {
      if (body.risker_id() == bram && body.equipment_infos_size() > 0) worn_piece = body.equipment_infos(0).config_id();
    }
    proto::BuildingInfo& building = context.player.mutable_buildings()->at(0);
    building.set_production_risker_id(bram);
    house = building.id();
  });
  ASSERT_NE(worn_piece, 0) << "Bram wears the outfit of his profession";
  // Counts by kind, not by piece, so the test asks for one more than before and not for a fixed
  // number.
  const int64_t held = CountOf(server.GetPlayer("ada"), worn_piece);

  EXPECT_EQ(Dismiss(bram), proto::OK);
  EXPECT_EQ(Find(bram), nullptr);
  // This and the loops below read the copy that Find() has just refreshed, so they see the player
  // after the dismissal.
  EXPECT_EQ(CountOf(state, worn_piece), held + 1);
  for (const proto::PeopleEquipmentBody& body : state.equipment_bodies()) EXPECT_NE(body.risker_id(), bram);
  for (const proto::BuildingInfo& building : state.buildings()) {
    if (building.id() == house) EXPECT_EQ(building.production_risker_id(), 0);
  }

  EXPECT_NE(Dismiss(seed.RiskerId(kLead)), proto::OK) << "the lead stays";
  const int64_t hazel = seed.RiskerId(kHazel);
  // The state is written directly, so the refusal that follows comes from the commission and not
  // from her being the lead.
  seed.With([&](Context& context) { RiskerById(context, hazel).set_big_state(proto::RBST_COMMISSION); });
  EXPECT_NE(Dismiss(hazel), proto::OK) << "not while she is out on a commission";
  EXPECT_NE(Find(hazel), nullptr);
  EXPECT_EQ(Dismiss(bram), proto::NOTepople) << "once only";
}

TEST_F(RosterRules, ALessonGivesEachPresetAdventurerOnceAndTellsOfItBeforeItsReply) {
  proto::C2S_CreateDefaultRisker request;
  request.set_risker_config_id(3);
  // Compared at the end, after one accepted and two refused requests, so a refusal that still
  // added someone would show.
  const auto before = static_cast<size_t>(server.GetPlayer("ada").riskers_size());
  const auto reply = ada.Ask(request);
  ASSERT_EQ(reply.code().msg(), proto::OK);
  // Looks at what the client has already collected by the time the reply is in, which is what
  // proves the order.
  const auto told = MessagesOf<proto::Task_RiskerInfo>(ada.pushes);
  ASSERT_FALSE(told.empty()) << "the push comes before the reply";
  EXPECT_EQ(told.back().risker_info(0).risker_id(), reply.risker_id());
  ASSERT_NE(Find(reply.risker_id()), nullptr);
  EXPECT_EQ(Find(reply.risker_id())->risker_first_name_id(), 7002);

  EXPECT_EQ(ada.Ask(request).code().msg(), proto::Error) << "a lesson played again gives no second one";
  request.set_risker_config_id(999);
  EXPECT_EQ(ada.Ask(request).code().msg(), proto::Error) << "no such preset";
  EXPECT_EQ(static_cast<size_t>(server.GetPlayer("ada").riskers_size()), before + 1);
}

}  // namespace
}  // namespace test
