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
  // How many are held, and how many of those are still being taken.
  static int Count();
  static int CountBeingTaken();

  // How many cells are taken in a frame, of all pictures together, so that a new look costs no frame more than that
  // many draws of each of its sub-meshes.
  static constexpr int kCellsPerFrame = 32;

  // For `figure` as it stands on `feet`, with the current clip of `animator`; none taken yet.
  FigurePictures(std::span<const Ref<Renderer>> figure, const Animator* animator, const Node& feet);
  ~FigurePictures();
  FigurePictures(const FigurePictures&) = delete;
  FigurePictures& operator=(const FigurePictures&) = delete;

  // Whether they are of a figure that looks like this one and plays that clip.
  bool AreOf(std::span<const Ref<Renderer>> figure, const AnimationClip* clip) const;

  // Takes the next cells, as many as this frame has left, of `figure` (one of this look) posed by `animator` and
  // standing on `feet`; the animator shows its own pose again after. Needs a context; no painter may be drawing.
  void TakeSome(std::span<const Ref<Renderer>> figure, Animator* animator, const Node& feet, const Camera& camera);
  // Whether every cell is taken.
  bool IsDone() const { return taken_ == kAngles * kPhases; }

  const AnimationClip* Clip() const { return clip_; }
  const RenderTexture& Atlas() const { return *atlas_; }
  // Of a cell, in the units of the feet's node: the figure stands on the middle of its lower edge, `kBelowFeet` of its
  // height above it.
  Vec2 CellWorldSize() const { return cell_size_; }

 private:
  struct Look {
    const Mesh* mesh;
    Color tint;
    std::vector<Shared<Material>> materials;
  };
  std::vector<Look> looks_;
  const AnimationClip* clip_ = nullptr;
  Shared<RenderTexture> atlas_;
  Vec2 cell_size_{0};
  int taken_ = 0;
};

// A figure drawn as one picture that faces the camera, upright where the figure stands: the cell of its pictures
// that shows it from the camera's side at the moment of its clip. Pictures of one look and clip are drawn together,
// in one call. It casts no shadow. It is ready once the pictures of its look and current clip are all taken, which
// takes some frames for a look that no other figure has had; a detail group draws another level meanwhile.
class PictureRenderer : public Renderer {
 public:
  PictureRenderer();

  Box3 Bounds() const override;
  bool IsReady() const override;
  // Finds the pictures of its look and current clip, or takes a share of them.
  void Prepare(const Camera& camera) override;
  // Nothing until it is ready.
  Geometry BuildGeometry(const Camera& camera) override;
  Shared<Material> DefaultMaterial() const override;

  // Those of its look that it draws, or is still taking.
  const Shared<FigurePictures>& Pictures() const { return current_; }

  // The renderers of the figure's look, and the animator that poses them.
  std::vector<Ref<Renderer>> figure;
  Ref<Animator> animator;
  FIELDS_AFTER(Renderer, figure, animator)

 private:
  // Where the figure stands, at its height, facing the eye.
  Mat4 QuadMatrix(Vec3 eye) const;
  // Those of its look and that clip: its own, another figure's, or new ones.
  Shared<FigurePictures> PicturesOf(const AnimationClip* clip);
  const AnimationClip* CurrentClip() const;

  // Those of each clip that it has played, while it looks as they show.
  std::vector<Shared<FigurePictures>> pictures_;
  Shared<FigurePictures> current_;
  // The frame in which `current_` was last found ready, for the clip it was found ready for: the animator and each
  // camera's pass ask in every frame, and all of them are answered alike.
  struct Readiness {
    int frame = -1;
    const FigurePictures* pictures = nullptr;
    const AnimationClip* clip = nullptr;
  };
  mutable Readiness ready_;
};

}  // namespace engine
