/*
 * Loads the settings from a JSON file and keeps them as one JsonValue, which the other methods
 * query and change. Read's try block spans its whole body, so an unreadable file, a parse error
 * and a wrong root type all surface as a runtime_error that starts with the file's path.
 */
#include "game/core/app/app_config.h"

#include "game/core/json/json_tool.h"

namespace game {
namespace {

constexpr std::string_view kServerHost = "ServerHost";
constexpr std::string_view kServerListUrl = "ServerListUrl";

}  // namespace

AppConfig AppConfig::Read(const engine::FilePath& file) try {
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) throw std::runtime_error("it cannot be read");
  AppConfig config;
  config.values_ = JsonReader::Read(*text);
  // Settings are looked up by name, so a root such as an array is refused.
  if (config.values_.Type() != JsonType::Object) throw std::runtime_error("it holds no settings");
  return config;
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

bool AppConfig::NamesServer() const {
  return !values_.Item(kServerHost).AsString().empty() || !values_.Item(kServerListUrl).AsString().empty();
}

void AppConfig::SetServer(std::string host, std::string server_list_url) {
  values_.Item(kServerHost) = std::move(host);
  values_.Item(kServerListUrl) = std::move(server_list_url);
}

}  // namespace game
