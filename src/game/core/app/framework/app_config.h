#pragma once

#include <string>

#include "engine/base/files.h"
#include "game/core/json/json_value.h"

namespace game {

// What AppConfig.json says, with the addresses of the local server if that was started: `Global<AppConfig>()`, set
// before the first scene loads. If it was not, the root reads the packaged file.
class AppConfig {
 public:
  static constexpr const char* kFileName = "AppConfig.json";
  static constexpr std::string_view kServerHost = "ServerHost";
  static constexpr std::string_view kServerListUrl = "ServerListUrl";
  static constexpr std::string_view kChatServiceUrl = "WebSocketURL";
  // Where the developers' GM tool finds its menu of commands.
  static constexpr std::string_view kGmToolUrl = "GMToolUrl";
  // True has the chat translate what others write. The local server stands in for the service, and fills in its
  // address and credentials; another server's are given with it.
  static constexpr std::string_view kChatTranslate = "ChatTranslate";
  static constexpr std::string_view kTranslateUrl = "TranslateURL";
  static constexpr std::string_view kTranslateAppId = "TranslateAppID";
  static constexpr std::string_view kTranslateAppKey = "TranslateAppKey";

  // Throws if the file does not hold a JSON object with the settings that are required.
  static AppConfig Read(const engine::FilePath& file);

  const JsonValue& Values() const { return values_; }
  void Set(std::string_view key, JsonValue value);
  bool NamesServer() const;
  bool IsDebug() const;
  bool TranslatesChat() const;
  // `host` is "host:port".
  void SetServer(std::string host, std::string server_list_url, std::string chat_service_url);

 private:
  JsonValue values_;
};

}  // namespace game
