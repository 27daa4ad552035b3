/*
 * Runs the application root through frames, input, pauses and restarts, and checks gates, queued
 * work, saved keys, texts, server lists, quality levels and windows. Most tests start from the
 * bare root of the Application fixture and call Step, StepSeconds or a wait of `player` to let
 * requested changes happen. WitnessGate notes in the fixture's `seen` what reaches a gate, and
 * TakeSeen reads and empties it. The tests of the texts themselves go through both languages'
 * files and tables without running a frame.
 */
#include <regex>

#include "engine/assets/assets.h"
#include "engine/base/records/xml.h"
#include "engine/input/gestures.h"
#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/render/graphics.h"
#include "engine/scene/templates/template.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/login/server_list.h"
#include "game/core/app/windows/uui_loading.h"
#include "game/core/ext/display_text.h"
#include "game/data/player_data_manager.h"
#include "game/env/quality/quality_setting_manager.h"
#include "game/ui/windows/uui_message_box.h"
#include "support/game/journey.h"
#include "support/game/test_tables.h"

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Notes what happens to it, each kind once.
class WitnessGate : public UGate {
 public:
  // The set is held by reference and has to outlive the gate, which still writes to it on exit.
  // Joining is not noted there; it calls `on_join`.
  explicit WitnessGate(
      std::set<std::string>& seen, std::function<void()> on_join = [] {})
      : seen_(seen), on_join_(std::move(on_join)) {}

  void JoinGate() override { on_join_(); }
  void ExitGate() override { seen_.insert("exit"); }
  void Tick() override {}
  void OnTap(const Gesture&) override { seen_.insert("tap"); }
  void OnPress(const Gesture&) override { seen_.insert("press"); }
  void OnDrag(const Gesture&) override { seen_.insert("drag"); }
  void OnPinch(const Gesture&) override { seen_.insert("pinch"); }
  void OnPinchEnd() override { seen_.insert("pinch end"); }

 private:
  std::set<std::string>& seen_;
  std::function<void()> on_join_;
};

// The root alone, with no start-up before it.
class Application : public Journey {
 protected:
  // The engine has to stop here, while `seen` still exists: a gate that exits during the stop
  // writes to it, and the base class's destructor runs only after the members are gone.
  ~Application() override { StopEngine(); }

  // Lets 0.3 seconds pass first, so that a gesture which takes a moment to be recognised is
  // included.
  std::set<std::string> TakeSeen() {
    StepSeconds(0.3);
    return std::exchange(seen, {});
  }

  std::set<std::string> seen;
};

TEST_F(Application, AGateIsJoinedInTheNextFrameAndMayPassOnWhileJoining) {
  // Replaced before the next frame, so this gate must never be joined.
  Root().ChangeGate(MakeOwned<WitnessGate>(seen, [] { ADD_FAILURE() << "it was replaced before its turn"; }));
  bool has_joined_last = false;
  // This gate asks for its successor from inside its own JoinGate, so the root has to cope with a
  // change of gate while it is carrying one out.
  Root().ChangeGate(MakeOwned<WitnessGate>(
      seen, [&] { Root().ChangeGate(MakeOwned<WitnessGate>(seen, [&] { has_joined_last = true; })); }));
  EXPECT_FALSE(Root().GetGate());
  // One frame for each of the two gates that are joined.
  Step(2);
  EXPECT_TRUE(has_joined_last && Root().G<WitnessGate>());
  EXPECT_THAT(TakeSeen(), ElementsAre("exit"));
  // A restart has to let the current gate exit as well; the set was emptied just before, so this
  // is a new note.
  RestartEngine();
  EXPECT_THAT(seen, ElementsAre("exit"));
}

TEST_F(Application, QueuedWorkWaitsForTheBlockBeforeIt) {
  int done = 0;
  // The first action runs at once and then holds back the others for its one second, so after 0.9
  // seconds only one is done.
  for (const float block : {1.f, 0.f, 0.f}) Root().EnqueueAction([&] { ++done; }, block);
  StepSeconds(0.9);
  EXPECT_EQ(done, 1);
  ASSERT_TRUE(StepUntil([&] { return done > 1; }, 0.3));
  // Two and not three: even with a block of 0, the next action waits for a later frame.
  EXPECT_EQ(done, 2);
}

