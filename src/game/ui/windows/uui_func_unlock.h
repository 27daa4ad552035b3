#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/widgets/graphics/shaped_graphics.h"
#include "game/ui/window.h"

namespace game {

class OpenFuncListOneByOne;

// Celebrates a feature or a mineral mountain that has just opened; once closed, the feature's icon flies to its button.
class UUIFuncUnlock : public UUIAutoGenWindow {
 public:
  void SetUnlockInfo(Ptr<const row::Open> feature);
  void SetMineralData(int32_t mountain_id);
  void CloseWindows();

  // The queue that opened it, which shows its next feature once this one has hidden.
  Ref<OpenFuncListOneByOne> openFuncListOneByOne;

 protected:
  void InitModel() override;
  void OnUpdateLanaguage() override;
  void OnShow() override;
  void OnHide() override;

 private:
  Coroutine ShowSteps();
  Coroutine CloseSteps();
  void FindTargetButton();
  void SetBanner(std::string_view sprite);

  Ref<Node> unlock_model_;
  Ptr<const row::Open> open_config_;
  Ref<UUIWindow> target_window_;
  std::vector<Ref<Graphic>> graphics_;
  Vec3 target_pos_{0};

  Control<Image> mask_bg_{this, "MASKBG"};
  Control<Button> close_btn_{this, "CloseBtn"};
  Control<UiRect> effect_pos_{this, "EffectPos"};
  Control<Text> close_panel_tip_{this, "ClosePanelTip"};
  Control<Image> fly_in_{this, "ImgFuncUnlockFlyin"};
  Control<UiRect> sys_ui_root_{this, "SysUIRoot"};
  Control<Image> sys_icon_{this, "SysIcon"};
  Control<Image> background_white_{this, "backgroundWhite"};
  Control<Image> ribbon_{this, "ImgRibbonOrange"};
  Control<Image> banner_{this, "BgTextNewFunc"};
  Control<UUISpriteSelection> selection_{this, "BgTextNewFunc"};
  Control<Text> banner_text_{this, "TextNewFunc"};
  Control<Text> name_{this, "TextFuncName"};
  Control<Text> describe_{this, "TextFuncDescribe"};
};

}  // namespace game
