// Which adventurers a task that asks for a profession takes: those of that profession and of every profession it leads
// to. The client offers them by this rule and the server checks it.
#pragma once

#include <cstdint>

namespace game {

class TableStore;

inline constexpr int32_t kAnyProfession = -1;

// Whether `profession` is `required`, or is reached from it by the race's steps of `PeopleTransition`. Any profession
// will do for kAnyProfession.
bool IsProfessionWithin(const TableStore& tables, int32_t race, int32_t profession, int32_t required);

}  // namespace game
