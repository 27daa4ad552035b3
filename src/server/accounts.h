// The server believes the name that it is given: a login token is the name of an account, with or without the mark
// that the client puts before the id of a platform account.
#pragma once

#include <string>
#include <string_view>

#include "server/rule.h"

namespace server {

inline constexpr char kPlatformMark = '!';

// Refuses a text that cannot name an account.
inline void RequireAccountName(std::string_view name) {
  constexpr size_t kLongestName = 256;
  Require(!name.empty() && name.size() <= kLongestName);
}

inline std::string_view AccountOfToken(std::string_view token) {
  if (token.starts_with(kPlatformMark)) token.remove_prefix(1);
  RequireAccountName(token);
  return token;
}

}  // namespace server
