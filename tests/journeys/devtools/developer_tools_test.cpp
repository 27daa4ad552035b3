/*
 * Tries the tools for developers inside a running game: the debug panel with its buttons and hot
 * keys, the request form, the console, the GM windows and the camera tuner. Most tests call
 * Debugging before the client starts, because the panel does not stay in a client started without
 * it. They then act through keys, taps or a button's own function, and compare the client's state
 * with what the server was asked. Where a refusal or a malformed input is meant to log errors, the
 * test takes them out of the log itself.
 */
#include <gmock/gmock.h>

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/log/gui_log_window.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/devtools/adjust_camera/ui_adjust_camera.h"
#include "game/devtools/base_debug_console.h"
#include "game/devtools/gm/uui_gm_cmd_send.h"
#include "game/devtools/rpc_test_form.h"
#include "game/devtools/simple_debug_console.h"
#include "game/devtools/test.h"
#include "game/env/quality/quality_configs.h"
#include "game/env/quality/quality_setting_manager.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/env/weather/weather_system.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAreArray;
using testing::HasSubstr;

class DeveloperTools : public Journey {
 protected:
  // Three separate switches: the client's debug flag, the server's leave to run GM commands, and
  // the address of the command list. The refusal test sets only the first, which gives a client
  // that sends a command and a server that turns it down.
  void Debugging() {
    config.Set("IsDebug", true);
    server.AllowGmCommands();
    config.Set(AppConfig::kGmToolUrl, server.GmToolUrl());
  }
  // Null when there is no panel. It is looked up on each call, because switching debugging off or
  // restarting takes the old panel away.
  static Ref<game::Test> DebugPanel() {
    const auto panels = FindComponents<game::Test>();
    return panels.empty() ? nullptr : panels.front();
  }
  // Calls the button's function directly and lets one frame pass. No tap is involved, so it works
  // with the row hidden as well.
  void Press(const FunTest& button) {
    button.fun();
    Step();
  }
  // The panel has to exist and the name has to be one of its buttons, for the result of the search
  // is used as it is. The reference points into the panel's own list and must not be kept beyond
  // it.
  const FunTest& Button(std::string_view name) {
    const std::vector<FunTest>& funs = DebugPanel()->Funs();
    return *std::ranges::find(funs, name, &FunTest::name);
  }
  // Held for one frame, then let go; the panel reads held keys at most five times a second.
  void Hit(Key key) {
    // The pause comes before the key, so that a key hit just before cannot make the panel pass
    // over this one.
    StepSeconds(game::Test::kKeyRepeat);
    PressKey(key);
  }
  static Vec2 FromTop(float x, float y) { return {x, static_cast<float>(Screen::Size().y) - y}; }
};

TEST_F(DeveloperTools, ThePanelShowsItsButtonsOnlyInADebuggingSetUp) {
  player.EnterCastle("ada");
  EXPECT_FALSE(DebugPanel()) << "gone after the first frame";

  Debugging();
  player.Restart();
  player.WaitForCastle();
  ASSERT_TRUE(DebugPanel());
  EXPECT_FALSE(game::Test::isShowFun());
  Hit(Key::kF5);
  EXPECT_TRUE(game::Test::isShowFun());
  std::vector<std::string> names;
  for (const FunTest& fun : DebugPanel()->Funs()) names.push_back(fun.name);
  // Order and number both count here: a new button has to be entered at its place in this list.
  EXPECT_THAT(names,
              ElementsAreArray(
                  {"IsDebug",     "LandMarks",        "Lod Low", "网络",   "FPS",  "FPSV",     "GMTool",   "关闭引导",
                   "完成引导",    "获得联盟组ID信息", "Snow",    "Rain",   "后期", "Cutscene", "LogFiter", "SoundLog",
                   "EnablePress", "开/关测试",        "解锁",    "换天时", "事件", "Camera",   "GetGold",  "关声音"}));
  Press(Button("FPS"));
  Press(Button("FPSV"));
  StepSeconds(1.5);
  EXPECT_THAT(DebugPanel()->StatusLine(), HasSubstr("G:"));
  // The graph grows by one entry a frame and stops at MaxFCount, so early in a run its size is the
  // frame count.
  EXPECT_EQ(DebugPanel()->GraphSize(),
            std::min<size_t>(game::Test::MaxFCount, static_cast<size_t>(Time::FrameCount())));
  player.Screenshot("debug_panel");

  // The first button switches debugging off, and the panel goes with it.
  const PanelRect first = DebugPanel()->FunctionPlaces().at(0);
  // A real tap this time, so it also checks that the place the panel reports is where the button
  // can be pressed. Places are measured from the top left and have to be turned over for the
  // pointer.
  TapAt(FromTop(first.x + first.width / 2, first.y + first.height / 2));
  Step(2);
  EXPECT_FALSE(UAppliaction::IsDebug());
  EXPECT_FALSE(DebugPanel());
}

