#include <mutex>
#include <thread>

#include "engine/canvas/events.h"
#include "engine/canvas/ui.h"
#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/scenes.h"
#include "game/castle/gates/castle_gate.h"
#include "game/core/app/login/sdk_manager.h"
#include "game/core/app/login/server_list.h"
#include "game/core/app/windows/ui_login_queue.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/net/connection.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Login : public Journey {
 protected:
  void ChooseServer() {
    player.Tap("UUISelectServer/bt_server");
    player.Tap("UUISelectServer/bt_connect");
  }
  void EnterName(std::string_view name) {
    player.TypeInto("UILogin/tf_name", name);
    player.Tap("UILogin/bt_login");
  }
  void LogInByName(std::string_view name) {
    player.Launch();
    ChooseServer();
    EnterName(name);
    player.WaitFor("UUILoading");
  }
  void FromPlatform(std::string name, std::string text) {
    PlatformServices::Current().Post(std::move(name), std::move(text));
    Step(3);
  }
};

// The field takes the keys as soon as it shows: a name typed at once, and Enter, log in.
TEST_F(Login, ANameTypedAtOnceAndEnterLogIn) {
  player.Launch();
  ChooseServer();
  player.WaitFor("UILogin/tf_name");
  StepSeconds(0.5f);
  player.Screenshot("login_ready");
  Type("ada");
  PressKey(Key::kEnter);
  player.WaitFor("UUILoading");
  ASSERT_FALSE(server.Requests<proto::C2S_Login>().empty());
  EXPECT_EQ(server.Requests<proto::C2S_Login>().at(0).token(), "ada");
}

// The field comes back with the last name, ready to be sent again or typed over, also after a click into it; the hint
// of a new castle speaks only of a name that this computer has not used.
TEST_F(Login, TheLastNameComesBackSelectedAndANewOneTypedOverItIsTheOneSent) {
  player.Launch();
  ChooseServer();
  player.WaitFor("UILogin/tf_name");
  const auto hint_shown = [&] { return player.Get<Text>("UILogin/Hint").GetColor().a > 0; };
  EXPECT_TRUE(hint_shown()) << "the first name founds a castle";
  EnterName("ada");
  player.WaitFor("UUILoading");

  player.Restart();
  ChooseServer();
  player.WaitForText("ada");
  StepSeconds(0.5f);
  EXPECT_FALSE(hint_shown()) << "ada has a castle";
  const Box2 button = player.Get<UiRect>("UILogin/bt_login").ScreenBox();
  player.Screenshot("login_kept_name");
  player.Tap("UILogin/tf_name");
  EXPECT_EQ(player.Get<InputField>("UILogin/tf_name").SelectedText(), "ada") << "a click into it keeps it to type over";
  Type("bob");
  EXPECT_EQ(player.Text("UILogin/tf_name"), "bob");
  EXPECT_TRUE(hint_shown());
  EXPECT_EQ(player.Get<UiRect>("UILogin/bt_login").ScreenBox().min, button.min) << "the button stays put";
  player.Screenshot("login_new_name");
  PressKey(Key::kEnter);
  player.WaitFor("UUILoading");
  EXPECT_EQ(server.Requests<proto::C2S_Login>().back().token(), "bob");
}

TEST_F(Login, ANewPlayerPicksTheServerTypesANameAndSeesTheBarRun) {
  player.Launch();
  player.Tap("UUISelectServer/bt_server");
  EXPECT_EQ(player.Text("UUISelectServer/tf_ip"), server.Address());
  TapAt({20, 20});
  player.Screenshot("select_server");
  player.Tap("UUISelectServer/bt_connect");
  for (const char* blank : {"", "   "}) {
    player.TypeInto("UILogin/tf_name", blank);
    player.Tap("UILogin/bt_login");
    StepSeconds(1);
    EXPECT_THAT(server.RequestNames(), IsEmpty()) << "\"" << blank << "\" is no name";
  }
  player.TypeInto("UILogin/tf_name", "ada");
  player.Screenshot("login");
  player.Tap("UILogin/bt_login");

  const Slider& bar = *player.WaitFor("UUILoading/Slider").Get<Slider>();
  StepSeconds(1);
  EXPECT_NEAR(bar.Value(), 0.3, 0.05);
  player.Screenshot("loading");
  EXPECT_EQ(Root().GateName(), "CastleGate");
  EXPECT_EQ(PlayerDataManager::S().PlayerID(), server.GetPlayer("ada").id());

  player.Restart();
  player.Tap("UUISelectServer/bt_connect");
  player.WaitForText("ada");
}

