/*
 * Keeps the game connected to its server and feeds the request queue to the current socket client.
 * OpenConnection builds a fresh client with fresh frame handlers for each attempt, and the
 * client's callbacks report the result or the loss. A loss, or a failed retry, starts the
 * Reconnect coroutine, which masks input, waits and opens again. The flag is_reconnecting_ ties
 * these together: it holds requests back in OnUpdate and tells HandleConnectResult which callback
 * is due.
 */
#include "game/net/net_client.h"

#include "engine/platform/app.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/net/call.h"
#include "game/net/wire/proto_tool.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

constexpr float kReconnectMaskDelay = 0.4f;
constexpr float kFirstRetrySeconds = 1;
constexpr float kSecondsPerFailedRetry = 5;
constexpr double kBytesPerKilobyte = 1024;

void LeaveGame() { UAppliaction::S().LeaveGame(); }

void ShowOtherLoginBox() {
  UAppliaction& root = UAppliaction::S();
  UUIMessageBox::ShowConfirmBox(root.Item("CLOSE_OTHER_LOGIN"), root.Item("CLOSE_OTHER_LOGIN_OK"), LeaveGame, {}, {},
                                {}, App::Quit);
}

}  // namespace

REGISTER_COMPONENT(NetClient);

IRpcManager& DefaultRpcManager() { return NetClient::S(); }

void NetClient::OnCreated() { GetNode().KeepAcrossScenes(); }

void NetClient::OnDestroyed() {
  if (client_) client_->Abandon();
}

void NetClient::SetServer(std::string host, int32_t port) {
  ip_ = std::move(host);
  port_ = port;
}

void NetClient::Connect() {
  was_evicted_ = false;
  // The waiting coroutine is stopped first, or it would later replace the connection opened here.
  // Ending the reconnect lifts its mask and makes the result go to OnConnected.
  reconnect_.Stop();
  EndReconnect();
  retry_count_ = 0;
  OpenConnection();
}

void NetClient::Disconnect() {
  ReConnected = nullptr;
  if (client_) client_->Disconnect(proto::CR_ERROR);
}

void NetClient::TryToSend(Shared<IHandler> handler, bool need_mask, bool immediately) {
  // After an eviction no reply will come to lift a mask, and the box that says so has to take a tap.
  requests_.Add(std::move(handler), need_mask && !was_evicted_, immediately);
}

bool NetClient::SendAction(const ProtoMessage& message) {
  if (!is_connected_) return false;
  client_->SendMessage(ProtoTool::Create(MessageClass::Action, Message::kNoSeqIndex, ContentType::Protobuf, message));
  return true;
}

void NetClient::Ping() {
  if (client_) client_->Ping();
}

void NetClient::ReconnectSoon() {
  if (reconnect_.IsDone()) return;
  // The minimum can only bring the attempt forward. With a loss at 100 and the attempt due at 110,
  // a press at 103 sets it to 101, which has passed, so it starts at the next check; a press at
  // 100.4 still waits until 101.
  reconnect_due_ = std::min(reconnect_due_, reconnect_began_ + kFirstRetrySeconds);
}

std::string NetClient::ToString() const { return fmt::format("{0}:{1}", ip_, port_); }

void NetClient::TestSendSeq() const { Debuger::LogFormat("Task seq: {0}", last_task_seq_index_); }

void NetClient::OnUpdate() {
  is_connected_ = client_ && client_->IsConnect();
  if (is_connected_) OnVariableChange.Emit();
  if (client_) client_->Update();

  // The attempt's result must be heard first, so that a re-login goes ahead of the requests that have waited.
  if (is_connected_ && !is_reconnecting_ && client_->IsConnect()) {
    const bool was_waiting = requests_.HasRequestInFlight();
    requests_.Update(*client_);
    if (was_waiting) return;
  }
  if (UAppliaction::IsDebug()) debug_string_ = StatusText();
}