TEST_F(DeveloperTools, TheButtonRowFitsTheScreenBelowTheLogButtonsInBothLanguages) {
  Debugging();
  // A panel that touches the edge of the screen is still inside.
  const auto inside = [](PanelRect place, Vec2 screen) {
    return place.x >= 0 && place.y >= 0 && place.x + place.width <= screen.x && place.y + place.height <= screen.y;
  };
  // Touching edges count as apart: a button from 0 to 50 and one that starts at 50 do not overlap.
  // It is enough that one of the four sides is clear.
  const auto apart = [](PanelRect a, PanelRect b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  };
  player.EnterCastle("ada");
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    player.Restart();
    player.WaitForCastle();
    // Whether the row shows is kept by the class, not by a panel, so it may still be on from the
    // language before; F5 is hit only when it is needed.
    if (!game::Test::isShowFun()) Hit(Key::kF5);
    for (const Int2 size : {Int2(1136, 640), Int2(2560, 1080)}) {
      SCOPED_TRACE(fmt::format("{} {}", language, size.x));
      Screen::SetSize(size);
      Step(2);
      const Vec2 screen(size);
      const std::vector<PanelRect>& places = DebugPanel()->FunctionPlaces();
      // The loop uses one index for both lists, so a difference in length has to end the test
      // here.
      ASSERT_EQ(places.size(), DebugPanel()->Funs().size());
      for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(inside(places[i], screen)) << DebugPanel()->Funs()[i].name;
        EXPECT_GE(places[i].y, GUILogWindow::ButtonsHeight) << DebugPanel()->Funs()[i].name << " covers the log's";
        EXPECT_TRUE(apart(places[i], DebugPanel()->HintPlace())) << DebugPanel()->Funs()[i].name;
        // Compares each pair once, the button with those before it; the 24 buttons give 276 pairs.
        for (size_t j = 0; j < i; ++j) EXPECT_TRUE(apart(places[i], places[j])) << DebugPanel()->Funs()[i].name;
      }
      EXPECT_TRUE(inside(DebugPanel()->HintPlace(), screen));
      Press(Button("FPS"));
      player.Screenshot(fmt::format("debug_panel_{}_{}", language, size.x));
      // Pressed a second time to undo the first, so the next size starts without the display.
      Press(Button("FPS"));
    }
    Screen::SetSize({1136, 640});
  }
}

TEST_F(DeveloperTools, FourQuickTapsInTheCornerShowTheButtons) {
  Debugging();
  player.EnterCastle("ada");
  // The pause comes before each tap, so it also separates the first tap of a call from the last
  // one of the call before.
  const auto tap_corner = [&](int times, double apart) {
    for (int i = 0; i < times; ++i) {
      StepSeconds(apart);
      TapAt({170, 8});
    }
  };
  tap_corner(3, 0.1);
  EXPECT_FALSE(game::Test::isShowFun());
  tap_corner(1, 0.1);
  EXPECT_TRUE(game::Test::isShowFun());
  tap_corner(4, 0.6);
  EXPECT_TRUE(game::Test::isShowFun()) << "too slow";
  Gesture away;
  away.position = {600, 400};
  // Four in all are needed, and the last of the slow taps counts as the first of a new run: 1,
  // then 2 here, then 1 after the tap elsewhere.
  tap_corner(2, 0.1);
  // Given straight to the panel, so nothing in the castle is tapped at that spot.
  DebugPanel()->OnTap(away);
  tap_corner(1, 0.1);
  EXPECT_FALSE(game::Test::isShowFun()) << "a tap elsewhere neither counts nor resets";
}

