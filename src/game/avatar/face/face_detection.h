#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/avatar/face/avatar_data.h"

namespace game {

// How landmark distances become face values: an offset for each measure, and a rate that the tuning panel may change.
struct FaceDectionCfg {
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

// Where the game asks for a face to be found in a picture. No face-detection library serves this build, so asking
// only says so, as a desktop without the device's service does, and no answer comes.
class DetectFaceIosCppBridge {
 public:
  enum OpenType { FaceDetectionCamera = 0, FaceDetectionPhoto = 1, QRCodeCamera = 2, QRCodePhoto = 3 };
  using CallBack = std::function<void(const std::string& path, const std::string& json)>;

  static DetectFaceIosCppBridge& Instance();
  void StartVision(OpenType type, std::string path, CallBack call_back);
  static void DetectFace(OpenType type, std::string_view path, std::string_view object, std::string_view method);
  // The service's answer.
  void FaceLandMarks(const std::string& json);

 private:
  CallBack callBack_;
  std::string path_;
};

}  // namespace game
