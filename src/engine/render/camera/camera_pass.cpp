/*
 * Draws one camera's picture: the scene first, then its smoothing and screen effects. DrawCamera
 * lets the scene go straight to the camera's target if there are no effects, and otherwise through
 * borrowed targets. A ScenePass serves a single drawing and depends on its order: FindCandidates
 * collects the renderers, DrawShadows uses them for the sun's map, and only then are the items for
 * the view added. Geometry is built once per candidate and shared by both. DrawnDepths outlives
 * the pass, so that a later drawing of the same depths can be skipped.
 */
#include "engine/render/camera/camera_pass.h"

#include <unordered_map>

#include "engine/base/fingerprint.h"
#include "engine/base/global.h"
#include "engine/render/camera/camera.h"
#include "engine/render/camera/draw_list.h"
#include "engine/render/camera/frustum.h"
#include "engine/render/camera/screen_effect.h"
#include "engine/render/camera/shadow_map.h"
#include "engine/render/gpu/bone_palette.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// How many of the next sub-meshes can go into the same draw call, as the parts of a merged figure often can.
int CountAlikeAfter(int first, const Mesh& mesh, Renderer& renderer) {
  // One draw call covers one unbroken run of the mesh, so each sub-mesh must begin where the one
  // before ends: 0 to 299 can be followed by 300, but not by 310. Materials are compared with that
  // of `first`, and a missing one ends the run.
  const auto continues = [&](int next) {
    const SubMesh before = mesh.SubMeshAt(next - 1);
    const Material *a = renderer.MaterialOf(first).get(), *b = renderer.MaterialOf(next).get();
    return before.first + before.count == mesh.SubMeshAt(next).first && a && b && a->shader == b->shader &&
           a->HasSameAs(*b) && a->RenderQueue() == b->RenderQueue();
  };
  int next = first + 1;
  while (next < mesh.SubMeshCount() && continues(next)) ++next;
  // If `first` is 2 and sub-meshes 3 and 4 are alike, `next` stops at 5 and the result is 2.
  return next - first - 1;
}

// A renderer on one of the camera's layers.
struct Candidate {
  Renderer* renderer;
  Box3 bounds;
  // False for a candidate that is kept only because its shadow may fall into the view.
  bool is_in_view;
  bool is_mirrored;
  // Whether its level of detail lets it cast its own shadow.
  bool may_cast = true;
  // Empty until GeometryOf is first asked for it, so a candidate that is neither seen nor drawn
  // into the shadow map costs no building.
  std::optional<Renderer::Geometry> geometry;

  bool IsInWindow() const { return renderer->GetNode().Layer() == kUiLayer; }
  bool CastsShadow() const { return may_cast && renderer->cast_shadows && !IsInWindow(); }
  bool ReceivesShadows() const { return renderer->receive_shadows && !IsInWindow(); }
};

// What each depth target was last drawn with, by the look of its camera's items and viewpoint.
struct DrawnDepths {
  struct Drawn {
    // Weak, so that the record does not keep a target alive. It also tells a new target from a
    // dead one that had the same address.
    std::weak_ptr<RenderTexture> target;
    uint64_t look = 0;
  };
  std::unordered_map<const RenderTexture*, Drawn> by_target;
};

// Having no box yet differs from having an empty one at the origin, which would stretch the whole
// towards it.
void Include(std::optional<Box3>& whole, const Box3& part) { whole = whole ? whole->Including(part) : part; }

// The rectangle holds two corners: x and y of the one, then x and y of the other. A missing
// property, or one that is not a Vec4, means no clipping.
std::optional<Box2> ClipOf(const Material& material) {
  const Vec4* rect = std::get_if<Vec4>(material.FindOwn(kClipRect));
  if (!rect) return std::nullopt;
  return Box2{{rect->x, rect->y}, {rect->z, rect->w}};
}

