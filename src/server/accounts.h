// An account is named by its login token, with or without the mark that the client puts before the id of a platform
// account. Only the client that first entered it may enter it again: each login carries that client's own secret, of
// which the player keeps only a digest.
#pragma once

#include <string>
#include <string_view>

#include "server/rule.h"

namespace server {

inline constexpr char kPlatformMark = '!';
// The refusal of a login into an account that another client owns, or of a re-login without the session it resumes.
inline constexpr proto::ErrorMessage kNotTheOwner = proto::EC03;
// The refusal of a login whose player's save is damaged: a new player would take the place of the lost one.
inline constexpr proto::ErrorMessage kDamagedSave = proto::EC27;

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

// What is kept of a secret: a digest that does not give it back.
std::string DigestOf(std::string_view secret);
// Compares in a time that does not depend on where two digests differ.
bool IsSameDigest(std::string_view digest, std::string_view secret);

// Refuses a client whose secret is not the owner's. An account that has no owner yet is the first client's.
void RequireOwner(Player& player, std::string_view client_secret);
// A new session key for the player, of which only the digest is kept: a re-login must bring it.
std::string NewSessionKey(Player& player);

}  // namespace server
