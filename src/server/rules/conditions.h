#pragma once

#include <vector>

#include "server/rule.h"

namespace server {

inline constexpr proto::ErrorMessage kConditionNotMet = proto::EC43;

// A condition without a row is met. One with a formula, or with a part that the server keeps no state for, is not.
bool IsMet(const Context& context, int32_t condition_id, const proto::RiskerInfo* risker = nullptr);
bool AreMet(const Context& context, const std::vector<int32_t>& condition_ids,
            const proto::RiskerInfo* risker = nullptr);

// Features, the rows of `Open`, open by themselves once their conditions are met, and never close.
bool IsFeatureOpen(const Context& context, std::string_view name);
void OpenFeatures(Context& context, const std::vector<int32_t>& ids);

}  // namespace server
