/*
 * Runs the game's logger against real outputs: a file in the test's home folder, the in-game
 * window and a local socket that plays the remote log server. Records go in through the Debuger or
 * the engine's own log functions and are then read back from each output. The outputs are set up
 * at the first record, so switches and sizes have to be configured before anything is logged. The
 * tests also cover the level filter, the window's buttons and the limits that keep each output
 * small.
 */
#include <thread>

#include "engine/base/text.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/default_logger.h"
#include "game/core/log/gui_log_window.h"
#include "game/core/log/romate_log_appender.h"
#include "support/engine/engine_harness.h"
#include "support/server/raw_socket.h"

namespace game::logging_test {

using test::RawSocket;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Logging : public test::EngineTest {
 protected:
  // Must be on before the first record, because that record decides whether there are outputs at
  // all.
  Logging() { config.LogSwitch = true; }

  // The name carries the time at which the log was started, so it stays the same when a test
  // advances the clock. A missing file reads as "no file", which keeps it distinct from an empty
  // one.
  std::string LogFile(std::string_view suffix = "") const {
    return ReadFile(Home() / fmt::format("Log/client_log_20260115_1020000000.log{}", suffix)).value_or("no file");
  }

  DebugerConfig& config = Global<DebugerConfig>();
};

std::string UrlOf(const RawSocket& listener) { return fmt::format("http://127.0.0.1:{}/put/", listener.Port()); }

// Reads the head one byte at a time so that nothing of the body is consumed before Content-Length
// is known. The reply completes the request for the sender.
std::string AcceptPostedForm(const RawSocket& listener) {
  const RawSocket peer = listener.Accept();
  std::string head;
  while (!head.ends_with("\r\n\r\n")) head += peer.Read(1).at(0);
  EXPECT_THAT(head, StartsWith("POST /put/ "));
  const std::string_view length = "Content-Length: ";
  const std::string form = peer.Read(std::stoi(head.substr(head.find(length) + length.size())));
  peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  return form;
}

TEST_F(Logging, RecordsReachTheFileTheWindowAndTheRemoteListener) {
  const RawSocket listener = RawSocket::Listen();
  config.LogRomateSwitch = true;
  config.LogRomateServer = UrlOf(listener);
  Debuger::LogFormat("{0:N0} coins", 1234);
  // Five hours later it is 15:20. The file and window use a 12-hour clock and show 03:20, while
  // the posted form shows 15:20.
  clock->Advance(5 * 3600);
  // The record comes from another thread, and joining it before going on fixes the order of the
  // two records.
  std::thread([] { LogError("worker&failed"); }).join();
  Step();

  const std::string records =
      "[2026-01-15 10:20:00 0000] [Log] - 1,234 coins\n[2026-01-15 03:20:00 0000] [Error] - worker&failed\n";
  EXPECT_EQ(LogFile(), records);
  EXPECT_EQ(GUILogWindow::S().LogString(), records);
  // The ampersand in the message has to arrive as %26, or it would end the Condition field early.
  // The first form to arrive is the error, although an ordinary record was logged before it.
  EXPECT_THAT(AcceptPostedForm(listener),
              ContainsRegex("^Time=2026-01-15.*15%3A20%3A00.000&Type=Error&Condition=.*worker%26failed&StackTrace=&"
                            "OperatingSystem=.+&Device=.+&DeviceIP=.*&DeviceModel="));
  log.TakeErrors();
}

TEST_F(Logging, TheWindowOpensAndClearsByItsButtons) {
  const Vec2 toggle(568, 620), clear(670, 620);
  Debuger::Log("The gate is open");
  Debuger::LogWaring("城门已打开");
  Step(2);
  // Tapped while the window is closed, this button does nothing: the text is still there once the
  // window opens.
  TapAt(clear);
  TapAt(toggle);
  EXPECT_TRUE(GUILogWindow::S().IsShowed());
  EXPECT_THAT(GUILogWindow::S().LogString(), HasSubstr("The gate is open"));
  Step();  // a letter that is new to the panels is drawn from the next frame on
  Screenshot("log_window");

  TapAt(clear);
  TapAt(toggle);
  EXPECT_EQ(GUILogWindow::S().LogString(), "");
  EXPECT_FALSE(GUILogWindow::S().IsShowed());
}

// The buttons are read by whoever plays, so they speak the game's language, which the stored setting chooses.
TEST_F(Logging, TheWindowsButtonsSpeakTheLanguageOfTheGame) {
  struct Case {
    std::optional<std::string_view> language;
    std::string_view show, hide, clear;
  };
  // The case without a language must come first, since the later ones store a setting that would
  // then be found.
  for (const Case& each : {Case{std::nullopt, "Show log", "Hide log", "Clear log"},
                           Case{"en", "Show log", "Hide log", "Clear log"}, Case{"zh", "日志开", "日志关", "清日志"}}) {
    if (each.language) UAppliaction::SetKey(UAppliaction::kLanguageCodeKey, *each.language);
    const GUILogWindow::ButtonTexts& texts = GUILogWindow::Buttons();
    EXPECT_EQ(texts.show, each.show) << each.language.value_or("none");
    EXPECT_EQ(texts.hide, each.hide) << each.language.value_or("none");
    EXPECT_EQ(texts.clear, each.clear) << each.language.value_or("none");
  }
}

TEST_F(Logging, TheLevelLetsThroughTheKindsUpToItself) {
  config.LogInfoTimeSwitch = false;
  Debuger::SetLogLevel(LogerType::Waring);
  Debuger::Log("a");
  Debuger::LogWaring("b");
  Debuger::LogError("c");
  // Kinds are ordered from Log through Waring to Error, and a level admits those up to itself. The
  // muted "c" is missing from the file but still reaches the harness's error list.
  EXPECT_FALSE(Debuger::NeedLog(LogerType::Error));
  Debuger::SetLogLevel(LogerType::Error);
  config.LogStackFuncInfoSwitch = true;
  Debuger::Assert(false, "d");
  // Disposing puts the level back to None, so neither "e" nor "f" is written.
  Debuger::Dispose();
  Debuger::Log("e");
  LogInfo("f");

  EXPECT_EQ(LogFile(), " [Log] - a\n [Waring] - b\n [Error] - logging_test.TestBody - assert failed, d\n");
  EXPECT_EQ(Debuger::GetLogLevel(), LogerType::None);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("c", "assert failed, d"));
}

