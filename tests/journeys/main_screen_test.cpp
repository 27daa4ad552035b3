#include "game/castle/camera/castle_camera_controllor.h"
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
  player.EnterCastle("ada");
  player.WaitFor("UIPlayerInfo/TextLv");
  UUIManager::S().GetUIWindow<UIPlayerInfo>()->UpdateExp(100, 110, true);
  const Ref<Slider> bar = player.WaitFor("UIPlayerInfo/SliderExp").Get<Slider>();
  player.WaitUntil("the bar is full", [&] { return bar->Value() > 0.9f; });
  player.WaitForText("110/160");
  EXPECT_EQ(player.Text("UIPlayerInfo/TextLv"), "2");
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
}

TEST_F(MainScreen, BringsAStrayCameraHome) {
  player.EnterCastle("ada");
  CastleCameraControllor::CurrentControllor()->TargetLookAtPos.x += 70;
  player.Tap("UICastle/CameraGoHomeBtn");
  player.WaitUntilGone("UICastle/CameraGoHomeBtn");
}

}  // namespace
}  // namespace test