TEST_F(Application, ACatHouseWithoutItsObjectLeavesInputFree) {
  WriteAsset("Scenes/maoshe.xml", "<Scene/>");
  Root().GoToMaoShe();
  // The second call comes while the first is still under way and must add nothing, hence a single
  // error below.
  Root().GoToMaoShe();
  StepSeconds(1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Can't find MaosheCfg component.")));
  EXPECT_FALSE(Root().IsMaoSheShowing() || UUIManager::S().IsInputBlocked());
}

TEST_F(Application, GesturesReachTheGateOnlyBesideTheInterface) {
  // The button hides itself when clicked, so one spot on the screen is first covered by the
  // interface and then free. The picture tagged MaskBg is a backdrop, which stops taps but lets
  // drags and the wheel through.
  Root().ChangeGate(MakeOwned<WitnessGate>(seen));
  WriteAsset("Hud.xml", R"(<Screen><Button name="Once" anchor="center"/>
      <Image name="Back" tag="MaskBg" anchor="left" size="200"/></Screen>)");
  const Ref<Node> hud = Instantiate("Hud");
  const Ref<Node> button = hud->Find("Once");
  button->Get<Button>()->clicked.Connect(*hud, [&] { button->SetActive(false); });
  Step();
  // The positions are taken now because the button will be hidden when its place is tapped again.
  const Vec2 middle = player.CenterOf("Once"), backdrop = player.CenterOf("Back"), slow_move(60, 0);

  TapAt(middle);
  TapAt(backdrop);
  EXPECT_THAT(TakeSeen(), IsEmpty());
  // The same spot is free now, so the tap reaches the gate.
  TapAt(middle);
  EXPECT_THAT(TakeSeen(), UnorderedElementsAre("tap", "press"));
  Drag(backdrop, backdrop + slow_move);
  TurnWheel(1);
  EXPECT_THAT(TakeSeen(), UnorderedElementsAre("drag", "pinch", "pinch end"));

  // With a joystick in use and the interface scrolling, drags and the wheel are kept from the gate
  // too.
  Root().MoveJoystick = 0;
  Root().UIScrollDrag = true;
  Drag(backdrop, backdrop + slow_move);
  TurnWheel(1);
  EXPECT_THAT(TakeSeen(), IsEmpty());

  Root().UIScrollDrag = false;
  // In this mode the gate gets drags alone: the tap on a free spot is dropped, while the drag
  // arrives even though it starts on the button, which is back.
  Root().OnlyEnableDragGestureEvent = true;
  TapAt(middle);
  button->SetActive(true);
  Drag(middle, middle + slow_move);
  EXPECT_THAT(TakeSeen(), ElementsAre("drag"));
}

TEST_F(Application, EachPlayersDataOutlastsAPauseAndAQuit) {
  // Keys belong to the player who is set at the time, so the same name holds separate values for
  // 42 and 43.
  PlayerDataManager::S().SetPlayerID(42);
  Root().PerisitKey("Notes", "ada's");
  Root().PerisitKey("Draft", "soon gone");
  UAppliaction::SetUserKey("Flag", "1");
  PlayerDataManager::S().SetPlayerID(43);
  EXPECT_EQ(Root().TryGetPersistKey("Notes"), std::nullopt);
  EXPECT_EQ(UAppliaction::GetUserKey("Flag"), "");
  // Pausing has to write what is waiting for every player, not just the current one: 43 is set,
  // and the file of 42 is expected. The player's id leads the file name.
  App::SetPaused(true);
  EXPECT_EQ(ReadFile(Home() / "42_Draft"), "soon gone");

  Root().PerisitKey("Notes", "bob's");
  PlayerDataManager::S().SetPlayerID(42);
  // An empty value removes the key. Draft is already on disk, so the removal has to reach the file
  // or the key would come back after the restart.
  Root().PerisitKey("Draft", std::nullopt);
  RestartEngine();
  // The player is set anew after the restart, before any key is read.
  PlayerDataManager::S().SetPlayerID(42);
  EXPECT_EQ(Root().TryGetPersistKey("Notes"), "ada's");
  EXPECT_EQ(Root().TryGetPersistKey("Draft"), std::nullopt);
  EXPECT_EQ(UAppliaction::GetUserKey("Flag"), "1");
  EXPECT_EQ(ReadFile(Home() / "43_Notes"), "bob's");
}

TEST_F(Application, TextsTakeNamesLiterallyAndNeverFail) {
  // The text holds a backslash and an n, which become a line break when it is read. Without a
  // player, $cityname stays as it is.
  Root().TryToAddKey("Hello", "$cityname\\nhas {0} $");
  EXPECT_EQ(Root().FormatWord("Hello", 3), "$cityname\nhas 3 $");
  PlayerDataManager::S().PlayerInfo = MakeShared<proto::Role>();
  // A name that looks like a blank and contains its own placeholder: it has to be inserted as it
  // stands, neither formatted nor replaced again.
  PlayerDataManager::S().PlayerInfo->set_city_name("{1} $cityname");
  EXPECT_EQ(Root().FormatWord("Hello", 3), "{1} $cityname\nhas 3 $");
  EXPECT_EQ(Root().Item("Hello"), "{1} $cityname\nhas {0} $");

  EXPECT_EQ(Root().Item(""), "NULL");
  // An unknown key stands for itself and is noted as missing, whereas an empty one reads "NULL".
  EXPECT_EQ(Root().Item("UI_Nowhere"), "UI_Nowhere");
  EXPECT_THAT(TakeMissingKeys(), ElementsAre("UI_Nowhere"));
  // A key that exists already is reported as an error.
  Root().TryToAddKey("Hello", "another");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Key Hello is existed")));
}

// A moment that is left reads as no seconds in the words of the player's language, as every other time does.
TEST_F(Application, LessThanASecondReadsAsNoSecondsInThePlayersLanguage) {
  UAppliaction::SetKey("languageCode", "zh");
  EXPECT_EQ(ToSecondTimeString(0.5f), "0秒");
  EXPECT_EQ(NoSecondsText(), "0秒");
  EXPECT_EQ(ToSecondTimeString(61), "1分1秒");
}

TEST_F(Application, AnErrorsTextTakesItsNumbersAndWordsEvenInAnUnknownLanguage) {
  // With ErrorCodeConfig empty, the error's text comes from the dictionary row EC_Error. It needs
  // two values, so the first attempt, without any, gives the fixed message.
  SetTable<row::Dictionary>(R"([{"ID": 5, "Content": "wood"}, {"ID": 6, "Key": "EC_Error", "Content": "{0} {1}"}])");
  SetTable<row::ErrorCodeConfig>("[]");
  UAppliaction::SetKey("languageCode", "fr");
  proto::ErrorCode code;
  EXPECT_EQ(Root().GetErrorCode(code), "Format error!!");
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("CurCode : Error")));
  // All three parameters have the value 5. The adventurer's id adds nothing, PT_INT gives the
  // number and PT_DIC the text of row 5, which makes "5 wood".
  for (const proto::ParamType type : {proto::PT_RiskerID, proto::PT_INT, proto::PT_DIC}) {
    code.add_msg_params()->set_type(type);
    code.mutable_msg_params()->rbegin()->set_value(5);
  }
  EXPECT_EQ(Root().GetErrorCode(code), "5 wood");
}