TEST_F(DeveloperTools, TheRpcFormSendsARequestTypedAsJson) {
  Debugging();
  player.EnterCastle("ada");
  Hit(Key::kF5);
  Press(Button("网络"));
  RpcTestForm& form = DebugPanel()->RpcForm();
  const auto gm = std::ranges::find(form.List(), "GMCommandServiceHandler") - form.List().begin();
  form.Select(static_cast<int>(gm));
  form.jsonInput = R"({"command":"addgold 5"})";
  player.Screenshot("rpc_form");
  const int64_t gold = PlayerDataManager::S().Item(proto::Gold);
  form.Do();
  player.WaitUntil("the gold", [&] { return PlayerDataManager::S().Item(proto::Gold) == gold + 5; });
  // The text null leaves the last request as it was and sends it again, so the gold rises by
  // another 5, to 10 in all.
  form.jsonInput = "null";
  form.Do();
  player.WaitUntil("the same again", [&] { return PlayerDataManager::S().Item(proto::Gold) == gold + 10; });
  form.jsonInput = "{command";
  form.Do();
  // Gives a request sent in error the time to arrive, so that the count of 2 below means
  // something. The broken text may only log its one error.
  StepSeconds(1);
  EXPECT_EQ(log.TakeErrors().size(), 1);
  EXPECT_EQ(server.Requests<proto::C2S_GMCommand>().size(), 2);
}

TEST_F(DeveloperTools, TheEventButtonDoesNothingWithoutEvents) {
  // The empty table has to be set before the client starts. With the usual rows the same button
  // moves eventindex to 1, as the hot key test shows.
  SetTable<row::RiskerEvent>("[]");
  Debugging();
  player.EnterCastle("ada");
  const size_t requests = server.RequestNames().size();
  Press(Button("事件"));
  StepSeconds(1);
  EXPECT_EQ(DebugPanel()->eventindex, 0);
  EXPECT_EQ(server.RequestNames().size(), requests);
}

TEST_F(DeveloperTools, HotKeysSetTheTimeScaleAndTheButtonsTheWeather) {
  Debugging();
  player.EnterCastle("ada");
  // Each key goes to its own speed from any other and back to 1 from its own: F2 is 5, F1 is 0.1.
  // Pressing F2 at 0.1 therefore gives 5 and not 1, and the steps below go through both crossings.
  Hit(Key::kF2);
  EXPECT_EQ(Time::Scale(), 5);
  Hit(Key::kF2);
  EXPECT_EQ(Time::Scale(), 1);
  Hit(Key::kF1);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
  Hit(Key::kF2);
  EXPECT_EQ(Time::Scale(), 5);
  Hit(Key::kF1);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
  Hit(Key::kF1);
  EXPECT_EQ(Time::Scale(), 1);

  Press(Button("Rain"));
  // The weather in force changes only after a while, so it is waited for; the target checked below
  // is set at once.
  player.WaitUntil("rain", [] { return TODManager::S().GetWeatherType() == WeatherSystem::RAIN; });
  player.Screenshot("debug_rain");
  Press(Button("Snow"));
  EXPECT_EQ(WeatherSystem::Instance().TargetWeatherType(), WeatherSystem::SNOW);
  // Snow pressed during rain takes the place of the rain, so the rain button's own mark has to be
  // cleared too. A second press on Snow then leads to sun, not back to rain.
  EXPECT_FALSE(DebugPanel()->bRain);
  Press(Button("Snow"));
  EXPECT_EQ(WeatherSystem::Instance().TargetWeatherType(), WeatherSystem::SUN);

  // Set by hand so that the round starts from a known level. Five hits go through the levels and
  // end at Debug again.
  Debuger::SetLogLevel(LogerType::Debug);
  for (const LogerType expected :
       {LogerType::Log, LogerType::Waring, LogerType::Error, LogerType::None, LogerType::Debug}) {
    Hit(Key::kF10);
    EXPECT_EQ(Debuger::GetLogLevel(), expected);
  }
  // The key switches between two sides, so the third hit has to name the first side again.
  for (const char* side : {"risker", "Monster", "risker"}) {
    Hit(Key::kF9);
    player.WaitForText(fmt::format("HP To max:{}", side));
  }
  Press(Button("事件"));
  EXPECT_EQ(DebugPanel()->eventindex, 1);

  // Declared before the listener, which writes to it, so that it is destroyed after it. The
  // listener in turn has to be there before the key is hit.
  std::string logged;
  const LogListener listener([&](LogLevel, std::string_view message) { logged += message; }, LogListener::Muted::kHear);
  Debuger::SetLogLevel(LogerType::Error);
  Hit(Key::kInsert);
  EXPECT_THAT(logged, HasSubstr(fmt::format("Task seq: {}", Net().LastTaskSeqIndex())));
}

