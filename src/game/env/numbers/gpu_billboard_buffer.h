#pragma once

#include "game/core/prelude.h"

namespace game {

// How a floating number moves.

struct DisplayNumerInputParam {
  float RandomXInitialSpeedMin = 0, RandomXInitialSpeedMax = 0, RandomYInitialSpeedMin = 0, RandomYInitialSpeedMax = 0;
  float RandomXaccelerationMin = 0, RandomXaccelerationMax = 0, RandomYaccelerationMin = 0, RandomYaccelerationMax = 0;
  float NormalTime = 0, FadeTime = 0;
};

// Draws all floating numbers as one mesh.
class GPUBillboardBuffer {
 public:
  static GPUBillboardBuffer& Instance() { return Global<GPUBillboardBuffer>(); }
  void Init();
  void SetupBillboard(uint32_t max_board_size);
  void SetDisappear(float disappear);
  void SetScaleParams(float delay, float time1, float time2, float max_size, float end_size);
  void DisplayNumberRandom(std::string_view text, Vec2 size, Vec3 center, Color color, bool have_scale,
                           const DisplayNumerInputParam& param);
};

}  // namespace game
