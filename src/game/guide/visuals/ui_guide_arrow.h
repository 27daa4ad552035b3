#pragma once

#include <charconv>

#include "game/ui/window.h"

namespace game::guide {

class GuideHoleEffect;

// The whole text as a number of the script; none for an empty text or one with anything else in it.
template <class T>
std::optional<T> ParseScriptNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// What one shown arrow points at, and how.
struct GuideArrowArgs {
  std::function<void()> BtnClickCallBack;
  // In the arrow window's canvas, from its centre.
  std::function<Vec2()> GetPosCallBack;
  std::function<Ref<Node>()> GetObjTranCallBack;
  Vec2 ObjPos{0};
  Vec2 ArrowDeltaPos{0};
  // Degrees round the target, from above it.
  float ArrowAngle = 0;
  Vec2 CircleDeltaPos{0};
  Vec3 CircleScale{0};
  bool IsModal = false;
  bool IsFollow = false;
  float HideTime = 0;
  bool IsMask = false;
  std::string ScaleX;
  Ref<Node> m_Target;
  std::string targetPath;
  int guideId = 0;
  std::string particleInfo;
  float ClickTime = 0;
  bool InvokeClickEvent = true;
};

// An arrow and a circle over what the player should tap, kept on it every frame; a modal one swallows the taps beside
// the circle and answers them with the closing ring.
class UIGuideArrow : public UUIAutoGenWindow {
 public:
  static constexpr int kSortingOrder = 4600;

  // Whether a lesson runs or its arrow is up, so that a window shown now may come under the arrow, which swallows
  // every tap beside its circle.
  static bool HoldsTheScreen();
  // Lays a window that must take its own taps over the arrow; a higher rank lies over a lower one. It still covers the
  // windows below it, and those of its band shown while it is up are stacked over it.
  static void LiftOver(UUIWindow& window, int rank);

  void SetData(GuideArrowArgs data) { m_Data = std::move(data); }
  const GuideArrowArgs& Data() const { return m_Data; }
  void CancelButtonClick();
  void ResetButtonClick();
  void SetMask(bool mask);
  void SetArrowFollow(bool follow) { m_Follow = follow; }
  void SetArrowRotation(float angle);
  void SetModal() override;
  void DestoryEffect();

  void OnCircleBtnClick();
  void OnBgPanel();
  Ref<GuideHoleEffect> HoleEffect() const { return guideHoleEffect; }

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnDestory() override;
  bool NeedMaskTip() const override { return false; }

 private:
  void SetArrowPos(Vec2 position);
  void SetCirclePos(Vec2 position) { circle_parent_->SetAnchoredPosition(position); }
  void SetCircleScale(Vec3 scale);
  void CreateEffect();
  void ShowPointer(bool arrow, bool circle);

  GuideArrowArgs m_Data;
  bool m_Mask = false;
  bool m_Follow = false;
  Ref<GuideHoleEffect> guideHoleEffect;

  Control<Image> mask_{this, "GuideMask"};
  Control<Button> bg_panel_{this, "BgPanel"};
  Control<UiRect> arrow_parent_{this, "ArrowParent0"};
  Control<Node> arrow_{this, "UI_dianji"};
  Control<UiRect> circle_parent_{this, "CircleParent"};
  Control<Button> circle_{this, "Circle"};
  Control<Node> halo_{this, "Guide_Click_Halo"};
};

}  // namespace game::guide
