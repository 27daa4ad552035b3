#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

// Something that cameras draw. Each sub-mesh has the material of its number, or else the last.
class Renderer : public Component {
 public:
  using Materials = std::vector<Shared<Material>>;

  struct Geometry {
    const Mesh* mesh = nullptr;  // none draws nothing
    Instance instance;
    const Texture* texture = nullptr;
    bool skinned = false;
  };

  // Those that other renderers may have too.
  const Materials& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(Materials materials);
  Shared<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  void SetSharedMaterial(Shared<Material> material) { SetSharedMaterials({std::move(material)}); }
  const Shared<Material>& MaterialOf(int sub_mesh);

  // This renderer's own, copied from the shared ones on first access. It is then no longer batched with others.
  const Materials& OwnMaterials();
  void SetOwnMaterials(Materials materials);
  Shared<Material> OwnMaterial() { return OwnMaterials()[0]; }

  // In the world.
  virtual Box3 Bounds() const = 0;
  // What it covers as it stands, by which a detail group measures it; the bounds may fit more loosely.
  virtual Box3 Extent() const { return Bounds(); }

  // For the camera that is about to draw it.
  virtual Geometry BuildGeometry(const Camera& camera) = 0;
  // What it is drawn with while it has no material.
  virtual Shared<Material> DefaultMaterial() const { return Material::Default(); }
  // Whether it has made what it draws. One that must make it first, as a figure's pictures, makes a bounded share of
  // it in each Prepare(), which needs a context while no painter is drawing.
  virtual bool IsReady() const { return true; }
  virtual void Prepare(const Camera&) {}

  void OnCreated() override;

  // Multiplies the vertex colours, without keeping the renderer from being batched.
  Color tint;
  // Below a canvas, 0 means just after that canvas.
  int sorting_order = 0;
  bool cast_shadows = true;
  bool receive_shadows = true;
  FIELDS(materials_, tint, sorting_order, cast_shadows, receive_shadows)

 private:
  Materials materials_;
  bool owns_materials_ = false;
};

class MeshRenderer : public Renderer {
 public:
  Box3 Bounds() const override;
  Geometry BuildGeometry(const Camera& camera) override;

  Shared<Mesh> mesh;
  FIELDS_AFTER(Renderer, mesh)
};

// Draws one of its levels of renderers, by the share of the screen's height that the first level takes up.
class DetailGroup : public Component {
 public:
  // A group drawn as a picture stays one until it rises this many times `picture_height`, so that a figure that
  // walks or is seen about the threshold does not change back and forth.
  static constexpr float kPictureHold = 1.2f;
  // Of the groups with pictures that a camera sees, it draws at most this many as models above their picture heights:
  // in a crowd it draws those beyond, the smallest on the screen first, as their pictures too, up to the height where
  // the first level is drawn. A view of a few people draws each of them as its heights tell.
  static constexpr int kMostModels = 64;

  // What a camera draws of the levels otherwise than as usual. Below `switch_height` a level's own shadow is not
  // cast, but that of `least`, the cheapest, where there is one; a picture casts none. A picture that is not ready
  // is hidden, and the level above it drawn in its place, until it is.
  struct Choice {
    std::vector<const Renderer*> hidden;
    std::vector<const Renderer*> unshadowed;   // drawn, but casting no shadow
    std::vector<const Renderer*> shadow_only;  // not drawn, but casting its shadow
    std::vector<Renderer*> unready;            // hidden, to be prepared where the camera sees them
  };
  // Adds to `choice` what this camera draws otherwise than as usual.
  void Choose(const Camera& camera, Choice& choice);
  // Whether the camera draws the group as its picture whatever the cameras before it drew, and so none of its other
  // levels, nor their shadows.
  bool IsPicturedBy(const Camera& camera) const;
  // Whether the renderer is one of the levels drawn in place of a picture.
  bool IsModel(const Renderer& renderer) const;

  void OnCreated() override;

  std::vector<Ref<Renderer>> high;
  std::vector<Ref<Renderer>> low;
  // Drawn in place of `low` below `least_height`, where there are any: a crowd seen from afar.
  std::vector<Ref<Renderer>> least;
  // Drawn in place of the others below `picture_height`, where there are any: a figure as one picture of itself.
  std::vector<Ref<Renderer>> picture;
  // Drawn with `picture` where the quality has blob shadows: a soft shade on the ground that stands for its shadow.
  std::vector<Ref<Renderer>> picture_shadow;
  float switch_height = 0.2f;
  float least_height = 0;
  float picture_height = 0;
  // Below this none is drawn.
  float cull_height = 0;
  FIELDS(high, low, least, picture, picture_shadow, switch_height, least_height, picture_height, cull_height)

 private:
  // The level shown at that share of the screen's height, with the picture height raised `lift` times; none below
  // `cull_height`.
  const std::vector<Ref<Renderer>>* LevelAt(float height, float lift, bool may_picture) const;
  // Whether the camera draws any of its levels' layers.
  bool IsDrawnBy(const Camera& camera) const;
  // The share of the camera's view that the first level takes up; none without one.
  std::optional<float> HeightSeenBy(const Camera& camera) const;
  // How many times its picture height each group's is raised for the camera, by kMostModels, found once a frame.
  static float PictureLiftOf(const Camera& camera);

  // What one camera measured of the group in this frame, where neither has moved since: the animators and the
  // camera's pass all ask in each frame. Two cameras at most see a figure in a frame, as the castle's and a
  // window's.
  struct Measure {
    const Camera* camera = nullptr;
    int frame = -1;
    uint32_t eye_version = 0, group_version = 0;
    float view_scale = 0;
    std::optional<float> height;
    Box3 bounds;
  };
  const Measure& MeasuredBy(const Camera& camera) const;
  Measure MeasureSeenBy(const Camera& camera) const;
  static constexpr int kMeasures = 2;

  // Whether the last camera that drew a level drew the picture.
  bool is_pictured_ = false;
  mutable std::array<Measure, kMeasures> measures_;
  mutable int next_measure_ = 0;
};

}  // namespace engine
