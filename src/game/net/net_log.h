#pragma once

#include "game/core/log/debuger.h"
#include "game/net/wire/message_json.h"

namespace game {

// Logs the line that `make_line` gives, which is not even built while logging is off.
template <class MakeLine>
void LogTraffic(MakeLine&& make_line, std::source_location site = std::source_location::current()) {
  if (Global<DebugerConfig>().LogSwitch) Debuger::Log({make_line(), site}, "NET");
}

}  // namespace game
