/*
 * Takes named text messages from the platform and turns the account messages among them into
 * requests to the game server. A bind record is kept, sent when the net client next reports a
 * change, and a good answer to it launches the game with the account's id. Bind requests are
 * numbered, so that a late answer or an expired timer can tell that its turn has passed. Later
 * reports of binding and unbinding update the open ids, the windows that show them and the stored
 * choice of character. The back key arrives as a message too, and closes pages until only the
 * question to leave remains.
 */
#include "game/core/app/login/sdk_manager.h"

#include "engine/base/text.h"
#include "engine/platform/app.h"
#include "engine/platform/platform_services.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/app/windows/ui_setting.h"
#include "game/core/app/windows/uui_sdk_landing.h"
#include "game/core/log/debuger.h"
#include "game/net/call.h"
#include "game/net/net_client.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

// Positions in the record that the platform sends as one text with '#' between the fields. Fields
// 0 and 1 serve SendSucceedToS, fields 4 to 9 the bind request, and 2 and 3 are not read here.
enum BindField { kCallbackChannel, kCallbackToken, kChannel = 4, kToken, kVersion, kGameChannel, kDevice, kSdkVersion };
// Derived from the last position, 9, so a record needs at least 10 fields. A field added to the
// enum must leave the highest position at the end.
constexpr size_t kBindFieldCount = kSdkVersion + 1;
// How long the server may take to answer the bind request before the player is told, and offered to try again.
constexpr float kBindPatience = 10;
// "UI_SDKBindError1" and the keys after it.
constexpr std::array kBindErrorCodes = {-1,    -9999, -9998, -9997, -9996, -9995, -9994, -1000, -1001,
                                        -1002, -1003, -1004, -1005, -1006, -1007, -1008, -1009, -1010};

// One parsed report of a bind or an unbind. The open id is filled only for a bind that succeeded,
// and is empty otherwise.
struct BindChange {
  int kind;
  std::string platform;
  bool succeeded;
  std::string open_id;
};

// Reads kind, platform, result and open id. "1#facebook#True#42" is a successful bind with the
// open id "42", and "2#facebook#true" an unbind, which needs no fourth field. Fewer than three
// fields, a kind that is no number, or a result that is neither true nor false gives nothing.
std::optional<BindChange> ParseBindChange(std::string_view text) {
  const std::vector<std::string_view> fields = Split(text, '#');
  if (fields.size() < 3) return std::nullopt;
  const auto kind = ParseNumber<int>(fields[0]);
  const bool succeeded = EqualsIgnoringCase(fields[2], "true");
  if (!kind || (!succeeded && !EqualsIgnoringCase(fields[2], "false"))) return std::nullopt;
  // "1#facebook#true" is refused, because a bind that worked must bring its open id, while
  // "1#facebook#false" passes without one.
  const bool has_open_id = succeeded && kind == SDKManager::kBindResult;
  if (has_open_id && fields.size() < 4) return std::nullopt;
  return BindChange{*kind, std::string(fields[1]), succeeded, std::string(has_open_id ? fields[3] : "")};
}

// The text may hold a token, so it is left out.
void LogMalformedMessage(std::string_view name) {
  Debuger::LogErrorFormat("The platform's message {0} is malformed", name);
}

void ShowPlatformNotice(const std::string& text) {
  UUIMessageBox::ShowConfirmBox(text, UAppliaction::S().Item("UI_Quit_Sure"), {});
}

void ShowPlatformWord(std::string_view key) { ShowPlatformNotice(UAppliaction::S().Item(key)); }

// Runs on the answer to the request of SendSucceedToS. Only the result that the account was bound
// before opens the landing window, filled with the character found in the answer; other results
// show nothing.
void ShowOtherCharacter(const proto::S2C_BindAccountCallback& reply) {
  if (reply.result() != proto::BindedBefore) return;
  const proto::AccountInfo& info = reply.account_info();
  UUIManager::S().TryToCreateWindow<UUISDKLanding>()->ShowWindow();
  UUISDKLanding::ShowDiffCharacterInfo(
      {info.login_token(), info.level(), info.role_name(), info.exp(), info.last_login_time()});
}

}  // namespace

void SDKManager::OnInit() {
  // Each message goes to this object's node and, once the application exists, to its node as well.
  // Both therefore get names that are meant for the other, and each must ignore what it does not
  // know.
  PlatformServices::Current().message.Connect(*this, [this](std::string_view name, std::string_view text) {
    GetNode().Send(name, text);
    if (UAppliaction::IsSingletonAvailable()) UAppliaction::S().GetNode().Send(name, text);
  });
}

