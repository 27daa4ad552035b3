#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

// Something drawn on a canvas; a node has at most one. Its mesh is built when it is drawn, and again only after a
// change. For a shape of one's own, derive from it and override `FillMesh`.
class Graphic : public UiComponent {
 public:
  FIELDS(color_, material_, takes_hits_, gray_)

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
  bool IsGray() const { return gray_; }
  void SetGray(bool gray);

  // None stands for the canvas's own. The shader gets the graphic's texture as "_MainTex".
  const Shared<Material>& GetMaterial() const { return material_; }
  void SetMaterial(Shared<Material> material);

  bool TakesHits() const { return takes_hits_; }
  void SetTakesHits(bool takes_hits) { takes_hits_ = takes_hits; }
  // Asked for a point inside the rectangle. To refuse it lets the pointer through.
  virtual bool AcceptsHit(Vec2 screen) { return true; }

  void MarkMeshStale();
  // In the node's own space, after the modifiers.
  const MeshData& BuiltMesh();
  // Of the built mesh.
  const Shared<Texture>& MeshTexture() const { return texture_; }
  // Goes up with each build.
  uint32_t MeshVersion() const { return mesh_version_; }
  // For the canvas: its pixels for each unit, and whether something above greys this graphic.
  void SetSurroundings(float pixel_scale, bool gray);
  float PixelScale() const { return pixel_scale_; }

  void OnEnabled() override { Rect().MarkOrderStale(); }
  void OnDisabled() override { Rect().MarkOrderStale(); }
  void OnResized() override { MarkMeshStale(); }

 protected:
  Graphic() = default;
  Graphic(Color color, bool takes_hits) : color_(color), takes_hits_(takes_hits) {}

  // Adds positions, colours, uv and indices to an empty mesh, and gives its texture; none for plain colour.
  virtual Shared<Texture> FillMesh(MeshData& mesh) = 0;

  // The rectangle, with a size of whole pixels.
  Box2 PixelBox() const;
  bool LooksGray() const { return gray_ || inherits_gray_; }

  // Sets a field on which the mesh depends.
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkMeshStale();
  }

 private:
  void BuildMesh();
  void CompleteChannels();
  void ApplyModifiers();

  Color color_;
  Shared<Material> material_;
  bool takes_hits_ = true;
  bool gray_ = false;

  bool inherits_gray_ = false;
  float pixel_scale_ = 1;
  MeshData mesh_;
  Shared<Texture> texture_;
  uint32_t mesh_version_ = 0;
  bool mesh_is_stale_ = true;
};

// Draws nothing, and takes hits.
class HitArea : public Graphic {
 protected:
  Shared<Texture> FillMesh(MeshData& mesh) override { return {}; }
};

// Changes the mesh of its node's graphic each time that is built.
class MeshModifier : public UiComponent {
 public:
  virtual void ModifyMesh(Graphic& graphic, MeshData& mesh) = 0;
  // One that adds copies comes after the others, which thus see four vertices for each letter.
  virtual bool AddsCopies() const { return false; }

  void OnEnabled() override { MarkMeshStale(); }
  void OnDisabled() override { MarkMeshStale(); }

 protected:
  void MarkMeshStale();
};

// Four vertices, clockwise from the top left, and their two triangles.
void AddQuad(MeshData& mesh, const Box2& box, const Box2& uv, Color color);

}  // namespace engine
