#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// A strip along the bottom of the screen with the quality level, the frame rate and the device.
class PerformMonitor : public Component {
 public:
  FIELDS(Interval, FontSize, TextColor)

  static int32_t QualityLevel();
  std::string Line() const;

  // Seconds between two measurements.
  float Interval = 1;
  int32_t FontSize = 16;
  Color TextColor = colors::kGreen;

  void OnStart() override;
  void OnUpdate() override;

 private:
  double last_interval_ = 0;
  int frames_ = 0;
  float fps_ = 0;
};

}  // namespace game