// One camera's view of the scene, before any screen effect.
class ScenePass {
 public:
  explicit ScenePass(const Camera& camera)
      : camera_(camera),
        viewpoint_{camera.ViewMatrix(), camera.ProjectionMatrix()},
        eye_(camera.GetNode().Position()),
        forward_(camera.GetNode().Forward()),
        studio_lighting_(StudioLighting(camera.GetNode().Rotation())) {}

  void Draw(const RenderTexture* target) {
    DrawList list(camera_, /*merges_still=*/true);
    Global<Graphics>().collecting.Emit(list);
    PublishLighting();
    BonePalette::Current().Clear();
    FindCandidates();
    // The flag is still false while the shadow map is drawn, so items in the map do not receive
    // shadows themselves. It has to be set before the view's items are added, as they copy it.
    has_shadows_ = DrawShadows();
    for (Candidate& candidate : candidates_) {
      if (candidate.is_in_view) AddItems(candidate, list, /*opaque_only=*/false);
    }

    Painter painter(target, viewpoint_);
    // Has to come before the clearing, which would wipe the depths that are to be kept.
    if (HoldsAlready(painter, list)) return;
    // Relies on the order of ClearMode: kSky and kColor clear the colour, kDepth and kNothing
    // leave it. kSky does so too because there may be no sky to cover the background.
    if (camera_.clear <= ClearMode::kColor) painter.ClearColor(camera_.background);
    if (camera_.clear != ClearMode::kNothing) painter.ClearDepthAndStencil();
    list.Draw(painter, [&] {
      const Shared<Material> sky = Environment::Current().sky;
      if (sky && camera_.clear == ClearMode::kSky) painter.Fill(*sky);
    });
  }

 private:
  void FindCandidates() {
    DetailGroup::Choice levels;
    Global<Roster<DetailGroup>>().ForEachRunning([&](DetailGroup& group) { group.Choose(camera_, levels); });
    // Sorted by address for the binary search in `is_in`, which runs up to three times for each
    // renderer.
    for (auto* list : {&levels.hidden, &levels.unshadowed, &levels.shadow_only}) std::ranges::sort(*list);
    const auto is_in = [](const std::vector<const Renderer*>& list, const Renderer& renderer) {
      return !list.empty() && std::ranges::binary_search(list, &renderer);
    };

    const Frustum frustum(viewpoint_.projection * viewpoint_.view);
    for (Renderer* renderer : levels.unready) {
      if (camera_.culling_mask.Has(renderer->GetNode().Layer()) && frustum.Touches(renderer->Bounds())) {
        renderer->Prepare(camera_);
      }
    }
    Global<Roster<Renderer>>().ForEachRunning([&](Renderer& renderer) {
      const Node& node = renderer.GetNode();
      if (!camera_.culling_mask.Has(node.Layer()) || is_in(levels.hidden, renderer)) return;
      // The sign tells whether the node's scale mirrors it: (-1, 1, 1) gives -1. Zero means that
      // it is flattened to no volume, and it is skipped.
      const float volume = glm::determinant(glm::mat3(node.WorldMatrix()));
      if (volume == 0) return;
      const Box3 bounds = renderer.Bounds();
      if (IsTooFar(bounds, node.Layer())) return;
      const bool is_shadow_only = is_in(levels.shadow_only, renderer);
      // Things out of view stay candidates, since they can still cast a shadow into it. For the
      // interface layer the depth does not count.
      const bool is_in_view =
          !is_shadow_only && (node.Layer() == kUiLayer ? frustum.TouchesAtAnyDepth(bounds) : frustum.Touches(bounds));
      candidates_.push_back({&renderer, bounds, is_in_view, volume < 0, !is_in(levels.unshadowed, renderer)});
    });
  }

