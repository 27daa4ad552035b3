/*
 * Collects small camera helpers that do not depend on one another. CameraExtend edits culling
 * masks directly, while the components act on the camera, canvas or node that they sit on. Most do
 * their work once, at creation, at start or on request; the fade and the follower work frame by
 * frame.
 */
#include "game/env/render/camera_extend.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera/camera.h"
#include "engine/render/material.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/core/log/debuger.h"
#include "game/core/res/utility.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr int kUncutLayers = 8;

LayerMask LayersOf(std::span<const int> layers) {
  LayerMask mask{0};
  // The remainder keeps the sign in C++, hence the second one: with 32 layers, -1 becomes 31 and
  // 33 becomes 1.
  for (const int layer : layers) mask = mask | LayerMask::Only(((layer % kLayerCount) + kLayerCount) % kLayerCount);
  return mask;
}

}  // namespace

REGISTER_COMPONENT(CameraInOutEffect);
REGISTER_COMPONENT(CameraLayerDistanceSetting);
REGISTER_COMPONENT(FollowCamera);
REGISTER_COMPONENT(GetPicture);
REGISTER_COMPONENT(AddCameraToView);
REGISTER_COMPONENT(CameraComponent);

void CameraExtend::ColseAllCullingMask(Camera* camera) {
  if (camera) camera->culling_mask = LayerMask{0};
}

void CameraExtend::CloseCullingMask(Camera* camera, std::span<const int> layers) {
  if (camera && !layers.empty()) camera->culling_mask = camera->culling_mask & ~LayersOf(layers);
}

void CameraExtend::OpenCullingMask(Camera* camera, std::span<const int> layers) {
  if (camera && !layers.empty()) camera->culling_mask = camera->culling_mask | LayersOf(layers);
}

void CameraInOutEffect::OnCreated() { ma_ = MakeShared<Material>("Game/CameraInOut"); }

void CameraInOutEffect::OnUpdate() {
  // Each frame closes a share of the gap to MaxValue: with a step of 0.02 s and a rate of 4 that
  // is 8%, from -25 to about -22.98. MaxValue has to lie above 0, or the test that ends the fade
  // would not be met.
  ColorParam = Lerp(ColorParam, MaxValue, Time::Delta() * SpeedRate);
  ma_->SetFloat("_Alpha", ColorParam);
  if (ColorParam > 0) SetEnabled(false);
}

void CameraInOutEffect::AddPasses(std::vector<Shared<Material>>& passes) { passes.push_back(ma_); }

void CameraLayerDistanceSetting::OnStart() {
  // The list is refused whole unless it has one entry per layer, and the camera then stays as it
  // is.
  if (layoutDistance.size() != kLayerCount) return Debuger::LogError("This size of layoutDistance must be 32.");
  const Ref<Camera> camera = GetNode().Get<Camera>();
  if (!camera) return;
  std::vector<float> distances(layoutDistance);
  // Replaces whatever the list holds for layers 0 to 7. It works on a copy, so layoutDistance
  // keeps its values.
  std::fill_n(distances.begin(), kUncutLayers, 0.f);
  camera->layer_cull_distances = std::move(distances);
}

void FollowCamera::OnStart() {
  // Measured once; a target assigned after this leaves the offset at what it was.
  if (target) offset = GetNode().Position() - target->Position();
}

void FollowCamera::OnLateUpdate() {
  if (!target) return;
  const Vec3 goal = target->Position() + offset;
  // With a damping of 5 and a step of 0.02 s the camera covers a tenth of the way. Without damping
  // it jumps to the goal and keeps its own rotation.
  if (damping > 0) {
    GetNode().SetPosition(Lerp(GetNode().Position(), goal, Time::Delta() * damping));
    GetNode().LookAt(target->Position());
  } else {
    GetNode().SetPosition(goal);
  }
}

void GetPicture::photograph() {
  camera_ = GetNode().Get<Camera>();
  // Without a camera or with an empty size no file is written.
  if (!camera_ || width <= 0 || height <= 0) return;
  const Picture picture = camera_->Capture({width, height});
  Utility::SaveFileToPersistentPath(_name + ".png", picture.ToPng());
}

void AddCameraToView::OnCreated() {
  if (const Ref<Canvas> canvas = GetNode().Get<Canvas>()) canvas->SetCamera(UUIManager::S().UICamera());
}

}  // namespace game
