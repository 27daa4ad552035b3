/*
 * Fetches the server list each time the window is shown, fills a row per server and sends the
 * player to the login at the address in the text field. That field is the shared state: a tap on a
 * row writes to it, highlighting compares rows with it, and Continue parses it. The choice is
 * stored on the way to the login, and is read back when the list is next shown.
 */
#include "game/core/app/windows/uui_select_server.h"

#include "engine/platform/device.h"
#include "game/core/app/login/sdk_manager.h"
#include "game/devtools/base_debug_console.h"
#include "game/env/audio/audio_mgr.h"
#include "game/net/net_client.h"

namespace game {
namespace {

constexpr float kServerListRetrySeconds = 1;
// Row colours repeat after these twelve: the row with index 12 is red again, like the one with
// index 0.
constexpr std::array kBannerColors = {colors::kRed,         colors::kYellow,      Color::Hex(0xFF00FF),
                                      Color::Hex(0x00FFFF), Color::Hex(0xFF8080), Color::Hex(0x0080FF),
                                      Color::Hex(0xFF80C0), Color::Hex(0xFF80FF), Color::Hex(0x8000FF),
                                      Color::Hex(0x800080), Color::Hex(0x408080), Color::Hex(0xFF8000)};

// Takes the address by value, so the coroutine keeps its own copy after Continue has returned. The
// server is set before GoToLogin.
Coroutine GoToLoginAt(ServerAddress server) {
  co_await NextFrame();
  AudioMgr::S().PlaySound(SoundID::EClick);
  UAppliaction::SetKey(kChosenServerKey, server.ToString());
  NetClient::S().SetServer(server.host, server.port);
  UAppliaction::S().GoToLogin();
}

// Says so also when every setting was at its default already, so that the tap is seen to have been taken.
void ResetSettings() {
  ClearPreferencesButInstallId();
  UUITipDrawer::S().ShowNotifyWord("UI_SelectServer_SettingsReset");
}

}  // namespace

REGISTER_WINDOW(UUISelectServer);

void UUISelectServer::ServerRow::OnCreate() {
  // Reads on_chosen and address_ at the tap, not now, so ShowServers can set both after the row is
  // created and a refilled row reports its latest address.
  OnClick(button_, [this] { on_chosen(address_); });
}

void UUISelectServer::ServerRow::SetServer(const ServerEntry& server) {
  address_ = server.address.ToString();
  SetText(button_, server.label);
}

void UUISelectServer::ServerRow::Highlight(std::string_view chosen_address) {
  // Compares whole texts, so the field must hold exactly what ToString gave for the row.
  banner_->SetColor(address_ == chosen_address ? kBannerColors[Index() % kBannerColors.size()] : colors::kWhite);
}

void UUISelectServer::InitModel() {
  if (UAppliaction::IsDebug()) BaseDebugConsole::ToggleDebugConsole();
  connect_->clicked.Connect(*this, [this] { Continue(); });
  clear_cache_->clicked.Connect(*this, ResetSettings);
}

void UUISelectServer::OnShow() {
  UUIAutoGenWindow::OnShow();
  // Ends a download left from an earlier showing, which would otherwise run beside the new one.
  StopCoroutines();
  StartCoroutine(*this, DownloadServerList(kServerListRetrySeconds, [this](const auto& list) { ShowServers(list); }));
}

void UUISelectServer::ShowServers(const ServerList& servers) {
  if (SDKManager::SDKisOpen()) {
    ConnectToDefaultServer(servers);
    HideWindow();
  }
  searching_->SetActive(false);
  address_->SetText(OfferedServer(UAppliaction::GetKey(kChosenServerKey), servers));
  rows_.Show(servers, [this](ServerRow& row, const ServerEntry& server) {
    row.SetServer(server);
    row.on_chosen = [this](const std::string& address) {
      address_->SetText(address);
      ShowSelected();
    };
  });
  // Comes last, because it needs both the filled rows and the address set above.
  ShowSelected();
}

void UUISelectServer::ShowSelected() {
  for (ServerRow& row : rows_) row.Highlight(address_->GetText());
  // Any other stored language leaves the toggle and the current language untouched.
  if (UAppliaction::GetKey(UAppliaction::kLanguageCodeKey) != "en") return;
  english_->SetOn(true);
  UAppliaction::S().Language = "en";
}

void UUISelectServer::Continue() {
  const auto server = ServerAddress::Parse(address_->GetText());
  // A bad address leaves the window open, so that the player can correct it.
  if (!server) return UUITipDrawer::S().ShowNotifyWord("UI_SelectServer_BadAddress");
  HideWindow();
  // Started on the application, since this window has just been hidden.
  UAppliaction::S().StartWork(GoToLoginAt(*server));
}

}  // namespace game
