/*
 * Fills one map of texts from three sources in turn: the language's XML files, a dictionary table
 * and the error codes. Add keeps the first text of a key, so that order is also the precedence,
 * and an XML file overrides the dictionary. Find reads the map, and ReportMissing keeps its own
 * set of keys already reported.
 */
#include "game/core/app/framework/text_table.h"

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "game/config/add_key.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/json/json_value.h"
#include "game/core/log/debuger.h"
#include "game/core/xml/xml_parser.h"

namespace game {
namespace {

// "shop_title" passes; "Shop" has no underscore and "a_b c" has a space. The letter is taken as
// unsigned char because isalnum is undefined for negative values, which bytes of UTF-8 text can
// be.
bool IsSpelledLikeKey(std::string_view text) {
  return text.find('_') != std::string_view::npos &&
         std::ranges::all_of(text, [](unsigned char letter) { return letter == '_' || std::isalnum(letter); });
}

}  // namespace

void TextTable::Load(const JsonValue& languages, std::string_view language_code) {
  const JsonValue none;
  const JsonValue* chosen = &none;
  for (const JsonValue& language : languages.Elements()) {
    // There is no break, so the last entry with this code wins. If none matches, settings are read
    // from the null value.
    if (language.Item("LocalKey").AsString() == language_code) chosen = &language;
  }
  const auto setting = [&](std::string_view name) { return chosen->Item(name).AsString(); };
  Debuger::Log("Language:" + setting("Name"));

  if (!setting("File").empty()) AddFiles(setting("File"));
  setting("LocalKey") == "en" ? AddDictionary<row::Dictionary_en>() : AddDictionary<row::Dictionary>();
  AddErrorTexts(setting("LanguageKey"));
}

void TextTable::Add(std::string key, std::string text) {
  if (key.empty()) return;
  // try_emplace leaves a present entry untouched, so the message can name the stored key.
  const auto [entry, is_new] = texts_.try_emplace(std::move(key), std::move(text));
  if (!is_new) Debuger::LogErrorFormat("Key {0} is existed", entry->first);
}

Ptr<const std::string> TextTable::Find(std::string_view key) const {
  const auto found = texts_.find(key);
  return found == texts_.end() || found->second.empty() ? nullptr : &found->second;
}

void TextTable::ReportMissing(std::string_view key) {
  // The spelling is checked first, so plain words do not pile up in `reported_`.
  if (IsSpelledLikeKey(key) && reported_.emplace(key).second) LogDebug("{}{}", kMissingKeyNote, key);
}

// A language is a folder with a file for each feature, or a single file.
void TextTable::AddFiles(const std::string& path) {
  const std::vector<std::string> files = Assets::List(path, ".xml");
  // Nothing listed means that `path` is itself a file; it is loaded without its extension, and the
  // loop below has nothing to do.
  if (files.empty()) AddFile(FilePath(path).replace_extension());
  for (const std::string& file : files) AddFile(file);
}

void TextTable::AddFile(const std::string& path) {
  const Shared<XmlFile> file = Assets::Load<XmlFile>(path);
  if (!file) return;
  // Guarded separately for each file. A file is parsed in full before its first text is added, so
  // one that fails to parse adds nothing.
  Guarded("a language file", [&] {
    for (AddKey& entry : XmlParser::DeSerialize<std::vector<AddKey>>(*file)) {
      Add(std::move(entry.Key), std::move(entry.Text));
    }
  });
}

template <class Row>
void TextTable::AddDictionary() {
  for (const Ptr<const Row> entry : AllRows<Row>()) {
    // An entry can be found by number or by name: ID 1001 with Key "ok" is stored under "1001" and
    // "ok".
    Add(std::to_string(entry->ID), entry->Content);
    Add(entry->Key, entry->Content);
  }
}

void TextTable::AddErrorTexts(std::string_view column) {
  for (const auto error : AllRows<row::ErrorCodeConfig>()) {
    // An unknown column stores empty texts, which Find treats as none.
    Add("EC_" + error->EnumCode, column == "English"       ? error->English
                                 : column == "Chinese"     ? error->Chinese
                                 : column == "Description" ? error->Description
                                                           : std::string());
  }
}

}  // namespace game
