// Logging in, again after a lost connection, and the reports that go to the server.
#include "engine/base/text.h"
#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "game/avatar/creation/character_gate.h"
#include "game/castle/gates/castle_gate.h"
#include "game/core/app/login/sdk_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/app/windows/ui_login.h"
#include "game/core/app/windows/ui_welcome.h"
#include "game/core/app/windows/uui_loading.h"
#include "game/core/log/debuger.h"
#include "game/core/time/timer_manager.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/net/net_client.h"
#include "game/social/chatlib/recommend.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

constexpr int32_t kLoadedAfterReconnect = 2;
// How long the server may take to answer a login before the player is told, and offered to try again. The network
// client would wait for it, and send it again, for far longer.
constexpr double kLoginPatience = 10;

template <class Request>
Request LoginRequestOf(const std::string& token) {
  const SDKManager& sdk = SDKManager::S();
  Request request;
  request.set_token(token);
  // The server lets only this installation into the account, by the id that the platform gave, or else its own.
  request.set_device_id(sdk.Mac.empty() ? InstallId() : sdk.Mac);
  request.set_channel_id(sdk.BIChannelID);
  request.set_client_version(sdk.VersionID);
  return request;
}

std::string PlatformToken(const std::string& token) {
  return UAppliaction::HaveKey(SDKManager::kChosenTokenKey) ? UAppliaction::GetKey(SDKManager::kChosenTokenKey)
                                                            : "!" + token;
}

// Whether the server has answered the latest attempt's login; after that a new connection logs in again with it.
bool& IsLoginAnswered() {
  struct Flag {
    bool is_set = false;
  };
  return Global<Flag>().is_set;
}

// Ends with the attempt, whatever its result.
Coroutine ConnectToChosenServer() {
  const auto is_connecting = std::make_shared<bool>(true);
  NetClient::S().OnConnected = [is_connecting](bool) { *is_connecting = false; };
  NetClient::S().Connect();
  co_await Until([&] { return !*is_connecting; });
}

}  // namespace

void UAppliaction::LaunchGame(std::string token) {
  login_.Stop();
  is_logging_in_ = true;
  login_ = StartWork(ConnectAndLogIn(std::move(token)));
}

Coroutine UAppliaction::ConnectAndLogIn(std::string token) {
  const std::string given = token;
  const bool by_platform = SDKManager::SDKisOpen();
  if (by_platform) {
    token = PlatformToken(token);
    SDKManager::S().HideSplash();
  }
  // The platform's connection is made before its account comes; one lost since, by a refused login say, is made anew.
  if (!by_platform || !NetClient::S().IsConnected()) co_await ConnectToChosenServer();

  // A refusal shows under the login window as a tip; the platform's welcome screen has no button, so it gets a box.
  // Once the attempt has given up on the server, its login's late answer, or failure, is not heard.
  const auto given_up = std::make_shared<bool>(false);
  const auto log_in = [token, given, by_platform, given_up] {
    auto request = LoginRequestOf<proto::C2S_Login>(token);
    request.set_msg_version(S().Version);
    request.set_resource_version(S().ResourcesVersion);
    const CallOptions options = kImmediate | kBeforeAdmission | (by_platform ? kNoErrorTip : CallOptions{});
    Call(request, options, [given, by_platform, given_up](const proto::S2C_Login& reply) {
      if (*given_up) return;
      S().is_logging_in_ = false;
      const std::optional<std::string> why_not = S().OnLoginReply(reply);
      if (!why_not) return;
      if (by_platform) return OfferLoginAgain(*why_not, given);
      // The network layer has shown a refusal's reason already.
      if (IsOk(reply.code())) UUITipDrawer::S().ShowNotify(*why_not);
    });
  };
  // A connection that is lost before the login has been answered takes the login with it, so it goes afresh.
  NetClient& net = NetClient::S();
  IsLoginAnswered() = false;
  net.ReConnected = [token, log_in] {
    if (!IsLoginAnswered()) return log_in();
    auto request = LoginRequestOf<proto::C2S_ReLogin>(token);
    request.set_task_seq_index(NetClient::S().LastTaskSeqIndex());
    request.set_session(S().SessionKey);
    Call(request, kImmediate | kBeforeAdmission, [](const proto::S2C_ReLogin& reply) { S().OnReLoginReply(reply); });
  };
  if (!net.IsConnected()) {
    is_logging_in_ = false;
    co_return Debuger::LogError("No found server:" + net.ToString());
  }

  net.Ping();
  log_in();
  const double sent_at = Time::Real();
  co_await Until([&] { return !is_logging_in_ || Time::Real() - sent_at > kLoginPatience; });
  if (!is_logging_in_) co_return;
  Debuger::LogWaring("The server does not answer the login");
  *given_up = true;
  is_logging_in_ = false;
  net.Disconnect();
  OfferLoginAgain(Item("TIP_NET_CONNECT_FAILURE"), given);
}

