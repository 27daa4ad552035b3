// The content of the simple title and description tip: it fades in once its layout has settled with the real texts.
#pragma once

#include <functional>

#include "engine/scene/coroutine.h"
#include "game/ui/ext/nodes.h"

namespace game {

// A tip's content; a press outside `exceptRect` closes the tip.
class TipBase : public Component {
 public:
  virtual Ref<UiRect> exceptRect() const = 0;
};

class Tip_Title_Desc_Btn : public TipBase {
 public:
  // Texts are keys or plain texts. The button shows with a label or a callback, and hides the simple tips after it.
  void SetTip(std::string titlestr, std::string descstr, std::string btnLabel, std::function<void()> callback);
  void SetPivot(Vec2 pivot);
  void SetSpacing(float spacing);
  // Left, right, top and bottom.
  void SetPadding(Vec4 padding);
  void SetDescWidth(float minWidth, float maxWidth);
  void SetDescHeight(float minHeight, float maxHeight);
  // Sizes the background to the texts, within `widthMinMax` and `heightMinMax`.
  void AutoFitSize();

  Ref<UiRect> exceptRect() const override { return bg; }
  void OnCreated() override { inited_ = false; }
  void OnStart() override;

  Ref<Text> title, desc;
  Ref<Button> btn;
  Ref<Text> btnText;
  Ref<UiRect> bg;
  Vec2 widthMinMax{200, 400};
  Vec2 heightMinMax{80, 400};
  // Run once the tip has become visible.
  std::function<void()> autoPosCallBack;
  FIELDS(title, desc, btn, btnText, bg, widthMinMax, heightMinMax)

 private:
  static Coroutine WaitForLayoutInflation(Ref<Tip_Title_Desc_Btn> tip);
  static Coroutine FitSize(Ref<Tip_Title_Desc_Btn> tip);
  void ShowTexts();

  bool inited_ = false;
  std::string title_str_, desc_str_, btn_label_;
};

}  // namespace game
