#pragma once

#include <string>

namespace game {

// Where the chat and its files are served: `Global<ChatServices>()`, which the root fills in from AppConfig.json.
struct ChatServices {
  std::string ChatServiceUrl, OSSFileServiceUrl, OSSFileDownLoadUrl;
};

}  // namespace game
