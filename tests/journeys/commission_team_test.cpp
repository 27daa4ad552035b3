/*
 * Takes a commission from the list to a team sent out, checking both the window and the player
 * saved on the server. The fixture opens the wolves' detail window and fills places by dragging;
 * the tests then start the commission, have the start refused, or close the window unsent. A
 * separate plain test checks how rates are written.
 */
#include <gmock/gmock.h>

#include "engine/canvas/ui_rect.h"
#include "engine/platform/screen.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/ui_entrust_detail.h"
#include "game/config/tables/rows/commission_rows.h"
#include "server/rule.h"
#include "support/game/journey.h"

namespace test {
namespace {

constexpr int32_t kCommissionFeature = 13, kWolves = 1001;

// The wolves on offer, and the two fighters of a new city to send against them.
class CommissionTeam : public Journey {
 protected:
  // Runs before the test body, so the table is already empty when the player enters.
  CommissionTeam() { SetTable<game::row::LabourCommission>("[]"); }

  void Enter() {
    server.Seed("ada").Feature(kCommissionFeature);
    player.EnterCastle("ada");
  }

  void OpenWolves() {
    player.Tap("UICastle/BtnFuncCommissior");
    player.WaitFor("UICommissionMain/CommissionItem_0000/ButtonReceive");
    // A find result of 0 means the name begins with "Wolves"; whatever follows it is ignored.
    ASSERT_EQ(player.Text("UICommissionMain/CommissionItem_0000/TextName").find("Wolves"), 0);
    player.Tap("UICommissionMain/CommissionItem_0000/ButtonReceive");
    player.WaitFor("UIEntrustDetail/TeamItem_0002");
    player.WaitForInput();
  }

  // Drags the candidate up into that place of the team.
  void DragIntoTeam(int candidate, int place) {
    // The target is read from the place's current box, so the drag also works after the screen
    // size changes. Both indexes count from zero: place 2 is TeamItem_0002.
    const engine::Vec2 to =
        player.Get<engine::UiRect>(fmt::format("UIEntrustDetail/TeamItem_{:04}", place)).ScreenBox().Center();
    player.DragTo(fmt::format("UIEntrustDetail/RiskerItem_{:04}/Figure", candidate), to);
    player.WaitFor(fmt::format("UIEntrustDetail/TeamItem_{:04}/Property", place));
  }