void SDKManager::OnMessage(std::string_view name, std::string_view text) {
  static constexpr std::pair<std::string_view, void (SDKManager::*)(std::string_view)> kHandlers[] = {
      {"SDKinit", &SDKManager::SDKinit},
      {"Open", &SDKManager::Open},
      {"Test_C2SBilingTaken", &SDKManager::Test_C2SBilingTaken},
      {"Test_UnC2SBilingTaken", &SDKManager::Test_UnC2SBilingTaken},
      {"SendSucceedToS", &SDKManager::SendSucceedToS},
      {"OnSuccessBindChange", &SDKManager::OnSuccessBindChange},
      {"Test_LOG", &SDKManager::Test_LOG},
      {"ShowTestError", &SDKManager::ShowTestError},
      {"QuitGame", &SDKManager::QuitGame}};
  // The search does not stop at a match, but the names in the table differ, so at most one handler
  // runs. A name that is not in the table is passed over without a log.
  for (const auto& [handled, handler] : kHandlers) {
    if (handled == name) (this->*handler)(text);
  }
}

// Analytics needs both the open flag and the initialised services, whereas SendAFEventByName needs
// only the open flag. The event is logged even when it is not sent.
void SDKManager::SendBiEventById(std::string_view event_id) const {
  if (is_open_ && has_sdk_) PlatformServices::Current().SendAnalytics(event_id);
  Debuger::LogFormat("Analytics event: {0}", event_id);
}

void SDKManager::SendAFEventByName(std::string_view event_name) const {
  if (is_open_) PlatformServices::Current().SendAttribution(event_name);
}

void SDKManager::ToAndroidBindPlatform(PlatForm platform) const {
  if (!CanBind()) return;
  PlatformServices& services = PlatformServices::Current();
  // The enumerator's name is both the key that IsBound looks up in Platform_id and the name given
  // to the services, so renaming an enumerator changes what is found and what is sent.
  const std::string_view name = EnumName(platform);
  IsBound(platform) ? services.UnbindAccount(name) : services.BindAccount(name);
}

void SDKManager::RefuseDevice() const {
  if (is_open_) PlatformServices::Current().RefuseDevice();
}

bool SDKManager::HasHelpPage() const { return PlatformServices::Current().HasPage(PlatformServices::Page::kFirst); }
bool SDKManager::HasSecondPage() const { return PlatformServices::Current().HasPage(PlatformServices::Page::kSecond); }
void SDKManager::OpenUrl() const { PlatformServices::Current().OpenPage(PlatformServices::Page::kFirst); }
void SDKManager::OpenUrl2() const { PlatformServices::Current().OpenPage(PlatformServices::Page::kSecond); }
void SDKManager::ReLoadGame() const { PlatformServices::Current().Restart(); }
void SDKManager::HideSplash() const { PlatformServices::Current().HideSplash(); }

// Queues the action; the next change that the net client reports runs the whole queue in the order
// in which it was filled.
void SDKManager::WhenConnected(std::function<void()> action) {
  waiting_for_connection_.push_back(std::move(action));
  NetClient::S().OnVariableChange.Connect(*this, [this] {
    // The listener is taken off, and the queue swapped for an empty one, before anything runs. An
    // action may then call WhenConnected again: its new listener survives, and the vector being
    // walked does not grow.
    NetClient::S().OnVariableChange.Disconnect(*this);
    for (const auto& waiting : std::exchange(waiting_for_connection_, {})) waiting();
  });
}

void SDKManager::Test_C2SBilingTaken(std::string_view record) {
  const std::vector<std::string_view> fields = Split(record, '#');
  if (fields.size() < kBindFieldCount) return LogMalformedMessage("Test_C2SBilingTaken");
  // The fields are views into the message, so they are copied into strings: the request is sent
  // later, and may be sent again from the same record.
  bind_record_ = {fields.begin(), fields.end()};
  WhenConnected([this] { SendBindRequest(); });
}

