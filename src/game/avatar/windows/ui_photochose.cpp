/*
 * Offers two ways to take in a face and hands the choice to PhotoHandle, which either passes it to
 * CharacterGate and closes, or keeps the window open to scan a QR code. A scan ends in OnScanned,
 * which closes the window, has the gate decode the text and reports the outcome. SetPhotoType
 * decides what the two buttons stand for.
 */
#include "game/avatar/windows/ui_photochose.h"

#include "game/avatar/creation/character_gate.h"
#include "game/avatar/face/face_dtection_debug.h"
#include "game/avatar/share/web_camera_logic.h"
#include "game/core/app/u_appliaction.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_WINDOW(UIPhotochose);

void UIPhotochose::InitModel() {
  SetWord(textTitle_, "UI_CreateCharacter_FaceTitle");
  OnClick(btnCamerachose_, [this] { PhotoHandle(openTypeCamera_); });
  OnClick(btnPhotochose_, [this] { PhotoHandle(openTypePhoto_); });
  OnClick(button_, [this] { HideWindow(); });
  OnClick(buttonBack_, [this] {
    if (webCam_) webCam_->StopCamera();
    HideWindow();
  });
  const Ref<CharacterGate> gate = UAppliaction::Get<CharacterGate>();
  if (const Ref<Node> camera = gate ? gate->CharCamera() : nullptr) {
    // An existing component on the character camera is reused, so reopening does not stack up a
    // second one. Without a gate or camera webCam_ stays null, and its uses are guarded.
    webCam_ = camera->Get<WebCameraLogic>();
    if (!webCam_) webCam_ = camera->Add<WebCameraLogic>();
  }
}

void UIPhotochose::OnUpdateLanaguage() {
  SetWord(textCamera_, "UI_CreateCharacter_CameraText");
  SetWord(textPhoto_, "UI_CreateCharacter_PhotoText");
}

void UIPhotochose::OnShow() {
  UUIAutoGenWindow::OnShow();
  FaceDtectionDebug::SetShown(true);
}

void UIPhotochose::SetPhotoType(OpenType camera, OpenType photo) {
  openTypeCamera_ = camera;
  openTypePhoto_ = photo;
  SetWord(textTitle_, "UI_CreateCharacter_PhotoTitle");
}

// However the window closes, the camera stops looking.
void UIPhotochose::OnHide() {
  UUIAutoGenWindow::OnHide();
  if (webCam_) webCam_->StopCamera();
  ActiveSelfObject(qrBg_, false);
  FaceDtectionDebug::SetShown(false);
}

void UIPhotochose::PhotoHandle(OpenType type) {
  // QRCodePhoto takes this branch too; only the live scan keeps the window open.
  if (type != QRCodeCamera) {
    if (const Ref<CharacterGate> gate = UAppliaction::Get<CharacterGate>()) gate->DetectionFace(type);
    HideWindow();
    return;
  }
  ActiveSelfObject(qrBg_, true);
  if (webCam_) webCam_->StartCamera(OnScanned, rawImage_.get(), 0);
}

void UIPhotochose::OnScanned(const std::string& text) {
  UUIManager::S().TryToHideWindow<UIPhotochose>();
  const Ref<CharacterGate> gate = UAppliaction::Get<CharacterGate>();
  // Empty text or a missing gate counts as a failed scan, and the decoder is not called.
  const bool applied = !text.empty() && gate && gate->DecodeCRCodeStr(text);
  UUITipDrawer::S().ShowNotifyWord(applied ? "UI_CreateCharacter_QROK" : "UI_CreateCharacter_QRTip");
}

}  // namespace game
