/*
 * Downloads the list of game servers, trying again until an answer holds at least one usable
 * entry, and chooses addresses from it. Every JSON element is read on its own, so one without a
 * usable address is left out and the others stay. The finished list goes to the caller's callback
 * once, after which the download ends. The functions after it work on such a list, to connect to
 * the default server or to correct an earlier choice.
 */
#include "game/core/app/login/server_list.h"

#include <ranges>

#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "engine/scene/time.h"
#include "game/core/app/framework/app_config.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/json/json_tool.h"
#include "game/core/log/debuger.h"
#include "game/core/random/randomer.h"
#include "game/net/net_client.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

// A random number below this is added to the address, so that no cache answers.
constexpr int kCacheBusterLimit = 100'000;
// Each failed download doubles the wait before the next, up to this.
constexpr double kLongestRetrySeconds = 5;
// How long downloads may fail before the player is told, and offered to try again at once.
constexpr double kSecondsBeforeTelling = 10;
constexpr size_t kLongestLoggedList = 4096;

// Gives nothing for a blank host, a port that does not parse or the port 0. Blanks around the host
// are cut off.
std::optional<ServerAddress> MakeAddress(std::string_view host, std::string_view port_text) {
  const auto port = ParseNumber<uint16_t>(port_text);
  if (Trim(host).empty() || !port || *port == 0) return std::nullopt;
  return ServerAddress{std::string(Trim(host)), *port};
}

// The label joins id and name, such as "3-North". Merely having a "default" member marks the
// entry, whatever the member's value.
std::optional<ServerEntry> ReadServerEntry(const JsonValue& entry) {
  if (entry.Type() != JsonType::Object) return std::nullopt;
  const auto address = MakeAddress(entry.Item("ip").AsString(), entry.Item("port").AsString());
  if (!address) return std::nullopt;
  const std::string name = UAppliaction::S().ItemOrName(entry.Item("name").AsString());
  return ServerEntry{*address, fmt::format("{}-{}", entry.Item("id").AsString(), name), entry.IsMember("default")};
}

}  // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, ':');
  // The count is checked before the second part is read. Parts after the second are ignored, so
  // "host:80:x" is read as "host:80".
  const auto address = parts.size() < 2 ? std::nullopt : MakeAddress(parts[0], parts[1]);
  if (!address) Debuger::LogError("Server ip format is error.");
  return address;
}

std::string ServerAddress::ToString() const { return fmt::format("{}:{}", host, port); }

// The try covers the whole body: a JSON error at any point gives an empty list, not a half-filled
// one, and the download treats that as a failure.
ServerList ParseServerList(std::string_view json) try {
  const JsonValue list = JsonReader::Read(json);
  ServerList servers;
  for (const JsonValue& element : list.Elements()) {
    if (auto entry = ReadServerEntry(element)) servers.push_back(std::move(*entry));
  }
  return servers;
} catch (const JsonException& error) {
  Debuger::LogWaringFormat("The server list is malformed: {0}", error.what());
  return {};
}

Coroutine DownloadServerList(float retry_seconds, std::function<void(const ServerList&)> on_list) {
  struct Failing {
    double since = Time::Real();
    bool is_told = false;
    bool retry_now = false;
  };
  // Shared with the button of the message box, which may outlast this coroutine, so it cannot live
  // in the coroutine's own frame.
  const auto failing = std::make_shared<Failing>();
  // With retry_seconds at 1 the waits are 1, 2, 4, 5 and then 5 each time.
  for (double wait = retry_seconds;; wait = std::min(wait * 2, kLongestRetrySeconds)) {
    const std::string url = fmt::format("{}?{}", UAppliaction::S().GetConfigKey(AppConfig::kServerListUrl),
                                        Randomer::RandomMinAndMax(0, kCacheBusterLimit));
    Debuger::Log(url);
    const Download download({.url = url});
    co_await download;
    if (const HttpResponse& response = download.Response(); response.error.empty()) {
      Debuger::Log(response.body.substr(0, kLongestLoggedList));
      if (const ServerList servers = ParseServerList(response.body); !servers.empty()) {
        if (failing->is_told) UUIManager::S().TryToHideWindow<UUIMessageBox>();
        co_return on_list(servers);
      }
    }
    // Once the player is told, no second box opens until the button clears the flag, which also
    // starts the ten seconds anew.
    if (!failing->is_told && Time::Real() - failing->since >= kSecondsBeforeTelling) {
      Debuger::LogWaring("The server list cannot be had");
      failing->is_told = true;
      const auto again = [failing] {
        failing->is_told = false;
        failing->since = Time::Real();
        failing->retry_now = true;
      };
      UUIMessageBox::ShowConfirmBox(UAppliaction::S().Item("TIP_NET_CONNECT_FAILURE"),
                                    UAppliaction::S().Item("UI_Login_Again"), again, {}, {}, {}, again);
    }
    const double due = Time::Real() + wait;
    co_await Until([&] { return failing->retry_now || Time::Real() >= due; });
    // Halved because the loop doubles it straight away: the wait after the next failure is
    // retry_seconds again.
    if (std::exchange(failing->retry_now, false)) wait = retry_seconds / 2;
  }
}

void ConnectToDefaultServer(const ServerList& servers) {
  // Searched from the back, so the last marked entry wins. Without one, at(0) throws on an empty
  // list, so callers must pass a list with an entry, as the download does.
  const auto marked = std::find_if(servers.rbegin(), servers.rend(), std::mem_fn(&ServerEntry::is_default));
  const ServerAddress& address = (marked == servers.rend() ? servers.at(0) : *marked).address;
  NetClient::S().SetServer(address.host, address.port);
  NetClient::S().Connect();
}

// If "a:7001" was chosen and the only entry on host "a" is "a:7002", the result is "a:7002". A
// choice that is still listed, or whose host has no entry or several, comes back unchanged.
std::string OfferedServer(const std::string& chosen, const ServerList& servers) {
  const std::string_view host = Split(chosen, ':')[0];
  const auto on_host = [host](const ServerEntry& server) { return server.address.host == host; };
  const auto listed = [&chosen](const ServerEntry& server) { return server.address.ToString() == chosen; };
  if (std::ranges::any_of(servers, listed) || std::ranges::count_if(servers, on_host) != 1) return chosen;
  return std::ranges::find_if(servers, on_host)->address.ToString();
}

void RememberLocalServer(const std::string& address) {
  if (UAppliaction::GetKey(kChosenServerKey).empty()) UAppliaction::SetKey(kChosenServerKey, address);
}

}  // namespace game
