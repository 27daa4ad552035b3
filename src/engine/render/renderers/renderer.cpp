#include "engine/render/renderers/renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "engine/base/global.h"
#include "engine/render/camera/camera.h"
#include "engine/render/camera/frustum.h"
#include "engine/render/graphics.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(DetailGroup);

void Renderer::OnCreated() { Global<Roster<Renderer>>().Add(*this); }

void Renderer::SetSharedMaterials(Materials materials) {
  materials_ = std::move(materials);
  owns_materials_ = false;
}

const Shared<Material>& Renderer::MaterialOf(int sub_mesh) {
  if (materials_.empty()) SetSharedMaterial(DefaultMaterial());
  return materials_[std::min<size_t>(sub_mesh, materials_.size() - 1)];
}

const Renderer::Materials& Renderer::OwnMaterials() {
  if (materials_.empty()) SetSharedMaterial(DefaultMaterial());
  if (std::exchange(owns_materials_, true)) return materials_;
  for (Shared<Material>& material : materials_) {
    if (material) material = MakeShared<Material>(*material);
  }
  return materials_;
}

void Renderer::SetOwnMaterials(Materials materials) {
  materials_ = std::move(materials);
  owns_materials_ = true;
}

Box3 MeshRenderer::Bounds() const { return (mesh ? mesh->Bounds() : Box3{}).Transformed(GetNode().WorldMatrix()); }

Renderer::Geometry MeshRenderer::BuildGeometry(const Camera&) {
  return {mesh.get(), Instance(GetNode().WorldMatrix(), tint)};
}

namespace {

// Changes whenever one of the renderers' nodes may have moved, as each node's version only ever rises.
uint32_t VersionOfAll(const std::vector<Ref<Renderer>>& renderers) {
  uint32_t sum = 0;
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer) sum += renderer->GetNode().WorldVersion();
  }
  return sum;
}

}  // namespace

void DetailGroup::OnCreated() { Global<Roster<DetailGroup>>().Add(*this); }

const std::vector<Ref<Renderer>>* DetailGroup::LevelAt(float height, float lift, bool may_picture) const {
  if (height < cull_height) return nullptr;
  if (height >= switch_height) return &high;
  if (may_picture && !picture.empty() && height < picture_height * lift * (is_pictured_ ? kPictureHold : 1)) {
    return &picture;
  }
  if (!least.empty() && height < least_height) return &least;
  return &low;
}

bool DetailGroup::IsDrawnBy(const Camera& camera) const {
  const auto is_drawn = [&](const Ref<Renderer>& renderer) {
    return renderer && camera.culling_mask.Has(renderer->GetNode().Layer());
  };
  return std::ranges::any_of(std::initializer_list{&high, &low, &least, &picture, &picture_shadow},
                             [&](const auto* level) { return std::ranges::any_of(*level, is_drawn); });
}

std::optional<float> DetailGroup::HeightSeenBy(const Camera& camera) const { return MeasuredBy(camera).height; }

const DetailGroup::Measure& DetailGroup::MeasuredBy(const Camera& camera) const {
  const int frame = Time::FrameCount();
  const uint32_t eye_version = camera.GetNode().WorldVersion(), group_version = VersionOfAll(high);
  const float view_scale = camera.HalfExtentAt(1).y * Global<Graphics>().quality.detail_bias;
  const auto is_current = [&](const Measure& measure) {
    return measure.camera == &camera && measure.frame == frame && measure.eye_version == eye_version &&
           measure.group_version == group_version && measure.view_scale == view_scale;
  };
  if (const auto kept = std::ranges::find_if(measures_, is_current); kept != measures_.end()) return *kept;
  Measure& measure = measures_[std::exchange(next_measure_, (next_measure_ + 1) % kMeasures)];
  measure = MeasureSeenBy(camera);
  measure.camera = &camera;
  measure.frame = frame;
  measure.eye_version = eye_version;
  measure.group_version = group_version;
  measure.view_scale = view_scale;
  return measure;
}

DetailGroup::Measure DetailGroup::MeasureSeenBy(const Camera& camera) const {
  std::optional<Box3> bounds;
  for (const Ref<Renderer>& renderer : high) {
    if (renderer) bounds = bounds ? bounds->Including(renderer->Extent()) : renderer->Extent();
  }
  if (!bounds) return {};
  const Vec3 size = bounds->Size();
  const float view_height = 2 * camera.HalfExtentAt(glm::distance(bounds->Center(), camera.GetNode().Position())).y;
  return {.height = std::max({size.x, size.y, size.z}) / view_height * Global<Graphics>().quality.detail_bias,
          .bounds = *bounds};
}

namespace {

// The lift of the picture heights that a camera was last found to need, and what it was found for: a camera that
// moves or zooms within a frame is measured again.
struct PictureLift {
  const Camera* camera = nullptr;
  int frame = -1;
  uint32_t eye_version = 0;
  Vec2 view_scale{0};
  float lift = 1;

  bool IsFor(const PictureLift& now) const {
    return camera == now.camera && frame == now.frame && eye_version == now.eye_version && view_scale == now.view_scale;
  }
};
// One for each camera that asked lately: each figure's animator asks for every camera that may see it.
struct PictureLifts {
  static constexpr size_t kMostKept = 8;
  std::vector<PictureLift> kept;
};

}  // namespace

