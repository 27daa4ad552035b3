/*
 * Starts the built programs as separate processes through the shell, in a temporary folder, and
 * judges them by exit code, error output and the files they leave. Launch runs the game and keeps
 * its error text in errors, which the next launch replaces. The server and the run script are
 * started by commands of their own.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <regex>
#include <thread>

#include "engine/base/files.h"
#include "support/engine/temp_folder.h"

namespace test {
namespace {

using namespace engine;

class Launcher : public testing::Test {
 protected:
  // Runs the real program in the temporary folder, and gives its exit code.
  int Launch(std::string_view options) {
    // The shell first goes into the folder, so relative names such as home, a.png and errors all
    // land there. The options are not quoted as a whole: the shell splits them, and quotes or a
    // redirection inside them work.
    const std::string command = fmt::format("cd '{}' && '{}/castellan' --home home --headless {} 2>errors",
                                            folder.Path().string(), ProgramFolder().string(), options);
    const int status = std::system(command.c_str());
    errors = ReadFile(folder.Path() / "errors").value_or("");
    // A status that is no normal exit becomes -1, which passes neither as success nor as the
    // positive code expected of a mistake.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempFolder folder;
  std::string errors;
};

TEST_F(Launcher, WritesAScreenshotWithNoDisplay) {
  EXPECT_EQ(Launch("--frames 3 --size 320x200 --screenshot a.png"), 0) << errors;
  // A missing file reads as an empty text and fails the match instead of throwing.
  EXPECT_THAT(ReadFile(folder.Path() / "a.png").value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_F(Launcher, AnAccountIsLoggedInOnTheLocalServer) {
  EXPECT_EQ(Launch("--frames 40 --size 320x200 --account ada"), 0) << errors;
  EXPECT_FALSE(std::filesystem::is_empty(folder.Path() / "home/server/players"));
}

TEST_F(Launcher, StartsInADevelopersScene) {
  EXPECT_EQ(Launch("--frames 20 --size 320x200 --start fight-test --screenshot a.png"), 0) << errors;
  EXPECT_THAT(ReadFile(folder.Path() / "a.png").value_or(""), testing::StartsWith("\x89PNG"));
}

// With its developer tools: the panel, the console on the server list, and a local server that takes GM commands.
TEST_F(Launcher, ADebuggingSetUpPlaysWithoutAFault) {
  const std::string shipped = ReadFile(SourceFolder() / "content/AppConfig.json").value_or("");
  const std::string debugging = std::regex_replace(shipped, std::regex(R"("IsDebug": false)"), R"("IsDebug": true)");
  // If the shipped file were worded differently, the pattern would replace nothing and the test
  // would quietly run the ordinary set-up.
  ASSERT_NE(debugging, shipped);
  SaveFile(folder.Path() / "debug.json", debugging);
  EXPECT_EQ(Launch("--config debug.json --frames 40 --size 320x200 --account ada"), 0) << errors;
  // Started once more in the same home, this time without an account.
  EXPECT_EQ(Launch("--config debug.json --frames 20 --size 320x200"), 0) << errors;
}

// With the local server standing in for the chat's translation service.
TEST_F(Launcher, ATranslatingSetUpPlaysWithoutAFault) {
  const std::string shipped = ReadFile(SourceFolder() / "content/AppConfig.json").value_or("");
  // The pattern takes in the comma, so that the new key can be put in behind it and the text stays
  // valid JSON.
  const std::string translating =
      std::regex_replace(shipped, std::regex(R"("IsDebug": false,)"), R"("IsDebug": false, "ChatTranslate": true,)");
  ASSERT_NE(translating, shipped);
  SaveFile(folder.Path() / "translate.json", translating);
  EXPECT_EQ(Launch("--config translate.json --frames 40 --size 320x200 --account ada"), 0) << errors;
}

TEST_F(Launcher, TheServerAloneStandsInForTranslationAndKeepsItsKeyFromOthers) {
  // The server goes to the background, so the command returns at once, and $! writes its process
  // id into pid.
  const std::string start = fmt::format(
      "cd '{}' && ('{}/castellan-server' --home home --translator >out 2>errors & "
      "echo $! >pid)",
      folder.Path().string(), ProgramFolder().string());
  ASSERT_EQ(std::system(start.c_str()), 0);
  const FilePath settings = folder.Path() / "home/translator.json";
  // Up to 100 waits of 100 ms, about 10 seconds, until the output ends with a whole line.
  for (int tries = 0; tries < 100 && !ReadFile(folder.Path() / "out").value_or("").ends_with("\n"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // a program of its own, on the real clock
  }
  const pid_t server = std::stoi(ReadFile(folder.Path() / "pid").value_or("0"));
  // A missing pid file reads as 0, and kill with 0 would signal the test's own process group.
  ASSERT_GT(server, 0);
  // Stopped before the checks, so that no failing one leaves the server running.
  kill(server, SIGTERM);
  EXPECT_THAT(ReadFile(folder.Path() / "out").value_or(""), testing::HasSubstr("translator.json"));
  EXPECT_THAT(ReadFile(settings).value_or(""),
              testing::MatchesRegex(R"(\{"ChatTranslate": true, "TranslateURL": "http://127\.0\.0\.1:[0-9]+", )"
                                    R"("TranslateAppID": "[a-z-]+", "TranslateAppKey": "[0-9a-f]{32}"\})"));
  // Compared exactly, not just for the presence of two bits: the owner may read and write, and
  // nobody else may do anything.
  EXPECT_EQ(std::filesystem::status(settings).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(Launcher, AMistakeGivesOneLineAndAFailure) {
  SaveFile(folder.Path() / "broken.json", "{");
  // The quotes around the blank account are for the shell, which would otherwise drop the blanks
  // and leave the option without a value.
  for (const char* options :
       {"--config broken.json", "--fast", "--account a#b", "--account '   ' --frames 3", "--size 12", "--frames 0",
        "--start castle", "--content nowhere", "--config nothing.json"}) {
    EXPECT_GT(Launch(options), 0) << options;
    // The pattern has to match the whole error output, so a second line fails it as well.
    EXPECT_THAT(errors, testing::MatchesRegex("castellan: [^\n]+\n"));
  }
}

// ./run builds the game before it starts it, but its help comes at once, from a copy of the script alone, and says
// what the program's own does.
TEST_F(Launcher, RunGivesTheProgramsHelpWithoutBuilding) {
  std::filesystem::copy_file(SourceFolder() / "run", folder.Path() / "run");
  for (const char* option : {"--help", "-h", "--size 320x200 --help"}) {
    const std::string command = fmt::format("cd '{}' && ./run {} >help 2>errors", folder.Path().string(), option);
    EXPECT_EQ(std::system(command.c_str()), 0) << option << ": " << ReadFile(folder.Path() / "errors").value_or("");
    EXPECT_THAT(ReadFile(folder.Path() / "help").value_or(""), testing::HasSubstr("Usage: ./run [OPTIONS]")) << option;
  }
  // The redirection travels inside the options, so the program's own help lands in the test's
  // folder.
  EXPECT_EQ(Launch("--help >own"), 0) << errors;
  std::string own = ReadFile(folder.Path() / "own").value_or("");
  const size_t usage = own.find("castellan [OPTIONS]");
  ASSERT_NE(usage, std::string::npos) << own;
  // Only the name in the usage line differs: "castellan [OPTIONS]" becomes "./run [OPTIONS]". The
  // rest has to be the same, character for character.
  own.replace(usage, std::string_view("castellan").size(), "./run");
  EXPECT_EQ(ReadFile(folder.Path() / "help").value_or(""), own);
}

}  // namespace
}  // namespace test
