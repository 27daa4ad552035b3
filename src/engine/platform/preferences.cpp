/*
 * Keeps typed values in one shared map that is filled from an XML file when it is created. The
 * public functions turn numbers into text and go through File(), and a value is found again only
 * under the type it was stored with. Edits change the map and raise `changed`; Save, which runs at
 * the end of the frame, on request and on destruction, writes the whole map if that flag is up.
 */
#include "engine/platform/preferences.h"

#include <pugixml.hpp>

#include <map>
#include <sstream>

#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/text.h"
#include "engine/platform/folders.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr const char* kRootName = "Preferences";
constexpr const char* kInt = "Int";
constexpr const char* kFloat = "Float";
constexpr const char* kText = "Text";

// With no home folder, the values last only as long as the engine.
class PreferenceFile : public Object {
 public:
  // The type doubles as the name of the value's XML element.
  struct Value {
    std::string type;
    std::string text;

    friend bool operator==(const Value&, const Value&) = default;
  };

  PreferenceFile() {
    if (!Global<Folders>().home.empty()) path_ = Global<Folders>().home / "preferences.xml";
    if (!path_.empty()) RemoveUnfinishedSaves(path_.parent_path());
    // An empty path does not exist, so nothing is read then. A file that cannot be read is moved
    // away before a save could write over it.
    if (std::error_code ignored; std::filesystem::exists(path_, ignored) && !Read()) SetAside();
    OnPhase(Phase::kFrameEnd).Connect(*this, [this] { Save(); });
  }
  ~PreferenceFile() override { Save(); }

  std::optional<std::string> Get(std::string_view key, std::string_view type) const {
    const auto found = values.find(key);
    return found != values.end() && found->second.type == type ? std::optional(found->second.text) : std::nullopt;
  }

  void Set(std::string_view key, const Value& value) {
    // A new key starts with an empty type, which differs from the three in use, so even an empty
    // text counts as a change. Storing the same value again causes no write, and `|=` keeps an
    // earlier change.
    changed |= std::exchange(values[std::string(key)], value) != value;
  }

  void Save() {
    if (!std::exchange(changed, false) || path_.empty()) return;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRootName);
    for (const auto& [key, value] : values) {
      pugi::xml_node entry = root.append_child(value.type.c_str());
      entry.append_attribute("key") = key.c_str();
      entry.append_attribute("value") = value.text.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    SaveFile(path_, text.str());
  }

  std::map<std::string, Value, std::less<>> values;
  bool changed = false;

 private:
  bool Read() {
    pugi::xml_document document;
    if (!document.load_file(path_.c_str()) || !document.child(kRootName)) return false;
    for (const pugi::xml_node entry : document.child(kRootName).children()) {
      if (entry.type() != pugi::node_element) continue;
      // If a key occurs twice, the later element wins.
      values[entry.attribute("key").value()] = {entry.name(), entry.attribute("value").value()};
    }
    return true;
  }

  // Somebody may still want to get their account out of it.
  void SetAside() {
    std::error_code error;
    FilePath aside = path_.string() + ".damaged";
    // Tries "preferences.xml.damaged", then ".damaged2", ".damaged3" and so on, so that files set
    // aside earlier are kept.
    for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = fmt::format("{}.damaged{}", path_.string(), n);
    std::filesystem::rename(path_, aside, error);
    LogWarning("{} is damaged; {}", path_.string(), error ? "it is left as it is" : "it is now " + aside.string());
    // Without a path Save writes nothing, so the damaged file that could not be moved stays intact
    // and new values live in memory only.
    if (error) path_.clear();
  }

  FilePath path_;
};

PreferenceFile& File() { return Global<PreferenceFile>(); }

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  // Stored text that does not parse as a number gives the fallback too, as after an edit by hand.
  return ParseNumber<int>(File().Get(key, kInt).value_or("")).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  return ParseNumber<float>(File().Get(key, kFloat).value_or("")).value_or(fallback);
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
  return File().Get(key, kText).value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { File().Set(key, {kInt, fmt::to_string(value)}); }
// fmt writes the shortest digits that identify the float, so setting the same float again gives
// the same text and no change.
void Preferences::SetFloat(std::string_view key, float value) { File().Set(key, {kFloat, fmt::to_string(value)}); }
void Preferences::SetText(std::string_view key, std::string_view value) {
  File().Set(key, {kText, std::string(value)});
}

// Looks at the key alone: it can be true while a getter of another type gives its fallback.
bool Preferences::Has(std::string_view key) { return File().values.contains(key); }

void Preferences::Remove(std::string_view key) { File().changed |= File().values.erase(std::string(key)) > 0; }

void Preferences::Clear() {
  File().values.clear();
  File().changed = true;
}

void Preferences::Save() { File().Save(); }

}  // namespace engine