float DetailGroup::PictureLiftOf(const Camera& camera) {
  PictureLift now{&camera, Time::FrameCount(), camera.GetNode().WorldVersion(), camera.HalfExtentAt(1)};
  std::vector<PictureLift>& lifts = Global<PictureLifts>().kept;
  const auto is_now = [&](const PictureLift& kept) { return kept.IsFor(now); };
  if (const auto kept = std::ranges::find_if(lifts, is_now); kept != lifts.end()) return kept->lift;

  // The models that the camera would draw of groups with pictures, and of those below their first levels, how many
  // times their picture heights they stand.
  const Frustum frustum(camera.ProjectionMatrix() * camera.ViewMatrix());
  int models = 0;
  std::vector<float> liftable;
  Global<Roster<DetailGroup>>().ForEachRunning([&](const DetailGroup& group) {
    if (group.picture.empty()) return;
    // What the camera's pass and the animators measured in this frame or the one before will do, as a frame that is
    // not drawn measures only those that may be seen; one never measured is measured now, and one not measured since
    // is out of view.
    const Measure* measure = nullptr;
    for (const Measure& each : group.measures_) {
      if (each.camera == &camera && (!measure || each.frame > measure->frame)) measure = &each;
    }
    if (!measure) measure = &group.MeasuredBy(camera);
    if (measure->frame < now.frame - 1 || !measure->height) return;
    if (*measure->height < std::max(group.picture_height, group.cull_height)) return;
    if (!frustum.Touches(measure->bounds) || !group.IsDrawnBy(camera)) return;
    ++models;
    if (*measure->height < group.switch_height) liftable.push_back(*measure->height / group.picture_height);
  });
  const size_t pictured = std::min(liftable.size(), static_cast<size_t>(std::max(models - kMostModels, 0)));
  if (pictured > 0) {
    // Just above the last of them to be pictured, and below the first of the rest.
    const auto last = liftable.begin() + static_cast<std::ptrdiff_t>(pictured) - 1;
    std::ranges::nth_element(liftable, last);
    const float above = std::nextafter(*last, std::numeric_limits<float>::infinity());
    now.lift = pictured == liftable.size()
                   ? above
                   : std::max(above, (*last + *std::ranges::min_element(last + 1, liftable.end())) / 2);
  }

  std::erase_if(lifts, [&](const PictureLift& kept) { return kept.camera == &camera; });
  if (lifts.size() >= PictureLifts::kMostKept) lifts.erase(lifts.begin());
  lifts.push_back(now);
  return now.lift;
}

bool DetailGroup::IsPicturedBy(const Camera& camera) const {
  if (picture.empty()) return false;
  const std::optional<float> height = HeightSeenBy(camera);
  if (!height) return false;
  // Below the threshold itself the picture is drawn whichever level the camera before drew; above it, where a picture
  // holds on, another camera may have drawn a model since.
  const float lift = PictureLiftOf(camera);
  const auto is_ready = [](const Ref<Renderer>& renderer) { return !renderer || renderer->IsReady(); };
  return *height < picture_height * lift && LevelAt(*height, lift, /*may_picture=*/true) == &picture &&
         std::ranges::all_of(picture, is_ready);
}

bool DetailGroup::IsModel(const Renderer& renderer) const {
  return std::ranges::any_of(std::initializer_list{&high, &low, &least}, [&](const auto* level) {
    return std::ranges::any_of(*level, [&](const Ref<Renderer>& each) { return each.get() == &renderer; });
  });
}

void DetailGroup::Choose(const Camera& camera, Choice& choice) {
  const auto levels = {&high, &low, &least, &picture, &picture_shadow};
  // A camera that draws no level, as the interface's over a castle full of people, need not measure them.
  if (!IsDrawnBy(camera)) return;
  const std::optional<float> height = HeightSeenBy(camera);
  if (!height) return;

  const float lift = picture.empty() ? 1 : PictureLiftOf(camera);
  const std::vector<Ref<Renderer>>* shown = LevelAt(*height, lift, /*may_picture=*/true);
  const auto is_unready = [](const Ref<Renderer>& renderer) { return renderer && !renderer->IsReady(); };
  if (shown == &picture && std::ranges::any_of(picture, is_unready)) {
    for (const Ref<Renderer>& renderer : picture | std::views::filter(is_unready)) {
      choice.unready.push_back(renderer.get());
    }
    shown = LevelAt(*height, lift, /*may_picture=*/false);
    if (shown->empty()) shown = &high;  // a group of a model and its picture alone
  }
  is_pictured_ = shown == &picture;
  // The one exception to showing a level as it is and hiding the rest: the far level, shown while a least one exists,
  // is drawn without its shadow, and the least one casts its shadow in its place.
  const bool least_casts = shown == &low && !least.empty();
  const bool shades_picture = shown == &picture && Global<Graphics>().quality.blob_shadows;
  for (const std::vector<Ref<Renderer>>* level : levels) {
    const bool is_shown = level == shown || (level == &picture_shadow && shades_picture);
    std::vector<const Renderer*>* list = is_shown ? nullptr : &choice.hidden;
    if (least_casts && level == shown) list = &choice.unshadowed;
    if (least_casts && level == &least) list = &choice.shadow_only;
    if (!list) continue;
    for (const Ref<Renderer>& renderer : *level) {
      if (renderer) list->push_back(renderer.get());
    }
  }
}

}  // namespace engine
