#pragma once

#include <span>
#include <vector>

#include "engine/render/renderers/renderer.h"

namespace engine {

class AnimationClip;
class Animator;
class RenderTexture;

// Pictures of a figure's look, taken once for all figures that look alike and play the same clip: a cell for each of
// `kAngles` views round it, level with it, and for each of `kPhases` moments of the clip. Cells go by angle along a
// row and by phase up the columns. The lamp is that of models in windows, so that they hold at any time of day.
class FigurePictures {
 public:
  static constexpr int kAngles = 8;
  static constexpr int kPhases = 8;
  static constexpr Int2 kCellSize{32, 64};
  // The share of a cell's height that lies below the feet.
  static constexpr float kBelowFeet = 0.03f;

  // The cell that shows a figure facing `facing` from the side of `to_eye`, both seen from above, at `phase` (0 to 1)
  // of its clip.
  static int CellFor(Vec3 facing, Vec3 to_eye, float phase);
  // In the pixels of the pictures.
  static Box2 CellRect(int cell);
  // How many are held.
  static int Count();

  // Takes them at once of `figure`, posed by `animator` and standing on `feet`, with its current clip. Needs a
  // context; no painter may be drawing.
  FigurePictures(std::span<const Ref<Renderer>> figure, Animator* animator, const Node& feet, const Camera& camera);
  ~FigurePictures();
  FigurePictures(const FigurePictures&) = delete;
  FigurePictures& operator=(const FigurePictures&) = delete;

  // Whether they are of a figure that looks like this one and plays that clip.
  bool AreOf(std::span<const Ref<Renderer>> figure, const AnimationClip* clip) const;

  const AnimationClip* Clip() const { return clip_; }
  const RenderTexture& Atlas() const { return *atlas_; }
  // Of a cell, in the units of the feet's node: the figure stands on the middle of its lower edge, `kBelowFeet` of its
  // height above it.
  Vec2 CellWorldSize() const { return cell_size_; }

 private:
  void Take(std::span<const Ref<Renderer>> figure, Animator* animator, const Node& feet, const Camera& camera);

  struct Look {
    const Mesh* mesh;
    Color tint;
    std::vector<Shared<Material>> materials;
  };
  std::vector<Look> looks_;
  const AnimationClip* clip_ = nullptr;
  Shared<RenderTexture> atlas_;
  Vec2 cell_size_{0};
};

// A figure drawn as one picture that faces the camera, upright where the figure stands: the cell of its pictures
// that shows it from the camera's side at the moment of its clip. Pictures of one look and clip are drawn together,
// in one call. It casts no shadow.
class PictureRenderer : public Renderer {
 public:
  PictureRenderer();

  Box3 Bounds() const override;
  // Takes the pictures of the current clip when there are none yet.
  Geometry BuildGeometry(const Camera& camera) override;
  Shared<Material> DefaultMaterial() const override;

  // Those that are taken.
  const Shared<FigurePictures>& Pictures() const { return current_; }

  // The renderers of the figure's look, and the animator that poses them.
  std::vector<Ref<Renderer>> figure;
  Ref<Animator> animator;
  FIELDS_AFTER(Renderer, figure, animator)

 private:
  // Where the figure stands, at its height, facing the eye.
  Mat4 QuadMatrix(Vec3 eye) const;
  // Those of its look and that clip: its own, another figure's, or new ones.
  Shared<FigurePictures> PicturesOf(const AnimationClip* clip, const Camera& camera);

  // Those of each clip that it has played, while it looks as they show.
  std::vector<Shared<FigurePictures>> pictures_;
  Shared<FigurePictures> current_;
};

}  // namespace engine