TEST_F(DeveloperTools, TheConsoleShowsTheDeviceAndAppliesAQualityLevelAtOnce) {
  Debugging();
  // Stops at the choice of a server: the console has to be there before any login.
  player.Launch();
  player.WaitFor("UUISelectServer/bt_connect");
  ASSERT_TRUE(BaseDebugConsole::IsOpen());
  const Ref<SimpleDebugConsole> console = BaseDebugConsole::debugConsoleGO()->Get<SimpleDebugConsole>();
  ASSERT_TRUE(console->customGUISkin) << "the content's GUISkin";
  EXPECT_EQ(console->customGUISkin->text, Color::Hex(0xFFF4DC));
  TapAt(FromTop(65, 30));
  EXPECT_TRUE(console->IsShowingWindow());
  const auto rows = console->InformationRows();
  EXPECT_EQ(rows.front().second, Global<Device>().model);
  // Goes through all rows, not just a known one, so a row added later that shows the install id
  // fails here as well.
  for (const auto& [label, value] : rows) {
    EXPECT_THAT(value, testing::Not(testing::HasSubstr(engine::InstallId())))
        << label << " shows the login's device secret";
  }
  player.Screenshot("debug_console");

  const int before = QualitySettingManager::GetInstance().CurQualityLevel;
  // Not a number, so the level has to stay as it was.
  console->m_qualityLevelConfigStr = "high";
  console->UpdateQuality();
  EXPECT_EQ(QualitySettingManager::GetInstance().CurQualityLevel, before);
  // Picks a level that differs from the present one, 2 when it is 1 and otherwise 1, so that a
  // change can be seen whatever the device started with.
  const int other = before == 1 ? 2 : 1;
  console->m_qualityLevelConfigStr = std::to_string(other);
  console->UpdateQuality();
  EXPECT_EQ(QualitySettingManager::GetInstance().CurQualityLevel, other);
  EXPECT_EQ(QualitySettingManager::GetInstance().Config->ID, other);

  console->ToggleOnlyShowScene();
  console->ToggleCloseUI();
  // The second call brings the UI back, while the scene switch was used only once and stays on:
  // the two must not undo each other.
  console->ToggleCloseUI();
  EXPECT_TRUE(console->IsOnlyShowingScene());
  EXPECT_TRUE(UUIManager::S().UICamera()->IsEnabled());

  BaseDebugConsole::ToggleDebugConsole();
  EXPECT_FALSE(BaseDebugConsole::IsOpen());
  BaseDebugConsole::ToggleDebugConsole();
  EXPECT_TRUE(BaseDebugConsole::IsOpen());
}

