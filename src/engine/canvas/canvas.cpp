/*
 * Keeps root canvases fitted to the screen and tells rectangles when order or look goes stale. The
 * setters for mode, camera and distance store their value and call FitScreen, which returns at
 * once for an inner canvas. An inner canvas asks its outer one for camera and scale, and for
 * sorting order unless it overrides that. CanvasScaler works the other way round: its setters call
 * FitScreen, which reads the scale back through ScaleFactor.
 */
#include "engine/canvas/canvas.h"

#include "engine/base/global.h"
#include "engine/canvas/drawing/canvas_system.h"
#include "engine/canvas/drawing/canvas_tree.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasScaler);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(ClipMask);

namespace {

// At least one pixel each way, so a screen of size zero cannot put a zero into the divisions in
// FitScreen.
Vec2 ScreenPixels() { return glm::max(Screen::Size(), Int2(1)); }

struct WorldPose {
  Vec3 position;
  Quat rotation;
  // How much of the world, from bottom to top, the canvas has to fill at this place.
  float height;
};

WorldPose FacingCamera(const Camera& camera, float distance) {
  const Node& eye = camera.GetNode();
  return {eye.Position() + eye.Forward() * distance, eye.Rotation(), 2 * camera.HalfExtentAt(distance).y};
}

void SetWorldPose(Node& node, Vec3 position, Quat rotation, float scale) {
  const Ref<Node> parent = node.Parent();
  const Vec3 outer_scale = parent ? parent->WorldScale() : Vec3(1);
  // Under a parent flattened to zero on some axis no local scale gives the wanted world scale, and
  // the division below would fail, so the node stays as it is.
  if (outer_scale.x * outer_scale.y * outer_scale.z == 0) return;
  if (parent) {
    position = parent->PointToLocal(position);
    rotation = glm::inverse(parent->Rotation()) * rotation;
  }
  const Vec3 local_scale = scale / outer_scale;
  if (position == node.LocalPosition() && rotation == node.LocalRotation() && local_scale == node.LocalScale()) return;
  node.SetLocalTransform(position, rotation, local_scale);
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::SetMode(CanvasMode mode) {
  mode_ = mode;
  FitScreen();
}

Ref<Camera> Canvas::GetCamera() const {
  if (const Ref<Canvas> outer = Outer()) return outer->GetCamera();
  return mode_ == CanvasMode::kCamera ? camera_ : nullptr;
}

void Canvas::SetCamera(Ref<Camera> camera) {
  camera_ = std::move(camera);
  FitScreen();
}

void Canvas::SetPlaneDistance(float distance) {
  plane_distance_ = distance;
  FitScreen();
}

int Canvas::SortingOrder() const {
  const Ref<Canvas> outer = override_sorting_ ? nullptr : Outer();
  return outer ? outer->SortingOrder() : sorting_order_;
}

void Canvas::SetOverrideSorting(bool override_sorting) {
  if (std::exchange(override_sorting_, override_sorting) != override_sorting) Rect().MarkOrderStale();
}

float Canvas::ScaleFactor() const {
  if (const Ref<Canvas> outer = Outer()) return outer->ScaleFactor();
  const Ref<CanvasScaler> scaler = GetNode().Get<CanvasScaler>();
  return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  const Ref<Camera> camera = GetCamera();
  return camera ? camera->WorldToScreen(world) : world;
}

Ray Canvas::ScreenToRay(Vec2 screen) const {
  const Ref<Camera> camera = GetCamera();
  return camera ? camera->ScreenRay(screen) : Ray{{screen, 0}};
}

void Canvas::FitScreen() {
  if (!IsRoot()) return;
  const Vec2 pixels = ScreenPixels();
  const float scale = ScaleFactor();
  const Vec2 size = pixels / scale;
  UiRect& rect = Rect();
  if (rect.SizeDelta() != size || rect.Size() != size) {
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetSize(size);
  }
  const Ref<Camera> camera = GetCamera();
  const WorldPose pose = camera ? FacingCamera(*camera, plane_distance_) : WorldPose{{pixels / 2.f, 0}, {}, pixels.y};
  // On a 1920x1080 screen with scale 2 the canvas is 960x540 units. An overlay is 1080 world units
  // high, so its node is scaled by 1080 / 540 = 2; before a camera, the view's height at the plane
  // distance takes the place of 1080.
  SetWorldPose(GetNode(), pose.position, pose.rotation, pose.height / size.y);
  Tree().SetPixelScale(scale);
}

CanvasTree& Canvas::Tree() {
  if (!tree_) tree_ = std::make_unique<CanvasTree>(*this);
  return *tree_;
}

void Canvas::OnCreated() {
  Global<CanvasSystem>().Add(*this);
  FitScreen();
}

void Canvas::OnEnabled() {
  FitScreen();
  Rect().MarkOrderStale();
}

void Canvas::OnDisabled() { Rect().MarkOrderStale(); }

Ref<Canvas> Canvas::Outer() const {
  // The search starts at the parent, since a canvas would otherwise find itself and never be a
  // root.
  const Ref<Node> parent = GetNode().Parent();
  return parent ? parent->GetInParents<Canvas>() : nullptr;
}

void CanvasScaler::SetReferenceSize(Vec2 size) {
  reference_size_ = size;
  OnEnabled();
}

float CanvasScaler::Match() const {
  const Vec2 ratio = ScreenPixels() / reference_size_;
  // Picks the smaller ratio. At 1920x1080 the default reference gives 1.690 and 1.6875, so the
  // height decides and the canvas is about 1138x640 units.
  return match_.value_or(ratio.x < ratio.y ? 0 : 1);
}

void CanvasScaler::SetMatch(float match) {
  match_ = Clamp01(match);
  OnEnabled();
}

float CanvasScaler::ScaleFactor() const {
  const Vec2 ratio = ScreenPixels() / reference_size_;
  const float scale = std::pow(ratio.x, 1 - Match()) * std::pow(ratio.y, Match());
  // A zero or negative reference size can end in infinity, NaN or zero; 1 keeps FitScreen dividing
  // by a usable number.
  return std::isnormal(scale) && scale > 0 ? scale : 1;
}

void CanvasScaler::OnEnabled() { GetNode().Get<Canvas>()->FitScreen(); }

void CanvasGroup::SetAlpha(float alpha) {
  // Compares clamped values, so asking for 1.5 when alpha is already 1 marks nothing.
  if (std::exchange(alpha_, Clamp01(alpha)) != Clamp01(alpha)) Rect().MarkLookStale();
}

void CanvasGroup::SetGray(bool gray) {
  if (std::exchange(gray_, gray) != gray) Rect().MarkLookStale();
}

void CanvasGroup::SetInteractable(bool interactable) { interactable_ = interactable; }

void CanvasGroup::SetTakesHits(bool takes_hits) {
  if (std::exchange(takes_hits_, takes_hits) != takes_hits) Rect().MarkLookStale();
}

void CanvasGroup::SetClipped(bool clipped) {
  if (std::exchange(clipped_, clipped) != clipped) Rect().MarkLookStale();
}

}  // namespace engine