TEST_F(Logging, WithTheSwitchOffAtFirstUseThereAreNoOutputs) {
  std::vector<std::string> heard;
  const LogListener listener([&](LogLevel, std::string_view message) { heard.emplace_back(message); });
  config.LogSwitch = false;
  Debuger::LogError("muted");
  Debuger::LogException(std::runtime_error("thrown"));
  // Turning the switch on later lets records through to the listener again but creates no file,
  // because the outputs were settled at first use. The exception was heard even while the switch
  // was off.
  config.LogSwitch = true;
  Debuger::Log("late");

  EXPECT_THAT(heard, ElementsAre("thrown", "late"));
  EXPECT_EQ(LogFile(), "no file");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("muted", "thrown"));
}

TEST_F(Logging, NoOutputGrowsWithoutBound) {
  // A record here is 44 or 45 bytes, so four fit into 200. After 48 records in twelve full files,
  // the current one holds 48 and 49 and the one set aside 44 to 47.
  config.LogFileMaxSize = 200;
  for (int i = 0; i < 50; ++i) Debuger::LogFormat("record {0}", i);
  EXPECT_THAT(LogFile(), EndsWith("record 49\n"));
  EXPECT_LE(LogFile().size(), 200u);
  EXPECT_THAT(LogFile(".old"), AllOf(HasSubstr("record 4"), Not(HasSubstr("record 3"))));

  GUILogWindow::S().Append(std::string(10'199, 'a'));
  GUILogWindow::S().Append(EncodeUtf8(std::u32string(100, U'城')));
  // The second text is 100 characters but 300 bytes, hence the count in code points. The result is
  // far below the 10,199 letters appended first, so older text has been dropped.
  EXPECT_EQ(CodePointCount(GUILogWindow::S().LogString()), 4157u);

  const RawSocket listener = RawSocket::Listen();
  // The clock is not advanced, so with an interval of an hour the records after the first pile up
  // and the queue's limit can be seen. The other appender has no server set and must queue
  // nothing.
  RomateLogAppender remote(UrlOf(listener), clock, std::chrono::hours(1));
  RomateLogAppender hostless(config.LogRomateServer, clock);
  remote.Write("first", "", LogerType::Error);
  AcceptPostedForm(listener);
  for (int i = 0; i < 1000; ++i) {
    for (auto* output : {&remote, &hostless}) output->Write("more", "", LogerType::Error);
  }
  EXPECT_EQ(remote.QueuedCount(), RomateLogAppender::kMaxQueued);
  EXPECT_EQ(hostless.QueuedCount(), 0u);
}

// The log is the player's alone, the one put aside too, and one record quoting a long text does not fill it.
TEST_F(Logging, TheFileIsTheOwnersAloneAndALongQuoteIsCut) {
  config.LogFileMaxSize = 64 << 10;
  Debuger::Log(std::string(10 << 20, 'q'));
  EXPECT_LT(LogFile().size(), 17u << 10);
  EXPECT_THAT(LogFile(), HasSubstr("bytes more)"));
  // Five records of 15 KiB make 75 KiB, more than the 64 KiB allowed, so the file is set aside at
  // least once and the .old one exists.
  for (int i = 0; i < 5; ++i) Debuger::Log(std::string(15 << 10, 'r'));
  for (const std::string_view suffix : {"", ".old"}) {
    const FilePath file = Home() / fmt::format("Log/client_log_20260115_1020000000.log{}", suffix);
    ASSERT_TRUE(std::filesystem::exists(file)) << suffix;
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << suffix;
  }
}

}  // namespace game::logging_test
