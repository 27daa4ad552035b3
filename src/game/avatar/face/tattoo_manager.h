#pragma once

#include <array>

#include "engine/render/material.h"
#include "game/core/prelude.h"

namespace game {

// Sets where a material of the face or of the tattoo baker shows which tattoo.
void PlaceTattoo(Material& material, const Shared<Texture>& tattoo, float offset_x, float offset_y, float scale);

enum class TattooPart { Face, Neck, Length };

// Bakes a tattoo into a copy of a skin texture.
class TattooManager {
 public:
  static TattooManager& Instance() { return Global<TattooManager>(); }

  TattooManager();

  void PushOriginTex(TattooPart part, Shared<Texture> texture) { origins_.at(size_t(part)) = std::move(texture); }
  Shared<Texture> GetPartTexture(TattooPart part) const { return origins_.at(size_t(part)); }
  // None, with an error logged, while the part has no texture.
  Shared<Texture> GenerateTex(TattooPart part, const Shared<Texture>& tattoo, float offset_x, float offset_y,
                              float scale);

 private:
  Material bake_{"Game/TattooBake"};
  std::array<Shared<Texture>, size_t(TattooPart::Length)> origins_;
};

}  // namespace game
