/*
 * Draws a figure from eight sides at eight moments of its clip into one atlas, then shows the
 * figure as a single textured quad turned to the camera. While IsReady fails, Prepare picks a set
 * of pictures by look and clip and has TakeSome fill more of its cells; the quad appears once all
 * 64 are taken. Sets are shared between figures: a global shelf holds weak references through
 * which renderers find them, while the renderers' own references keep them alive. The same shelf
 * carries the frame's cell budget, which all sets draw on.
 */
#include "engine/render/renderers/picture_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/base/global.h"
#include "engine/render/camera/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/properties.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

REGISTER_COMPONENT(PictureRenderer);

// The pictures held, of whichever figures, so that a figure finds those of its look and clip that another took; and
// how many cells the frame may still take.
struct PictureShelf {
  std::vector<std::weak_ptr<FigurePictures>> pictures;
  int count = 0;
  int frame = -1;
  int cells_left = 0;
};

constexpr float kTau = 6.2831853f;

// Drops the vertical part and normalizes the rest. A direction straight up or down has nothing
// left to normalize, so it becomes `kForward` instead of dividing by zero.
Vec3 Level(Vec3 direction) {
  direction.y = 0;
  const float length = glm::length(direction);
  return length > 1e-6f ? direction / length : kForward;
}

// The scale of a node along its up, by which a figure's pictures fit figures of every size.
float Height(const Node& node) { return glm::length(Vec3(node.WorldMatrix()[1])); }

const MeshRenderer* MeshRendererOf(const Ref<Renderer>& renderer) {
  return renderer ? dynamic_cast<const MeshRenderer*>(renderer.get()) : nullptr;
}

// The first call in a new frame refills the budget. The result is a reference into the shelf, so
// what one set subtracts is gone for the others in that frame.
int& CellsLeftThisFrame() {
  PictureShelf& shelf = Global<PictureShelf>();
  if (shelf.frame != Time::FrameCount()) {
    shelf.frame = Time::FrameCount();
    shelf.cells_left = FigurePictures::kCellsPerFrame;
  }
  return shelf.cells_left;
}

}  // namespace

int FigurePictures::CellFor(Vec3 facing, Vec3 to_eye, float phase) {
  const Vec3 ahead = Level(facing), eye = Level(to_eye);
  const Vec3 right = glm::cross(kUp, ahead);
  const float angle = std::atan2(glm::dot(eye, right), glm::dot(eye, ahead));
  // The angle runs from minus to plus half a turn, so the remainder can be negative and is
  // wrapped: an eye a quarter turn to the figure's left rounds to -2, which becomes column 6.
  const int column = (static_cast<int>(std::lround(angle / kTau * kAngles)) % kAngles + kAngles) % kAngles;
  const float share = phase - std::floor(phase);
  // A tiny negative phase can round to a share of exactly 1, which would give row 8; the minimum
  // keeps it in row 7.
  const int row = std::min(static_cast<int>(share * kPhases), kPhases - 1);
  return row * kAngles + column;
}

Box2 FigurePictures::CellRect(int cell) {
  const Vec2 corner = Vec2(cell % kAngles, cell / kAngles) * Vec2(kCellSize);
  return {corner, corner + Vec2(kCellSize)};
}

int FigurePictures::Count() { return Global<PictureShelf>().count; }

int FigurePictures::CountBeingTaken() {
  return static_cast<int>(std::ranges::count_if(Global<PictureShelf>().pictures, [](const auto& each) {
    const Shared<FigurePictures> held = Lock(each);
    return held && !held->IsDone();
  }));
}

FigurePictures::FigurePictures(std::span<const Ref<Renderer>> figure, const Animator* animator, const Node& feet)
    : clip_(animator ? animator->CurrentClip().get() : nullptr),
      atlas_(MakeShared<RenderTexture>(kCellSize * Int2(kAngles, kPhases))) {
  ++Global<PictureShelf>().count;
  std::optional<Box3> extent;
  for (const Ref<Renderer>& renderer : figure) {
    if (renderer) extent = extent ? extent->Including(renderer->Extent()) : renderer->Extent();
    // Every renderer adds to the extent, but only mesh renderers are recorded as looks. AreOf must
    // skip the same ones, or its index would no longer line up with `looks_`.
    const MeshRenderer* part = MeshRendererOf(renderer);
    if (part) looks_.push_back({part->mesh.get(), part->tint, part->SharedMaterials()});
  }
  // A little room above the head and below the feet, and as wide as half the height, which holds arms and tools.
  const float height = std::max(extent ? extent->max.y - feet.Position().y : 1.f, 0.01f) * 1.08f / (1 - kBelowFeet);
  // Divided by the node's scale so that a figure of another size can multiply its own back in. A
  // figure 1.8 high at scale 2 gets a cell about 2 high in the world, stored as about 1.
  cell_size_ = Vec2(height * kCellSize.x / kCellSize.y, height) / std::max(Height(feet), 1e-6f);
}

