/*
 * Gives five of the floating-number buffer's methods bodies that do nothing but call Unbuilt(), so
 * that none of them reads its arguments or touches the mesh, the material or the glyph counters.
 */
#include "engine/base/unbuilt.h"

#include "game/env/numbers/gpu_billboard_buffer.h"
namespace game {

void GPUBillboardBuffer::Init() { Unbuilt(); }
void GPUBillboardBuffer::SetupBillboard(uint32_t max_board_size) { Unbuilt(); }
void GPUBillboardBuffer::SetDisappear(float disappear) { Unbuilt(); }
void GPUBillboardBuffer::SetScaleParams(float delay, float time1, float time2, float max_size, float end_size) {
  Unbuilt();
}
void GPUBillboardBuffer::DisplayNumberRandom(std::string_view text, Vec2 size, Vec3 center, Color color,
                                             bool have_scale, const DisplayNumerInputParam& param) {
  Unbuilt();
}

}  // namespace game