TEST_F(DeveloperTools, AGmCommandAddsAnItemToTheWarehouse) {
  Debugging();
  player.EnterCastle("ada");
  Hit(Key::kF5);
  Hit(Key::kF12);
  player.WaitFor("UUIGMTools/Content/bt");
  EXPECT_FALSE(game::Test::isShowFun()) << "the row would cover the window's title";
  EXPECT_EQ(player.Text("UUIGMTools/Content/bt"), "1:Add item");
  player.Screenshot("gm_tools");
  player.Tap("UUIGMTools/Content/bt");
  player.WaitFor("UUIGMCmdSend/lb_name");
  EXPECT_EQ(player.Text("UUIGMCmdSend/lb_name"), "Add item");
  player.Tap("UUIGMCmdSend/bt_fun");
  player.WaitFor("UUIGMItemList/Button");
  player.Screenshot("gm_items");
  player.Tap("UUIGMItemList/Button");
  player.WaitUntilGone("UUIGMItemList");
  // Whichever item the list puts first is taken, so the test reads its number from the form
  // instead of expecting a fixed one.
  const int32_t item = std::stoi(player.Text("UUIGMCmdSend/InputField/Text"));
  const int64_t before = PlayerDataManager::S().GetItemNumByType(item);
  // The command is its name followed by the arguments in order, and a count nobody has filled in
  // goes out as 0.
  EXPECT_EQ(UUIManager::S().GetUIWindow<UUIGMCmdSend>()->CommandText(), fmt::format("additem {} 0", item));
  player.Screenshot("gm_form");
  player.Tap("UUIGMCmdSend/bt_send");
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(item), before) << "a count of 0 is refused";
  log.TakeErrors();
  // The arguments are numbered from 0, so this is the second one, the count.
  player.TypeInto("UUIGMCmdSend/Argument_0001/InputField", "3");
  player.Tap("UUIGMCmdSend/bt_send");
  player.WaitForText("Executed:Add item");
  // The number from before the refused try is still the base, so 3 also shows that the try added
  // nothing later.
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(item), before + 3);
}

// The form's pickers fill in one of the player's adventurers by its id and an item by its number, their windows
// titled in the language of the game.
TEST_F(DeveloperTools, TheGmPickersFillInAnAdventurerAndAnItemInBothLanguages) {
  struct Case {
    const char* language;
    const char* adventurers;
    const char* items;
  };
  const Case cases[] = {{"en", "Adventurers", "Items"}, {"zh", "冒险者", "物品"}};
  Debugging();
  for (const Case& c : cases) {
    UAppliaction::SetKey(UAppliaction::kLanguageCodeKey, c.language);
    if (std::string_view(c.language) == "en") {
      player.EnterCastle("ada");
    } else {
      player.Restart();
    }
    Hit(Key::kF5);
    Hit(Key::kF12);
    player.WaitFor("UUIGMTools/Content/bt");
    player.Screenshot(fmt::format("gm_tools_{}", c.language));
    player.Tap("UUIGMTools/bt_close");
    player.WaitUntilGone("UUIGMTools");

    const Ref<UUIGMCmdSend> form = UUIManager::S().TryToCreateWindow<UUIGMCmdSend>();
    // A command made up for this test, with one argument for each kind of picker. It is only put
    // together and read back, never sent, so the server need not know it.
    form->SetCmd({.name = "Give",
                  .cmd = "give",
                  .args = {{.name = "Adventurer", .fun = GMArg::kRisker}, {.name = "Item", .fun = GMArg::kItem}}});
    form->ShowAsDialog(true);
    player.WaitFor("UUIGMCmdSend/bt_fun");
    player.Tap("UUIGMCmdSend/bt_fun");
    player.WaitFor("UUIGMRiskerList/bt");
    std::vector<std::string> rows;
    for (const auto& [id, each] : PlayerDataManager::S().PlayerRiskersInfo()) {
      EXPECT_NE(each->Name, "") << id;
      // The rows are built in the order of the player's data, and the window has to list them in
      // that same order.
      rows.push_back(fmt::format("{} Lv:{}", each->Name, each->Level()));
    }
    EXPECT_THAT(player.TextsOf("UUIGMRiskerList/Content"), ElementsAreArray(rows)) << "each by the name it goes by";
    // The first entry of the data belongs to the first row, which is the one tapped below.
    const int64_t id = PlayerDataManager::S().PlayerRiskersInfo().begin()->first;
    EXPECT_THAT(player.TextsOf("UUIGMRiskerList"), testing::Contains(c.adventurers));
    player.Screenshot(fmt::format("gm_adventurers_{}", c.language));
    player.Tap("UUIGMRiskerList/bt");
    player.WaitUntilGone("UUIGMRiskerList");

    player.Tap("UUIGMCmdSend/Argument_0001/bt_fun");
    player.WaitFor("UUIGMItemList/Button");
    EXPECT_THAT(player.TextsOf("UUIGMItemList"), testing::Contains(c.items));
    player.Screenshot(fmt::format("gm_items_{}", c.language));
    player.Tap("UUIGMItemList/Button");
    player.WaitUntilGone("UUIGMItemList");
    const std::string item = player.Text("UUIGMCmdSend/Argument_0001/InputField/Text");
    EXPECT_EQ(form->CommandText(), fmt::format("give {} {}", id, item));
    player.Screenshot(fmt::format("gm_form_{}", c.language));
  }
}

