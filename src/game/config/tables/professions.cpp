#include "game/config/tables/professions.h"

#include <algorithm>

#include "game/config/tables/rows/risker_rows.h"
#include "game/config/tables/table_store.h"

namespace game {
namespace {

// The profession of the step that leads to `profession`, or 0 when none does.
int32_t ProfessionBefore(const TableStore& tables, int32_t race, int32_t profession) {
  const auto leads_here = [&](int32_t next_id) {
    const auto next = tables.GetConfigByID<row::PeopleTransition>(next_id);
    return next && next->ProfessionID == profession;
  };
  const auto step = tables.FirstConfig<row::PeopleTransition>([&](const row::PeopleTransition& each) {
    return each.Race == race && std::ranges::any_of(each.NextTransition, leads_here);
  });
  return step ? step->ProfessionID : 0;
}

}  // namespace

bool IsProfessionWithin(const TableStore& tables, int32_t race, int32_t profession, int32_t required) {
  if (required == kAnyProfession || profession == required) return true;
  // A table that loops would climb for ever: no branch is longer than there are steps.
  const size_t most_steps = tables.GetConfigs<row::PeopleTransition>().size();
  int32_t current = profession;
  for (size_t step = 0; step < most_steps; ++step) {
    current = ProfessionBefore(tables, race, current);
    if (current == 0) return false;
    if (current == required) return true;
  }
  return false;
}

}  // namespace game
