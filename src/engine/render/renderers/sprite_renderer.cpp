/*
 * Draws a sprite on the "Quad" primitive, with one matrix serving both bounds and geometry so that
 * the two agree.
 */
#include "engine/render/renderers/sprite_renderer.h"

#include "engine/canvas/graphics/sprite.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

Shared<Material> SpriteRenderer::DefaultMaterial() const { return Assets::Load<Material>("Materials/Sprite"); }

Mat4 SpriteRenderer::QuadToWorld() const {
  // A size of 200 by 100 at 100 pixels per unit scales the quad by 2 and 1; without a sprite it
  // shrinks to zero width and height.
  return glm::scale(GetNode().WorldMatrix(), Vec3(sprite ? sprite->Size() / pixels_per_unit : Vec2(0), 1));
}

Box3 SpriteRenderer::Bounds() const { return Mesh::Primitive("Quad")->Bounds().Transformed(QuadToWorld()); }

Renderer::Geometry SpriteRenderer::BuildGeometry(const Camera&) {
  if (!sprite) return {};
  return {Mesh::Primitive("Quad").get(), Instance(QuadToWorld(), tint), sprite->AsTexture().get()};
}

}  // namespace engine
