/*
 * Puts recoloured copies of a graphic's mesh beneath the mesh itself, as an outline or a shadow.
 * Text has its letters grown once, while other graphics are copied towards four diagonals.
 */
#include "engine/canvas/graphics/outline.h"

#include "engine/canvas/text/text.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(Outline);

namespace {

void AppendShifted(MeshData& to, const MeshData& from, Vec2 shift) {
  // Copied indices must skip the vertices that are already there.
  const auto first = static_cast<uint32_t>(to.positions.size());
  for (Vec3 position : from.positions) to.positions.push_back(position + Vec3(shift, 0));
  to.colors.insert(to.colors.end(), from.colors.begin(), from.colors.end());
  to.uv.insert(to.uv.end(), from.uv.begin(), from.uv.end());
  for (uint32_t index : from.indices) to.indices.push_back(first + index);
}

}  // namespace

void Outline::SetColor(Color color) {
  if (std::exchange(color_, color) != color) MarkMeshStale();
}

void Outline::ModifyMesh(Graphic& graphic, MeshData& mesh) {
  // A shift by whole pixels keeps the copy as sharp as the original.
  const Vec2 offset = glm::round(Finite(offset_) * graphic.PixelScale()) / graphic.PixelScale();
  MeshData outlined;
  if (!(thickness_ > 0)) {
    AppendShifted(outlined, mesh, offset);
  } else if (const auto* text = dynamic_cast<Text*>(&graphic)) {
    AppendShifted(outlined, text->GrownLetters(mesh, thickness_), offset);
  } else {
    for (Vec2 way : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      AppendShifted(outlined, mesh, offset + way * thickness_);
    }
  }
  // Alphas are multiplied, so the outline fades with its graphic.
  for (Color& color : outlined.colors) color = color_.WithAlpha(color_.a * color.a);
  // The original comes last, to be drawn over its copies.
  AppendShifted(outlined, mesh, Vec2(0));
  mesh = std::move(outlined);
}

}  // namespace engine
