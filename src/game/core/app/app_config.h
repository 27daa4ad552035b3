#pragma once

#include <string>

#include "engine/base/files.h"
#include "game/core/json/json_value.h"

namespace game {

// What AppConfig.json says, with the addresses of the local server if that was started: `Global<AppConfig>()`, set
// before the first scene loads.
class AppConfig {
 public:
  static constexpr const char* kFileName = "AppConfig.json";

  // Throws if the file does not hold a JSON object.
  static AppConfig Read(const engine::FilePath& file);

  const JsonValue& Values() const { return values_; }
  bool NamesServer() const;
  // `host` is "host:port".
  void SetServer(std::string host, std::string server_list_url);

 private:
  JsonValue values_;
};

}  // namespace game
