/*
 * Keeps a graphic's mesh and rebuilds it on demand. MarkMeshStale sets a flag and tells the
 * rectangle, and BuiltMesh later fills the mesh, completes its channels, applies the modifiers and
 * greys the colors if needed. The surroundings, pixel scale and inherited greyness, come from
 * outside and make the mesh stale only when they change.
 */
#include "engine/canvas/graphics/graphic.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/canvas/drawing/atlas.h"
#include "engine/canvas/drawing/canvas_system.h"
#include "engine/canvas/drawing/picture_filters.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(HitArea);

void Graphic::SetColor(Color color) { Change(color_, color); }

void Graphic::SetGray(bool gray) { Change(gray_, gray); }

void Graphic::SetMaterial(Shared<Material> material) { Change(material_, material); }

void Graphic::MarkMeshStale() {
  mesh_is_stale_ = true;
  Rect().MarkLookStale();
}

const MeshData& Graphic::BuiltMesh() {
  // The flag is cleared before building, so a mark made during the build leads to another one next
  // time.
  if (!std::exchange(mesh_is_stale_, false)) return mesh_;
  ++mesh_version_;
  ++Global<CanvasSystem>().meshes_built;
  const Shared<Texture> page = Global<Atlas>().Page();
  BuildMesh();
  // A mesh has one texture, so if the atlas began a new page meanwhile, all of it has to come from there.
  if (Global<Atlas>().Page() != page) BuildMesh();
  return mesh_;
}

void Graphic::BuildMesh() {
  mesh_.Clear();
  const bool is_built = Guarded("building a graphic", [&] {
    texture_ = FillMesh(mesh_);
    CompleteChannels();
    ApplyModifiers();
    if (const std::string fault = mesh_.Fault(); !fault.empty()) throw std::logic_error(fault);
  });
  // A failure can leave a half-filled mesh, so it is emptied. Greying comes last in order to cover
  // the colors that modifiers set.
  if (!is_built) mesh_.Clear();
  if (LooksGray()) std::ranges::transform(mesh_.colors, mesh_.colors.begin(), Desaturated);
}

void Graphic::SetSurroundings(float pixel_scale, bool gray) {
  // The |= keeps an earlier stale mark even if nothing differs here.
  mesh_is_stale_ |= pixel_scale != pixel_scale_ || gray != inherits_gray_;
  pixel_scale_ = pixel_scale;
  inherits_gray_ = gray;
}

Box2 Graphic::PixelBox() const {
  const Box2 box = Rect().LocalBox();
  const Vec2 pixels = box.Size() * pixel_scale_;
  // A hairline keeps one pixel.
  return {box.min, box.min + glm::max(glm::round(pixels), glm::sign(pixels)) / pixel_scale_};
}

void Graphic::CompleteChannels() {
  // Resizing fills in only the missing colors, so those that FillMesh wrote are kept.
  mesh_.colors.resize(mesh_.positions.size(), color_);
  mesh_.uv.resize(mesh_.positions.size());
  if (texture_ || mesh_.positions.empty()) return;
  // A material of the graphic's own may have a use for the uv.
  if (material_) {
    texture_ = Texture::White();
    return;
  }
  const AtlasRegion& white = Global<Atlas>().White();
  texture_ = white.texture;
  // Every vertex samples the same white point, so the vertex colors show unchanged.
  std::ranges::fill(mesh_.uv, white.uv.min);
}

void Graphic::ApplyModifiers() {
  const std::vector<Ref<MeshModifier>> modifiers = GetNode().GetAll<MeshModifier>();
  // Modifiers that add copies run in the second pass, so that their copies include the changes of
  // the others.
  for (bool adds_copies : {false, true}) {
    for (const Ref<MeshModifier>& modifier : modifiers) {
      if (modifier && modifier->IsEnabled() && modifier->AddsCopies() == adds_copies)
        modifier->ModifyMesh(*this, mesh_);
    }
  }
}

void MeshModifier::MarkMeshStale() {
  if (const Ref<Graphic> graphic = GetNode().Get<Graphic>()) graphic->MarkMeshStale();
}

void AddQuad(MeshData& mesh, const Box2& box, const Box2& uv, Color color) {
  // Corners run from top left through top right and bottom right to bottom left. The uv follow the
  // same order, and each channel grows by four to stay in step.
  mesh.positions.insert(mesh.positions.end(),
                        {{box.min.x, box.max.y, 0}, {box.max, 0}, {box.max.x, box.min.y, 0}, {box.min, 0}});
  mesh.uv.insert(mesh.uv.end(), {{uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}, uv.min});
  mesh.colors.insert(mesh.colors.end(), 4, color);
  mesh.CloseQuad();
}

}  // namespace engine
