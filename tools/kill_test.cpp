// Kills the game at random moments of play, again and again, and checks that every next start succeeds and that the
// server keeps every change that it had acknowledged. See tools/kill-test.
#include <fcntl.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdlib>
#include <limits>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "server/player_store.h"
#include "server/rules/economy/goods.h"

namespace {

using engine::FilePath;
using namespace std::chrono_literals;

// The game played between kills: the real client, content and server, with pointer and key events, at the pace of
// play, on the files of CASTELLAN_TEST_HOME. It notes what the server saved in <home>/acknowledged, and in
// <home>/passages what it goes through before its random inputs: one run in five creates the character of a new
// account, which it then plays, and others send a battle commission, draw on the harp or play a cutscene.
constexpr std::string_view kPlay = "Survivor.PlaysOnWhereTheLastRunLeftOffAndNotesEachChangeThatTheServerSaved";
constexpr std::string_view kAccount = "survivor";  // that the game itself is started with
constexpr int32_t kGold = 1;
constexpr std::chrono::milliseconds kLongestWaitForASave = 10s;

// When a round kills the play, after its random moment: one kill in four cuts the next save short, and one in four
// lands between the next save and its note, when the play has had the signal that its server honours.
enum class Moment { kAtRandom, kDuringASave, kAfterASave };
constexpr int kRoundsPerKind = 4;
constexpr int kAskedToDie = SIGUSR1;

Moment MomentOf(int round) {
  switch (round % kRoundsPerKind) {
    case 0:
      return Moment::kDuringASave;
    case 2:
      return Moment::kAfterASave;
    default:
      return Moment::kAtRandom;
  }
}

struct Settings {
  int rounds = 100;
  uint32_t seed = 1;
  double longest = 20;   // seconds before the kill, at most
  int frames = 450;      // of a start of the game itself that is let run to its end: enough to enter the castle
  int check_every = 25;  // rounds between such starts
  FilePath folder;       // of the game's files and the logs
};

// The player as the server saved it.
struct Saved {
  bool exists = false;
  int64_t changes = 0, last_id = 0, last_login = 0;
  uint64_t digest = 0;
  int buildings = 0, adventurers = 0;
  int64_t gold = 0;
};

// Each account as the server saved it.
using SavedPlayers = std::map<std::string, Saved, std::less<>>;

// The last change that the server had saved when the play noted it: by then it had acknowledged every request that
// came before.
struct Acknowledged {
  std::string account;
  int64_t changes = -1;
  uint64_t digest = 0;
  std::string last_request = "none";  // that changed the player
};

[[noreturn]] void Fail(std::string_view why) {
  fmt::print(stderr, "kill-test: FAILED: {}\n", why);
  std::exit(EXIT_FAILURE);
}

FilePath HomeOf(const Settings& settings) { return settings.folder / "home"; }
FilePath ScratchOf(const Settings& settings) { return settings.folder / "copy"; }

// Read from a copy, since a store clears away the drafts of saves that a kill cut short, and the next start of the
// game must find the files as the kill left them.
SavedPlayers ReadSaved(const FilePath& home, const FilePath& scratch) {
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch);
  if (std::filesystem::exists(home / "server" / "players")) {
    std::filesystem::copy(home / "server" / "players", scratch, std::filesystem::copy_options::recursive);
  }
  int unreadable = 0;
  const engine::LogListener errors(
      [&](engine::LogLevel level, std::string_view) { unreadable += level >= engine::LogLevel::kError; });
  const server::PlayerStore store(scratch);
  if (unreadable > 0) Fail("a saved player cannot be read");
  SavedPlayers players;
  for (const server::Player* player : store.All()) {
    players[player->account()] = {.exists = true,
                                  .changes = player->changes(),
                                  .last_id = player->last_id(),
                                  .last_login = player->last_login(),
                                  .digest = std::hash<std::string>()(server::Snapshot(*player)),
                                  .buildings = player->buildings_size(),
                                  .adventurers = player->riskers_size(),
                                  .gold = server::CountOf(*player, kGold)};
  }
  return players;
}