void NetClient::OpenConnection() {
  HaveAdmission = false;
  // Done while the old client still exists; the queue itself outlives every client, unlike the
  // handlers made below, whose counters begin at zero again.
  requests_.CancelPending();
  if (client_) client_->Abandon();

  client_ = MakeOwned<USocketClient>(ip_, port_);
  response_handler_ = MakeShared<ResponseMessageHandler>(requests_);
  task_handler_ = MakeShared<TaskMessageHandler>(static_cast<ITaskSeqHandler&>(*this));
  client_->RegisterHandler(MessageClass::Response, response_handler_);
  client_->RegisterHandler(MessageClass::Task, task_handler_);
  client_->RegisterHandler(MessageClass::Notify, MakeShared<NotifyMessageHandler>());
  client_->OnConnectCompleted = [this](ConnectCommpletedArgs args) { HandleConnectResult(args.Success); };
  client_->OnDisconnect = [this](DisconectArgs args) { HandleDisconnect(args.Code); };
  client_->Connect();
}

void NetClient::HandleConnectResult(bool success) {
  is_connected_ = client_->IsConnect();  // the attempt may have ended after this frame's look at it
  if (!success) UUITipDrawer::S().ShowNotifyWord("TIP_NET_CONNECT_FAILURE");
  if (!EndReconnect()) {
    // Called through a copy, so that the function survives if it sets or clears OnConnected while
    // running. A failed first connect is only reported here, not retried.
    if (const auto on_connected = OnConnected) on_connected(success);
  } else if (success) {
    retry_count_ = 0;
    if (const auto reconnected = ReConnected) reconnected();
  } else {
    ++retry_count_;
    reconnect_ = StartCoroutine(*this, Reconnect());
  }
}

void NetClient::HandleDisconnect(int32_t code) {
  HaveAdmission = false;
  if (code == proto::CR_SERVER_UPDATE) {
    LeaveGame();
  } else if (code == proto::CR_REPLICATION_LOGIN) {
    was_evicted_ = true;
    ShowOtherLoginBox();
    Disconnect();
  } else {
    Debuger::LogError("Disconnect:" + NameOf(static_cast<proto::CloseReason>(code)));
    reconnect_ = StartCoroutine(*this, Reconnect());
  }
}

Coroutine NetClient::Reconnect() {
  is_reconnecting_ = true;
  UUIManager::S().MaskEvent(kReconnectMaskDelay, "DoConnect");
  reconnect_began_ = Time::Now();
  // After a plain loss the count is 0 and the wait is 1 second; one failed retry makes it 5
  // seconds, three make it 15.
  reconnect_due_ =
      reconnect_began_ + std::max(kFirstRetrySeconds, static_cast<float>(retry_count_) * kSecondsPerFailedRetry);
  // The due time is read anew at each check, which is what lets ReconnectSoon shorten a wait under
  // way.
  co_await Until([this] { return !(Time::Now() < reconnect_due_); });
  OnConnected = nullptr;
  OpenConnection();
}

// Whether there was one to end.
bool NetClient::EndReconnect() {
  // Clearing the flag as it is read lifts the mask once for each reconnect, however often this is
  // called.
  if (!std::exchange(is_reconnecting_, false)) return false;
  UUIManager::S().UnMaskEvent(0);
  return true;
}

std::string NetClient::StatusText() const {
  if (!client_ || !client_->IsConnect()) return "No connected";
  // The arguments are numbered, not in printed order: sent kilobytes ({6}) come before received
  // ones ({5}). Notify frames do not show up, as no reference to their handler is kept.
  return TextUtility::Format("{4} {3:.000}s(R:{7}T:{8}) {6:0.0}k/{5:0.0}k S:{1}:{2} {0:0}ms",
                             InMilliseconds(PingDelay()), ip_, port_, requests_.LastCostTime(), requests_.LastMessage(),
                             client_->ReceiveSize() / kBytesPerKilobyte, client_->SendSize() / kBytesPerKilobyte,
                             response_handler_->HandleResponse, task_handler_->HandleTask);
}

}  // namespace game
