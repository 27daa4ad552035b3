// The list of game servers that is downloaded from "ServerListUrl".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"

namespace game {

// The preference with the server that was last chosen.
inline constexpr std::string_view kChosenServerKey = "SERVERIP";

struct ServerAddress {
  // From "host:port". Logs a text that is none.
  static std::optional<ServerAddress> Parse(std::string_view text);
  std::string ToString() const;

  std::string host;
  int32_t port = 0;
};

struct ServerEntry {
  ServerAddress address;
  std::string label;
  bool is_default = false;
};
using ServerList = std::vector<ServerEntry>;

// Leaves out the entries that have no usable address. Empty for a malformed text.
ServerList ParseServerList(std::string_view json);
// Tries again and again, until it has a list with a server in it.
Coroutine DownloadServerList(float retry_seconds, std::function<void(const ServerList&)> on_list);
// The last that is marked as the default, or else the first.
void ConnectToDefaultServer(const ServerList& servers);

// What the server screen offers: the server chosen last, or, when that has moved to another port, where it is now,
// which is the only listed server on its host.
std::string OfferedServer(const std::string& chosen, const ServerList& servers);

// Makes the local server the chosen one when none has been chosen yet.
void RememberLocalServer(const std::string& address);

}  // namespace game
