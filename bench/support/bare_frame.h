#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace bench {

// The yardstick of a drawn frame: what the frame asked of the driver, drawn by the least program that can, straight
// through GL. As many triangles in one draw call, spread over the whole target; a shadow map of the same size with as
// many triangles drawn into it as the frame drew; each pixel lit through one read of that map; the same
// anti-aliasing pass over the picture when the frame had one, with the same filter; and the picture read back, as a
// capture does.
class BareFrame {
 public:
  struct Asks {
    engine::Int2 size;
    int triangles = 0;
    int shadow_triangles = 0;
    int shadow_map_size = 0;
    bool antialias = false;
    // With the quick filter, as a software renderer draws it.
    bool quick_antialias = false;
  };

  // Needs the context of the engine that drew the frame.
  explicit BareFrame(const Asks& asks);
  ~BareFrame();
  BareFrame(const BareFrame&) = delete;
  BareFrame& operator=(const BareFrame&) = delete;

  // Draws it and waits for the picture.
  void Draw();

 private:
  void MakeGrid(int triangles, uint32_t& vertices, uint32_t& indices, int& index_count);
  void DrawShadowMap();
  void DrawScene();
  void Smooth();

  Asks asks_;
  uint32_t scene_program_ = 0, shadow_program_ = 0, smooth_program_ = 0;
  uint32_t scene_vertices_ = 0, scene_indices_ = 0, shadow_vertices_ = 0, shadow_indices_ = 0;
  uint32_t arrays_ = 0;
  int scene_index_count_ = 0, shadow_index_count_ = 0;
  uint32_t shadow_map_ = 0, shadow_target_ = 0;
  uint32_t picture_ = 0, picture_depth_ = 0, picture_target_ = 0;
};

}  // namespace bench