TEST_F(DeveloperTools, AServerWithoutGmCommandsRefusesThem) {
  // Only the client's flag, without the leave that Debugging gets from the server.
  config.Set("IsDebug", true);
  player.EnterCastle("ada");
  const Ref<UUIGMCmdSend> form = UUIManager::S().TryToCreateWindow<UUIGMCmdSend>();
  form->SetCmd({.name = "Add gold", .cmd = "addgold", .args = {{.name = "Gold"}}});
  form->ShowAsDialog(true);
  player.TypeInto("UUIGMCmdSend/InputField", "100");
  const int64_t gold = PlayerDataManager::S().Item(proto::Gold);
  player.Tap("UUIGMCmdSend/bt_send");
  log.TakeErrors();
  EXPECT_FALSE(player.ShowsText("Executed:Add gold"));
  EXPECT_EQ(PlayerDataManager::S().Item(proto::Gold), gold);
  // The command did go out, so it is the server that refused it and not the form that held it
  // back.
  EXPECT_EQ(server.Requests<proto::C2S_GMCommand>().at(0).command(), "addgold 100");
}

TEST_F(DeveloperTools, TheCameraTunerMovesTheCastleCamera) {
  Debugging();
  player.EnterCastle("ada");
  Hit(Key::kF5);
  Press(Button("Camera"));
  EXPECT_FALSE(game::Test::isShowFun());
  player.WaitFor("UIAdjustCamera/SliderDist");
  player.Screenshot("camera_tuner");
  CastleCameraControllor& camera = *CastleCameraControllor::CurrentControllor();
  EXPECT_EQ(player.Text("UIAdjustCamera/InputMaxRotation"), "360");
  // Read before anything is typed, because applying the form changes these limits.
  const float least = camera.MinDistance, most = camera.MaxDistance();
  const Ref<UIAdjustCamera> tuner = UUIManager::S().GetUIWindow<UIAdjustCamera>();
  Slider& distance = *player.Find("UIAdjustCamera/SliderDist").Get<Slider>();
  // The slider runs from 0 to 1 between the nearest and the farthest distance. It sets only the
  // target; the camera itself gets there over time, which is why its real distance is checked
  // after two seconds.
  distance.SetValue(1);
  EXPECT_EQ(camera.TargetDistance, most);
  distance.SetValue(0);
  EXPECT_EQ(camera.TargetDistance, least);
  player.Find("UIAdjustCamera/SliderRotation").Get<Slider>()->SetValue(1);
  EXPECT_EQ(camera.TargetRotaionY, 360);
  StepSeconds(2);
  EXPECT_NEAR(camera.GetCameraDistance(), least, 0.5f) << "the camera follows";

  player.TypeInto("UIAdjustCamera/InputMinDist", "20");
  player.TypeInto("UIAdjustCamera/InputMaxDist", "30");
  // Put in the middle on purpose: applying stops at the first field that is no number. The
  // distances before it take effect, the pinch speed after it does not.
  player.TypeInto("UIAdjustCamera/InputDampRotation", "fast");
  player.TypeInto("UIAdjustCamera/InputSpeedPinch", "0.5");
  player.Tap("UIAdjustCamera/BtnApply");
  EXPECT_EQ(camera.MinDistance, 20);
  // The target stood at the old minimum and has to move with the limit, or it would lie outside
  // the new range of 20 to 30.
  EXPECT_EQ(camera.TargetDistance, 20);
  EXPECT_NE(camera.SpeedPinch, 0.5f) << "what follows a field that is no number is not applied";
}

}  // namespace
}  // namespace test
