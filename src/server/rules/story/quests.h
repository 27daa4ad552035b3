// The player's quests.
#pragma once

#include <string_view>

#include "server/rule.h"

namespace server {

inline constexpr proto::ErrorMessage kQuestNotOpen = proto::EC44;
inline constexpr proto::ErrorMessage kQuestNotDone = proto::EC45;

// For goals that the state does not show: adds to the count of each running quest with that target whose subject (an
// item, a building, a commission) is this one, and tells the client.
void CountQuestEvent(Context& context, std::string_view target, int32_t subject, int64_t amount = 1);

}  // namespace server
