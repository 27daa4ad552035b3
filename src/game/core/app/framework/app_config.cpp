/*
 * Loads the settings from a JSON file, checks that the required ones are there, and answers
 * questions from the JsonValue that holds them. Failures inside Read, whatever their cause, are
 * rethrown with the file's path in front. Set and SetServer change the values in memory and do not
 * write the file.
 */
#include "game/core/app/framework/app_config.h"

#include "game/core/json/json_tool.h"

namespace game {

AppConfig AppConfig::Read(const engine::FilePath& file) try {
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) throw std::runtime_error("it cannot be read");
  AppConfig config;
  config.values_ = JsonReader::Read(*text);
  if (config.values_.Type() != JsonType::Object) throw std::runtime_error("it holds no settings");
  for (const char* key : {"IsDebug", "Platform"}) {
    // as_const picks the const Item, not the one that Set assigns through. A key that is present
    // but null counts as missing too.
    if (std::as_const(config.values_).Item(key).IsNull())
      throw std::runtime_error(fmt::format("it has no \"{}\"", key));
  }
  return config;
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

void AppConfig::Set(std::string_view key, JsonValue value) { values_.Item(key) = std::move(value); }

bool AppConfig::NamesServer() const {
  return !values_.Item(kServerHost).AsString().empty() || !values_.Item(kServerListUrl).AsString().empty();
}

bool AppConfig::IsDebug() const { return values_.Item("IsDebug").AsBoolean(); }

bool AppConfig::TranslatesChat() const {
  const JsonValue& value = values_.Item(kChatTranslate);
  // The type is tested first, so a missing setting or a text such as "true" leaves translation
  // off.
  return value.Type() == JsonType::Boolean && value.AsBoolean();
}

void AppConfig::SetServer(std::string host, std::string server_list_url, std::string chat_service_url) {
  values_.Item(kServerHost) = std::move(host);
  values_.Item(kServerListUrl) = std::move(server_list_url);
  values_.Item(kChatServiceUrl) = std::move(chat_service_url);
}

}  // namespace game
