/*
 * Sends a picture's path to the face finder when a button is pressed, and draws the picture that
 * the answer names. OnCreated records this component as the current one and hooks up the buttons,
 * OnStart fills in the path, and both buttons send it through Ask. The answer comes back later and
 * ends in ShowImage.
 */
#include "game/avatar/face/face_photo_test.h"

#include "engine/base/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "game/avatar/face/face_detection.h"
#include "game/core/log/debuger.h"
#include "game/ui/ext/listeners.h"

namespace game::face {
namespace {

struct Current {
  Ref<Test> test;
};

// The answer shows the picture that it was asked for.
void Ask(Test& test, DetectFaceIosCppBridge::OpenType type) {
  DetectFaceIosCppBridge::Instance().StartVision(type, test.path,
                                                 [shown = Ref(&test)](const std::string& picture, const std::string&) {
                                                   // The component may be gone by the time the answer
                                                   // comes, so the reference is tested first.
                                                   if (shown) shown->ShowImage(picture);
                                                 });
}

}  // namespace

// Its name tells it from the developers' panel.
AT_STARTUP(::engine::AddComponentType<Test>("FaceTest"));

Ref<Test> Test::Instance() { return Global<Current>().test; }

void Test::OnCreated() {
  // The result is dropped: the call is made for its effect, before a button can ask.
  DetectFaceCallback::I();
  Global<Current>().test = Ref(this);
  if (cameraButton) AddListener(*this, cameraButton, [this] { StartCamera(); });
  if (photoButton) AddListener(*this, photoButton, [this] { StartPhoto(); });
}

void Test::OnStart() {
  path = (Global<Folders>().home / kSample).string();
  Debuger::Log(path);
}

void Test::StartCamera() { Ask(*this, DetectFaceIosCppBridge::FaceDetectionCamera); }

void Test::StartPhoto() { Ask(*this, DetectFaceIosCppBridge::FaceDetectionPhoto); }

void Test::ShowImage(const std::string& picture) {
  const std::optional<std::string> bytes =
      std::filesystem::exists(FilePath(picture)) ? ReadFile(picture) : std::nullopt;
  if (!bytes) return Debuger::LogFormat("show_image path is not exists {0}", picture);
  Debuger::LogFormat("show_image path is exists {0}", picture);
  std::optional<Picture> decoded = DecodePicture(*bytes);
  // A file that exists but does not decode still replaces the image, with a clear square of 256 by
  // 256.
  Picture shown = decoded ? std::move(*decoded) : Picture::Filled(Int2(kSide), Color(0, 0, 0, 0));
  if (image) image->SetTexture(MakeShared<Texture>(std::move(shown)));
}

}  // namespace game::face