// The server has moved to another port since it was chosen last. The screen offers it where it is now, as a tap on
// its row would, so that going on at once reaches it.
TEST_F(Login, AServerThatHasMovedIsOfferedWhereItIsNow) {
  UAppliaction::SetKey(kChosenServerKey, fmt::format("{}:1", server::Server::kHost));
  player.Launch();
  player.WaitFor("UUISelectServer/bt_server");
  EXPECT_EQ(player.Text("UUISelectServer/tf_ip"), server.Address());
  player.Tap("UUISelectServer/bt_connect");
  EnterName("ada");
  player.WaitFor("UUILoading");
  EXPECT_EQ(server.Requests<proto::C2S_Login>().at(0).token(), "ada");
  EXPECT_EQ(UAppliaction::GetKey(kChosenServerKey), server.Address());
}

// The server screen marks a stored English and offers no choice of language: the mark takes no tap, and shows nothing
// when another language is stored, so that nothing there looks like a box to tick.
TEST_F(Login, TheServerScreenMarksAStoredEnglishWithNothingToTap) {
  const auto taken_by_the_mark = [&] {
    const Node& mark = player.Find("UUISelectServer/EnglishTog");
    const std::vector<Ref<Graphic>> hits = Global<UiEvents>().Raycast(player.CenterOf("UUISelectServer/EnglishTog"));
    return !hits.empty() && hits.front()->GetNode().IsInside(mark);
  };
  player.Launch();
  player.WaitFor("UUISelectServer/bt_server");
  EXPECT_THAT(player.TextsOf("UUISelectServer/EnglishTog"), ElementsAre("English"));
  EXPECT_FALSE(taken_by_the_mark());
  UAppliaction::SetKey("languageCode", "zh");
  player.Restart();
  player.WaitFor("UUISelectServer/bt_server");
  EXPECT_THAT(player.TextsOf("UUISelectServer/EnglishTog"), IsEmpty());
  EXPECT_FALSE(taken_by_the_mark());
}

// Resetting the settings says that it did, also when they were at their defaults already, and the name typed before
// no longer comes back.
TEST_F(Login, ResettingTheSettingsSaysSoAndForgetsTheLastName) {
  player.Launch();
  const std::string reset = UAppliaction::S().Item("UI_SelectServer_SettingsReset");
  player.Tap("UUISelectServer/ClearCache");
  player.WaitForText(reset);
  StepSeconds(0.5);
  player.Screenshot("select_server_reset");
  for (const Box2& notice : player.NoticePlates()) {
    for (const char* part : {"UUISelectServer/_name", "UUISelectServer/bt_connect", "UUISelectServer/ClearCache"}) {
      EXPECT_FALSE(notice.Overlaps(player.Get<UiRect>(part).ScreenBox())) << part << " is read beside it";
    }
  }
  ChooseServer();
  EnterName("ada");
  player.WaitFor("UUILoading");

  player.Restart();
  player.Tap("UUISelectServer/ClearCache");
  player.WaitForText(UAppliaction::S().Item("UI_SelectServer_SettingsReset"));  // in the language of a fresh start
  ChooseServer();
  player.WaitFor("UILogin/tf_name");
  EXPECT_EQ(player.Get<InputField>("UILogin/tf_name").GetText(), "");
}

TEST_F(Login, TheStoredLanguageHoldsAfterARestartOnAnyScreen) {
  player.Launch();
  player.WaitForText("Choose a Server");
  UAppliaction::SetKey("languageCode", "zh");
  player.Restart();
  Screen::SetSize({1024, 768});
  player.WaitForText("选择服务器");
  EXPECT_EQ(player.Text("UUISelectServer/bt_server"), "1-本地") << "our own server, in the player's language";
  player.Screenshot("select_server_zh_4x3");
  ChooseServer();
  Screen::SetSize({1680, 720});
  player.WaitForText("进入游戏");
  player.Screenshot("login_zh_21x9");
  EXPECT_EQ(Root().Item("Item_Gold_Name"), "金币");
}