Saved Of(const SavedPlayers& players, std::string_view account) {
  const auto found = players.find(account);
  return found == players.end() ? Saved{} : found->second;
}

Acknowledged ParseNote(const std::string& line) {
  Acknowledged acknowledged;
  const size_t account_end = line.find(' ');
  if (account_end == std::string::npos || std::sscanf(line.c_str() + account_end, "%" SCNd64 " %" SCNx64,
                                                      &acknowledged.changes, &acknowledged.digest) != 2) {
    Fail(fmt::format("the play's note \"{}\" cannot be read", line));
  }
  acknowledged.account = line.substr(0, account_end);
  const std::string_view last_request = std::string_view(line).substr(line.rfind(' ') + 1);
  acknowledged.last_request = last_request.substr(0, last_request.find('/'));
  return acknowledged;
}

// Of each account, from the last whole line of the play's notes that names it; a line that a kill cut short does not
// count.
using AcknowledgedPlayers = std::map<std::string, Acknowledged, std::less<>>;
AcknowledgedPlayers ReadAcknowledged(const FilePath& home) {
  const std::string notes = engine::ReadFile(home / "acknowledged").value_or("");
  AcknowledgedPlayers acknowledged;
  size_t start = 0;
  for (size_t end = notes.find('\n'); end != std::string::npos; start = end + 1, end = notes.find('\n', start)) {
    Acknowledged note = ParseNote(notes.substr(start, end - start));
    acknowledged[note.account] = std::move(note);
  }
  return acknowledged;
}

// The note of the account that the play noted last.
Acknowledged LastNoted(const FilePath& home) {
  const std::string notes = engine::ReadFile(home / "acknowledged").value_or("");
  const size_t end = notes.rfind('\n');
  if (end == std::string::npos) return {};
  const size_t begin = notes.rfind('\n', end - 1);
  const size_t start = begin == std::string::npos ? 0 : begin + 1;
  return ParseNote(notes.substr(start, end - start));
}

// Nothing that was acknowledged is lost: the saved player is the one that was noted last, or a later one. Its ids
// and logins never go back.
void CheckNothingLost(const Saved& before, const Acknowledged& acknowledged, const Saved& now,
                      const std::string& account, int round) {
  const auto check = [&](std::string_view what, int64_t was, int64_t is) {
    if (is < was) Fail(fmt::format("round {}: {}'s saved {} went from {} to {}", round, account, what, was, is));
  };
  if ((before.exists || acknowledged.changes >= 0) && !now.exists)
    Fail(fmt::format("round {}: the player {} is gone", round, account));
  check("change count", before.changes, now.changes);
  check("last id", before.last_id, now.last_id);
  check("last login", before.last_login, now.last_login);
  if (now.changes < acknowledged.changes) {
    Fail(fmt::format("round {}: the server had acknowledged {} changes of {}, and saved {}", round,
                     acknowledged.changes, account, now.changes));
  }
  if (now.changes == acknowledged.changes && now.digest != acknowledged.digest) {
    Fail(fmt::format("round {}: the saved {} is not the one acknowledged with change {}", round, account, now.changes));
  }
}

// Of every account that was saved before or that the play noted.
void CheckNothingLost(const SavedPlayers& before, const AcknowledgedPlayers& acknowledged, const SavedPlayers& now,
                      int round) {
  std::set<std::string> accounts;
  for (const auto& [account, saved] : before) accounts.insert(account);
  for (const auto& [account, note] : acknowledged) accounts.insert(account);
  for (const std::string& account : accounts) {
    const auto noted = acknowledged.find(account);
    CheckNothingLost(Of(before, account), noted == acknowledged.end() ? Acknowledged{} : noted->second,
                     Of(now, account), account, round);
  }
}

// Whether the server saved a change of some account that the play had not noted.
bool IsAheadOfTheNotes(const AcknowledgedPlayers& acknowledged, const SavedPlayers& now) {
  return std::ranges::any_of(now, [&](const auto& each) {
    const auto noted = acknowledged.find(each.first);
    return each.second.changes > (noted == acknowledged.end() ? 0 : noted->second.changes);
  });
}

