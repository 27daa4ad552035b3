/*
 * Runs typed commands for the player who sends them, and describes the same commands as a JSON
 * menu. Both paths read one table, so a new command needs a handler and one entry there. GMCommand
 * splits the line into words, finds the entry by the first word, and parses the rest against the
 * entry's bounds before it calls the handler. The handlers index and narrow their values without
 * checks of their own, so they depend on the argument list in the table being right.
 */
#include "server/rules/social/gm.h"

#include <charconv>
#include <span>

#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

// How an argument is picked in the client's form.
enum class Pick { kTyped, kRisker, kItem };

// Both bounds are inclusive; ParseBounded enforces them.
struct Argument {
  const char* name;
  int64_t least;
  int64_t most;
  Pick pick = Pick::kTyped;
};

using Arguments = std::span<const int64_t>;

// The word is what is typed, the name what the menu shows. The handler gets its values in the
// order of the arguments, and exactly as many.
struct Command {
  const char* word;
  const char* name;
  std::vector<Argument> arguments;
  void (*run)(Context& context, Arguments values);
};

constexpr int64_t kMostItems = 9'999;
constexpr int64_t kMostCurrency = 100'000'000;
// Must stay within int32_t, because AddRiskerExp narrows the value.
constexpr int64_t kMostRiskerExp = 1'000'000;
constexpr int64_t kLargestId = std::numeric_limits<int64_t>::max();

void GrantOne(Context& context, int32_t item, int64_t count) { Grant(context, {{item, count}}); }

void AddItem(Context& context, Arguments values) {
  // Loses nothing, since the table limits the item to the largest int32_t.
  const auto item = static_cast<int32_t>(values[0]);
  // A number within the bounds may still name no item, so the row is looked up before anything is
  // granted.
  Required(context.tables.GetConfigByID<row::Item>(item));
  GrantOne(context, item, values[1]);
}

void AddGold(Context& context, Arguments values) { GrantOne(context, context.tables.Constants()->COINID, values[0]); }

void AddDiamonds(Context& context, Arguments values) {
  GrantOne(context, context.tables.Constants()->DIAMONDID, values[0]);
}

void AddCityExp(Context& context, Arguments values) {
  GrantOne(context, context.tables.Constants()->ItemID_CityExp, values[0]);
}

void AddRiskerExp(Context& context, Arguments values) {
  GrantRiskerExp(context, RiskerById(context, values[0]), static_cast<int32_t>(values[1]));
}

// Their time is up; the player completes them as always, by coming to see.
void FinishBuildings(Context& context, Arguments) {
  for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
    if (building.status() != proto::CREATE && building.status() != proto::UP) continue;
    // Work already due keeps its time and needs no push. With now at 5000, an end of 9000 becomes
    // 5000 and an end of 4000 stays.
    if (building.end_time() <= context.now) continue;
    building.set_end_time(context.now);
    PushBuilding(context, building);
  }
}

const std::vector<Command>& Commands() {
  // Built on the first call and kept, so iterators and references into it stay valid between
  // calls.
  static const std::vector<Command> kCommands = {
      {"additem",
       "Add item",
       {{"Item", 1, std::numeric_limits<int32_t>::max(), Pick::kItem}, {"Count", 1, kMostItems}},
       AddItem},
      {"addgold", "Add gold", {{"Gold", 1, kMostCurrency}}, AddGold},
      {"adddiamond", "Add diamonds", {{"Diamonds", 1, kMostCurrency}}, AddDiamonds},
      {"addexp", "Add city experience", {{"Experience", 1, kMostCurrency}}, AddCityExp},
      {"riskerexp",
       "Add adventurer experience",
       {{"Adventurer", 1, kLargestId, Pick::kRisker}, {"Experience", 1, kMostRiskerExp}},
       AddRiskerExp},
      {"finishbuildings", "Finish building work", {}, FinishBuildings},
  };
  return kCommands;
}

// The words are views into the text, which must outlive them. Runs of spaces give no empty words:
// "addgold  50" yields "addgold" and "50".
std::vector<std::string_view> WordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start = 0; start < text.size();) {
    // Without a further space, find gives npos, which is cut down to the end of the text.
    const size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

int64_t ParseBounded(std::string_view word, const Argument& argument) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character that does not fit, so "50x" parses as 50 but ends
  // early and is refused. A number too large for int64_t sets the error.
  Require(error == std::errc() && end == word.data() + word.size(), proto::Error);
  Require(value >= argument.least && value <= argument.most, proto::Error);
  return value;
}

void GMCommand(Context& context, const proto::C2S_GMCommand& request, proto::S2C_GMCommand&) {
  Require(context.gm_commands);
  const std::vector<std::string_view> words = WordsOf(request.command());
  Require(!words.empty());
  const auto command = std::ranges::find(Commands(), words.front(), &Command::word);
  Require(command != Commands().end());
  // One more for the command's own word: "additem 7 3" has three words for two arguments. This
  // keeps the indexing below and in the handlers within range.
  Require(words.size() == command->arguments.size() + 1);
  std::vector<int64_t> values;
  // All values are parsed before the command runs, so a bad last argument leaves the player
  // unchanged.
  for (size_t i = 0; i < command->arguments.size(); ++i)
    values.push_back(ParseBounded(words[i + 1], command->arguments[i]));
  command->run(context, values);
}
RULE(GMCommand);

// Adds quotes but escapes nothing, so the table's texts must hold no quotes or backslashes.
std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", text); }

// The client receives the Pick as its number, 0 for kTyped up to 2 for kItem, so reordering that
// enum changes the menu. Doubled braces are fmt's way to write a single one.
std::string TreeEntry(const Command& command) {
  std::vector<std::string> arguments;
  for (const Argument& argument : command.arguments) {
    arguments.push_back(
        fmt::format(R"({{"name":{},"fun":{}}})", Quoted(argument.name), static_cast<int>(argument.pick)));
  }
  return fmt::format(R"({{"name":{},"cmd":{},"args":[{}],"children":[]}})", Quoted(command.name), Quoted(command.word),
                     fmt::join(arguments, ","));
}

}  // namespace

// The root entry merely holds the commands as its children; its cmd is the text "null", not a JSON
// null.
std::string GmCommandTree() {
  std::vector<std::string> entries;
  for (const Command& command : Commands()) entries.push_back(TreeEntry(command));
  return fmt::format(R"({{"name":"GM","cmd":"null","args":[],"children":[{}]}})", fmt::join(entries, ","));
}

}  // namespace server
