/*
 * Declares the window that asks where a face should come from. Two buttons each carry an OpenType
 * that the caller may replace through SetPhotoType, and PhotoHandle acts on it.
 */
#pragma once

#include "game/ui/window.h"

namespace game {

class WebCameraLogic;

// Imports a look from a QR code that the camera sees, or frames the face for a photo.
class UIPhotochose : public UUIAutoGenWindow {
 public:
  enum OpenType { FaceDetectionCamera = 0, FaceDetectionPhoto = 1, QRCodeCamera = 2, QRCodePhoto = 3 };

  void SetPhotoType(OpenType camera, OpenType photo);
  void PhotoHandle(OpenType type);

 protected:
  void InitModel() override;
  void OnUpdateLanaguage() override;
  void OnShow() override;
  void OnHide() override;

 private:
  // Static, so the scan callback holds no pointer to a window that may have closed.
  static void OnScanned(const std::string& text);

  // Lives on the character camera's node, not in this window.
  Ref<WebCameraLogic> webCam_;
  OpenType openTypeCamera_ = FaceDetectionCamera;
  OpenType openTypePhoto_ = FaceDetectionPhoto;
  Control<Button> button_{this, "Button"};
  Control<Text> textTitle_{this, "TextTitle"};
  Control<Button> btnCamerachose_{this, "BtnCamerachose"};
  Control<Text> textCamera_{this, "TextCamera"};
  Control<Button> btnPhotochose_{this, "BtnPhotochose"};
  Control<Text> textPhoto_{this, "TextPhoto"};
  Control<Node> qrBg_{this, "QRBG"};
  Control<RawImage> rawImage_{this, "RawImage"};
  Control<Button> buttonBack_{this, "ButtonBack"};
};

}  // namespace game