// What the play was going through when it was killed: the last whole line of its passages that begins one, unless
// a later one ends it.
std::string InterruptedPassage(const FilePath& home) {
  const std::string notes = engine::ReadFile(home / "passages").value_or("");
  const size_t end = notes.rfind('\n');
  if (end == std::string::npos) return "";
  const size_t begin = notes.rfind('\n', end - 1);
  const std::string_view line = std::string_view(notes).substr(begin == std::string::npos ? 0 : begin + 1,
                                                               end - (begin == std::string::npos ? 0 : begin + 1));
  constexpr std::string_view kBegins = "begins ";
  return line.starts_with(kBegins) ? std::string(line.substr(kBegins.size())) : "";
}

pid_t Start(const FilePath& log, const std::vector<std::string>& command,
            const std::vector<std::pair<std::string, std::string>>& environment = {}) {
  const pid_t child = fork();
  if (child < 0) Fail("cannot start the game");
  if (child > 0) return child;
  const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  execv(arguments[0], arguments.data());
  _exit(127);
}

// Play on the saved files, until it is killed.
pid_t StartPlay(const Settings& settings, int round) {
  const std::string program = (engine::ProgramFolder() / "game_tests").string();
  return Start(settings.folder / fmt::format("round-{:03}.log", round),
               {program, fmt::format("--gtest_filter={}", kPlay), "--gtest_brief=1"},
               {{"CASTELLAN_TEST_HOME", HomeOf(settings).string()},
                {"CASTELLAN_MONKEY_SEED", fmt::to_string(settings.seed + round)},
                {"CASTELLAN_MONKEY_INPUTS", fmt::to_string(std::numeric_limits<int32_t>::max())}});
}

// The game itself, as ./run --account starts it, for so many frames.
pid_t StartGame(const Settings& settings, int round) {
  const std::string program = (engine::ProgramFolder() / "castellan").string();
  return Start(settings.folder / fmt::format("start-{:03}.log", round),
               {program, "--headless", "--account", std::string(kAccount), "--home", HomeOf(settings).string(),
                "--seed", fmt::to_string(settings.seed + round), "--frames", fmt::to_string(settings.frames)});
}

std::string Ending(int status) {
  return WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status)) : fmt::format("exit {}", WEXITSTATUS(status));
}

// Whether the child was still running after `patience`; one that ends by itself must end well.
bool Outlives(pid_t child, std::chrono::duration<double> patience, std::string_view what, bool may_end) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) {
      if (may_end && WIFEXITED(status) && WEXITSTATUS(status) == 0) return false;
      Fail(fmt::format("{} ended ({})", what, Ending(status)));
    }
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// Asks the play to die between its next save and the reply's note, and waits up to `patience` for it. Whether it did:
// it kills itself, unless the signal came before it listened, which kills it all the same, though at no save.
bool DiesAfterASave(pid_t child, std::chrono::milliseconds patience, std::string_view what) {
  kill(child, kAskedToDie);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(child, &status, WNOHANG) == child) {
      if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
      if (WIFSIGNALED(status) && WTERMSIG(status) == kAskedToDie) return false;
      Fail(fmt::format("{} ended ({})", what, Ending(status)));
    }
    std::this_thread::sleep_for(1ms);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return false;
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
  std::filesystem::create_directories(HomeOf(settings));
  return settings;
}

// Waits, up to `patience`, until a save of the server has begun: until it has made the draft that it then puts in the
// place of the player's file.
class SaveWatch {
 public:
  explicit SaveWatch(const FilePath& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    std::filesystem::create_directories(folder);
    if (watch_ < 0 || inotify_add_watch(watch_, folder.c_str(), IN_CREATE) < 0) Fail("cannot watch the saves");
  }
  SaveWatch(const SaveWatch&) = delete;
  SaveWatch& operator=(const SaveWatch&) = delete;
  ~SaveWatch() { close(watch_); }

