/*
 * Turns the compiler's type names into readable ones, with points for "::".
 */
#include "game/core/text/type_name.h"

#include <boost/core/demangle.hpp>

#include "engine/base/text.h"

namespace game {

std::string FullTypeName(const std::type_info& type) {
  return engine::ReplaceAll(boost::core::demangle(type.name()), "::", ".");
}

std::string TypeName(const std::type_info& type) {
  const std::string full = FullTypeName(type);
  // The search runs back from the first "<", so "game.Box<game.Item>" gives "Box<game.Item>".
  // Without a point, npos + 1 is 0 and the whole name stays.
  return full.substr(full.rfind('.', full.find('<')) + 1);
}

}  // namespace game
