#include "game/core/app/login/server_list.h"

#include <ranges>

#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "game/core/app/framework/app_config.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/json/json_tool.h"
#include "game/core/log/debuger.h"
#include "game/core/random/randomer.h"
#include "game/net/net_client.h"

namespace game {
namespace {

// A random number below this is added to the address, so that no cache answers.
constexpr int kCacheBusterLimit = 100'000;

std::optional<ServerAddress> MakeAddress(std::string_view host, std::string_view port_text) {
  const auto port = ParseNumber<uint16_t>(port_text);
  if (Trim(host).empty() || !port || *port == 0) return std::nullopt;
  return ServerAddress{std::string(Trim(host)), *port};
}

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
  const auto address = parts.size() < 2 ? std::nullopt : MakeAddress(parts[0], parts[1]);
  if (!address) Debuger::LogError("Server ip format is error.");
  return address;
}

std::string ServerAddress::ToString() const { return fmt::format("{}:{}", host, port); }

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
  for (;;) {
    const std::string url = fmt::format("{}?{}", UAppliaction::S().GetConfigKey(AppConfig::kServerListUrl),
                                        Randomer::RandomMinAndMax(0, kCacheBusterLimit));
    Debuger::Log(url);
    const Download download({.url = url});
    co_await download;
    if (const HttpResponse& response = download.Response(); response.error.empty()) {
      Debuger::Log(response.body);
      if (const ServerList servers = ParseServerList(response.body); !servers.empty()) co_return on_list(servers);
    }
    co_await Seconds(retry_seconds);
  }
}

void ConnectToDefaultServer(const ServerList& servers) {
  const auto marked = std::find_if(servers.rbegin(), servers.rend(), std::mem_fn(&ServerEntry::is_default));
  const ServerAddress& address = (marked == servers.rend() ? servers.at(0) : *marked).address;
  NetClient::S().SetServer(address.host, address.port);
  NetClient::S().Connect();
}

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
