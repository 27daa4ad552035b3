#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/core/prelude.h"
#include "game/core/text/text_hash.h"

namespace game {

class JsonValue;

// The texts of one language by key: those of its XML files, its dictionary and the server's errors.
class TextTable {
 public:
  // Starts the debug message about a key that has no text. Each is reported once.
  static constexpr std::string_view kMissingKeyNote = "no text for the key ";

  // `languages` is the list in AppConfig.json.
  void Load(const JsonValue& languages, std::string_view language_code);
  // The first text of a key stays.
  void Add(std::string key, std::string text);
  // None for an empty text too.
  Ptr<const std::string> Find(std::string_view key) const;
  // Plain words pass through the lookup as well, so only what is spelled like a key counts.
  void ReportMissing(std::string_view key);
  // Every text by its key, for looking one up the other way.
  const auto& All() const { return texts_; }

 private:
  void AddFiles(const std::string& path);
  void AddFile(const std::string& path);
  template <class Row>
  void AddDictionary();
  void AddErrorTexts(std::string_view column);

  std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> texts_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace game
