/*
 * Buys lines of a diary with tears and checks the price, the refusals and the list of opened
 * lines. The tears are set straight in the player's record, while buying and listing go through
 * requests, so a count read before and after shows what a request took.
 */
#include <gmock/gmock.h>

#include "server/rules/economy/goods.h"
#include "support/engine/log_watch.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr int32_t kTear = 2;  // the diary's price is ten of these
constexpr int64_t kPrice = 10;

class DiaryRules : public testing::Test {
 protected:
  proto::ErrorMessage Unlock(int32_t line) {
    proto::C2S_DiaryUnlockLine request;
    request.set_line_num(line);
    return ada.Ask(request).code().msg();
  }
  int64_t Tears() { return server::CountOf(server.GetPlayer("ada"), kTear); }
  std::vector<int32_t> Lines() {
    const proto::S2C_QueryDiary diary = ada.Ask(proto::C2S_QueryDiary());
    return {diary.line_nums().begin(), diary.line_nums().end()};
  }

  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
};

TEST_F(DiaryRules, ALineOpensOnceForItsPriceAndTheDiaryRemembersIt) {
  // 25 tears pay for two lines at 10 each and leave 5, which makes the third purchase fail for
  // want of tears alone.
  seed.With([](server::Context& context) { server::SetCount(context, kTear, 2 * kPrice + 5); });
  const int64_t before = Tears();
  EXPECT_EQ(Unlock(3), proto::OK);
  EXPECT_EQ(Tears(), before - kPrice);
  EXPECT_NE(Unlock(3), proto::OK) << "once only";
  EXPECT_EQ(Unlock(1), proto::OK);
  EXPECT_NE(Unlock(5), proto::OK) << "five tears are too few";
  EXPECT_EQ(Tears(), before - 2 * kPrice);
  // The lines come back in the order they were opened, not sorted.
  EXPECT_THAT(Lines(), ElementsAre(3, 1));
}

TEST_F(DiaryRules, OnlyTheFiveLinesExist) {
  // 100 tears are plenty, so a refusal here can only come from the line's number.
  seed.With([](server::Context& context) { server::SetCount(context, kTear, 10 * kPrice); });
  for (const int32_t line : {0, -1, 6}) EXPECT_NE(Unlock(line), proto::OK) << line;
  EXPECT_THAT(Lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace test
