/*
 * Builds, for every language folder of the content, one map from key to text and one from text to
 * key, and answers translation requests from them alone. Answer runs its checks in a fixed order,
 * from missing fields to the signature, and the first that fails decides the error code; only then
 * does Translate go from the text to its key and from the key to the target's text. The maps and
 * the key are filled in the constructor and only read by the two const methods afterwards.
 */
#include "server/chat/translator.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <pugixml.hpp>

#include <array>

#include "engine/base/log.h"
#include "game/core/json/json_tool.h"

namespace server {
namespace {

constexpr size_t kKeyBytes = 16;
// What a request may ask to be translated, in bytes.
constexpr size_t kMostText = 2000;

std::string Hex(std::span<const unsigned char> bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

// The buffer has room for the largest digest the library knows, so `size` tells how much of it
// counts: 16 bytes for MD5, which become 32 lower-case hex digits.
std::string Md5(const std::string& text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_md5(), nullptr);
  return Hex(std::span(digest.data(), size));
}

// A field that is absent reads the same as one that is empty, so the checks in Answer need not
// tell the two apart.
std::string Field(const Translator::Form& form, std::string_view name) {
  const auto found = form.find(name);
  return found == form.end() ? std::string() : found->second;
}

std::string Error(std::string_view code, std::string_view message) {
  game::JsonValue answer(game::JsonType::Object);
  answer.SetItem("error_code", std::string(code));
  answer.SetItem("error_msg", std::string(message));
  return game::JsonWriter::Write(answer);
}

}  // namespace

Translator::Translator(const engine::FilePath& content) {
  std::array<unsigned char, kKeyBytes> bytes{};
  // Without this check a failure would leave the array as it was initialised, and the key would be
  // 32 zeros.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no random bytes");
  key_ = Hex(bytes);
  const engine::FilePath folder = content / "Language";
  std::error_code error;
  // With an error code passed in, a folder that cannot be opened gives an empty range instead of
  // an exception, so the server still starts and the warning below is logged.
  for (const auto& language : std::filesystem::directory_iterator(folder, error)) {
    if (!language.is_directory()) continue;
    Language& texts = languages_[language.path().filename().string()];
    for (const auto& file : std::filesystem::directory_iterator(language.path(), error)) {
      pugi::xml_document document;
      if (file.path().extension() != ".xml" || !document.load_file(file.path().c_str())) continue;
      for (const pugi::xml_node entry : document.child("Texts").children("AddKey")) {
        const std::string key = entry.attribute("Key").as_string(), text = entry.attribute("Text").as_string();
        texts.text_of_key.emplace(key, text);
        // emplace keeps the first entry. If keys A and B both have the text "Attack" and A is read
        // first, "Attack" leads to A from then on, while both keys still lead to their text.
        texts.key_of_text.emplace(text, key);
      }
    }
  }
  if (languages_.empty()) engine::LogWarning("the translator knows no language: {} has none", folder.string());
}

std::string Translator::Answer(const Form& form) const {
  const std::string q = Field(form, "q"), from = Field(form, "from"), to = Field(form, "to");
  // `from` may be empty: no language has that name, so the text then comes back unchanged.
  if (q.empty() || to.empty()) return Error("54000", "Missing parameter");
  // The limit counts bytes, not characters: a text of 700 characters at three bytes each makes
  // 2100 and is refused.
  if (q.size() > kMostText) return Error("54003", "Text too long");
  if (Field(form, "appid") != app_id_) return Error("52003", "Unauthorized user");
  // The order of the four parts and the lower-case digits are part of the agreement with the
  // client; a sign in capitals does not match.
  const std::string sign = Field(form, "sign"), expected = Md5(app_id_ + q + Field(form, "salt") + key_);
  // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
  // sides.
  if (sign.size() != expected.size() || CRYPTO_memcmp(sign.data(), expected.data(), sign.size()) != 0)
    return Error("54001", "Invalid sign");
  game::JsonValue result(game::JsonType::Object);
  result.SetItem("src", q);
  result.SetItem("dst", Translate(q, from, to));
  game::JsonValue results(game::JsonType::Array);
  results.Append(std::move(result));
  game::JsonValue answer(game::JsonType::Object);
  answer.SetItem("from", from);
  answer.SetItem("to", to);
  answer.SetItem("trans_result", std::move(results));
  return game::JsonWriter::Write(answer);
}

std::string Translator::Translate(const std::string& text, const std::string& from, const std::string& to) const {
  const auto target = languages_.find(to);
  if (target == languages_.end()) return text;
  for (const auto& [name, language] : languages_) {
    // With "auto" the languages are tried in the order of their names, and a match whose key the
    // target lacks does not end the search. If "en" has "Gold" under K1 and "fr" has it under K2,
    // and the target knows only K2, the answer is the target's text of K2.
    if (from != "auto" && name != from) continue;
    const auto key = language.key_of_text.find(text);
    if (key == language.key_of_text.end()) continue;
    const auto translated = target->second.text_of_key.find(key->second);
    if (translated != target->second.text_of_key.end()) return translated->second;
  }
  return text;
}

}  // namespace server