// Needs a full record. Test_C2SBilingTaken is the one place that stores it, after checking its
// length. Each assignment keeps the field in its public member and passes it to the request in one
// step.
void SDKManager::SendBindRequest() {
  proto::C2S_BindAccount request;
  request.set_channel_id(ChannelID = bind_record_[kChannel]);
  request.set_token(DeviceID = bind_record_[kToken]);
  request.set_client_version(VersionID = bind_record_[kVersion]);
  request.set_gamechannel(BIChannelID = bind_record_[kGameChannel]);
  request.set_device_id(Mac = bind_record_[kDevice]);
  request.set_sdkversion(SDKVersion = bind_record_[kSdkVersion]);
  // The first request becomes attempt 1. Its answer raises the counter to 2, so the timer that
  // wakes later compares 1 with 2 and ends quietly.
  const int attempt = ++bind_attempt_;
  Call(request, [attempt](const proto::S2C_BindAccount& reply) {
    if (attempt != S().bind_attempt_) return;  // given up on already
    ++S().bind_attempt_;
    S().OnBindReply(reply);
  });
  Debuger::Log("The bind request was sent");
  StartCoroutine(*this, AwaitBindReply(attempt));
}

// A server that has taken the connection and says nothing is given up on, and asked again when the player says so.
Coroutine SDKManager::AwaitBindReply(int attempt) {
  co_await RealSeconds(kBindPatience);
  if (attempt != bind_attempt_) co_return;
  // Raised before the connection is dropped, so an answer that still comes in no longer matches
  // and is ignored.
  ++bind_attempt_;
  Debuger::LogWaring("The server does not answer the bind request");
  NetClient::S().Disconnect();
  // The request is queued before Connect is called, so that the change which the new connection
  // reports finds it waiting.
  const auto again = [] {
    S().WhenConnected([] { S().SendBindRequest(); });
    NetClient::S().Connect();
  };
  UUIMessageBox::ShowConfirmBox(UAppliaction::S().Item("TIP_NET_CONNECT_FAILURE"),
                                UAppliaction::S().Item("UI_Login_Again"), again, {}, {}, {}, again);
}

void SDKManager::OnBindReply(const proto::S2C_BindAccount& reply) {
  // Without an account there is nothing to log in with: the notice's button asks again.
  if (reply.status() != 0 || reply.oid().empty()) {
    // The server has just answered, so the button sends the kept record again at once, without
    // waiting for a connection.
    UUIMessageBox::ShowConfirmBox("Token Error,Please Restart.", UAppliaction::S().Item("UI_Quit_Sure"),
                                  [] { S().SendBindRequest(); });
    return;
  }
  // The platform gets the account's id followed by its bindings: the id "7" with facebook bound to
  // "42" becomes "7#facebook-42".
  std::string ids = reply.oid();
  for (const proto::BindData& binding : reply.bind_data()) {
    Platform_id[binding.platform()] = binding.open_id();
    ids += fmt::format("#{}-{}", binding.platform(), binding.open_id());
  }
  if (has_sdk_) PlatformServices::Current().SetAccountIds(ids);
  PlayerOid = reply.oid();
  // Launched last, when the bindings and PlayerOid are already in place for whatever the start of
  // the game reads.
  UAppliaction::S().LaunchGame(reply.oid());
}

void SDKManager::Test_UnC2SBilingTaken(std::string_view channel_id) {
  // The id is copied into the action, since the message's text need not outlive this call while
  // the action waits.
  WhenConnected([channel = std::string(channel_id)] {
    proto::C2S_UnBindAccount request;
    request.set_channel_id(channel);
    Call(request);
    Debuger::Log("Test_UnC2SBilingTaken    Send       " + channel);
  });
}

// A platform that has just signed in with a provider may name the provider and the account; otherwise the bind
// record names them.
void SDKManager::SendSucceedToS(std::string_view text) {
  const std::vector<std::string_view> signed_in = Split(text, '#');
  // Only exactly two non-empty fields, as in "facebook#42", count as naming the account. Any other
  // text falls back to the record, and is reported as malformed only if there is no record either.
  const bool names_account = signed_in.size() == 2 && !signed_in[0].empty() && !signed_in[1].empty();
  if (!names_account && bind_record_.empty()) return LogMalformedMessage("SendSucceedToS");
  proto::C2S_BindAccountCallback request;
  request.set_channel_id(names_account ? std::string(signed_in[0]) : bind_record_[kCallbackChannel]);
  // The token that is sent also replaces the one in DeviceID, whichever of the two sources it came
  // from.
  request.set_token(DeviceID = names_account ? std::string(signed_in[1]) : bind_record_[kCallbackToken]);
  Call(request, ShowOtherCharacter);
}

