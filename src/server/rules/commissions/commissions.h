// The city's commissions, which its adventurers carry out.
#pragma once

#include "server/rule.h"

namespace server {

inline constexpr proto::ErrorMessage kRiskerBusy = proto::EC46;
inline constexpr proto::ErrorMessage kNothingToClaim = proto::EC47;

// Those claimed as a success; of any row for a `config_id` of 0.
int64_t CountSucceeded(const Player& player, int32_t config_id);

}  // namespace server
