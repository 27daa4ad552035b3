// Kills the game at random moments of play, again and again, and checks that every next start succeeds and that the
// server keeps all that it had saved. See tools/kill-test.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <random>
#include <thread>

#include "engine/base/log.h"
#include "server/player_store.h"

namespace {

using engine::FilePath;
using namespace std::chrono_literals;

struct Settings {
  int rounds = 100;
  uint32_t seed = 1;
  double longest = 12;   // seconds before the kill, at most
  int frames = 450;      // of a start that is let run to its end: enough to enter the castle
  int check_every = 25;  // rounds between such starts
  FilePath folder;       // of the game's files and the logs
};

// What only grows while the game is played, as the server saved it.
struct Saved {
  bool exists = false;
  int64_t last_id = 0, last_login = 0;
  int buildings = 0, guide_records = 0, quests = 0;
};

constexpr std::string_view kAccount = "survivor";

[[noreturn]] void Fail(std::string_view why) {
  fmt::print(stderr, "kill-test: FAILED: {}\n", why);
  std::exit(EXIT_FAILURE);
}

Saved ReadSaved(const FilePath& home) {
  int unreadable = 0;
  const engine::LogListener errors(
      [&](engine::LogLevel level, std::string_view) { unreadable += level >= engine::LogLevel::kError; });
  const server::PlayerStore store(home / "server" / "players");
  if (unreadable > 0) Fail("a saved player cannot be read");
  const engine::Ptr<const server::Player> player = store.FindAccount(kAccount);
  if (!player) return {};
  return {true,
          player->last_id(),
          player->last_login(),
          player->buildings_size(),
          player->guide_records_size(),
          player->quests_size()};
}

// Each figure may only grow.
void CheckNothingLost(const Saved& before, const Saved& now, int round) {
  const auto check = [&](std::string_view what, int64_t was, int64_t is) {
    if (is < was) Fail(fmt::format("round {}: the saved {} went from {} to {}", round, what, was, is));
  };
  if (before.exists && !now.exists) Fail(fmt::format("round {}: the saved player is gone", round));
  check("last id", before.last_id, now.last_id);
  check("last login", before.last_login, now.last_login);
  check("building count", before.buildings, now.buildings);
  check("tutorial records", before.guide_records, now.guide_records);
  check("quest count", before.quests, now.quests);
}

pid_t Start(const Settings& settings, int round, int frames) {
  const FilePath log = settings.folder / fmt::format("round-{:03}.log", round);
  const std::string program = (engine::ProgramFolder() / "castellan").string();
  const std::string home = (settings.folder / "home").string(), account(kAccount);
  const std::string seed = fmt::to_string(settings.seed + round), frame_count = fmt::to_string(frames);
  const pid_t child = fork();
  if (child < 0) Fail("cannot start the game");
  if (child > 0) return child;
  const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  execl(program.c_str(), program.c_str(), "--headless", "--account", account.c_str(), "--home", home.c_str(), "--seed",
        seed.c_str(), "--frames", frame_count.c_str(), nullptr);
  _exit(127);
}

// Whether the game ended by itself within `patience`; a start that fails ends the test.
bool Outlives(pid_t child, std::chrono::duration<double> patience, int round) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) {
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return false;
      Fail(fmt::format("round {}: the game failed ({}), see round-{:03}.log", round,
                       WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status))
                                           : fmt::format("exit {}", WEXITSTATUS(status)),
                       round));
    }
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

Settings Parse(int argc, char** argv) {
  Settings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--rounds")
      settings.rounds = std::atoi(value);
    else if (name == "--seed")
      settings.seed = static_cast<uint32_t>(std::atoll(value));
    else if (name == "--longest")
      settings.longest = std::atof(value);
    else if (name == "--frames")
      settings.frames = std::atoi(value);
    else if (name == "--check-every")
      settings.check_every = std::max(1, std::atoi(value));
    else if (name == "--folder")
      settings.folder = value;
    else
      Fail(fmt::format("unknown option {}", name));
  }
  if (settings.folder.empty()) Fail("--folder DIR is needed");
  std::filesystem::create_directories(settings.folder);
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  const Settings settings = Parse(argc, argv);
  std::mt19937 random(settings.seed);
  std::uniform_real_distribution<double> delay(0, settings.longest);
  Saved saved = ReadSaved(settings.folder / "home");
  int whole_starts = 0;
  for (int round = 1; round <= settings.rounds; ++round) {
    const double seconds = delay(random);
    const pid_t child = Start(settings, round, std::numeric_limits<int32_t>::max());
    if (Outlives(child, std::chrono::duration<double>(seconds), round)) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
    const Saved now = ReadSaved(settings.folder / "home");
    CheckNothingLost(saved, now, round);
    saved = now;
    fmt::print("round {:3}: killed after {:5.2f} s; {} buildings, {} tutorial records, last id {}\n", round, seconds,
               saved.buildings, saved.guide_records, saved.last_id);
    std::fflush(stdout);

    // The next start is let run until it is in the castle, and must end well and have logged in anew.
    if (round % settings.check_every != 0 && round != settings.rounds) continue;
    const pid_t whole = Start(settings, round + 1000, settings.frames);
    if (Outlives(whole, std::chrono::minutes(10), round + 1000)) Fail("a start did not end in 10 minutes");
    const Saved after = ReadSaved(settings.folder / "home");
    CheckNothingLost(saved, after, round);
    if (!after.exists || after.last_login <= saved.last_login) Fail(fmt::format("round {}: no login", round));
    if (after.buildings == 0) Fail(fmt::format("round {}: the castle has no buildings", round));
    saved = after;
    ++whole_starts;
    fmt::print("round {:3}: a whole start of {} frames ended well and logged in\n", round, settings.frames);
    std::fflush(stdout);
  }
  fmt::print("kill-test: passed: {} kills and {} whole starts, nothing saved was lost\n", settings.rounds,
             whole_starts);
  return EXIT_SUCCESS;
}