void SDKManager::OnSuccessBindChange(std::string_view text) {
  const std::optional<BindChange> change = ParseBindChange(text);
  if (!change) return LogMalformedMessage("OnSuccessBindChange");
  const auto& [kind, platform, succeeded, open_id] = *change;
  // The windows hear of the change before Platform_id is altered, so IsBound still gives the old
  // state while they handle it. A window that is not there is not created for this.
  if (UUIManager::S().GetUIWindow<UISetting>()) UISetting::ChangeBlind(platform, succeeded, kind);
  if (UUIManager::S().GetUIWindow<UUISDKLanding>()) UUISDKLanding::ChangeBlind(platform, succeeded, kind);

  if (kind == kUnbindResult) {
    ShowPlatformWord(succeeded ? "UI_SDKUnBindsucced" : "UI_SDKUnBindfail");
    // The stored choice of character goes only if the provider was really in the map; a report
    // about one that was not bound here leaves the preference alone.
    if (succeeded && Platform_id.erase(platform) > 0) UAppliaction::DeleateKey(kChosenTokenKey);
  } else if (kind == kBindResult) {
    ShowPlatformWord(succeeded ? "UI_SDKBindsucced" : "UI_SDKBindfail");
    // An id that is already stored for this provider stays, because emplace does not overwrite,
    // unlike the assignment in OnBindReply.
    if (succeeded) Platform_id.emplace(platform, open_id);
  }
}

// Zero shows the word for a cancelled action, a listed code shows the text for its place in the
// list, and any other number is shown as it came.
void SDKManager::Test_LOG(std::string_view code) {
  const auto number = ParseNumber<int>(code);
  if (!number) return LogMalformedMessage("Test_LOG");
  if (*number == 0) return ShowPlatformWord("UI_BuildingFunction_Cancel");
  const auto known = std::ranges::find(kBindErrorCodes, *number);
  if (known == kBindErrorCodes.end()) return ShowTestError(code);
  // The key comes from the place, counted from 1: -1 gives "UI_SDKBindError1" and -1000, the
  // eighth, "UI_SDKBindError8". A code inserted in the middle would shift the keys of those behind
  // it.
  ShowPlatformWord(fmt::format("UI_SDKBindError{}", known - kBindErrorCodes.begin() + 1));
}

void SDKManager::ShowTestError(std::string_view text) { ShowPlatformNotice(std::string(text)); }

void SDKManager::QuitGame(std::string_view) {
  // What the fade hides, such as a talk about to open, is not yet there to be closed or asked over.
  if (UAppliaction::S().IsInGuide() || UUIManager::S().IsFading()) return;
  // The question to leave is answered by the key that follows it, however soon.
  if (IsQuitBoxOpen()) return ToggleQuitBox();
  // A tip is no page: the key closes an open one before it goes back a page or asks to leave.
  if (UUIManager::S().CloseTopTip()) return;
  const auto pages = UUIManager::S().NavigationList();
  // The last page in the list is the one in front. It may deal with the key itself, and is hidden
  // at once if it does not. A single remaining page is never hidden: the question to leave comes
  // up instead, and without pages nothing happens.
  if (pages.size() > 1) {
    if (pages.back()->GoBackByKey()) return;
    pages.back()->HideWindow(/*force=*/true, /*immediately=*/true);
  } else if (!pages.empty()) {
    ToggleQuitBox();
  }
}

// Unlike the toggle, this leaves a question that is already open where it is.
void SDKManager::AskToLeave() {
  if (!IsQuitBoxOpen()) ToggleQuitBox();
}

// Whether the question to leave stands: one that a tap beside it has closed does not, and the next key asks again.
bool SDKManager::IsQuitBoxOpen() const { return quit_box_ && quit_box_->IsVisable(); }

void SDKManager::ToggleQuitBox() {
  if (IsQuitBoxOpen()) {
    // The reference is emptied before the box is hidden, so nothing here holds on to the closed
    // box and the next key makes a new one.
    std::exchange(quit_box_, nullptr)->HideWindow();
    return;
  }
  UAppliaction& root = UAppliaction::S();
  quit_box_ = UUIMessageBox::ShowConfirmBox(root.Item("UI_Quit"), root.Item("UI_Quit_Sure"), App::Quit,
                                            root.Item("UI_Quit_Cancle"));
}

}  // namespace game
