#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace engine {
class Material;
class Mesh;
class Texture;
}  // namespace engine

namespace game {

// How a floating number moves.
struct DisplayNumerInputParam {
  float RandomXInitialSpeedMin = 0, RandomXInitialSpeedMax = 0, RandomYInitialSpeedMin = 0, RandomYInitialSpeedMax = 0;
  float RandomXaccelerationMin = 0, RandomXaccelerationMax = 0, RandomYaccelerationMin = 0, RandomYaccelerationMax = 0;
  float NormalTime = 0, FadeTime = 0;
};

// Draws all floating numbers as one mesh: a ring of glyphs that its shader moves and fades.
class GPUBillboardBuffer {
 public:
  static constexpr uint32_t BC_VERTEX_EACH_BOARD = 4;
  static constexpr uint32_t BC_INDICES_EACH_BOARD = 6;
  // Cells in each row and column of the glyph atlas.
  static constexpr uint32_t BC_TEXTURE_ROW_COLUMN = 4;
  // How far one glyph moves on from the last, in glyph widths.
  static constexpr float BC_FONT_WIDTH = 0.6f;

  static GPUBillboardBuffer& Instance() { return Global<GPUBillboardBuffer>(); }
  void Init();
  void SetupBillboard(uint32_t max_board_size);
  void SetDisappear(float disappear);
  void SetScaleParams(float delay, float time1, float time2, float max_size, float end_size);
  void SetTexture(Shared<Texture> texture);
  void SetLife(float life);
  void SetSpeed(float speed);
  void SetAcce(float acceleration);
  void SetScaleTime(float time);
  void SetScaleSize(float size);
  void DisplayNumberRandom(std::string_view text, Vec2 size, Vec3 center, Color color, bool have_scale,
                           const DisplayNumerInputParam& param);
  void SetPosOffset(Vec3 offset) { offset_ = offset; }
  // Whether a glyph shown since Init may not have faded yet, by the time since the scene was loaded.
  bool IsShowingAny() const;
  void OnLeaveStage();

 private:
  Shared<Mesh> mesh_;
  Shared<Material> material_;
  Vec3 offset_{0};
  uint32_t board_count_ = 0;
  uint32_t next_board_ = 0;
  // When the last glyph shown has faded.
  float shown_until_ = 0;
};

// Shows random numbers all the time, for trying the numbers out in a scene.
class Testobject : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float time_span_ = 0;
};

}  // namespace game
