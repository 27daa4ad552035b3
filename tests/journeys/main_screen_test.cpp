/*
 * Checks the main screen against an account seeded on the server: its numbers, its buttons, the
 * experience bar, the notices and the way home for the camera. Each test enters the castle, then
 * changes something on the server, in a window or in the camera, and waits for the screen to
 * follow.
 */
#include "engine/platform/screen.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
using MainScreen = Journey;

TEST_F(MainScreen, ShowsTheCityAndUnfoldsItsButtons) {
  server.Seed("ada").Gold(1234).Diamonds(56);
  player.EnterCastle("ada");
  player.WaitFor("UIPlayerInfo/TextLv");
  EXPECT_EQ(player.Text("UIPlayerInfo/TextLv"), "1");
  EXPECT_EQ(player.Text("UIPlayerInfo/Currency_0000/Text"), "1,234");
  EXPECT_EQ(player.Text("UIPlayerInfo/Currency_0001/Text"), "56");

  // Changed while the castle is open, so the label has to follow the server without a restart.
  server.Seed("ada").Gold(2000);
  player.WaitForText("2,000");

  player.Tap("UICastle/BtnNav");
  player.WaitFor("UICastle/BtnFuncRisker");
  player.Tap("UIPlayerInfo/BtnShowCityInfoTip");
  player.Screenshot("main_screen");
  player.Tap("UIPlayerInfo/BtnHideCityInfoTip");
  player.Tap("UICastle/BtnNav");
  player.WaitUntilGone("UICastle/BtnFuncRisker");
}

TEST_F(MainScreen, AGainAcrossALevelFillsTheBarTwice) {
  server.Seed("ada").Item(kCityExp, 10);
  player.EnterCastle("ada");
  player.WaitFor("UIPlayerInfo/TextLv");
  // Calls the window directly, with the old and the new experience, to set off the animation
  // without a real gain.
  UUIManager::S().GetUIWindow<UIPlayerInfo>()->UpdateExp(100, 110, true);
  const Ref<Slider> bar = player.WaitFor("UIPlayerInfo/SliderExp").Get<Slider>();
  // The two waits must come in this order: near the top first, then low again, which proves that
  // the bar started over. The bounds are loose because a frame may skip the exact top, and 0.6
  // lies just above the final 0.5.
  player.WaitUntil("the bar is full", [&] { return bar->Value() > 0.9f; });
  player.WaitUntil("the bar fills again", [&] { return bar->Value() < 0.6f; });
  player.Tap("UIPlayerInfo/BtnShowCityInfoTip");
  player.WaitForText("110/160");
  EXPECT_EQ(player.Text("UIPlayerInfo/TextLv"), "2");
  // The bar does not show the quotient of the text: 110/160 would be about 0.69.
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
}

TEST_F(MainScreen, FitsEveryScreenInBothLanguages) {
  // An amount near the top of a 32-bit integer, which makes for a very wide label.
  server.Seed("ada").Gold(2'000'000'000).Level(10);
  player.EnterCastle("ada");
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    player.Restart();
    // Opened again after each restart so that the tip is in the pictures too.
    player.Tap("UIPlayerInfo/BtnProsperityTip");
    for (const Int2 size : {Int2(2560, 1080), Int2(1024, 768)}) {
      Screen::SetSize(size);
      player.Screenshot(fmt::format("main_screen_{}_{}", language, size.x));
    }
  }
}

TEST_F(MainScreen, NoticesShowTogetherAndFade) {
  player.EnterCastle("ada");
  // Both are shown without a step between them, so the second must get an item of its own and not
  // replace the first.
  for (const char* text : {"First", "Second"}) UUIManager::S().GetUIWindow<UICastle>()->ShowNoticeTip(text);
  EXPECT_EQ(player.Text("UICastle/NoticeItem_0000/Text"), "First");
  EXPECT_EQ(player.Text("UICastle/NoticeItem_0001/Text"), "Second");
  player.WaitUntil("they have faded", [&] { return player.Text("UICastle/NoticeItem_0001/Text").empty(); });
}

TEST_F(MainScreen, BringsAStrayCameraHome) {
  player.EnterCastle("ada");
  // Moves the point the camera looks at far enough for the home button to appear. The button goes
  // away again once the camera is back.
  CastleCameraControllor::CurrentControllor()->TargetLookAtPos.x += 70;
  player.Tap("UICastle/CameraGoHomeBtn");
  player.WaitUntilGone("UICastle/CameraGoHomeBtn");
}

}  // namespace
}  // namespace test