  // Forgets the saves that have begun so far.
  void Forget() {
    alignas(inotify_event) char events[4096];
    while (read(watch_, events, sizeof events) > 0) {
    }
  }
  bool WaitForASave(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    alignas(inotify_event) char events[4096];
    for (auto now = std::chrono::steady_clock::now(); now < deadline; now = std::chrono::steady_clock::now()) {
      pollfd ready{.fd = watch_, .events = POLLIN};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
      if (poll(&ready, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
      const ssize_t size = read(watch_, events, sizeof events);
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0 && std::string_view(event->name).find(".saving-") != std::string_view::npos) return true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return false;
  }

 private:
  int watch_;
};

// Whether a kill cut a save short, and left its draft beside the player's file.
bool HasUnfinishedSave(const FilePath& home) {
  std::error_code no_folder;
  for (const auto& file : std::filesystem::directory_iterator(home / "server" / "players", no_folder)) {
    if (file.path().filename().string().find(".saving-") != std::string::npos) return true;
  }
  return false;
}

// How many requests of each kind changed the player, as the play noted them: the last token of each line names the
// last such request, with a digest that tells one from the next.
std::map<std::string, int> ChangingRequests(const FilePath& home) {
  std::set<std::string_view> seen;
  std::map<std::string, int> counts;
  const std::string notes = engine::ReadFile(home / "acknowledged").value_or("");
  for (const std::string_view line : engine::SplitAny(notes, "\n")) {
    const std::string_view request = line.substr(line.rfind(' ') + 1);
    if (request == "none" || !seen.insert(request).second) continue;
    ++counts[std::string(request.substr(0, request.find('/')))];
  }
  return counts;
}

// How often each kind of moment was meant, and how often it was hit.
struct Tally {
  int meant = 0, hit = 0, ahead_of_the_notes = 0;
};

// How many changes the rounds of each quarter of the run saved: on average, and the fewest.
std::string SavedByQuarter(const std::vector<int64_t>& saved_by_round) {
  constexpr size_t kQuarters = 4;
  std::vector<std::string> quarters;
  const size_t size = saved_by_round.size();
  for (size_t quarter = 0; quarter < kQuarters; ++quarter) {
    const auto begin = saved_by_round.begin() + static_cast<ptrdiff_t>(size * quarter / kQuarters);
    const auto end = saved_by_round.begin() + static_cast<ptrdiff_t>(size * (quarter + 1) / kQuarters);
    if (begin == end) continue;
    const double mean = static_cast<double>(std::accumulate(begin, end, int64_t{0})) / static_cast<double>(end - begin);
    quarters.push_back(fmt::format("{:.1f} (fewest {})", mean, *std::min_element(begin, end)));
  }
  return fmt::format("{}", fmt::join(quarters, ", "));
}

int64_t TotalChanges(const SavedPlayers& players) {
  int64_t changes = 0;
  for (const auto& [account, saved] : players) changes += saved.changes;
  return changes;
}

std::string Figures(const Saved& saved) {
  return fmt::format("{} changes, {} buildings, {} adventurers, {} gold", saved.changes, saved.buildings,
                     saved.adventurers, saved.gold);
}

}  // namespace

int main(int argc, char** argv) {
  const Settings settings = Parse(argc, argv);
  std::mt19937 random(settings.seed);
  std::uniform_real_distribution<double> delay(0, settings.longest);
  const auto began = std::chrono::steady_clock::now();
  SavedPlayers saved = ReadSaved(HomeOf(settings), ScratchOf(settings));
  const Saved first = Of(saved, kAccount);
  std::map<std::string, int> interrupted;
  int game_starts = 0;
  std::map<Moment, Tally> tallies;
  std::vector<int64_t> saved_by_round;
  SaveWatch saves(HomeOf(settings) / "server" / "players");
  for (int round = 1; round <= settings.rounds; ++round) {
    const double seconds = delay(random);
    const Moment moment = MomentOf(round);
    const pid_t child = StartPlay(settings, round);
    saves.Forget();
    const std::string play = fmt::format("the play of round {} (see round-{:03}.log)", round, round);
    Outlives(child, std::chrono::duration<double>(seconds), play, false);
    bool after_a_save = false;
    if (moment == Moment::kAfterASave) {
      after_a_save = DiesAfterASave(child, kLongestWaitForASave, play);
    } else {
      if (moment == Moment::kDuringASave) {
        saves.Forget();
        saves.WaitForASave(kLongestWaitForASave);
      }
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
    const AcknowledgedPlayers acknowledged = ReadAcknowledged(HomeOf(settings));
    const Acknowledged last_noted = LastNoted(HomeOf(settings));
    const SavedPlayers now = ReadSaved(HomeOf(settings), ScratchOf(settings));
    CheckNothingLost(saved, acknowledged, now, round);
    const std::string passage = InterruptedPassage(HomeOf(settings));
    if (!passage.empty()) ++interrupted[passage];
    const bool cut_a_save_short = HasUnfinishedSave(HomeOf(settings));
    const bool ahead = IsAheadOfTheNotes(acknowledged, now);
    // The play notes a change only once it has read the reply, which it never did.
    if (after_a_save && !ahead) Fail(fmt::format("round {}: the kill after a save found it noted", round));
    Tally& tally = tallies[moment];
    ++tally.meant;
    tally.hit += moment == Moment::kAtRandom || (moment == Moment::kDuringASave ? cut_a_save_short : after_a_save);
    tally.ahead_of_the_notes += ahead;
    saved_by_round.push_back(TotalChanges(now) - TotalChanges(saved));
    saved = now;
    fmt::print("round {:3}: killed after {:5.2f} s{}{}; {} saved, {} acknowledged of {} (after {}), {}\n", round,
               seconds,
               cut_a_save_short ? ", in the middle of a save"
               : after_a_save   ? ", between a save and its note"
                                : "",
               passage.empty() ? "" : fmt::format(", during {}", passage), saved_by_round.back(), last_noted.changes,
               last_noted.account, last_noted.last_request, Figures(Of(saved, kAccount)));
    std::fflush(stdout);

    // The game itself is started on those files, and must end well and have logged in anew.
    if (round % settings.check_every != 0 && round != settings.rounds) continue;
    const pid_t game = StartGame(settings, round);
    const std::string what = fmt::format("the start after round {} (see start-{:03}.log)", round, round);
    if (Outlives(game, 10min, what, true)) Fail(what + " did not end in 10 minutes");
    const SavedPlayers after = ReadSaved(HomeOf(settings), ScratchOf(settings));
    CheckNothingLost(saved, {}, after, round);
    if (Of(after, kAccount).last_login <= Of(saved, kAccount).last_login)
      Fail(fmt::format("round {}: the game did not log in", round));
    if (Of(after, kAccount).buildings == 0) Fail(fmt::format("round {}: the castle has no buildings", round));
    saved = after;
    ++game_starts;
    fmt::print("round {:3}: the game started, ran {} frames and logged in; {}\n", round, settings.frames,
               Figures(Of(saved, kAccount)));
    std::fflush(stdout);
  }
  const auto minutes = std::chrono::duration<double, std::ratio<60>>(std::chrono::steady_clock::now() - began);
  const auto told = [&](Moment moment, std::string_view what) {
    const Tally& tally = tallies[moment];
    return fmt::format("{} of {} {}, {} of them with more saved than noted", tally.hit, tally.meant, what,
                       tally.ahead_of_the_notes);
  };
  fmt::print(
      "kill-test: passed in {:.1f} minutes: {} kills and {} starts of the game; nothing acknowledged was lost\n"
      "  {}\n  {}\n  {}\nat first: {}\nat last:  {}\n",
      minutes.count(), settings.rounds, game_starts, told(Moment::kAtRandom, "at random moments"),
      told(Moment::kDuringASave, "meant to cut a save short did"),
      told(Moment::kAfterASave, "meant to land between a save and its note did"), Figures(first),
      Figures(Of(saved, kAccount)));
  fmt::print("kills during what the play went through: {}; {} accounts saved\n", interrupted, saved.size());
  fmt::print("requests that changed the player: {}\n", ChangingRequests(HomeOf(settings)));
  fmt::print("changes saved by a round: {}\n", SavedByQuarter(saved_by_round));
  return EXIT_SUCCESS;
}