FigurePictures::~FigurePictures() { --Global<PictureShelf>().count; }

bool FigurePictures::AreOf(std::span<const Ref<Renderer>> figure, const AnimationClip* clip) const {
  if (clip != clip_) return false;
  size_t look = 0;
  for (const Ref<Renderer>& renderer : figure) {
    const MeshRenderer* part = MeshRendererOf(renderer);
    if (!part) continue;
    // The size check comes first, as it guards the index when this figure has more parts than the
    // recorded one; the last return catches one with fewer.
    if (look == looks_.size() || looks_[look].mesh != part->mesh.get() || looks_[look].tint != part->tint) {
      return false;
    }
    const auto& ours = looks_[look++].materials;
    const auto& theirs = part->SharedMaterials();
    const auto alike = [](const Shared<Material>& a, const Shared<Material>& b) {
      // Separate copies of a material still match if shader and content do, so figures with their
      // own materials can share pictures.
      return a == b || (a && b && a->shader == b->shader && a->HasSameAs(*b));
    };
    if (!std::ranges::equal(ours, theirs, alike)) return false;
  }
  return look == looks_.size();
}

void FigurePictures::TakeSome(std::span<const Ref<Renderer>> figure, Animator* animator, const Node& feet,
                              const Camera& camera) {
  int& cells_left = CellsLeftThisFrame();
  // With 64 cells and 32 a frame, a set needs at least two frames, and more when others have used
  // part of the budget.
  const int last = std::min(taken_ + cells_left, kAngles * kPhases);
  if (taken_ >= last) return;
  cells_left -= last - taken_;

  const Vec2 size = cell_size_ * std::max(Height(feet), 1e-6f);
  const Vec3 middle = feet.Position() + kUp * (size.y * (0.5f - kBelowFeet));
  const Vec3 ahead = Level(feet.Forward()), right = glm::cross(kUp, ahead);
  const Vec2 half = size / 2.f;
  const float away = size.y * 2;
  const Vec2 atlas_size(atlas_->Size());

  Painter painter(atlas_.get(), {});
  // Only the first batch clears the color, since later ones add to an atlas that already holds
  // finished cells.
  if (taken_ == 0) painter.ClearColor(Color(0, 0, 0, 0));
  painter.ClearDepthAndStencil();
  std::vector<std::pair<Renderer*, Renderer::Geometry>> posed;
  for (; taken_ < last; ++taken_) {
    const int phase = taken_ / kAngles, angle = taken_ % kAngles;
    // Geometry is built once for a row's eight views, and again when a call resumes in the middle
    // of a row, as `posed` starts empty each time.
    if (posed.empty() || angle == 0) {
      // Each row is posed at the middle of the phases it stands for: row 2 shows 0.3125 and serves
      // 0.25 to 0.375.
      if (animator) animator->ShowPoseAt((phase + 0.5f) / kPhases);
      posed.clear();
      for (const Ref<Renderer>& renderer : figure) {
        if (renderer) posed.emplace_back(renderer.get(), renderer->BuildGeometry(camera));
      }
    }
    const float turn = kTau * angle / kAngles;
    // The turn must run the same way as the angle in CellFor, from ahead towards right, or figures
    // would show the wrong side.
    const Vec3 to_eye = ahead * std::cos(turn) + right * std::sin(turn);
    const Quat looking = LookRotation(-to_eye);
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(looking)), -(middle + to_eye * away));
    // The whole of clip space shrunk into the cell.
    const Box2 rect = CellRect(taken_);
    // Cell 0 covers pixels (0, 0) to (32, 64) of 256 by 512, so its center is (-0.875, -0.875) and
    // its scale 0.125, which spans -1 to -0.75 on both axes.
    const Vec2 center = (rect.min + rect.max) / atlas_size - 1.f;
    const Mat4 into_cell = glm::scale(glm::translate(Mat4(1), Vec3(center, 0)), Vec3(Vec2(kCellSize) / atlas_size, 1));
    painter.LookFrom({view, into_cell * glm::ortho(-half.x, half.x, -half.y, half.y, away * 0.25f, away * 4)});
    const Properties lamp = StudioLighting(looking);
    for (auto& [renderer, geometry] : posed) {
      if (!geometry.mesh) continue;
      for (int sub_mesh = 0; sub_mesh < geometry.mesh->SubMeshCount(); ++sub_mesh) {
        const Material* material = renderer->MaterialOf(sub_mesh).get();
        if (!material) continue;
        painter.Draw(*geometry.mesh, sub_mesh, *material, {&geometry.instance, 1},
                     {.texture = geometry.texture, .overrides = &lamp, .clip = rect, .skinned = geometry.skinned});
      }
    }
  }
  // The loop left the animator in a sampled pose, so the playing one has to be put back before
  // anything else draws the figure.
  if (animator) animator->ShowPlayingPose();
}

PictureRenderer::PictureRenderer() {
  cast_shadows = false;
  receive_shadows = false;
}

