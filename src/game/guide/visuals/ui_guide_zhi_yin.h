#pragma once

#include "game/ui/window.h"

namespace game::guide {

// The pointing hand: placed once on its target, a frame after it is shown, where the target then is.
class UIGuideZhiYin : public UUIAutoGenWindow {
 public:
  static constexpr int kSortingOrder = 4600;

  void SetPosition(Ref<Node> target, Vec3 offset);
  void SetRotation(Vec3 degrees);
  void SetLocalPosition(Vec2 point, Vec3 offset);
  bool NeedMaskTip() const override { return false; }

 protected:
  void OnShow() override;

 private:
  static Coroutine Place(Ref<UIGuideZhiYin> window, Ref<Node> target, Vec3 offset);

  Control<Image> guide_mask_{this, "GuideMask"};
  Control<Button> bg_panel_{this, "BgPanel"};
  Control<UiRect> root_{this, "Root"};
  Control<UiRect> arrow_parent_{this, "ArrowParent0"};
  Control<UiRect> hand_{this, "UI_zhiyin"};
};

}  // namespace game::guide
