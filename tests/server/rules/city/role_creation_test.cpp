/*
 * Follows a player from a login without a role to a founded city. `Choice` builds a request that
 * the server accepts, and the tests alter one part of it at a time, so a refusal can be traced to
 * that part. Refused and repeated requests are also checked against the stored player, which must
 * stay as it was. Both sides of the exchange matter: the reply names the lead, and the record must
 * agree with it.
 */
#include <gmock/gmock.h>

#include "server/rules/riskers/riskers.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t kCoat = 1031;
constexpr int32_t kGreaves = 2001;
constexpr int32_t kBoots = 2002;
// The third piece of equipment group 2, in a range whose first pieces, the coats, are accepted as
// a choice.
constexpr int32_t kSwordNotABodyPiece = 1023;
constexpr int32_t kHumanPartner = 11;
constexpr int32_t kRecruitNotAPartner = 1;

// A valid choice in each part. The spaces round the name are there on purpose: the stored name
// must come out as "Maud".
proto::C2S_CreateRole Choice() {
  proto::C2S_CreateRole request;
  request.set_sex_type(proto::ST_Female);
  request.set_race_type(proto::RT_Human);
  request.set_player_name("  Maud ");
  request.add_equipment_ids(kGreaves);
  request.add_equipment_ids(kBoots);
  // -1 is the way to choose no partner. Zero is not, and is refused below.
  request.set_defaulte_people_id(-1);
  proto::AvatarMorpher& look = *request.mutable_custom_avatar();
  proto::MorpherItem& cheek = *look.add_morpher_data();
  cheek.set_key("lian_lianjia_aotu");
  cheek.set_value(250);  // beyond what a face takes: the figure clamps it, not the server
  // Also out of range, so that the comparison of the stored look shows whether the server altered
  // it.
  look.mutable_skin_color()->set_r(900);
  look.add_avatar_cfg_ids(103);
  return request;
}

class RoleCreation : public testing::Test {
 protected:
  proto::ErrorMessage Create(const proto::C2S_CreateRole& request) { return ada.Ask(request).code().msg(); }

  TestServer server;
  // The switch has to be set before the login, which would otherwise come too late for it. The
  // lambda puts both steps into the one initialiser, and relies on `server` being declared above.
  TestClient ada = [this] {
    server.FoundAtLogin(false);
    return server.LogIn("ada");
  }();
};

TEST_F(RoleCreation, ALoginWithoutARoleMayOnlyCreateOne) {
  // Bob connects by port and sends the login himself, because the test needs to see the login's
  // reply.
  TestClient bob(server.Port());
  const proto::S2C_Login login = bob.Ask(LoginRequest("bob"));
  EXPECT_TRUE(game::IsOk(login.code()));
  EXPECT_FALSE(login.is_create());
  bob.Ask(proto::C2S_LoadingOk());  // their replies carry no code: that they come is all there is to tell
  bob.Ask(proto::C2S_LogMessage());
  EXPECT_EQ(bob.Ask(proto::C2S_QueryCityInfo()).code().msg(), proto::Error);
  EXPECT_EQ(bob.Ask(proto::C2S_CastleInitComplete()).code().msg(), proto::Error);
  // An hour gives timed rules a chance to run for a player without a city. None of them may leave
  // buildings or adventurers behind.
  server.AdvanceClock(3600);
  const server::Player player = server.GetPlayer("bob");
  EXPECT_FALSE(player.has_role());
  EXPECT_THAT(player.buildings(), IsEmpty());
  EXPECT_THAT(player.riskers(), IsEmpty());
}

TEST_F(RoleCreation, CreatingFoundsTheCityOfTheRaceWithTheLeadAsMade) {
  const proto::S2C_CreateRole reply = ada.Ask(Choice());
  ASSERT_TRUE(game::IsOk(reply.code()));
  const server::Player player = server.GetPlayer("ada");
  EXPECT_EQ(player.role().name(), "Maud");
  EXPECT_EQ(player.role().city_name(), "Maud");
  EXPECT_EQ(player.role().race(), proto::RT_Human);
  EXPECT_FALSE(player.buildings().empty());
  // The role, the first adventurer's record and the reply all have to name the same lead.
  EXPECT_EQ(player.role().risker_id(), reply.risker_id());

  const proto::RiskerInfo& lead = player.riskers(0);
  EXPECT_EQ(lead.risker_id(), reply.risker_id());
  EXPECT_TRUE(lead.is_lead());
  EXPECT_EQ(lead.name(), "Maud");
  EXPECT_EQ(lead.risker_sex(), proto::ST_Female);
  EXPECT_THAT(lead.risker_res(), IsEmpty());
  // Compared as bytes with a newly built choice: the 250 and the 900 must be stored as they were
  // sent.
  EXPECT_EQ(lead.custom_avatar().SerializeAsString(), Choice().custom_avatar().SerializeAsString());
  std::vector<int32_t> worn;
  for (const auto& body : player.equipment_bodies()) {
    if (body.risker_id() != lead.risker_id()) continue;
    for (const auto& piece : body.equipment_infos()) worn.push_back(piece.config_id());
    // The pieces worn and the lead's own list of equipment ids have to stay equally long, whatever
    // the chosen pieces replaced or added.
    EXPECT_EQ(body.equipment_infos_size(), lead.risker_equip_id_size());
  }
  EXPECT_THAT(worn, testing::IsSupersetOf({kGreaves, kBoots}));

  // Logs in a second time to see the flag turn: it is false as long as there is no role and true
  // from then on.
  const proto::S2C_Login again = server.LogIn("ada").Ask(LoginRequest("ada"));
  EXPECT_TRUE(again.is_create());
}

