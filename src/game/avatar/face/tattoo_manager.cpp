/*
 * Draws a part's skin texture through the bake material, which lays the tattoo over it, and keeps
 * the result as a new texture. A part's texture must be pushed before GenerateTex can bake it.
 */
#include "game/avatar/face/tattoo_manager.h"

#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "game/core/log/debuger.h"

namespace game {

void PlaceTattoo(Material& material, const Shared<Texture>& tattoo, float offset_x, float offset_y, float scale) {
  material.SetTexture("_TattooTex", tattoo);
  material.SetFloat("_OffsetX", offset_x);
  material.SetFloat("_OffsetY", offset_y);
  material.SetFloat("_Scale", scale);
}

TattooManager::TattooManager() { Debuger::Log(bake_.name); }

Shared<Texture> TattooManager::GenerateTex(TattooPart part, const Shared<Texture>& tattoo, float offset_x,
                                           float offset_y, float scale) {
  const Shared<Texture> origin = GetPartTexture(part);
  if (!origin) {
    Debuger::LogError("Texture Error");
    return nullptr;
  }
  PlaceTattoo(bake_, tattoo, offset_x, offset_y, scale);
  const Shared<RenderTexture> target = BorrowTarget(origin->Size());
  Blit(origin.get(), *target, &bake_);
  // The pixels go into a texture of their own because the target is only borrowed; the original
  // stays bare for the next bake.
  return MakeShared<Texture>(target->Pixels(), Sampling{.mipmaps = true});
}

}  // namespace game