// A player without a character goes to create one; a player whom the server names no castle that the game can open, or
// that gives no session, is not let in, and tries again, as after a refusal.
std::optional<std::string> UAppliaction::OnLoginReply(const proto::S2C_Login& reply) {
  if (!IsOk(reply.code())) {
    NetClient::S().Disconnect();
    return GetErrorCode(reply.code());
  }
  if (reply.player_id() <= 0 || reply.session().empty() ||
      (reply.is_create() && !CastleGate::SceneOf(reply.race_type()))) {
    Debuger::LogWaringFormat("The login names no castle: player {0}, character {1}, race {2}", reply.player_id(),
                             reply.is_create(), reply.race_type());
    NetClient::S().Disconnect();
    return Item("UI_Login_NoCastle");
  }
  IsLoginAnswered() = true;
  CloseWindow();
  PlayerDataManager::S().SetPlayerID(reply.player_id());
  CruiseMgr::S().ForgetFinishedRoams();
  // The last account's phrases are not this one's.
  Recommend::Instance().UsePlayer(reply.player_id());
  TimerManager::S().SetServerTime(reply.current_time());
  PlayerDataManager::S().IsCreated = reply.is_create();
  SessionKey = reply.session();
  NetClient::S().HaveAdmission = true;
  if (reply.resource_version() != ResourcesVersion && Debuger::NeedLog(LogerType::Error)) {
    Debuger::LogWaringFormat("Data version diff of server, Client:{0} Server:{1}", ResourcesVersion,
                             reply.resource_version());
  }

  if (!reply.is_create()) {
    GoToCharacter();
    return std::nullopt;
  }
  MyRaceType = reply.race_type();
  UUIManager::S().TryToCreateWindow<UUILoading>()->ShowTopInfo();
  GoToCastle(reply.race_type());
  return std::nullopt;
}

// Says why the login failed, and tries again with the same account however the box is closed.
void UAppliaction::OfferLoginAgain(const std::string& why_not, const std::string& token) {
  const auto again = [token] { S().LaunchGame(token); };
  UUIMessageBox::ShowConfirmBox(why_not, S().Item("UI_Login_Again"), again, {}, {}, {}, again);
}

void UAppliaction::CloseWindow() {
  UUIManager::S().TryToHideWindow<UIWelcome>();
  UUIManager::S().TryToHideWindow<UILogin>();
}

void UAppliaction::OnReLoginReply(const proto::S2C_ReLogin& reply) {
  if (!IsOk(reply.code())) {
    NetClient::S().Disconnect();
    return LeaveGame();
  }
  NetClient::S().HaveAdmission = true;
  if (!G<CharacterGate>()) Call(proto::C2S_CastleInitComplete());
  if (const Ref<CastleGate> castle = G<CastleGate>()) castle->LoadServerData(CruiseMgr::S().IntervieweeID(), false);
  ReconnectDelegateEvent.Emit();
}

void UAppliaction::LeaveGame() { SDKManager::SDKisOpen() ? App::Quit() : GoToLogin(); }

void UAppliaction::OnReconnectFinished() {
  proto::C2S_LoadingOk request;
  request.set_status(kLoadedAfterReconnect);
  Call(request, kBeforeAdmission, [](const auto&) { Debuger::Log("Reconnect Server Ok!"); });
}

void UAppliaction::SendCustomLogToServer(proto::LogType type, const std::vector<std::string>& texts) {
  proto::C2S_LogMessage request;
  request.set_log_type(type);
  std::string line = NameOf(type);
  for (const std::string& text : texts) {
    request.add_msg(text);
    line += "  " + text;
  }
  SDKManager::S().SendBiEventById(line);
  Call(request);
}

void UAppliaction::RequestGuideLog(const std::string& step_name) {
  const auto mapped = uiGuideDic.find(step_name);
  if (mapped == uiGuideDic.end()) return SendCustomLogToServer(proto::NEWER_GUIDE, {step_name});
  SendCustomLogToServer(proto::NEWER_GUIDE, {mapped->second});
  if (const auto parts = Split(mapped->second, '_'); parts.size() == 2) GuideGroupStr = parts[0];
}

bool UAppliaction::IsBILog() const {
  return IsInGuide() || (!PlayerDataManager::S().RoleInfo() && PlayerDataManager::S().PlayerID() > 0);
}

}  // namespace game
