#pragma once

#include "game/ui/window.h"

namespace game {

// The settings: the camera's view, the language, the notice board, the help page and the bound accounts.
class UISetting : public UUIAutoGenWindow {
 public:
  // Shows a bind (`type` 1) or unbind (2) result of a provider on the lines of the last settings window.
  static void ChangeBlind(std::string_view platform, bool is_bound, int type);
  static void ChangeText(Ref<Text> text, bool is_bound);

  void CloseWindow();
  void ChangeView();
  void ChangeLanguage();
  // Also after the window has closed, as the language's question may outlast it.
  static void RestartGame();
  void NoticeBoard();
  void OpenUrl();
  void BindFacebook();
  void BindGoogle();

 protected:
  void InitModel() override;

 private:
  void ShowViewText();

  Control<UiRect> safe_panel_{this, "SafePanel"};
  Control<Image> panel_{this, "Panel"};
  Control<Text> title_{this, "TextName"};
  Control<Button> close_{this, "Close"};
  Control<Button> view_{this, "viewBtn"};
  Control<Text> view_text_{this, "viewText"};
  Control<Text> view_back_text_{this, "viewBackText"};
  Control<Button> language_{this, "lanBtn"};
  Control<Text> language_text_{this, "lanText"};
  Control<Text> language_back_text_{this, "lanBackText"};
  Control<Button> notice_{this, "noticeBtn"};
  Control<Text> notice_text_{this, "noticeText"};
  Control<Button> help_{this, "helpBtn"};
  Control<Text> help_text_{this, "helpText"};
  Control<Button> facebook_{this, "faceBtn"};
  Control<Text> facebook_text_{this, "faceText"};
  Control<Button> google_{this, "googleBtn"};
  Control<Text> google_text_{this, "googleText"};
  Control<Node> accounts_{this, "Accounts"};
  Control<UiRect> common_bg_{this, "common_bg"};
  Control<UiRect> panel_setting_{this, "Panel"};
};

}  // namespace game