TEST_F(RoleCreation, ABodyPieceTakesThePlaceOfTheOneInItsSlot) {
  proto::C2S_CreateRole request = Choice();
  request.clear_equipment_ids();
  request.add_equipment_ids(kCoat);
  ASSERT_EQ(Create(request), proto::OK);
  const server::Player player = server.GetPlayer("ada");
  std::vector<int32_t> coats;  // the profession's coats are 1011 to 1061
  for (const auto& piece : player.equipment_bodies(0).equipment_infos()) {
    // Coats end in 1, as in 1031, but so do the greaves, 2001. The upper bound keeps those out.
    if (piece.config_id() % 10 == 1 && piece.config_id() < kGreaves) coats.push_back(piece.config_id());
  }
  // Exactly one coat: the profession's own must be gone and not merely joined by the chosen one.
  EXPECT_THAT(coats, ElementsAre(kCoat));
}

TEST_F(RoleCreation, AChosenPartnerJoinsUnderItsName) {
  proto::C2S_CreateRole request = Choice();
  request.set_defaulte_people_id(kHumanPartner);
  request.set_cooperate(" Rowena Fletcher ");  // longer than a lord's name may be, as a rolled one can be
  ASSERT_EQ(Create(request), proto::OK);
  const server::Player player = server.GetPlayer("ada");
  // The partner is added after the people of the founding, so it is the last record. Its name is
  // trimmed like the lord's.
  EXPECT_EQ(player.riskers().rbegin()->name(), "Rowena Fletcher");
}

// A sex or race that the schema does not know is refused by the wire itself, in both directions.
TEST_F(RoleCreation, EachFaultOfTheChoiceIsRefusedAndChangesNothing) {
  // Each entry spoils a fresh valid choice in one respect. The lengths lie just above what is
  // accepted elsewhere or well beyond it: 13 letters for the lord, and 22 for a partner where 15
  // pass.
  const std::vector<std::pair<std::string, std::function<void(proto::C2S_CreateRole&)>>> faults = {
      {"no sex", [](auto& r) { r.set_sex_type(proto::ST_Max); }},
      {"race", [](auto& r) { r.set_race_type(proto::RT_Max); }},
      {"blank name", [](auto& r) { r.set_player_name(" \t "); }},
      {"long name", [](auto& r) { r.set_player_name("Maudmaudmaudm"); }},
      {"not a body piece", [](auto& r) { r.add_equipment_ids(kSwordNotABodyPiece); }},
      {"no such piece", [](auto& r) { r.add_equipment_ids(99999); }},
      {"not a partner", [](auto& r) { r.set_defaulte_people_id(kRecruitNotAPartner); }},
      {"long partner name",
       [](auto& r) {
         r.set_defaulte_people_id(kHumanPartner);
         r.set_cooperate("Rowena Fletcherwhisper");
       }},
      {"no partner id", [](auto& r) { r.set_defaulte_people_id(0); }},
      {"partner of another race",
       [](auto& r) {
         // The same partner is accepted for a human, so only the mismatch of races is at fault
         // here.
         r.set_race_type(proto::RT_Sprite);
         r.set_defaulte_people_id(kHumanPartner);
       }},
      {"long face",
       [](auto& r) {
         // 200 entries, where the valid choice has one.
         for (int i = 0; i < 200; ++i) r.mutable_custom_avatar()->add_morpher_data()->set_key("lian_xiae_aotu");
       }},
  };
  for (const auto& [name, spoil] : faults) {
    proto::C2S_CreateRole request = Choice();
    spoil(request);
    EXPECT_EQ(Create(request), proto::Error) << name;
    EXPECT_FALSE(server.GetPlayer("ada").has_role()) << name;
  }
  // Sent by the same client after all the refusals, which shows that none of them left anything
  // that stands in the way of a good request.
  EXPECT_EQ(Create(Choice()), proto::OK) << "the choice as it stands";
}

TEST_F(RoleCreation, AResentRequestGetsTheFirstReplyAndASecondRoleIsRefused) {
  // The frame is kept so that exactly the same message can go out twice.
  const game::Message request = ada.FrameOf(Choice());
  const game::Message first = ada.Exchange(request);
  const int64_t changes = server.GetPlayer("ada").changes();
  // The whole reply is compared, byte for byte, and the count of changes shows that the repeat did
  // not write to the player at all.
  EXPECT_EQ(ada.Exchange(request).ToBytes(), first.ToBytes());
  EXPECT_EQ(server.GetPlayer("ada").changes(), changes);

  proto::C2S_CreateRole other = Choice();
  other.set_player_name("Other");
  // `Create` sends a new request and not a repeat, so the server judges it afresh and finds a role
  // already there.
  EXPECT_EQ(Create(other), proto::Error);
  EXPECT_EQ(server.GetPlayer("ada").role().name(), "Maud");
}

TEST_F(RoleCreation, ASpriteRoleFoundsTheSpritesCity) {
  proto::C2S_CreateRole request = Choice();
  request.set_race_type(proto::RT_Sprite);
  ASSERT_EQ(Create(request), proto::OK);
  EXPECT_EQ(server.GetPlayer("ada").role().race(), proto::RT_Sprite);
  EXPECT_EQ(server.GetPlayer("ada").riskers(0).risker_race(), proto::RT_Sprite);
}

}  // namespace
}  // namespace test
