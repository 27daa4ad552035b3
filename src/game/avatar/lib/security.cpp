/*
 * Ciphers text with DES in CBC mode and carries it as Base64. The password yields one block that
 * is first the key and then the chaining vector. Encrypt pads, ciphers in place and encodes;
 * Decrypt goes the other way and throws a SecurityError at the first step whose result does not
 * fit. The static calls reach one shared SecurityDes through Instance().
 */
#include "game/avatar/lib/security.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <array>
#include <memory>

#include "engine/base/global.h"
#include "engine/base/text.h"

namespace game::security {
namespace {

using Block = std::array<uint8_t, DES_BLOCK_SIZE>;

// The UTF-8 bytes of the first eight characters, which must be eight bytes.
Block KeyOf(std::string_view password) {
  const std::u32string characters = engine::DecodeUtf8(password);
  if (characters.size() < DES_KEY_SIZE) throw SecurityError("a password needs eight characters");
  // Characters are counted first, then bytes: "é1234567" has eight characters but nine bytes and
  // is refused. What follows the eighth character has no effect.
  const std::string bytes = engine::EncodeUtf8(std::u32string_view(characters).substr(0, DES_KEY_SIZE));
  if (bytes.size() != DES_KEY_SIZE) throw SecurityError("the password's first eight characters are not eight bytes");
  Block key;
  std::copy(bytes.begin(), bytes.end(), key.begin());
  return key;
}

des_ctx CipherOf(const Block& key) {
  des_ctx cipher;
  des_set_key(&cipher, key.data());  // weak keys are let through, as the peers that read these texts do
  return cipher;
}

std::string ToBase64(const std::string& bytes) {
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
  return text;
}

std::string FromBase64(std::string_view text) {
  base64_decode_ctx decoder;
  base64_decode_init(&decoder);
  // An upper bound: 12 characters reserve 9 bytes, though 8 may come out, so the string is cut to
  // the written length below.
  std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
  size_t length = bytes.size();
  if (!base64_decode_update(&decoder, &length, reinterpret_cast<uint8_t*>(bytes.data()), text.size(), text.data()) ||
      !base64_decode_final(&decoder)) {
    throw SecurityError("the text is not Base64");
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace

std::string SecurityDes::Encrypt(std::string_view content, std::string_view password) {
  // The key must be scheduled before the chaining runs, which overwrites this block.
  Block vector = KeyOf(password);
  des_ctx cipher = CipherOf(vector);
  // From 1 to 8: 5 bytes get 3 more, and 8 bytes get a whole block, so the last byte is a count
  // even for empty content.
  const size_t padding = DES_BLOCK_SIZE - content.size() % DES_BLOCK_SIZE;
  std::string bytes(content);
  bytes.append(padding, static_cast<char>(padding));
  auto* data = reinterpret_cast<uint8_t*>(bytes.data());
  cbc_encrypt(&cipher, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, vector.data(), bytes.size(),
              data, data);
  return ToBase64(bytes);
}

std::string SecurityDes::Decrypt(std::string_view content, std::string_view password) {
  Block vector = KeyOf(password);
  des_ctx cipher = CipherOf(vector);
  std::string bytes = FromBase64(content);
  // An empty text has no last byte to read below, and CBC takes only whole blocks.
  if (bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0) throw SecurityError("the text is not whole blocks");
  auto* data = reinterpret_cast<uint8_t*>(bytes.data());
  cbc_decrypt(&cipher, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, vector.data(), bytes.size(),
              data, data);
  const auto padding = static_cast<uint8_t>(bytes.back());
  // The range is tested first, so that stepping back from the end stays within the last block. A
  // tail of 3, 3, 3 passes and leaves 5 bytes of 8.
  const bool is_padded = padding >= 1 && padding <= DES_BLOCK_SIZE &&
                         std::all_of(bytes.end() - padding, bytes.end(), [&](char c) { return uint8_t(c) == padding; });
  if (!is_padded) throw SecurityError("the padding is wrong, as after a wrong password");
  bytes.resize(bytes.size() - padding);
  return bytes;
}

ISecurity& Security::Instance() {
  struct Held {
    std::unique_ptr<ISecurity> m_Secrutity = std::make_unique<SecurityDes>();
  };
  return *engine::Global<Held>().m_Secrutity;
}

}  // namespace game::security
