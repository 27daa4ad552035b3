// The script's production features, on the protocol's properties.
#pragma once

#include <boost/describe/enum_to_string.hpp>

#include <optional>

#include "game/guide/script/actions/action_enums.h"

namespace game::guide {

// By name, not by number; none for a value that the protocol has no property of.
inline std::optional<proto::RiskerPropertyType> ToRiskerProperty(ERiskerPropertyType feature) {
  const char* name = boost::describe::enum_to_string(feature, nullptr);
  proto::RiskerPropertyType property{};
  if (!name || !proto::RiskerPropertyType_Parse(name, &property)) return std::nullopt;
  return property;
}

}  // namespace game::guide
