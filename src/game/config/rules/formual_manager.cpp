/*
 * Evaluates the text formulas of condition rows. IsMatch first replaces each placeholder of the
 * form $[name(arguments)] with a number from the player's data, then Formula calculates the
 * remaining arithmetic, and a result above 0 means yes. At a city level of 5,
 * "$[getcitylevel()]-4" becomes "5-4", which holds.
 */
#include "game/config/rules/formual_manager.h"

#include <regex>

#include "engine/base/text.h"
#include "game/config/formula/formula.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

int32_t IdArgument(std::span<const std::string> arguments) {
  const auto id = arguments.empty() ? std::nullopt : ParseNumber<int32_t>(arguments.front());
  // Only the first argument is read; a missing or non-numeric one throws instead of counting as 0.
  if (!id) throw FormulaError("A game function needs an id as its argument");
  return *id;
}

int64_t BuildingsAtLevel(int32_t level_id) {
  return std::ranges::count_if(PlayerDataManager::S().Buildings(),
                               [&](const auto& entry) { return entry.second->LevelConfig()->ID == level_id; });
}

int64_t GameValue(std::string_view name, std::span<const std::string> arguments) {
  const PlayerDataManager& store = PlayerDataManager::S();
  if (name == "getitemcount") return store.GetItemNumByType(IdArgument(arguments));
  if (name == "getcitylevel") return store.RoleLevel();
  if (name == "getbuildlevelcount") return BuildingsAtLevel(IdArgument(arguments));
  if (name == "haveprofession") return std::ssize(store.GetRiskerByProfessionID(IdArgument(arguments)));
  // An unknown name is logged and counts as 0, so the rest of the formula is still calculated.
  Debuger::LogErrorFormat("No found:{0}", name);
  return 0;
}

}  // namespace

void FormualManager::OnCreated() { GetNode().KeepAcrossScenes(); }

bool FormualManager::GetExpressionResult(std::string_view expression) {
  std::string arithmetic;
  // The && keeps Formula away from a text that IsMatch gave up on halfway.
  return IsMatch(expression, arithmetic) && Formula(arithmetic).Calculate() > 0;
}

bool FormualManager::IsMatch(std::string_view expression, std::string& result) {
  static const std::regex kPlaceholder(R"(\$\[([^\]]+)\])");
  static const std::regex kCall(R"(([^\(]+)\(([^\)]*)\))");
  const std::string text(expression);
  result = text;
  // Walks the unchanged copy, not result, because replacing text there would invalidate the
  // iterators. ReplaceAll swaps all equal placeholders at once, so a repeated one finds nothing
  // left to replace.
  for (std::sregex_iterator each(text.begin(), text.end(), kPlaceholder), end; each != end; ++each) {
    const std::string call_text = each->str(1);
    std::smatch call;
    if (!std::regex_search(call_text, call, kCall)) {
      Debuger::LogErrorFormat("Error:{0}", call_text);
      return false;
    }
    const std::string argument_text = call.str(2);
    const std::vector<std::string_view> pieces = Split(argument_text, ',');
    const std::vector<std::string> arguments(pieces.begin(), pieces.end());
    result = ReplaceAll(result, each->str(), std::to_string(GetValue(call.str(1), arguments)));
  }
  return true;
}

int32_t FormualManager::GetValue(std::string_view name, std::span<const std::string> arguments) {
  // Clamps before narrowing, so a count of 3,000,000,000 becomes 2,147,483,647 and does not wrap
  // to a negative number.
  return static_cast<int32_t>(std::clamp<int64_t>(GameValue(name, arguments), INT32_MIN, INT32_MAX));
}

}  // namespace game
