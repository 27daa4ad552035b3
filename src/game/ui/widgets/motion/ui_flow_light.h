#pragma once

#include "game/ui/ext/nodes.h"

namespace game {

// A glint that sweeps across a button, again and again: it speeds up to the middle and slows to the far edge, fading
// in over the first part of a sweep and out over the last.
class UIFlowLight : public Component {
 public:
  static constexpr std::string_view kSprite = "FlowLight";

  // The glint is as high as 0.9 of the button, and sweeps `widht_ratio` of its width, `y_offset` above its centre.
  void Init(float height, float width, UiRect& root, float y_offset, float widht_ratio);
  void OnUpdate() override;
  void OnDestroyed() override;

  Ref<Image> light;
  float m_width = 0, yOff = 0;
  float totalTime = 1, currentTime = 0;
  float gap1 = 0.4f, gap2 = 0.7f;
  Color originColor, startColor;

 private:
  void Reset();
};

}  // namespace game
