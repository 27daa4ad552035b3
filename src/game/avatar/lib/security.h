#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace game::security {

// A password or a ciphered text that cannot serve.
class SecurityError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ISecurity {
 public:
  virtual ~ISecurity() = default;
  virtual std::string Encrypt(std::string_view content, std::string_view password) = 0;
  virtual std::string Decrypt(std::string_view content, std::string_view password) = 0;
};

// DES in cipher-block chaining with PKCS #7 padding, as Base64 text. Key and vector are the first eight characters of
// the password. Both throw a SecurityError for a short password and for a text that does not decipher.
class SecurityDes : public ISecurity {
 public:
  std::string Encrypt(std::string_view content, std::string_view password) override;
  std::string Decrypt(std::string_view content, std::string_view password) override;
};

class Security {
 public:
  static std::string Encrypt(std::string_view content, std::string_view password) {
    return Instance().Encrypt(content, password);
  }
  static std::string Decrypt(std::string_view content, std::string_view password) {
    return Instance().Decrypt(content, password);
  }

  static ISecurity& Instance();
};

}  // namespace game::security
