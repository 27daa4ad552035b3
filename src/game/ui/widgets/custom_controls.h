// Small additions to the engine's controls.
#pragma once

#include "game/ui/ext/nodes.h"

namespace game {

// A button that also reports its press, with true, and its release.
class CustomButton : public Button {
 public:
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

  Signal<bool> OnLongPress;
};

// Which characters count as wide.
enum class SplitType { ASCII = 1, GB, Unicode, UTF8 };
BOOST_DESCRIBE_ENUM(SplitType, ASCII, GB, Unicode, UTF8)

// An input field for names, whose limit counts a wide character twice. It is applied after every change.
class CustomInputField : public InputField {
 public:
  void CheckLimit() { SetText(GetSplitName(splitType)); }
  std::string GetSplitName(SplitType type) const;
  void OnCreated() override;

  SplitType splitType = SplitType::ASCII;
  FIELDS_AFTER(InputField, splitType)
};

// Sizes the text on its node to its content within limits: it wraps beyond the greatest width, and is cut beyond the
// greatest height.
class AutoSizeText : public UiComponent {
 public:
  using Needs = Components<UiRect, LayoutElement>;

  void OnLateUpdate() override;

  Vec2 widthMinMax{0};
  Vec2 heightMinMax{0};
  FIELDS(widthMinMax, heightMinMax)

 private:
  std::optional<std::string> measured_;
};

// A tab with the children "normal", "on", "tabTF" and "tabClick".
class TabItem : public Component {
 public:
  void SetTF(std::string_view key);
  void SetNormal() { ShowSelected(false); }
  void SetSelect() { ShowSelected(true); }
  void OnStart() override;

  int index = 0;
  std::function<void(int)> callBack;

 private:
  void ShowSelected(bool is_selected);
};

// Shows one of two images by the state of the toggle on its node.
class MoveIconToggle : public Component {
 public:
  void OnCreated() override;

  Ref<Image> imgIsOn;
  Ref<Image> imgIsOff;
  FIELDS(imgIsOn, imgIsOff)
};

}  // namespace game