// So that every journey can be played in Chinese for its screenshots: English words read as the Chinese text of the
// same key, whatever that fills in and wherever it puts it, and never as another text.
TEST_F(Login, InAnotherLanguageEnglishWordsReadAsTheTextsThatSayThem) {
  UAppliaction::SetKey("languageCode", "zh");
  player.Launch();
  player.WaitForText("Choose a Server");
  EXPECT_TRUE(player.ShowsText("选择服务器"));
  EXPECT_FALSE(player.ShowsText("Choose a Castle"));

  using enum Player::Wording;
  EXPECT_TRUE(player.Reads("金币", "Gold"));
  EXPECT_FALSE(player.Reads("钻石", "Gold"));
  EXPECT_FALSE(player.Reads("金币", "Gol")) << "a whole name is not a part of one";
  EXPECT_TRUE(player.Reads("金币房租", "Rent in Gold", kPart));
  EXPECT_TRUE(player.Reads("每趟带回5个木材。", "Each trip brings home 5 Wood.", kPart));
  EXPECT_FALSE(player.Reads("每趟带回5个木材。", "Rent in Gold", kPart));
  EXPECT_TRUE(player.Reads("海泽尔·阿普比", "Hazel", kStart));
}

TEST_F(Login, ABadAddressKeepsTheWindowAndAServerThatIsDownCanBeTriedAgain) {
  server.Stop();
  player.Launch();
  for (const char* address : {"10.0.0.1", "10.0.0.1:many", "10.0.0.1:70000"}) {
    player.TypeInto("UUISelectServer/tf_ip", address);
    player.Tap("UUISelectServer/bt_connect");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Server ip format is error.")));
  }
  server.Start();
  ChooseServer();
  StepSeconds(15);

  server.Stop();
  EnterName("ada");
  player.WaitForText("cannot be reached");
  player.Screenshot("login_server_down");
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("No found server:")));
  server.Start();
  player.Tap("UILogin/bt_login");
  EXPECT_THAT(server.RequestNames(), IsEmpty()) << "the button is locked for a while";
  StepSeconds(4);
  player.Tap("UILogin/bt_login");
  player.WaitFor("UUILoading");
}

// A host that drops every packet answers nothing at all, which the system would wait on for minutes. While the game
// waits, the button that was tapped stays grey, also once its own lock is over.
TEST_F(Login, AServerThatAnswersNothingIsGivenUpOnAndCanBeTriedAgain) {
  player.Launch();
  ChooseServer();
  server.Mute();
  const auto looks_gray = [&] { return player.WaitFor("UILogin/bt_login").Get<Button>()->LooksGray(); };
  EXPECT_FALSE(looks_gray());
  EnterName("ada");
  EXPECT_TRUE(looks_gray()) << "the tap was taken";
  StepSeconds(6);
  EXPECT_TRUE(looks_gray()) << "the server is still being reached";
  StepSeconds(Connection::kTimeOut - 6.5);
  EXPECT_FALSE(player.ShowsText("cannot be reached"));
  player.WaitForText("cannot be reached", 1);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("No found server:")));
  StepSeconds(0.1f);
  EXPECT_FALSE(looks_gray()) << "the attempt has ended";

  server.Start();
  StepSeconds(4);
  player.Tap("UILogin/bt_login");
  player.WaitFor("UUILoading");
}

// A server that takes the login and is slow to answer it keeps the button grey until the answer comes.
TEST_F(Login, TheButtonStaysGreyUntilTheLoginIsAnswered) {
  server.Hold<proto::C2S_Login>();
  player.Launch();
  ChooseServer();
  EnterName("ada");
  player.WaitUntil("the login", [&] { return !server.Requests<proto::C2S_Login>().empty(); });
  StepSeconds(6);
  EXPECT_TRUE(player.Get<Button>("UILogin/bt_login").LooksGray());
  server.Release();
  player.WaitFor("UUILoading");
}

