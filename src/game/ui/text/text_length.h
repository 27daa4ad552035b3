// Labels that keep short.
#pragma once

#include "game/ui/ext/nodes.h"

namespace game {

// Shows at most `maxTextNum` double-width units (a one-byte character counts 1, any other 2), and widens the
// background by what the text takes beyond the first `unscaleTextNum` units.
class TextAutoSize : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;
  // Cuts the text, and gives the width added to the background and the text's width.
  void CalculateDesiredWidth(float& extra_width, float& desired_width);
  float CalculateDesiredHeight() const { return text ? text->PreferredHeight() : 0; }

  Ref<Text> text;
  Ref<Image> bg;
  int maxTextNum = 0;
  int unscaleTextNum = 0;
  FIELDS(text, bg, maxTextNum, unscaleTextNum)

 private:
  float desired_width_ = 0;
  float origin_bg_width_ = 0;
  float extra_bg_width_ = 0;
};

// Cuts its text to `maxNum` characters in every frame.
class TextLenControl : public Component {
 public:
  void OnUpdate() override;

  Ref<Text> text;
  int maxNum = 0;
  FIELDS(text, maxNum)
};

}  // namespace game
