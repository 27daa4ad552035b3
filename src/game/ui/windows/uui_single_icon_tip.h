#pragma once

#include "game/ui/window.h"

namespace game {

// One large icon with a title, a description and one button. `UUISingleIconTipUtils` fills it.
class UUISingleIconTip : public UUIAutoGenWindow {
 public:
  enum class EBtnMode { TextWithResIcon, TextOnly };
  enum class EIconMode { Build, Asset };

  // These take texts, not keys.
  UUISingleIconTip& SetTitle(std::string_view title);
  UUISingleIconTip& SetDesc(std::string_view desc);
  UUISingleIconTip& SetAssetIcon(Shared<Sprite> sprite);
  // The icon node goes below the holder, whose own picture is switched off.
  UUISingleIconTip& SetAssetIcon(Ref<Node> icon);
  UUISingleIconTip& ResetAssetIcon();
  UUISingleIconTip& SetTipIconMode(EIconMode mode);
  UUISingleIconTip& SetBtnMode(EBtnMode mode, std::string_view label);
  UUISingleIconTip& SetSureCallback(UIAction callback);
  UUISingleIconTip& SetHideCallback(UIAction callback);
  UUISingleIconTip& SetDisplayDuration(double seconds);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnHide() override;

 private:
  void OnSureClick();

  UIAction callback_, on_hide_;
  double display_duration_ = -1;

  Control<Text> title_{this, "TextTitle"};
  Control<UiRect> content_{this, "Content"};
  Control<Image> message_box_icon_{this, "MessageBoxIcon"};
  Control<Text> desc_{this, "TextDesc"};
  Control<Button> sure_{this, "BtnSure"};
  Control<Text> sure_label_{this, "TextSure"};
  Control<Text> go_to_label_{this, "TextGoTo"};
  Control<Image> res_icon_{this, "ResIcon"};
  Control<Image> build_icon_{this, "BuildIcon"};
  Control<Button> close_{this, "Close"};
  Control<UiRect> panel_{this, "MessageBox_Tips0"};
};

}  // namespace game
