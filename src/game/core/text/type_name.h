#pragma once

#include <string>
#include <typeinfo>

namespace game {

// With its namespaces, joined by points: "game.sim.Monster".
std::string FullTypeName(const std::type_info& type);
// Without them: "Monster".
std::string TypeName(const std::type_info& type);

}  // namespace game
