#pragma once

#include <functional>
#include <string>

#include "engine/platform/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

namespace game {

// Reads QR codes from what the camera sees, one frame every few seconds. The desktop has no camera of its own: the
// picture file that the setting "CameraPicture" names stands for what it sees, and without one there is no camera.
class WebCameraLogic : public Component {
 public:
  static constexpr std::string_view kCameraPictureKey = "CameraPicture";
  static constexpr float m_delayTime = 3;

  // Shows the camera in the image and checks its frames until one holds a code, which goes to `on_scanned` once.
  void StartCamera(std::function<void(const std::string&)> on_scanned, Ref<RawImage> image, int index);
  void StopCamera();
  bool IsCapturing() const { return capturing_; }

  void OnUpdate() override;
  void OnDestroyed() override { StopCamera(); }

 private:
  void CheckQRCode();
  Shared<Texture> OpenCamera() const;

  std::function<void(const std::string&)> OnQRScanned;
  Shared<Texture> mWebCamTex_;
  int mCurIndex_ = 0;
  std::optional<Picture> mData_;
  bool capturing_ = false;
  CoroutineHandle check_;
};

}  // namespace game
