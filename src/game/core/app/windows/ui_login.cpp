#include "game/core/app/windows/ui_login.h"

#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/scene/templates/template.h"
#include "game/core/app/framework/app_config.h"
#include "game/core/app/login/server_list.h"
#include "game/core/app/windows/ui_welcome.h"
#include "game/net/net_client.h"
#include "game/ui/ext/colors.h"

namespace game {
namespace {

constexpr std::string_view kUserNameKey = "USERNAME";
constexpr float kLoginLockSeconds = 4;

}  // namespace

REGISTER_WINDOW(UILogin);

void UILogin::InitModel() {
  OnClick(login_, [this] { LogInByName(); });
  OnClick(auto_login_, AutoLogin);
  name_->submitted.Connect(*this, [this](const auto&...) { LogInByName(); });
  name_->changed.Connect(*this, [this](const auto&...) { ShowHint(); });
  effect_ = Instantiate(UIWelcome::kEffectPath);
}

void UILogin::OnUpdateLanaguage() { SetWord(login_, "UI_Login_Bt_Login_Text"); }

void UILogin::OnShow() {
  UUIAutoGenWindow::OnShow();
  name_->SetText(UAppliaction::GetKey(kUserNameKey));
  ShowType();
  // The name is typed at once, and Enter logs in, without a click on the field first.
  if (name_->GetNode().IsSelfActive()) name_->Select();
}

void UILogin::OnHide() {
  UUIAutoGenWindow::OnHide();
  if (effect_) effect_->Destroy();
}

// Reaching a server that answers slowly, or not at all, can take a while: meanwhile the button stays grey, so that the
// tap is seen to have been taken.
void UILogin::OnUpdate() { login_->SetInteractable(can_click_login_ && !UAppliaction::S().IsLoggingIn()); }

void UILogin::ShowType() {
  const bool by_name = UAppliaction::S().Platform != UAppliaction::kDeviceLogin;
  name_->GetNode().SetActive(by_name);
  hint_->GetNode().SetActive(by_name);
  login_->GetNode().SetActive(by_name);
  auto_login_->GetNode().SetActive(!by_name);
  ShowHint();
}

// Only this computer's last name is known to have a castle: the hint speaks of any other. It keeps its line, so that
// the button stays where it was while a name is typed.
void UILogin::ShowHint() {
  const std::string kept = UAppliaction::GetKey(kUserNameKey);
  SetColorAlpha(hint_, kept.empty() || name_->GetText() != kept ? 1 : 0);
}

void UILogin::LogInByName() {
  // A name of blanks alone would found a castle under a name that the field shows as empty.
  const std::string name = name_->GetText();
  if (Trim(name).empty() || UAppliaction::S().IsLoggingIn() || !std::exchange(can_click_login_, false)) return;
  UAppliaction::SetKey(kUserNameKey, name);
  UAppliaction::S().LaunchGame(name);
  login_->SetInteractable(false);
  DelayCall(kLoginLockSeconds, [this] { can_click_login_ = true; });
}

void UILogin::AutoLogin() {
  const auto server = ServerAddress::Parse(UAppliaction::S().GetConfigKey(AppConfig::kServerHost));
  if (!server) return UUITipDrawer::S().ShowNotifyWord("TIP_NET_CONNECT_FAILURE");
  NetClient::S().SetServer(server->host, server->port);
  UAppliaction::S().LaunchGame(InstallId());
}

}  // namespace game