TEST_F(Application, BothLanguagesHaveTheSameKeys) {
  // English adds one for each key and Chinese takes one away, so zero means that both have it
  // equally often. A key repeated in only one language shows up as well.
  std::map<std::string, int> balance;
  for (const auto& [folder, weight] : {std::pair{"Language/en", 1}, {"Language/zh", -1}}) {
    for (const std::string& path : Assets::List(folder, ".xml")) {
      for (const auto entry : Assets::Load<XmlFile>(path)->Root()) balance[entry.attribute("Key").value()] += weight;
    }
  }
  for (const auto& [key, surplus] : balance) EXPECT_EQ(surplus, 0) << key;
}

// The blanks of a text: "{1}" of "{1:N0}", and the names that a lookup fills in.
std::set<std::string> BlanksOf(const std::string& text) {
  static const std::regex blank(R"(\{(\d+)[^}]*\}|\$(leadname|partnername|cityname))");
  // A set, because languages may order or repeat their blanks differently; only which ones occur
  // matters.
  std::set<std::string> blanks;
  for (std::sregex_iterator it(text.begin(), text.end(), blank), end; it != end; ++it) {
    blanks.insert((*it)[1].matched ? "{" + (*it)[1].str() + "}" : "$" + (*it)[2].str());
  }
  return blanks;
}

// Whether a text holds a Chinese letter or a full-width sign: their UTF-8 forms lead with E3 to E9, or with EF BC to EF
// BF.
bool HasChineseLetters(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // A plain char may be signed, and then no byte would ever compare as high as 0xE3.
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    // The later bytes of a UTF-8 letter lie between 80 and BF, so one can never be taken for a
    // leading E3 to EF.
    if ((byte >= 0xE3 && byte <= 0xE9) || (byte == 0xEF && next >= 0xBC && next <= 0xBF)) return true;
  }
  return false;
}

