/*
 * Passes the screen's safe area to a raw image's material, as its lowest corner and its size, and
 * fills pictures with one colour.
 */
#include "game/ui/widgets/graphics/safe_area_material.h"

#include "engine/render/material.h"
#include "engine/scene/component_type.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_COMPONENT(GetSafeArea);

void GetSafeArea::OnUpdate() {
  const Box2 area = UUIManager::GetSafeArea();
  if (area == last_safe_area_) return;
  const Ref<RawImage> image = GetNode().Get<RawImage>();
  if (!image || !image->GetMaterial()) return;
  image->GetMaterial()->SetVector(kClipRect, Vec4(area.min, area.Size()));
  // Remembered only once the material has it, so an image still without a material is tried again
  // at the next update.
  last_safe_area_ = area;
}

void TextureExtend::SetColor(Picture& texture, Color color) { texture = Picture::Filled(texture.size, color); }

}  // namespace game
