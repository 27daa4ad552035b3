/*
 * Logs a function's name the first time it arrives and ignores repeats, by keeping the names seen
 * in one shared set.
 */
#include "engine/base/unbuilt.h"

#include <set>
#include <string_view>

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace engine {
namespace {

struct ReportedOperations {
  std::set<std::string_view> names;
};

}  // namespace

void LogUnbuilt(const std::source_location& where) {
  if (Global<ReportedOperations>().names.insert(where.function_name()).second) {
    LogDebug("not built yet: {}", where.function_name());
  }
}

}  // namespace engine
