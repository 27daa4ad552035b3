#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/avatar/face/avatar_data.h"
#include "game/core/singleton.h"

namespace game {

// How landmark distances become face values: an offset for each measure, and a rate that the tuning panel may change.
struct FaceDectionCfg {
  // The regions of the answer, and the coordinates of a point. The right pupil is answered but measures nothing.
  static constexpr std::string_view LeftEye = "leftEye", LeftPupil = "leftPupil", LeftEyebrow = "leftEyebrow";
  static constexpr std::string_view RightEye = "rightEye", RightPupil = "rightPupil", RightEyebrow = "rightEyebrow";
  static constexpr std::string_view InnerLips = "innerLips", OuterLips = "outerLips", MedianLine = "medianLine";
  static constexpr std::string_view FaceContour = "faceContour", Nose = "nose", NoseCrest = "noseCrest";
  static constexpr std::string_view Px = "x", Py = "y";

  static constexpr float MiddleMorpherValue = 75;
  float FaceRate = 150;
  float lian_xiaba_aotu_rate = 3000, lian_lianjia_aotu_rate = 1000, lian_qg_aotu_rate = 500;
  float zui_zt_sx_rate = 1000, zui_zt_cd_rate = 20, zui_x_zc_bh_rate = 800, zui_s_zc_bh_rate = 500;
  float zui_zj_sx_rate = 260, bizi_bj_sx_rate = 80, bizi_by_kz_rate = 30;
  float yan_zt_dx_rate = 1000, yan_zt_zy_rate = 260, yan_zt_sx_rate = 500;
  float mei_zt_cd_rate = 500, mei_zt_zy_rate = 30;

  // The rates that the tuning panel lists, by the names of their keys.
  std::vector<std::pair<std::string_view, float*>> TunedRates();
  static FaceDectionCfg& Current();
};

// Face values from the landmarks of one face, as the face-detection service answers them in JSON.
class FaceDetection {
 public:
  // An empty or unreadable text gives none; a region that is missing or too short leaves out what it measures.
  static void ConversionData(std::string_view json, std::vector<MorpherData>& values,
                             const FaceDectionCfg& config = FaceDectionCfg::Current());
};

// The device's face finder. It looks at a camera shot or at a stored picture and answers with the landmarks of one
// face, as the text of the named message that it sends to the object of the given name. This desktop has none; a
// device build installs its own.
class FaceDetector {
 public:
  virtual ~FaceDetector() = default;
  virtual void Detect(int open_type, const std::string& path, std::string_view object, std::string_view method) = 0;
};

// Where the game asks for a face to be found in a picture, and where the finder's answer comes back.
class DetectFaceIosCppBridge : public XSingleton<DetectFaceIosCppBridge> {
 public:
  enum OpenType { FaceDetectionCamera = 0, FaceDetectionPhoto = 1, QRCodeCamera = 2, QRCodePhoto = 3 };
  using CallBack = std::function<void(const std::string& path, const std::string& json)>;
  static constexpr std::string_view kAnswer = "FaceLandMarks";
  // What the player is told where no finder serves.
  static constexpr std::string_view kNoFinderWord = "UI_CreateCharacter_NoFaceDetection";

  static DetectFaceIosCppBridge& Instance() { return S(); }
  // The finder, or none; a new one replaces the old.
  static void SetDetector(std::unique_ptr<FaceDetector> detector);
  // Without a finder, as on a desktop, asking only says that a device is needed.
  static bool isEditor();

  // The call back gets the path of the picture and the landmarks.
  void StartVision(OpenType type, std::string path, CallBack call_back);
  static void DetectFace(OpenType type, std::string_view path, std::string_view object, std::string_view method);
  // The finder's answer.
  void FaceLandMarks(const std::string& json);
  void OnMessage(std::string_view name, std::string_view text) override;

 private:
  CallBack callBack_;
  std::string path_;
};

// Receives the finder's answers for the rest of the run, across scenes, and gives the lead of creation that face.
class DetectFaceCallback : public Component {
 public:
  static constexpr std::string_view kName = "DetectFaceCallback";
  static constexpr std::string_view kAnswer = "OnDetectFaceData";

  static DetectFaceCallback& I();
  // Landmarks that turn into no value leave the face as it was.
  void OnDetectFaceData(std::string_view jstr);
  void OnMessage(std::string_view name, std::string_view text) override;
};

}  // namespace game