  // Whether the camera's depth target holds what it would draw now: the water's depth camera sees the same ground
  // from a camera that stands still frame after frame, and each drawing makes a software rasteriser clear and fill a
  // screen of depth, which the frame then waits for.
  bool HoldsAlready(const Painter& painter, const DrawList& list) const {
    const Shared<RenderTexture>& target = camera_.target;
    if (!target || target->Format() != TargetFormat::kDepth) return false;
    auto& by_target = Global<DrawnDepths>().by_target;
    // Drops the records of targets that are gone, or the map would grow with each new one.
    std::erase_if(by_target, [](const auto& each) { return each.second.target.expired(); });
    const std::optional<uint64_t> items = list.Look(painter);
    if (!items) {
      // Without a look to compare, this drawing changes the target in a way that cannot be
      // recorded. The old record has to go, or a later drawing could match it wrongly.
      by_target.erase(target.get());
      return false;
    }
    const uint64_t look = Fingerprint()
                              .Add(*items)
                              .Add(viewpoint_.view)
                              .Add(viewpoint_.projection)
                              .Add(camera_.clear)
                              .Add(camera_.background)
                              .Value();
    DrawnDepths::Drawn& drawn = by_target[target.get()];
    const bool holds = Lock(drawn.target) == target && drawn.look == look;
    // Recorded ahead of the drawing, which follows whenever the answer is false.
    drawn = {target, look};
    return holds;
  }

  bool IsTooFar(const Box3& bounds, int layer) const {
    const std::vector<float>& limits = camera_.layer_cull_distances;
    // With limits {0, 50}, layer 1 is dropped beyond 50, while layer 0 and layer 2, which has no
    // entry, have no limit here. The nearest point of the bounds counts, so a large thing stays as
    // long as its near side is within reach.
    return layer < std::ssize(limits) && limits[layer] > 0 &&
           glm::distance(bounds.ClosestPoint(eye_), eye_) > limits[layer];
  }

  bool DrawShadows() {
    const Ref<Light> sun = Light::Sun();
    if (!sun || !sun->shadows || !camera_.shadows || !Global<Graphics>().quality.shadows) return false;
    std::optional<Box3> receivers, casters;
    for (const Candidate& candidate : candidates_) {
      // Only receivers in view matter, but casters count wherever they are. If either is missing
      // there is no map to draw.
      if (candidate.is_in_view && candidate.ReceivesShadows()) Include(receivers, candidate.bounds);
      if (candidate.CastsShadow()) Include(casters, candidate.bounds);
    }
    if (!receivers || !casters) return false;
    const std::optional<ShadowMap> map = ShadowMap::Fit(camera_, *sun, *receivers, *casters);
    if (!map) return false;

    const Frustum frustum(map->GetViewpoint().projection * map->GetViewpoint().view);
    DrawList list(camera_);
    for (Candidate& candidate : candidates_) {
      // A caster is drawn only if it lies in the light's view and the map finds that it can shadow
      // something.
      if (candidate.CastsShadow() && frustum.Touches(candidate.bounds) && map->CanShadow(candidate.bounds)) {
        AddItems(candidate, list, /*opaque_only=*/true);
      }
    }
    map->Draw(camera_, list.Items());
    return true;
  }

  const Renderer::Geometry& GeometryOf(Candidate& candidate) {
    if (!candidate.geometry) candidate.geometry = candidate.renderer->BuildGeometry(camera_);
    return *candidate.geometry;
  }

