/*
 * Turns a node's pose and the camera's settings into matrices, points and rays, and starts
 * drawings. The view looks along +z, and the projections of points and rays all scale by
 * HalfExtentAt, so a change there moves picking and conversion together. The shape of the view
 * comes from PixelSize, which follows the target.
 */
#include "engine/render/camera/camera.h"

#include "engine/animation/animator.h"
#include "engine/base/global.h"
#include "engine/engine.h"
#include "engine/render/camera/camera_pass.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
  Ref<Camera> main;
  Global<Graphics>().cameras.ForEachRunning([&](Camera& camera) {
    // The first match in the roster's order is kept, and later ones are passed over.
    if (!main && camera.GetNode().Tag() == kMainTag) main = camera;
  });
  return main;
}

void Camera::OnCreated() { Global<Graphics>().cameras.Add(*this); }

bool Camera::IsAntialiased() const { return antialias && Global<Graphics>().quality.antialias; }

Shared<Material> Camera::SmoothingPass() const {
  if (!IsAntialiased()) return MakeShared<Material>("Screen/Copy");
  auto pass = MakeShared<Material>("Screen/Antialias");
  if (Global<Graphics>().DrawnQuality().quick_antialias) pass->EnableKeyword("QUICK");
  return pass;
}

Int2 Camera::PixelSize() const { return target ? target->Size() : glm::max(Screen::Size(), 1); }

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
  // A point is first moved by the negated position and then turned back; the conjugate of a unit
  // rotation is its inverse. The node's scale plays no part.
  return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  if (!orthographic) return glm::perspective(glm::radians(field_of_view), Aspect(), near_clip, far_clip);
  const Vec2 half = HalfExtentAt(0);
  return glm::ortho(-half.x, half.x, -half.y, half.y, near_clip, far_clip);
}

Vec2 Camera::HalfExtentAt(float distance) const {
  // At 60 degrees and distance 10 the half height is 10 * tan(30°), about 5.77, and an aspect of 2
  // makes the half width 11.55. An orthographic view ignores the distance.
  return Vec2(Aspect(), 1) * (orthographic ? orthographic_size : distance * std::tan(glm::radians(field_of_view) / 2));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
  const Vec2 half = HalfExtentAt(seen.z);
  // In perspective the extent is zero in the camera's own plane; the centre is given there instead
  // of a division by zero.
  return {half.y == 0 ? Vec2(0.5f) : Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 seen((Vec2(point) * 2.f - 1.f) * HalfExtentAt(point.z), point.z);
  return GetNode().Position() + GetNode().Rotation() * seen;
}

Ray Camera::ViewportRay(Vec2 point) const {
  // The point (0.5, 0.5) becomes (0, 0, 1), straight ahead. Orthographic rays are parallel and
  // differ only in where they start.
  const Vec3 along = orthographic ? kForward : glm::normalize(Vec3((point * 2.f - 1.f) * HalfExtentAt(1), 1));
  return {ViewportToWorld({point, near_clip}), GetNode().Rotation() * along};
}

void Camera::Render() {
  Engine::RequireGraphics();
  // It may see figures that no running camera does, whose poses wait for a camera to see them.
  Animator::ShowAllPoses();
  DrawCamera(*this);
}

Picture Camera::Capture(Int2 size) {
  const auto picture = MakeShared<RenderTexture>(size);
  // Changing the target also changes PixelSize and Aspect, so the drawing takes the shape of the
  // picture and not of the screen.
  Shared<RenderTexture> usual = std::exchange(target, picture);
  Guarded("a camera", [&] { Render(); });
  target = std::move(usual);
  return picture->Pixels();
}

}  // namespace engine
