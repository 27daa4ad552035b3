#pragma once

#include "game/ui/window.h"

namespace game {

// Offers to skip the cutscene that plays, or to jump from a set time to its end.
class UIMovieSkip : public UUIAutoGenWindow {
 public:
  // `time` 0 skips the whole cutscene; `show` 0 shows the skip button at once, otherwise after a tap.
  void SetRunningTime(float time, int32_t show);

  float time = 0;
  bool defaultShow = true;
  bool bSkip = false;

 protected:
  void InitModel() override;
  void OnShow() override;
  bool NeedMaskTip() const override { return false; }

 private:
  void OnTapArea();
  void OnSkip();

  Control<Button> image_{this, "Image"};
  Control<Button> skip_{this, "BtnSkip"};
  Control<Text> label_{this, "Text"};
};

}  // namespace game
