// A stand-in for the translation service that chat can use: it knows the game's own texts in each language of the
// content, and gives back any other text as it came. Each request is signed with a key made when the server starts.
#pragma once

#include <map>
#include <string>

#include "engine/base/files.h"

namespace server {

class Translator {
 public:
  // The form of a request, by name.
  using Form = std::map<std::string, std::string, std::less<>>;

  explicit Translator(const engine::FilePath& content);

  const std::string& AppId() const { return app_id_; }
  const std::string& Key() const { return key_; }
  // The answer in JSON: the translation, or an error code with its message.
  std::string Answer(const Form& form) const;

 private:
  // The text of a key in that language, and the key of a text.
  struct Language {
    std::map<std::string, std::string, std::less<>> text_of_key, key_of_text;
  };

  std::string Translate(const std::string& text, const std::string& from, const std::string& to) const;

  std::string app_id_ = "castellan-local", key_;
  std::map<std::string, Language, std::less<>> languages_;
};

}  // namespace server