  void AddItems(Candidate& candidate, DrawList& list, bool opaque_only) {
    Renderer& renderer = *candidate.renderer;
    const Renderer::Geometry& geometry = GeometryOf(candidate);
    if (!geometry.mesh) return;

    // The distance is measured along the camera's direction, not straight from the eye: something
    // 3 ahead and 4 to the side counts as 3.
    DrawList::Item item{.node = &renderer.GetNode(),
                        .mesh = geometry.mesh,
                        .sorting_order = renderer.sorting_order,
                        .distance = glm::dot(candidate.bounds.Center() - eye_, forward_),
                        .bounds = candidate.bounds,
                        .instance = geometry.instance,
                        .options = {.texture = geometry.texture,
                                    .overrides = candidate.IsInWindow() ? &studio_lighting_ : nullptr,
                                    .receive_shadows = has_shadows_ && candidate.ReceivesShadows(),
                                    .skinned = geometry.skinned,
                                    .mirrored = candidate.is_mirrored}};
    // Steps over the sub-meshes that were merged into this item. One with no material merges
    // nothing, so `continue` moves on by exactly one.
    for (; item.sub_mesh < geometry.mesh->SubMeshCount(); item.sub_mesh += 1 + item.options.following_sub_meshes) {
      item.options.following_sub_meshes = CountAlikeAfter(item.sub_mesh, *geometry.mesh, renderer);
      item.material = renderer.MaterialOf(item.sub_mesh).get();
      if (!item.material) continue;
      item.queue = item.material->RenderQueue();
      if (!opaque_only) item.options.clip = ClipOf(*item.material);
      // For the shadow map, materials from the first transparent queue on are left out, so they
      // cast no shadow.
      if (!opaque_only || item.queue < render_queue::kFirstTransparent) list.Add(item);
    }
  }

  const Camera& camera_;
  const Viewpoint viewpoint_;
  const Vec3 eye_, forward_;
  const Properties studio_lighting_;
  std::vector<Candidate> candidates_;
  bool has_shadows_ = false;
};

// One step from the picture so far to the next: a pass, or an effect that draws itself.
struct EffectStep {
  Shared<Material> pass;
  ScreenEffect* effect = nullptr;
};

std::vector<EffectStep> EffectSteps(const Camera& camera) {
  std::vector<EffectStep> steps;
  // Effects work on a borrowed target and then fill the camera's own. A camera that keeps the
  // colour already there would lose it in this way, and a depth target has no colour to work on.
  if (camera.clear > ClearMode::kColor || (camera.target && camera.target->Format() == TargetFormat::kDepth)) {
    return steps;
  }
  std::vector<Shared<Material>> passes;
  if (camera.IsAntialiased()) passes.push_back(camera.SmoothingPass());
  // Moves the waiting passes into steps. It runs before an effect that draws itself is added, so
  // that everything keeps its order, and it drops passes without a material or shader.
  const auto add_passes = [&] {
    for (Shared<Material>& pass : passes) {
      if (pass && pass->shader) steps.push_back({.pass = std::move(pass)});
    }
    passes.clear();
  };
  for (const Ref<ScreenEffect>& effect : camera.GetNode().GetAll<ScreenEffect>()) {
    if (!effect || !effect->IsEnabled()) continue;
    effect->AddPasses(passes);
    add_passes();
    if (effect->RendersImage()) steps.push_back({.effect = effect.get()});
  }
  add_passes();
  return steps;
}

}  // namespace

void DrawCamera(const Camera& camera) {
  const std::vector<EffectStep> steps = EffectSteps(camera);
  if (steps.empty()) return ScenePass(camera).Draw(camera.target.get());

  const Shared<RenderTexture> scene = BorrowTarget(camera.PixelSize());
  ScenePass(camera).Draw(scene.get());
  // Two targets take turns, as a step cannot read the one it writes. With three steps the scene
  // goes into the spare, the spare back into the scene's target, and that into the camera's.
  Shared<RenderTexture> source = scene, spare = BorrowTarget(camera.PixelSize());
  for (const EffectStep& step : steps) {
    // Compares addresses, so the loop has to go by reference. Only the last step writes to the
    // camera's target, where null stands for the screen.
    const RenderTexture* destination = &step == &steps.back() ? camera.target.get() : spare.get();
    if (step.pass) {
      Painter(destination, {}).Fill(*step.pass, {.texture = source.get()});
    } else {
      step.effect->RenderImage({.color = *source, .depth = scene->DepthTexture(), .camera = camera}, destination);
    }
    // The scene's target keeps its depth for the steps after: the passes write none.
    std::swap(source, spare);
  }
}

}  // namespace engine
