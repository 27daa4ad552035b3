#pragma once

#include <any>

#include "game/ui/window.h"

namespace game {

class CommonCollectionTip;
class UICommonItemListDisplay;

// A question with a yes and a no, each of which runs its callback with the arguments that came with the question.
class UINormalTip : public UUIAutoGenWindow {
 public:
  using Arguments = std::vector<std::any>;
  using VoidYesCallBack = std::function<void(const Arguments&)>;
  using VoidNoCallBack = std::function<void(const Arguments&)>;

  // The texts are shown as they are.
  void SetTip(std::string_view title, std::string_view content, VoidYesCallBack yes, VoidNoCallBack no,
              Arguments parars);
  // As the buttons, but with other arguments and without a sound.
  void CallBackYes(const Arguments& arguments);
  void CallBackNo(const Arguments& arguments);
  void CloseTip();

 protected:
  void InitModel() override;

 private:
  VoidYesCallBack yes_;
  VoidNoCallBack no_;
  Arguments parars_;

  Control<Text> title_{this, "TextTitle"};
  Control<Text> content_{this, "TextContent"};
  Control<Button> yes_button_{this, "BtnYes"};
  Control<Button> no_button_{this, "BtnNo"};
};

// The circle that fills under the finger while a building is pressed; it lasts while its caller confirms it in every
// frame, and at most as long as its animation.
class UUILongPressCircle : public UUIAutoGenWindow {
 public:
  UUILongPressCircle() { ShowBlock = false; }

  // In pixels; before the show, which reads it.
  void ShowCircle(Vec3 mouse) { mouse_ = Vec2(mouse); }
  void SetIsShow() { is_show_ = true; }

 protected:
  void OnShow() override;
  void OnUpdate() override;

 private:
  void ShowCircleInternal();

  Ref<Node> anim_;
  float anim_duration_ = 0;
  Vec2 mouse_{0};
  bool is_show_ = false;
};

// Darkens what lies below the top bar.
class UIBlackMask : public UUIAutoGenWindow {
 protected:
  void OnShow() override;
};

// Black bands over nearly everything, for the tutorial.
class UIBlackSide : public UUIAutoGenWindow {
 public:
  static constexpr int kSortingOrder = 6000;

  bool NeedMaskTip() const override { return false; }

 protected:
  void OnShow() override;
};

// The host of the animation of a collected item that flies into the warehouse; it hides when the animation ends.
class UUICommonCollect : public UUIAutoGenWindow {
 public:
  // Opens the window if it is not open, and starts one more flight from that point of the screen.
  static void ShowCollectTip(int32_t item_id, int32_t storage_num_delta, Vec2 screen_pos);
  void Collect(int32_t item_id, int32_t storage_num_delta, Vec2 screen_pos);

 protected:
  void InitModel() override;

 private:
  void OnTipFinish() { HideWindow(); }

  Ref<CommonCollectionTip> collect_tip_;
  Control<Node> root_{this, "root"};
};

// A window round the display of a list of items.
class UUICommonItemListDisplay : public UUIAutoGenWindow {
 public:
  void SetItemList(const std::vector<int32_t>& ids, const std::vector<int32_t>& counts);
  void SetTitle(std::string_view title);
  void SetDescTop(std::string_view desc);
  void SetDescBottom(std::string_view desc);
  void SetButton(std::string_view label, UIAction click, bool interactable);
  void HideButtonSure();

 protected:
  void InitModel() override;

 private:
  Control<UICommonItemListDisplay> cont_{this, "Cont"};
};

}  // namespace game
