#include "server/accounts.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <random>

namespace server {
namespace {

// Longer than any install id or session key.
constexpr size_t kLongestSecret = 256;

std::string Hex(std::span<const unsigned char> bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

}  // namespace

std::string DigestOf(std::string_view secret) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
  return Hex(digest);
}

bool IsSameDigest(std::string_view digest, std::string_view secret) {
  const std::string actual = DigestOf(secret);
  return digest.size() == actual.size() && CRYPTO_memcmp(digest.data(), actual.data(), actual.size()) == 0;
}

void RequireOwner(Player& player, std::string_view client_secret) {
  Require(!client_secret.empty() && client_secret.size() <= kLongestSecret, kNotTheOwner);
  if (player.owner_digest().empty()) player.set_owner_digest(DigestOf(client_secret));
  Require(IsSameDigest(player.owner_digest(), client_secret), kNotTheOwner);
}

// From the system's source of randomness, not the server's seeded one, whose numbers a client could foretell.
std::string NewSessionKey(Player& player) {
  std::random_device random;
  const std::string key = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  player.set_session_digest(DigestOf(key));
  return key;
}

}  // namespace server