// Each text leaves the same blanks in both languages, so that neither shows a bare "{1}" nor leaves a figure out; and
// no English text holds Chinese.
TEST_F(Application, EachTextHasTheSameBlanksInBothLanguages) {
  const TestTables tables;
  // Each pair holds the English text first and the Chinese second. A text that one language lacks
  // stays empty there and is noticed only if the other has blanks.
  std::map<std::string, std::array<std::string, 2>> texts;
  for (const auto& [folder, language] : {std::pair{"Language/en", 0}, {"Language/zh", 1}}) {
    for (const std::string& path : Assets::List(folder, ".xml")) {
      for (const auto entry : Assets::Load<XmlFile>(path)->Root()) {
        texts[entry.attribute("Key").value()][language] = entry.attribute("Text").value();
      }
    }
  }
  // The "#" keeps dictionary ids apart from the keys of the language files.
  for (const auto& row : AllRows<row::Dictionary_en>()) texts[fmt::format("#{}", row->ID)][0] = row->Content;
  for (const auto& row : AllRows<row::Dictionary>()) texts[fmt::format("#{}", row->ID)][1] = row->Content;
  for (const auto& row : AllRows<row::ErrorCodeConfig>()) texts["EC_" + row->EnumCode] = {row->English, row->Chinese};
  // Without this the test would pass if the files or tables could not be found and nothing was
  // compared.
  ASSERT_GT(texts.size(), 1000u);
  for (const auto& [key, text] : texts) {
    EXPECT_EQ(BlanksOf(text[0]), BlanksOf(text[1])) << key << ": \"" << text[0] << "\" against \"" << text[1] << "\"";
    EXPECT_FALSE(HasChineseLetters(text[0])) << key << ": \"" << text[0] << "\"";
  }
}

TEST_F(Application, AServerListKeepsItsUsableEntriesNamedInThePlayersLanguageAndTheLastDefaultWins) {
  UAppliaction::SetKey("languageCode", "zh");
  // Broken, empty and wrongly shaped lists all have to give no servers and must not throw.
  for (const char* text : {"", "{", "{}", "[]", "[3, {}]", R"([{"ip": "a", "port": "x"}])"}) {
    EXPECT_THAT(ParseServerList(text), IsEmpty()) << text;
  }
  // Port 2 is chosen because its entry has a `default` at all, even a false one, and comes later
  // than port 1. The third entry has no host and is dropped; the fourth has no `default`.
  ConnectToDefaultServer(ParseServerList(R"([{"ip": "127.0.0.1", "port": "1", "default": true},
      {"ip": "127.0.0.1", "port": "2", "default": false}, {"ip": "", "port": "3", "default": true},
      {"ip": "127.0.0.1", "port": "4"}])"));
  EXPECT_EQ(Net().ToString(), "127.0.0.1:2");

  // A name that is a key of the game's texts reads in the player's language; any other stands as it is.
  const ServerList named = ParseServerList(R"([{"id": "1", "name": "UI_SelectServer_Local", "ip": "a", "port": "1"},
      {"id": "2", "name": "Avalon", "ip": "a", "port": "2"}])");
  ASSERT_EQ(named.size(), 2);
  EXPECT_EQ(named[0].label, "1-本地");
  EXPECT_EQ(named[1].label, "2-Avalon");
}

// A server that was chosen and has since moved to another port is offered where it is now; one that cannot be told
// apart from another on its host, or that the list does not know, stands as it was chosen.
TEST(ServerList, TheServerScreenOffersTheChosenServerWhereItIsNow) {
  const auto list = [](std::vector<std::string> addresses) {
    ServerList servers;
    for (const std::string& address : addresses) servers.push_back({.address = *ServerAddress::Parse(address)});
    return servers;
  };
  const ServerList one = list({"127.0.0.1:7001", "10.0.0.9:7000"});
  const ServerList two_on_a_host = list({"127.0.0.1:7001", "127.0.0.1:7002"});
  // A chosen address without a port is matched by its host alone. An exact match stands even where
  // its host occurs twice, as with port 7002.
  for (const auto& [chosen, servers, offered] : {
           std::tuple{"127.0.0.1:7000", one, "127.0.0.1:7001"},
           {"127.0.0.1", one, "127.0.0.1:7001"},
           {"10.0.0.9:7000", one, "10.0.0.9:7000"},
           {"10.0.0.5:7000", one, "10.0.0.5:7000"},
           {"", one, ""},
           {"127.0.0.1:7000", two_on_a_host, "127.0.0.1:7000"},
           {"127.0.0.1:7002", two_on_a_host, "127.0.0.1:7002"},
           {"127.0.0.1:7000", ServerList{}, "127.0.0.1:7000"},
       }) {
    EXPECT_EQ(OfferedServer(chosen, servers), offered) << chosen;
  }
}

