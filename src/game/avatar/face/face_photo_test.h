#pragma once

#include <string>

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/graphics/image.h"
#include "game/core/prelude.h"

namespace game::face {

// The developers' scene of the face finder: one button asks for a camera shot, the other for the sample photo, and
// the picture that an answer came for is shown on the image.
class Test : public Component {
 public:
  static constexpr std::string_view kSample = "FaceSample.png";
  static constexpr int kSide = 256;

  static Ref<Test> Instance();

  void OnCreated() override;
  void OnStart() override;
  void StartCamera();
  void StartPhoto();
  // A missing file is logged and leaves the image as it was.
  void ShowImage(const std::string& picture);

  std::string path;
  Ref<Button> cameraButton;
  Ref<Button> photoButton;
  Ref<RawImage> image;
  FIELDS(cameraButton, photoButton, image)
};

}  // namespace game::face
