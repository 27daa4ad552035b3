/*
 * Builds the settings window and answers its buttons: camera view, language, notices, help and
 * account links. InitModel fills the texts, hides what the platform cannot offer and stores the
 * two account lines in a global. The static ChangeBlind writes through that global, so a bind
 * result needs no window at hand. A change of language is saved first and then reloads the game
 * through SDKManager.
 */
#include "game/core/app/windows/ui_setting.h"

#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/core/app/login/sdk_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/app/windows/ui_notice_board.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

// Without the account buttons both boxes keep their width and lose height: the background goes
// from 353 to 256, the panel from 426 to 337.
constexpr Vec2 kBackgroundAtHome{700, 256}, kPanelAtHome{724, 337};
constexpr Vec2 kBackgroundOverseas{700, 353}, kPanelOverseas{724, 426};

// The lines of the last settings window that was made, which the platform's results reach without a window.
struct BindingLines {
  Ref<Text> facebook, google;
};
BindingLines& Lines() { return Global<BindingLines>(); }

std::string_view ViewTextKey() {
  const auto camera = CastleCameraControllor::CurrentControllor();
  // With no castle camera at all, the text is the same as for a view that is not 2D.
  return camera && camera->CameraType() == CameraViewType::Camera2D ? "UI_Setting_ViewBtn1" : "UI_Setting_ViewBtn2";
}

}  // namespace

REGISTER_WINDOW(UISetting);

void UISetting::InitModel() {
  OnClick(close_, [this] { CloseWindow(); });
  SetWord(title_, "UI_Setting_Title");
  RebuildLayoutNow(title_->GetNode());
  ShowViewText();
  SetWord(view_back_text_, "UI_Setting_ViewBack");
  SetWord(language_text_, "UI_Setting_LanBtn");
  SetWord(language_back_text_, "UI_Setting_LanBack");
  SetWord(notice_text_, "UI_Setting_Notice");
  SetWord(help_text_, "UI_Setting_Help");
  OnClick(notice_, [this] { NoticeBoard(); });
  OnClick(view_, [this] { ChangeView(); });
  OnClick(language_, [this] { ChangeLanguage(); });
  OnClick(help_, [this] { OpenUrl(); });
  OnClick(google_, [this] { BindGoogle(); });
  OnClick(facebook_, [this] { BindFacebook(); });

  // Without the platform's services, as in a game started without an account, a link button could do nothing.
  const bool links = SDKManager::IsOverseas && SDKManager::S().CanBind();
  ActiveSelfObject(accounts_, links);  // both buttons, with the lines that say whether each is linked
  common_bg_->SetSize(links ? kBackgroundOverseas : kBackgroundAtHome);
  panel_setting_->SetSize(links ? kPanelOverseas : kPanelAtHome);

  ActiveSelfObject(help_, SDKManager::S().HasHelpPage());  // a platform without one would leave it doing nothing

  // Must come before the two calls below, which find their lines through this global and not
  // through the window.
  Lines() = {facebook_text_, google_text_};
  ChangeBlind(EnumName(PlatForm::googleplus), SDKManager::S().IsBound(PlatForm::googleplus), SDKManager::kBindResult);
  ChangeBlind(EnumName(PlatForm::facebook), SDKManager::S().IsBound(PlatForm::facebook), SDKManager::kBindResult);
  OpenUIPanelAnim(safe_panel_);
}

void UISetting::CloseWindow() { HideWindow(); }

void UISetting::ShowViewText() { SetWord(view_text_, ViewTextKey()); }

void UISetting::ChangeView() {
  // The camera turns first, since the button's text is read back from its new type. Without a
  // camera only the texts are refreshed.
  if (const auto camera = CastleCameraControllor::CurrentControllor()) camera->ChangeCameraView();
  UICastle::RefreshCameraBtnStatus(true);
  ShowViewText();
}

void UISetting::ChangeLanguage() {
  UAppliaction& root = UAppliaction::S();
  UUIMessageBox::ShowConfirmBox(
      root.Item("UI_Setting_LanConfirm"), root.Item("UI_MessageBox_BtnSureText_AssetsNotEnough"),
      [] {
        // A switch between two languages: "en" becomes "zh", and whatever else is stored becomes
        // "en". The callback captures nothing of the window, which may be gone by the time the
        // player answers.
        const bool english = UAppliaction::GetKey(UAppliaction::kLanguageCodeKey) == "en";
        UAppliaction::SetKey(UAppliaction::kLanguageCodeKey, english ? "zh" : "en");
        // Saved before the restart, so that the reloaded game finds the new code.
        UAppliaction::Save();
        RestartGame();
      },
      root.Item("UI_MessageBox_BtnCancel"));
}

void UISetting::RestartGame() { SDKManager::S().ReLoadGame(); }

// As from the main screen's own button, which goes with the notice that it offered.
void UISetting::NoticeBoard() {
  if (const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>()) {
    return screen->OpenFunctionByType(FunctionType::eNotice);
  }
  // Where the castle's screen is not there, the board opens directly.
  UINoticeBoard::Open();
}

void UISetting::OpenUrl() { SDKManager::S().OpenUrl(); }
void UISetting::BindFacebook() { SDKManager::S().ToAndroidBindPlatform(PlatForm::facebook); }
void UISetting::BindGoogle() { SDKManager::S().ToAndroidBindPlatform(PlatForm::googleplus); }

void UISetting::ChangeBlind(std::string_view platform, bool is_bound, int type) {
  // An unbind result tells whether the unbinding succeeded, so it is turned round: true with a
  // type other than kBindResult means that the account is no longer linked, and the line shows
  // "UI_Setting_Discon".
  const bool bound = type == SDKManager::kBindResult ? is_bound : !is_bound;
  if (EqualsIgnoringCase(platform, EnumName(PlatForm::googleplus))) {
    ChangeText(Lines().google, bound);
  } else if (EqualsIgnoringCase(platform, EnumName(PlatForm::facebook))) {
    ChangeText(Lines().facebook, bound);
  }
}

void UISetting::ChangeText(Ref<Text> text, bool is_bound) {
  // A result that arrives before a settings window was made finds no line and is dropped.
  if (text) SetWord(text, is_bound ? "UI_Setting_Con" : "UI_Setting_Discon");
}

}  // namespace game