// A server that takes the connection and never answers is given up on within seconds: the player reads so, and the
// next try gets in. On the platform's path the bind request is the first to go unanswered.
TEST_F(Login, ASilentServerIsToldWithinSecondsAndTriedAgain) {
  for (const bool by_account : {false, true}) {
    SCOPED_TRACE(by_account ? "by account" : "by name");
    by_account ? server.Hold<proto::C2S_BindAccount>() : server.Hold<proto::C2S_Login>();
    if (by_account) {
      player.Launch("ada");
    } else {
      player.Launch();
      ChooseServer();
      EnterName("ada");
    }
    player.WaitForText("The server cannot be reached", 15);
    player.Screenshot(by_account ? "silent_server_by_account" : "silent_server");
    EXPECT_FALSE(UAppliaction::Get<CastleGate>());
    server.Release();
    player.Tap("UUIMessageBox/Bt_OK");
    player.WaitForCastle();
    log.TakeErrors();  // the connection that was given up
  }
}

// Serves a server list of the test's over HTTP, and counts the downloads.
class ListHost {
 public:
  explicit ListHost(std::string list) : list_(std::move(list)), thread_([this] { Serve(); }) {}
  ~ListHost() {
    done_ = true;
    RawSocket::ConnectTo(listener_.Port());
    thread_.join();
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/servers", listener_.Port()); }
  void SetList(std::string list) {
    const std::lock_guard lock(mutex_);
    list_ = std::move(list);
  }

  std::atomic<int> downloads = 0;

 private:
  void Serve() {
    for (;;) {
      const RawSocket client = listener_.Accept();
      if (done_) return;
      std::string head;
      while (!head.ends_with("\r\n\r\n")) {
        const std::string byte = client.Read(1);
        if (byte.empty()) break;
        head += byte;
      }
      const std::lock_guard lock(mutex_);
      ++downloads;
      client.Write(
          fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", list_.size(), list_));
    }
  }

  RawSocket listener_ = RawSocket::Listen();
  std::mutex mutex_;
  std::string list_;
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

// An empty or garbled server list is fetched again less and less often, and the player soon reads that there is no
// server, and may try again at once.
TEST_F(Login, AnEmptyOrGarbledServerListIsToldAndTriedAgain) {
  for (const std::string_view list : {"[]", "[{\"ip\": 7, garbage"}) {
    SCOPED_TRACE(list);
    ListHost host{std::string(list)};
    config.SetServer(server.Address(), host.Url(), server.ChatUrl());
    player.Launch("ada");
    player.WaitForText("The server cannot be reached", 15);
    player.Screenshot("no_server_list");
    EXPECT_LT(host.downloads, 15) << "it backs off";
    EXPECT_FALSE(UAppliaction::Get<CastleGate>());
    host.SetList(
        fmt::format(R"([{{"id":"1","name":"UI_SelectServer_Local","ip":"127.0.0.1","port":"{}"}}])", server.Port()));
    player.Tap("UUIMessageBox/Bt_OK");
    player.WaitForCastle();
    log.TakeErrors();
  }
}

TEST_F(Login, ARefusedLoginSaysWhyAndCanBeTriedAgain) {
  server.RefuseNext<proto::C2S_Login>(proto::VersionError);
  player.Launch();
  ChooseServer();
  EnterName("ada");
  player.WaitForText("different versions");
  StepSeconds(4);
  log.TakeErrors();
  player.Tap("UILogin/bt_login");
  player.WaitFor("UUILoading");
}

// How the server fails the login, whether the platform's account logs in or a typed name, and what the player reads.
struct FailedLogin {
  std::string name;
  TestServer::Fault fault;
  bool by_account;
  std::string says = "That did not work";
};

void PrintTo(const FailedLogin& login, std::ostream* out) { *out << login.name; }

class FailedLogins : public Login, public testing::WithParamInterface<FailedLogin> {};

// Whether the server refuses the login, answers it with nothing or with ids of nobody and no character, or loses the
// connection on the way, the player sees why and gets in at the next try: by the login window's button, or by the box
// that the platform's welcome screen gets, however it is closed.
TEST_P(FailedLogins, SayWhyAndLetThePlayerInAtTheNextTry) {
  using enum TestServer::Fault;
  const FailedLogin& login = GetParam();
  server.FaultNext<proto::C2S_Login>(login.fault);
  if (login.by_account) {
    player.Launch("ada");
  } else {
    player.Launch();
    ChooseServer();
    EnterName("ada");
  }
  if (login.fault != kLostConnection) {
    player.WaitForText(login.says);
    player.Screenshot("login_failed_" + login.name);
    StepSeconds(10);
    EXPECT_FALSE(UAppliaction::Get<CastleGate>());
    if (login.by_account) {
      player.Tap(login.fault == kRefusal ? "UUIMessageBox/Close" : "UUIMessageBox/Bt_OK");
    } else {
      player.Tap("UILogin/bt_login");
    }
  }
  player.WaitForCastle();
  EXPECT_EQ(PlayerDataManager::S().PlayerID(), server.GetPlayer("ada").id());
  EXPECT_EQ(server.Requests<proto::C2S_Login>().size(), 2);
  EXPECT_THAT(log.TakeErrors(), testing::Each(testing::AnyOf(HasSubstr("Disconnect:"), HasSubstr("S2C_Login"))));
}

INSTANTIATE_TEST_SUITE_P(, FailedLogins,
                         testing::Values(FailedLogin{"RefusedByName", TestServer::Fault::kRefusal, false},
                                         FailedLogin{"RefusedByAccount", TestServer::Fault::kRefusal, true},
                                         FailedLogin{"EmptyByName", TestServer::Fault::kEmptyReply, false},
                                         FailedLogin{"EmptyByAccount", TestServer::Fault::kEmptyReply, true},
                                         FailedLogin{"CutOffByName", TestServer::Fault::kLostConnection, false},
                                         FailedLogin{"CutOffByAccount", TestServer::Fault::kLostConnection, true},
                                         FailedLogin{"UnknownIdsByName", TestServer::Fault::kUnknownIds, false,
                                                     "The server sent no castle"},
                                         FailedLogin{"UnknownIdsByAccount", TestServer::Fault::kUnknownIds, true,
                                                     "The server sent no castle"}),
                         [](const testing::TestParamInfo<FailedLogin>& info) { return info.param.name; });

// A login that names a castle of a race that the game has no scene for leaves the player at the login window with the
// reason, and the next try gets in.
TEST_F(Login, ALoginThatNamesNoCastleThatTheGameCanOpenIsTriedAgain) {
  const auto answer = [&](bool has_character, proto::RaceType race) {
    proto::S2C_Login reply;
    reply.mutable_code()->set_msg(proto::OK);
    reply.set_player_id(server.Seed("ada").Id());
    reply.set_current_time(1);
    reply.set_is_create(has_character);
    reply.set_race_type(race);
    return reply;
  };
  player.Launch();
  ChooseServer();
  for (const auto& [has_character, race] : {std::pair{true, proto::RT_Max}}) {
    server.AnswerNext<proto::C2S_Login>(answer(has_character, race));
    EnterName("ada");
    player.WaitForText("The server sent no castle");
    StepSeconds(0.5f);
    const Box2 card = player.Find("UILogin/tf_name").Parent()->Get<UiRect>()->ScreenBox();
    for (const Box2& notice : player.NoticePlates()) EXPECT_FALSE(notice.Overlaps(card)) << "the name is read";
    player.Screenshot("login_no_castle");
    StepSeconds(10);
    EXPECT_EQ(Root().GateName(), "LoginGate") << has_character;
    EXPECT_FALSE(player.IsShown("UUILoading"));
    EXPECT_THAT(server.Requests<proto::C2S_QueryCityInfo>(), IsEmpty());
  }
  player.Tap("UILogin/bt_login");
  player.WaitForCastle();
  EXPECT_EQ(PlayerDataManager::S().PlayerID(), server.GetPlayer("ada").id());
  EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("Disconnect:")));
}

TEST_F(Login, ADroppedConnectionLogsInAgainAndARefusalLeadsBackToTheLogin) {
  LogInByName("ada");
  server.DropConnections();
  player.WaitUntil("the end of the re-login", [&] {
    return std::ranges::count(server.Requests<proto::C2S_LoadingOk>(), 2, &proto::C2S_LoadingOk::status) > 0;
  });
  EXPECT_EQ(server.Requests<proto::C2S_ReLogin>().at(0).token(), "ada");
  EXPECT_THAT(server.RequestNames(), Contains("C2S_CastleInitComplete"));

  player.WaitForCastle();
  server.ForgetRequests();
  server.RefuseNext<proto::C2S_ReLogin>();
  server.DropConnections();
  player.WaitFor("UILogin");
  StepSeconds(3);
  EXPECT_THAT(server.Requests<proto::C2S_CastleInitComplete>(), IsEmpty());
  EXPECT_FALSE(player.IsShown("UUILoading"));
  EXPECT_LE(PlayerDataManager::S().PlayerID(), 0);
  log.TakeErrors();
}

TEST_F(Login, AConnectionLostBeforeTheLoginIsAnsweredLogsInAfresh) {
  server.Hold<proto::C2S_Login>();
  player.Launch("ada");
  player.WaitUntil("the login", [&] { return !server.Requests<proto::C2S_Login>().empty(); });
  server.DropConnections();
  server.Release();
  player.WaitForCastle();
  EXPECT_THAT(server.RequestNames(), testing::Not(Contains("C2S_ReLogin")));
  EXPECT_EQ(server.Requests<proto::C2S_Login>().size(), 2);
  EXPECT_EQ(PlayerDataManager::S().PlayerID(), server.GetPlayer("ada").id());
  log.TakeErrors();  // the lost connection
}

TEST_F(Login, ARefusedCityIsAskedForAgainAndAfterTheThirdRefusalThePlayerIsAskedToTryAgain) {
  server.RefuseNext<proto::C2S_QueryCityInfo>();
  LogInByName("ada");
  player.WaitForCastle();
  EXPECT_EQ(server.Requests<proto::C2S_QueryCityInfo>().size(), 2);

  player.Restart();
  const size_t asked = server.Requests<proto::C2S_QueryCityInfo>().size();
  for (int refusal = 0; refusal < 3; ++refusal) server.RefuseNext<proto::C2S_QueryCityInfo>();
  ChooseServer();
  EnterName("ada");
  player.WaitForText("The server sent no castle for this account. Please try again.", 15);
  player.Screenshot("city_refused");
  EXPECT_EQ(server.Requests<proto::C2S_QueryCityInfo>().size(), asked + 3);
  player.Tap("UUIMessageBox/Bt_OK");
  player.WaitForCastle();
  EXPECT_EQ(server.Requests<proto::C2S_QueryCityInfo>().size(), asked + 4);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("S2C_QueryCityInfo")));
}

