/*
 * Asks the server to open the letter and to sign it with a city name, then compares the replies
 * with what the player's role holds. The role counts the progress: 0 at first, 1 once the box is
 * opened, 2 once a name is accepted. A refused name must leave both the city name and the count as
 * they were.
 */
#include <gmock/gmock.h>

#include "support/engine/log_watch.h"
#include "support/server/test_server.h"

namespace test {
namespace {

class LetterRules : public testing::Test {
 protected:
  proto::S2C_UpdateCityName Sign(std::string name) {
    proto::C2S_UpdateCityName request;
    request.set_name(std::move(name));
    return ada.Ask(request);
  }
  proto::Role Role() { return server.GetPlayer("ada").role(); }

  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
};

TEST_F(LetterRules, OpeningTheMailBoxAndSigningMoveTheLetterOnOnce) {
  ada.Ask(proto::C2S_FirstOpenApplication());
  EXPECT_EQ(Role().application_process(), 1);

  const proto::S2C_UpdateCityName signed_letter = Sign("  Oakhold ");
  EXPECT_EQ(signed_letter.code().msg(), proto::OK);
  EXPECT_EQ(signed_letter.name(), "Oakhold");
  EXPECT_EQ(Role().city_name(), "Oakhold");
  EXPECT_EQ(Role().application_process(), 2);

  ada.Ask(proto::C2S_FirstOpenApplication());
  EXPECT_EQ(Role().application_process(), 2) << "opening the box again keeps the signed letter";
}

TEST_F(LetterRules, ANameMustBeThereShortAndPlain) {
  const std::string before = Role().city_name();
  for (const std::string name : {"", "   ", "Ninechars", "<b>Hold</b>", "Oak>"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(Sign(name).code().msg(), proto::OK);
    EXPECT_EQ(Role().city_name(), before);
    EXPECT_EQ(Role().application_process(), 0);
  }
  // These eight characters take 24 bytes in UTF-8, so a limit counted in bytes that stops
  // "Ninechars" would stop this name too.
  EXPECT_EQ(Sign("橡木城堡之乡八字").code().msg(), proto::OK) << "eight characters, counted as characters";
}

}  // namespace
}  // namespace test
