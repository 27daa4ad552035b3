#pragma once

#include "game/ui/window.h"

namespace game {

class TipBase;
class Tip_Title_Desc_Btn;
class RaycastFilter;

// The limits of a title and description tip.
class ITipInflator {
 public:
  virtual ~ITipInflator() = default;
  // Least and most.
  virtual Vec2 GetDescWidth() const = 0;
  virtual Vec2 GetDescHeight() const = 0;
  // Left, right, top and bottom.
  virtual Vec4 GetPadding() const = 0;
  virtual float GetSpacing() const = 0;
  virtual Vec2 GetButtonSize() const = 0;
  virtual Vec2 GetPivot() const = 0;
};

class DefaultTipInflator : public ITipInflator {
 public:
  Vec2 GetDescWidth() const override { return {150, 200}; }
  Vec2 GetDescHeight() const override { return {20, 100}; }
  Vec4 GetPadding() const override { return Vec4(20); }
  float GetSpacing() const override { return 10; }
  Vec2 GetButtonSize() const override { return {75, 50}; }
  Vec2 GetPivot() const override { return {0.5f, 0.5f}; }
};

// A title and a description, with a button perhaps, beside the control that was tapped. A tap outside closes it and
// still reaches what lies below.
class UUISimpleTips : public UUIAutoGenWindow {
 public:
  static constexpr std::string_view kTipAsset = "UITips/Tip_Title_Desc_Btn";

  // Texts are keys or plain texts; with no inflator, the default limits.
  static Ref<UUISimpleTips> CreateTitleDescTips(std::string_view title, std::string_view desc,
                                                const ITipInflator* inflator = nullptr);
  // Keeps the pivot that the panel has.
  static Ref<UUISimpleTips> CreateTitleDescBtnTips(std::string_view title, std::string_view desc,
                                                   std::string_view btn_label, UIAction btn_callback,
                                                   const ITipInflator* inflator = nullptr);
  static Ref<UUISimpleTips> CreateTitleDescTipsAsWindow(std::string_view title, std::string_view desc,
                                                        const ITipInflator* inflator = nullptr);
  static Ref<UUISimpleTips> CreateSimpleTip(std::string_view asset_path);
  static Ref<UUISimpleTips> CreateSimpleTipAsWindow(std::string_view asset_path);

  Ref<Tip_Title_Desc_Btn> tipBase();
  // Beside the tapped control, by an offset in the units of its parent; the tip moves in the next frame.
  void SetPosition(Ref<Node> tr_click, Vec2 offset_in_local_pos);

 protected:
  void InitModel() override;
  void OnUpdate() override;

 private:
  static Ref<UUISimpleTips> Fill(Ref<UUISimpleTips> window, std::string_view title, std::string_view desc,
                                 std::string_view btn_label, UIAction btn_callback, const ITipInflator* inflator,
                                 bool with_pivot);
  void AttachPanel(std::string_view asset_path);

  Ref<Tip_Title_Desc_Btn> tip_;
  Vec3 tip_position_{0};
  bool is_dirty_ = false;

  Control<RaycastFilter> raycast_filter_bg_{this, "RaycastFilterBg"};
  Control<UiRect> panel_{this, "Panel"};
};

}  // namespace game