TEST_F(Login, ASecondLoginElsewhereShowsItsBox) {
  LogInByName("ada");
  const TestClient elsewhere = server.LogIn("ada");
  player.WaitForText("somewhere else");
  player.Screenshot("other_login");
  player.Tap("UUIMessageBox/Bt_OK");
  player.WaitFor("UILogin");
}

TEST_F(Login, ThePlatformSettingChoosesTheFirstWindow) {
  config.Set("Platform", 1);
  player.Launch();
  player.WaitFor("UUISelectServer");
  EXPECT_TRUE(FindNode("Logger"));

  config.Set("Platform", 3);
  player.Restart();
  player.Tap("UILogin/bt_AutoLogin");
  player.WaitFor("UUILoading");
  EXPECT_FALSE(FindNode("Logger"));
  EXPECT_EQ(server.Requests<proto::C2S_Login>().at(0).token(), InstallId());
}

TEST_F(Login, AnAccountIsBoundAndLoggedInWithoutItsTokenInTheLog) {
  config.Set("IsDebug", true);
  std::string logged;
  const LogListener listener([&](LogLevel, std::string_view message) { logged += message; });
  std::string logged_quietly;
  const LogListener quiet_listener([&](LogLevel, std::string_view message) { logged_quietly += message; },
                                   LogListener::Muted::kHear);
  player.LogIn("secret-ada");
  EXPECT_EQ(server.RequestNames().at(0), "C2S_BindAccount");
  const proto::C2S_Login login = server.Requests<proto::C2S_Login>().at(0);
  EXPECT_EQ(login.token(), "!secret-ada");
  EXPECT_EQ(login.device_id(), InstallId());
  EXPECT_THAT(logged, testing::Not(testing::AnyOf(HasSubstr("secret-ada"), HasSubstr(InstallId()))));

  // Later the castle's records name the player, whose name here is the account's; but neither the token nor the
  // session key shows, not even after logging in again over a new connection.
  const std::string session_key = Root().SessionKey;
  ASSERT_FALSE(session_key.empty());
  server.DropConnections();
  player.WaitUntil("the re-login", [&] { return !server.Requests<proto::C2S_ReLogin>().empty(); });
  player.WaitForCastle();
  log.TakeErrors();  // the lost connection
  for (const std::string* text : {&logged, &logged_quietly}) {
    EXPECT_THAT(*text,
                testing::Not(testing::AnyOf(HasSubstr("!secret-ada"), HasSubstr(InstallId()), HasSubstr(session_key))));
  }

  UAppliaction::SetKey("ChooseToken", "!bob");
  player.Restart();
  EXPECT_EQ(PlayerDataManager::S().PlayerID(), server.GetPlayer("bob").id());
}

