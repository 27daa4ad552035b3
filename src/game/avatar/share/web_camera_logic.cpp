/*
 * Looks for a QR code in a picture that stands for the camera. OnUpdate puts one frame into
 * mData_, and the timed CheckQRCode reads it and clears it if nothing came of it, which lets
 * OnUpdate take the next. A found code stops the camera and goes to the callback.
 */
#include "game/avatar/share/web_camera_logic.h"

#include "engine/base/files.h"
#include "engine/canvas/graphics/image.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/coroutine.h"
#include "game/avatar/share/qr_code.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"

namespace game {
namespace {

// Checks before the first wait and has no end of its own; the handle's Stop() ends it.
Coroutine CheckEvery(float seconds, std::function<void()> check) {
  while (true) {
    check();
    co_await Seconds(seconds);
  }
}

}  // namespace

REGISTER_COMPONENT(WebCameraLogic);

Shared<Texture> WebCameraLogic::OpenCamera() const {
  const std::string path = UAppliaction::S().GetConfigKey(kCameraPictureKey);
  if (path.empty()) {
    Debuger::LogWaring("WebCameraLogic: no camera device");
    return nullptr;
  }
  const std::optional<std::string> bytes = ReadFile(FilePath(path));
  const std::optional<Picture> picture = bytes ? DecodePicture(*bytes) : std::nullopt;
  if (!picture) {
    Debuger::LogWaring("WebCameraLogic: the camera shows nothing: " + path);
    return nullptr;
  }
  return MakeShared<Texture>(*picture);
}

// One check at a time, however often the camera is started; the picture stands upright, whatever it was turned to.
void WebCameraLogic::StartCamera(std::function<void(const std::string&)> on_scanned, Ref<RawImage> image, int index) {
  mCurIndex_ = index;
  mWebCamTex_ = OpenCamera();
  // A frame left from an earlier run must not answer the new callback.
  mData_.reset();
  OnQRScanned = std::move(on_scanned);
  capturing_ = bool(mWebCamTex_);
  check_.Stop();
  check_ = StartCoroutine(*this, CheckEvery(m_delayTime, [this] { CheckQRCode(); }));
  if (!image) return;
  image->GetNode().SetLocalRotation(Quat(1, 0, 0, 0));
  image->SetTexture(mWebCamTex_);
}

void WebCameraLogic::StopCamera() {
  capturing_ = false;
  check_.Stop();
}

void WebCameraLogic::OnUpdate() {
  // A held frame blocks further copies, so the pixels are copied once per check and not on every
  // update.
  if (!capturing_ || !mWebCamTex_ || mData_) return;
  mData_ = mWebCamTex_->Pixels();
  Debuger::Log(fmt::format("Update mData {}", mData_->bytes.size() / Picture::kPixelBytes));
}

void WebCameraLogic::CheckQRCode() {
  Debuger::Log("CheckQRCode");
  if (!mData_) return;
  const std::string text = QRCode::DecodeColData(*mData_);
  if (text.empty() || !OnQRScanned) {
    mData_.reset();
    return;
  }
  // The callback is moved out and the camera stopped before the call, so that on_scanned may
  // itself call StartCamera without its new callback or check being undone here.
  const auto on_scanned = std::exchange(OnQRScanned, nullptr);
  Debuger::Log("OnQRScanned" + text);
  StopCamera();
  on_scanned(text);
}

}  // namespace game