TEST_F(Application, TheDeviceFilesChooseTheLevelOrRefuse) {
  // The files have to be in place before the launch below. One refuses the model "Bad"; the other
  // gives "Known" the level 9, for which no settings exist.
  SaveFile(Home() / "DeviceShieldListConfig.xml", R"(<C type="DeviceShieldListConfig"><D id="1" model="Bad"/></C>)");
  SaveFile(Home() / "DeviceMatchListConfig.xml", R"(<C type="DeviceMatchListConfig">
      <D id="1" device="Bad" qualityLevel="3"/><D id="2" device="Known" qualityLevel="9"/></C>)");
  player.Launch();
  player.WaitFor("UUISelectServer");
  QualitySettingManager& quality = QualitySettingManager::GetInstance();
  EXPECT_THAT(ReadFile(quality.GetDeviceInfoPath()).value(), HasSubstr("\n Memory-Size: 8192\n "));

  // Memory decides for a model that no file names: above 3500 gives level 3, and unknown memory of
  // 0 gives level 1. A listed model takes its level from the file whatever its memory. A level of
  // 0 here stands for a refusal.
  for (const auto& [model, memory, level] :
       {std::tuple{"Any", 3501, 3}, {"Any", 3500, 2}, {"Any", 0, 1}, {"Bad", 8192, 0}, {"Known", 0, 9}}) {
    Global<Device>().model = model;
    Global<Device>().memory_megabytes = memory;
    EXPECT_EQ(quality.DeviceParamAdapt() ? quality.CurQualityLevel : 0, level) << model << memory;
  }
  // The last case of the loop has left level 9 as the current one, so the order of the cases
  // matters to this call.
  quality.ExecuteAdaptSetting();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no quality level 9")));
  EXPECT_TRUE(Global<Graphics>().quality.shadows);
  EXPECT_EQ(Global<Graphics>().quality.on_software, (CheaperPasses{.shadow_map_size = 1024, .quick_antialias = true}))
      << "a software renderer draws the shadow map one level finer, and smooths with the quick filter";

  // The windows are hidden so that a second entry into the game would be noticed: it would show
  // the server screen again.
  UUIManager::S().HideAllWindow();
  quality.CurQualityLevel = 1;
  quality.ExecuteAdaptSetting();
  Step(3);
  EXPECT_FALSE(Global<Graphics>().quality.shadows);
  EXPECT_EQ(Global<Graphics>().quality.on_software->shadow_map_size, 512) << "none is finer than the finest";
  EXPECT_FALSE(player.IsShown("UUISelectServer")) << "the game is entered only once";
}

TEST_F(Application, LoadingEndsWhenTheBarIsFullEvenWithoutTips) {
  // Without any row to match, there is no tip to show, and the bar still has to run to its end.
  SetTable<row::LoadingTipsMatch>("[]");
  const Ref<UUILoading> loading = UUIManager::S().TryToCreateWindow<UUILoading>();
  loading->ShowAsNotify();
  int finished = 0;
  // Hiding is asked for at once, but the callback waits for the bar: not yet after 3 seconds, then
  // exactly once within the next.
  loading->HideLoading([&] { ++finished; });
  StepSeconds(3);
  EXPECT_EQ(finished, 0);
  player.WaitUntilGone("UUILoading", 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(Application, AMessageBoxAnswersExactlyOnce) {
  std::string answers;
  // The inner function copies `answer`, which is gone once note returns, and refers to `answers`,
  // which outlives the boxes.
  const auto note = [&](const char* answer) { return [&answers, answer] { answers += answer; }; };
  // Closing the box counts as cancelling, hence the second "cancel".
  for (const char* button : {"Bt_OK", "Bt_Cancel", "Close"}) {
    UUIMessageBox::ShowConfirmBox("Sure?", "Yes", note("ok "), "No", note("cancel "));
    player.Tap(fmt::format("UUIMessageBox/{}", button));
    player.WaitUntilGone("UUIMessageBox");
  }
  EXPECT_EQ(answers, "ok cancel cancel ");

  UUIMessageBox::ShowDownTimeBox("Quick!", "Yes", 3, note("ok "), "No ({0})", note("late"));
  StepSeconds(1.5);
  // With 1.5 of the 3 seconds left, the countdown rounds up to 2.
  EXPECT_EQ(player.Text("UUIMessageBox/Bt_Cancel"), "No (2)");
  StepSeconds(2);
  // Running out of time gives the cancel answer without a tap, and gives it once.
  EXPECT_EQ(answers, "ok cancel cancel late");
}

}  // namespace
}  // namespace test