// Uses the size of the pictures as soon as there is a set, even one still being taken. Before that
// it joins the bounds of the figure's parts, or gives a point at the node if there are none.
Box3 PictureRenderer::Bounds() const {
  const Node& node = GetNode();
  if (current_) {
    const Vec2 size = current_->CellWorldSize() * Height(node);
    const Vec3 feet = node.Position() - kUp * (size.y * FigurePictures::kBelowFeet);
    // Half the width along both X and Z, so the box holds the quad whichever way it turns about
    // the vertical.
    const Vec3 reach(size.x / 2, 0, size.x / 2);
    return {feet - reach, feet + reach + kUp * size.y};
  }
  std::optional<Box3> bounds;
  for (const Ref<Renderer>& renderer : figure) {
    if (renderer) bounds = bounds ? bounds->Including(renderer->Bounds()) : renderer->Bounds();
  }
  return bounds.value_or(Box3{node.Position(), node.Position()});
}

// Needs `current_` to be set. The eye's direction is levelled, so the quad turns only about the
// vertical and stays upright when seen from above.
Mat4 PictureRenderer::QuadMatrix(Vec3 eye) const {
  const Node& node = GetNode();
  const Vec2 size = current_->CellWorldSize() * Height(node);
  const Vec3 ahead = Level(node.Position() - eye);
  const Vec3 middle = node.Position() + kUp * (size.y * (0.5f - FigurePictures::kBelowFeet));
  Mat4 matrix(1);
  matrix[0] = Vec4(glm::cross(kUp, ahead) * size.x, 0);
  matrix[1] = Vec4(kUp * size.y, 0);
  matrix[2] = Vec4(ahead, 0);
  matrix[3] = Vec4(middle, 1);
  return matrix;
}

const AnimationClip* PictureRenderer::CurrentClip() const { return animator ? animator->CurrentClip().get() : nullptr; }

bool PictureRenderer::IsReady() const {
  const AnimationClip* clip = CurrentClip();
  const Readiness now{Time::FrameCount(), current_.get(), clip};
  if (ready_.frame == now.frame && ready_.pictures == now.pictures && ready_.clip == now.clip) return true;
  const bool is_ready = current_ && current_->IsDone() && current_->AreOf(figure, clip);
  // Only a yes is remembered, so a set finished later in the frame is noticed at once, while the
  // comparison of materials in AreOf is not repeated after success.
  if (is_ready) ready_ = now;
  return is_ready;
}

void PictureRenderer::Prepare(const Camera& camera) {
  const AnimationClip* clip = CurrentClip();
  if (!current_ || !current_->AreOf(figure, clip)) current_ = PicturesOf(clip);
  if (!current_->IsDone()) current_->TakeSome(figure, animator.get(), GetNode(), camera);
}

Renderer::Geometry PictureRenderer::BuildGeometry(const Camera& camera) {
  if (!IsReady()) Prepare(camera);
  // Prepare has set `current_` by now if it was null, and may just have taken the last cells, in
  // which case the quad is drawn in this same call.
  if (!current_->IsDone()) return {};
  const Node& node = GetNode();
  const Vec3 eye = camera.GetNode().Position();
  Geometry geometry{.mesh = Mesh::Primitive("Quad").get(),
                    .instance = Instance(QuadMatrix(eye), tint),
                    .texture = &current_->Atlas()};
  // The cell number travels in the instance's `first_bone`, so quads that share an atlas differ
  // only in their instance data.
  geometry.instance.first_bone = static_cast<float>(
      FigurePictures::CellFor(node.Forward(), eye - node.Position(), animator ? animator->Phase() : 0));
  return geometry;
}

Shared<FigurePictures> PictureRenderer::PicturesOf(const AnimationClip* clip) {
  // Those of a look that the figure has left go.
  std::erase_if(pictures_, [&](const Shared<FigurePictures>& each) { return !each->AreOf(figure, each->Clip()); });
  for (const Shared<FigurePictures>& each : pictures_) {
    if (each->AreOf(figure, clip)) return each;
  }
  std::vector<std::weak_ptr<FigurePictures>>& shelf = Global<PictureShelf>().pictures;
  // Expired entries must go first, because the loop below uses what it locks without a null check.
  std::erase_if(shelf, [](const std::weak_ptr<FigurePictures>& each) { return each.expired(); });
  Shared<FigurePictures> found;
  for (const std::weak_ptr<FigurePictures>& each : shelf) {
    const Shared<FigurePictures> held = Lock(each);
    if (held->AreOf(figure, clip)) found = held;
  }
  if (!found) {
    found = MakeShared<FigurePictures>(figure, animator.get(), GetNode());
    shelf.push_back(found);
  }
  // Held even after the figure changes clip, so that going back to an earlier one takes no new
  // pictures.
  pictures_.push_back(found);
  return found;
}

Shared<Material> PictureRenderer::DefaultMaterial() const {
  static const Shared<Material> material = MakeShared<Material>("Picture");
  return material;
}

}  // namespace engine