// The chat's token comes in a push once the castle is in; with the traffic logged at every level it is stored for the
// chat, and written nowhere, neither as it comes nor after a reconnect.
TEST_F(Login, TheChatsTokenIsKeptOutOfEveryLog) {
  config.Set("IsDebug", true);
  std::string logged;
  const LogListener listener([&](LogLevel, std::string_view message) { logged += message; }, LogListener::Muted::kHear);
  player.EnterCastle("ada");
  Debuger::SetLogLevel(LogerType::Error);
  ASSERT_EQ(server.Requests<proto::C2S_RequestChatLoginToken>().size(), 1) << "asked for as the castle loads";
  proto::Task_ChatLoginToken chat;
  chat.set_token("chat-secret-42");
  server.Push("ada", chat);
  player.WaitUntil("the chat's token", [] { return PlayerDataManager::S().ChatToken == "chat-secret-42"; });
  server.DropConnections();
  player.WaitUntil("the re-login", [&] { return !server.Requests<proto::C2S_ReLogin>().empty(); });
  player.WaitForCastle();
  server.Push("ada", chat);
  StepSeconds(1);
  log.TakeErrors();  // the lost connection
  EXPECT_THAT(logged, HasSubstr("Task_ChatLoginToken")) << "the pushes are logged";
  EXPECT_THAT(logged, testing::Not(HasSubstr("chat-secret-42")));
  EXPECT_THAT(logged, testing::Not(HasSubstr(Root().SessionKey)));
}

