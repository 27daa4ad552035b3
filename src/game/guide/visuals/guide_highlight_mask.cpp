/*
 * Builds a rectangle with a hole as four plain quads. DoUpdate copies the tracked rectangle's
 * place and size and marks the mesh stale, and FillMesh later cuts the hole from those copies.
 */
#include "game/guide/visuals/guide_highlight_mask.h"

#include "engine/canvas/ui_rect.h"
#include "engine/render/mesh.h"
#include "engine/scene/component_type.h"

namespace game::guide {

REGISTER_COMPONENT(GuideHighlightMask);

void GuideHighlightMask::DoUpdate() {
  if (!arrow) return;
  // Leaves the mesh alone while nothing has moved; without this it would be marked stale on every
  // update.
  if (arrow->AnchoredPosition() == center && arrow->Size() == size) return;
  center = arrow->AnchoredPosition();
  size = arrow->Size();
  MarkMeshStale();
}

Shared<Texture> GuideHighlightMask::FillMesh(MeshData& mesh) {
  const Vec2 pivot = Rect().Pivot(), whole = Rect().Size();
  // The corners are relative to the pivot: a size of 1136 by 640 with its pivot in the middle runs
  // from (-568, -320) to (568, 320).
  const Vec2 outer_min = -pivot * whole, outer_max = (Vec2(1) - pivot) * whole;
  const Vec2 inner_min = center - size / 2.0f, inner_max = center + size / 2.0f;
  const Vec2 bands[4][4] = {
      {{outer_min.x, outer_min.y}, {outer_min.x, outer_max.y}, {inner_min.x, outer_max.y}, {inner_min.x, outer_min.y}},
      {{inner_min.x, inner_max.y}, {inner_min.x, outer_max.y}, {inner_max.x, outer_max.y}, {inner_max.x, inner_max.y}},
      {{inner_max.x, outer_min.y}, {inner_max.x, outer_max.y}, {outer_max.x, outer_max.y}, {outer_max.x, outer_min.y}},
      {{inner_min.x, outer_min.y}, {inner_min.x, inner_min.y}, {inner_max.x, inner_min.y}, {inner_max.x, outer_min.y}},
  };
  for (const auto& band : bands) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (const Vec2 corner : band) {
      mesh.positions.emplace_back(corner, 0);
      mesh.colors.push_back(GetColor());
      mesh.uv.emplace_back(0);
    }
    // Two triangles a quad, sharing the corners 0 and 2. In a mesh that was empty, the second band
    // starts at 4 and adds 4, 5, 6, 6, 7, 4.
    for (const uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) mesh.indices.push_back(first + k);
  }
  return {};
}

}  // namespace game::guide