  proto::CommissionInfo Wolves() {
    // Reads the saved player anew at each call, so it can be polled. The commission is returned by
    // value because the saved copy dies here; if none matches, an empty message comes back.
    const server::Player saved = server.GetPlayer("ada");
    for (const auto& each : saved.commissions()) {
      if (each.config_id() == kWolves) return each;
    }
    return {};
  }
};

TEST_F(CommissionTeam, TwoFightersDraggedIntoTheTeamSetOutAndTheServerHoldsThemBusy) {
  Enter();
  OpenWolves();
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/TeamItem_0003")) << "three go against the wolves";
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/TeamItem_0000/Empty"));
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/RiskerItem_0001")) << "the lead and the archer";
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/ExpectTip")) << "nobody chosen yet";
  player.Screenshot("commission_detail_empty");

  DragIntoTeam(0, 0);
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/RiskerItem_0000/Check"));
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/ExpectTip"));
  DragIntoTeam(1, 2);
  player.Screenshot("commission_detail_team");

  player.Tap("UIEntrustDetail/BtnStart");
  // The box appears only for some teams, so it is answered if shown and otherwise skipped.
  if (player.IsShown("UUIMessageBox/Bt_OK")) player.Tap("UUIMessageBox/Bt_OK");  // a weak team asks first
  player.WaitUntil("the start is asked for", [&] { return server.Requests<proto::C2S_StartCommission>().size() == 1; });
  const proto::C2S_StartCommission sent = server.Requests<proto::C2S_StartCommission>().at(0);
  // The request lists ids by place, with 0 for an empty one. Dragging to places 0 and 2 gives
  // nonzero, 0, nonzero, 0, 0. The size is asserted first because the lines below index into it.
  ASSERT_EQ(sent.risker_ids_size(), 5);
  EXPECT_NE(sent.risker_ids(0), 0);
  EXPECT_EQ(sent.risker_ids(1), 0) << "an empty place";
  EXPECT_NE(sent.risker_ids(2), 0);
  EXPECT_EQ(sent.risker_ids(3), 0);
  EXPECT_EQ(sent.risker_ids(4), 0);
  player.WaitUntil("the wolves are under way", [&] { return Wolves().status() == proto::CST_Doing; });
  const proto::CommissionInfo wolves = Wolves();
  // The saved commission keeps just the two fighters, without the zeros of the request.
  ASSERT_EQ(wolves.risker_id_size(), 2);
  EXPECT_EQ(wolves.end_time(), 0) << "the fight's clock waits for the team to gather";
  const server::Player saved = server.GetPlayer("ada");
  for (const int64_t id : wolves.risker_id()) {
    EXPECT_EQ(RecordOf(saved.riskers(), &proto::RiskerInfo::risker_id, id).big_state(), proto::RBST_COMMISSION);
  }
  player.WaitForText("The team sets out!");
  player.Screenshot("commission_detail_departure");
  player.WaitUntilGone("UIEntrustDetail");
  player.WaitFor("UICommissionMain/CommissionItem_0000/ButtonBattlePos");
}

// A start that the server refuses ends the departure, and the team can be sent again.
TEST_F(CommissionTeam, ARefusedStartShowsTheTeamAgain) {
  Enter();
  OpenWolves();
  DragIntoTeam(0, 0);
  // Must be set before the tap, since it applies to the next start request.
  server.RefuseNext<proto::C2S_StartCommission>();
  player.Tap("UIEntrustDetail/BtnStart");
  if (player.IsShown("UUIMessageBox/Bt_OK")) player.Tap("UUIMessageBox/Bt_OK");
  player.WaitUntil("the start is refused", [&] { return server.Requests<proto::C2S_StartCommission>().size() == 1; });
  player.WaitFor("UIEntrustDetail/CenterPanel");
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/BottomPanel"));
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/Departure"));
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/TeamItem_0000/Property")) << "the team as it was";
  // Steps past the departure's three durations and one second more, so a departure still running
  // would have closed the window by now.
  StepSeconds(game::UIEntrustDetail::scaleTime + game::UIEntrustDetail::delayTime + game::UIEntrustDetail::moveTime +
              1);
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/CenterPanel")) << "the window stays";
  EXPECT_EQ(Wolves().status(), proto::CST_None);
  // Exactly one error is expected, and it must name the refused reply.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("S2C_StartCommission")));
}

// The window at the two sizes, in both languages.
TEST_F(CommissionTeam, TheDetailWindowReadsInBothLanguagesAtEverySize) {
  Enter();
  for (const char* language : {"en", "zh"}) {
    // The language is set before the restart, so the client starts up with it.
    game::UAppliaction::SetKey("languageCode", language);
    player.Restart();
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      engine::Screen::SetSize(size);
      OpenWolves();
      DragIntoTeam(0, 0);
      player.Screenshot(fmt::format("commission_detail_{}_{}", language, size.x));
      // Closed without starting, so the wolves remain on offer for the next size.
      player.Tap("UIEntrustDetail/Close");
      player.WaitUntilGone("UIEntrustDetail");
      player.Tap("UICommissionMain/Close");
      player.WaitUntilGone("UICommissionMain");
      StepSeconds(1);
    }
    // The screen size is global state, so it is put back before the next language restarts the
    // client.
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
  }
}

TEST(CommissionRates, ReadInTenthsOfAPercent) {
  const struct {
    int32_t rate;
    // A rate of 1,000 is one percent, rounded to one decimal: 33,300 reads 33.3%, while 99,999 is
    // 99.999 and rounds up to 100.0%.
    std::string_view text;
  } cases[] = {{100'000, "100.0%"}, {0, "0.0%"}, {33'300, "33.3%"}, {99'999, "100.0%"}, {500, "0.5%"}};
  for (const auto& [rate, text] : cases) EXPECT_EQ(game::UIEntrustDetail::RateText(rate), text) << rate;
}

}  // namespace
}  // namespace test