TEST_F(Login, ThePlatformsMessagesAreCheckedAndShown) {
  server.AnswerNext<proto::C2S_BindAccount>([] {
    proto::S2C_BindAccount reply;
    reply.set_status(1);
    return reply;
  }());
  player.Launch("ada");
  player.WaitForText("Token Error,Please Restart.");

  for (const auto& [name, text] : {std::pair{"Test_C2SBilingTaken", "a#b#c"},
                                   {"Test_LOG", "soon"},
                                   {"OnSuccessBindChange", "1#facebook"},
                                   {"OnSuccessBindChange", "1#facebook#True"}}) {
    FromPlatform(name, text);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("malformed"))) << text;
  }
  FromPlatform("Test_LOG", "-1005");
  EXPECT_EQ(player.Text("UUIMessageBox/lb_notify"), Root().Item("UI_SDKBindError13"));
  FromPlatform("Test_LOG", "42");
  EXPECT_EQ(player.Text("UUIMessageBox/lb_notify"), "42");

  UAppliaction::SetKey("ChooseToken", "!bob");
  FromPlatform("OnSuccessBindChange", "2#facebook#True");
  EXPECT_TRUE(UAppliaction::HaveKey("ChooseToken"));
  FromPlatform("OnSuccessBindChange", "1#facebook#TRUE#f1");
  EXPECT_EQ(SDKManager::S().Platform_id["facebook"], "f1");
  FromPlatform("OnSuccessBindChange", "2#facebook#True");
  EXPECT_FALSE(UAppliaction::HaveKey("ChooseToken"));
}

TEST_F(Login, TheBackKeyTogglesTheQuitBoxOnTheLastPage) {
  player.Launch("ada");
  server.Hold<proto::C2S_BindAccount>();
  player.WaitFor("UIWelcome");
  const Ref<UILoginQueue> queue = UUIManager::S().TryToCreateWindow<UILoginQueue>();
  queue->ShowAsNavigationWindow();
  queue->RefreshView(2, 15, 90'000);
  player.Screenshot("login_queue");
  EXPECT_THAT(player.Text("UILoginQueue/timeTF3"), HasSubstr("1m30s"));
  for (const bool is_open : {true, false, true}) {
    PressKey(Key::kBack);
    Step(3);
    EXPECT_EQ(player.IsShown("UUIMessageBox"), is_open);
  }
  player.Tap("UUIMessageBox/Bt_OK");
  EXPECT_TRUE(App::WantsToQuit());
}

}  // namespace
}  // namespace test
