#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/coroutine.h"
#include "game/core/singleton.h"

namespace proto {
class S2C_BindAccount;
}

namespace game {

class UUIMessageBox;

// The providers whose accounts can be bound to a player.
BOOST_DEFINE_ENUM_CLASS(PlatForm, googleplus, facebook)

// A character that is bound to such an account.
struct AccountBindInfo {
  std::string loginToken;
  int32_t level = 0;
  std::string roleName;
  int64_t exp = 0;
  int32_t lastLoginTime = 0;
};

// The bridge to the platform's services. It takes their messages by name, and talks to the game server for them.
class SDKManager : public XSingleton<SDKManager> {
 public:
  // The preference with the token of the character that the player chose among two.
  static constexpr std::string_view kChosenTokenKey = "ChooseToken";
  // What a bind change reports.
  static constexpr int kBindResult = 1, kUnbindResult = 2;
  static constexpr bool IsOverseas = true;

  // Whether the platform logs the player in.
  static bool SDKisOpen() { return IsSingletonAvailable() && S().is_open_; }
  // Whether an outside account can be linked: only through the platform's services, once they have logged in.
  bool CanBind() const { return is_open_ && has_sdk_; }

  void OnInit();
  void SendBiEventById(std::string_view event_id) const;
  void SendAFEventByName(std::string_view event_name) const;
  // Unbinds a provider that is bound.
  void ToAndroidBindPlatform(PlatForm platform) const;
  void RefuseDevice() const;
  // Whether the platform has a help page for OpenUrl to open, and a second page for OpenUrl2.
  bool HasHelpPage() const;
  bool HasSecondPage() const;
  void OpenUrl() const;
  void OpenUrl2() const;
  void ReLoadGame() const;
  void HideSplash() const;
  // Asks whether to leave the game; the back key that follows closes the question.
  void AskToLeave();

  // The open ids of the bound accounts, by provider.
  std::map<std::string, std::string, std::less<>> Platform_id;
  bool IsBound(PlatForm platform) const { return Platform_id.contains(EnumName(platform)); }
  // From the last bind record. `DeviceID` is its token.
  std::string ChannelID, BIChannelID, DeviceID, Mac, VersionID, SDKVersion;
  std::string PlayerOid;

  void OnCreated() override { GetNode().KeepAcrossScenes(); }
  void OnMessage(std::string_view name, std::string_view text) override;

 private:
  void SDKinit(std::string_view) { has_sdk_ = true; }
  void Open(std::string_view text) { is_open_ = text == "true"; }
  void Test_C2SBilingTaken(std::string_view record);
  void Test_UnC2SBilingTaken(std::string_view channel_id);
  void SendSucceedToS(std::string_view);
  void OnSuccessBindChange(std::string_view text);
  void Test_LOG(std::string_view code);
  void ShowTestError(std::string_view text);
  void QuitGame(std::string_view);

  void WhenConnected(std::function<void()> action);
  void SendBindRequest();
  Coroutine AwaitBindReply(int attempt);
  void OnBindReply(const proto::S2C_BindAccount& reply);
  bool IsQuitBoxOpen() const;
  void ToggleQuitBox();

  bool has_sdk_ = false;
  bool is_open_ = false;
  // The fields of the last bind record.
  std::vector<std::string> bind_record_;
  // Counts the bind requests and the answers to them; an answer or a time-out that is not the latest's is not heard.
  int bind_attempt_ = 0;
  std::vector<std::function<void()>> waiting_for_connection_;
  Ref<UUIMessageBox> quit_box_;
};

}  // namespace game
