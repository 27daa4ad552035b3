// The picture of the scene that lies behind a window shown with a mask.
#include "engine/render/camera/camera.h"
#include "engine/render/camera/screen_effect.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/core/res/resources_manager.h"
#include "game/ui/base/uui_window.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// Its own picture stands behind it.
constexpr int32_t kBuildingWithoutBackdrop = 1020205;
constexpr float kBackdropDepth = 2000;
constexpr std::string_view kSceneProfile = "Post-Processing/rz_zc";

}  // namespace

// Puts the picture's node before the window's other children, in place of any earlier one. The
// building view that has its own picture returns before anything is touched.
void UUIWindow::TryToAddMask() {
  if (const auto* view = dynamic_cast<const UIBuildingView*>(this)) {
    if (view->GetBuildingDataID() == kBuildingWithoutBackdrop) return;
  }
  if (mask_obj_) mask_obj_->Destroy();
  mask_obj_ = Node::Create("__MAKS", Root());
  mask_obj_->MoveToFirst();
  const Ref<UiRect> rect = mask_obj_->Add<UiRect>();
  rect->Stretch();
  const Vec3 position = rect->AnchoredPosition3D();
  rect->SetAnchoredPosition3D({position.x, position.y, kBackdropDepth});
  const Ref<RawImage> picture = mask_obj_->Add<RawImage>();

  // Without post-processing a hole mask asks for no snapshot: its node stays off and this path
  // leaves the main camera alone.
  if (!UUIManager::IsPostProcessing() && RTType == RTMaskType::HoleType) return mask_obj_->SetActive(false);
  picture->SetTexture(render_->MainSnap());
  // A whole mask stays hidden until the snapshot's callback switches it on.
  if (RTType == RTMaskType::WholeType) mask_obj_->SetActive(false);
  render_->TryRendererCameraSnap(RTType, [window = Ref(this), backdrop = mask_obj_] {
    // The window or its mask may be gone by the time this runs, so each is checked. A window that
    // has begun to hide meanwhile must not hide the main camera.
    if (backdrop) backdrop->SetActive(true);
    if (window && window->State() == WindowState::SHOW) window->SetHideMainCam(true);
  });
}

void UUIWindow::ResetMask() {
  if (!mask_obj_ || !main_camera_) return;
  if (const Ref<PostProcessing> effects = main_camera_->GetNode().Get<PostProcessing>()) {
    effects->profile = ResourcesManager::S().Load<PostProfile>(kSceneProfile);
  }
  // Without a target the camera draws to the screen again.
  main_camera_->target = nullptr;
  mask_obj_->Destroy();
  mask_obj_ = nullptr;
}

}  // namespace game
