/*
 * Turns a face's landmarks, given as JSON, into named face values, and carries requests to the
 * installed finder and its answers back. A request stores the caller's call back and the picture's
 * path, then gives the finder the names of the object and the message to answer with. That message
 * returns through OnMessage to the stored call back. A second receiver takes a message of another
 * name and converts its landmarks straight into the player's face. A measured value is the middle,
 * 75, plus the measure's difference from its offset times a rate; nothing here clamps it.
 */
#include "game/avatar/face/face_detection.h"

#include <cmath>

#include "engine/base/global.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "game/avatar/creation/character_gate.h"
#include "game/avatar/face/face_photo_test.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/json/json_parser.h"
#include "game/core/log/debuger.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

struct Point {
  float x = 0, y = 0;
};
using Region = std::vector<Point>;

// A missing region comes back empty, and the size checks in ConversionData then skip its measures.
// Points without both coordinates are dropped, so the ones after them move down an index.
Region RegionOf(const JsonValue& face, std::string_view name) {
  Region points;
  if (!face.IsMember(name)) return points;
  for (const JsonValue& point : face.Item(name).Elements()) {
    if (!point.IsMember(FaceDectionCfg::Px) || !point.IsMember(FaceDectionCfg::Py)) continue;  // not counted
    points.push_back({static_cast<float>(point.Item(FaceDectionCfg::Px).AsDouble()),
                      static_cast<float>(point.Item(FaceDectionCfg::Py).AsDouble())});
  }
  return points;
}

float Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
int HalfUp(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

FaceDectionCfg& FaceDectionCfg::Current() { return Global<FaceDectionCfg>(); }

// The pointers lead into this object, so writing through them changes its rates for later
// conversions; they hold only while it lives. lian_qg_aotu_rate, zui_zt_sx_rate and FaceRate are
// not listed.
std::vector<std::pair<std::string_view, float*>> FaceDectionCfg::TunedRates() {
  return {{"lian_xiaba_aotu", &lian_xiaba_aotu_rate},
          {"lian_lianjia_aotu", &lian_lianjia_aotu_rate},
          {"zui_zt_cd", &zui_zt_cd_rate},
          {"zui_x_zc_bh", &zui_x_zc_bh_rate},
          {"zui_s_zc_bh", &zui_s_zc_bh_rate},
          {"zui_zj_sx", &zui_zj_sx_rate},
          {"bizi_bj_sx", &bizi_bj_sx_rate},
          {"bizi_by_kz", &bizi_by_kz_rate},
          {"yan_zt_dx", &yan_zt_dx_rate},
          {"yan_zt_zy", &yan_zt_zy_rate},
          {"yan_zt_sx", &yan_zt_sx_rate},
          {"mei_zt_cd", &mei_zt_cd_rate},
          {"mei_zt_zy", &mei_zt_zy_rate}};
}

void FaceDetection::ConversionData(std::string_view json, std::vector<MorpherData>& values,
                                   const FaceDectionCfg& config) {
  // Clearing first means that a failure leaves an empty list and not the values of an earlier
  // face.
  values.clear();
  if (json.empty()) return;
  Region left_eye, left_pupil, left_brow, right_eye, right_brow, inner_lips, outer_lips, median, contour, nose, crest;
  try {
    // All regions are read before a value is added, so an error in one of them gives no values at
    // all and not half a face.
    const JsonValue face = JsonParser(json).Decode();
    using Cfg = FaceDectionCfg;
    left_eye = RegionOf(face, Cfg::LeftEye), left_pupil = RegionOf(face, Cfg::LeftPupil);
    left_brow = RegionOf(face, Cfg::LeftEyebrow), right_eye = RegionOf(face, Cfg::RightEye);
    right_brow = RegionOf(face, Cfg::RightEyebrow), inner_lips = RegionOf(face, Cfg::InnerLips);
    outer_lips = RegionOf(face, Cfg::OuterLips), median = RegionOf(face, Cfg::MedianLine);
    contour = RegionOf(face, Cfg::FaceContour), nose = RegionOf(face, Cfg::Nose);
    crest = RegionOf(face, Cfg::NoseCrest);
  } catch (const std::exception& error) {
    Debuger::LogWaring(fmt::format("FaceDetection: the landmarks cannot be read: {}", error.what()));
    return;
  }
  const float M = FaceDectionCfg::MiddleMorpherValue;
  const auto add = [&](std::string key, float value) { values.push_back({std::move(key), value}); };

  if (median.size() >= 2) {
    const size_t n = median.size();
    // A distance of 0.24 gives the middle; 0.25 gives (0.25 - 0.24) * 3000 + 75 = 105 at the
    // default rate.
    add("lian_xiaba_aotu", (Distance(median[n - 1], median[n - 2]) - 0.24f) * config.lian_xiaba_aotu_rate + M);
  }
  if (contour.size() >= 4) {
    const int n = static_cast<int>(contour.size());
    // These are points about a quarter and three quarters along the contour. With 11 points a is
    // 6, i is 3 and j is 9. Four points are the least that work: with three, a would be 2 and j
    // would be 3, past the end.
    const int a = HalfUp(n * 0.5f), i = HalfUp(a * 0.5f), j = HalfUp((a + n) * 0.5f);
    if (j < n) add("lian_lianjia_aotu", (Distance(contour[i], contour[j]) - 0.78f) * config.lian_lianjia_aotu_rate + M);
  }
  // This is a signed difference, not a distance: 0.79 gives 95 at the default rate, and swapped
  // sides would give a value far below the middle.
  if (contour.size() >= 9) add("lian_qg_aotu", (contour[8].x - contour[2].x - 0.75f) * config.lian_qg_aotu_rate + M);
  // No landmark measures the values that are added without a condition. They are fixed, so an
  // answer without a single region still fills the list.
  add("lian_et_aotu", M);
  add("lian_xiaba_qiao", M);
  if (median.size() >= 5) add("zui_zt_sx", (median[3].y - median[4].y - 0.024f) * config.zui_zt_sx_rate + M);
  if (outer_lips.size() >= 10)
    add("zui_zt_cd", (outer_lips[5].x - outer_lips[9].x - 0.24f) * config.zui_zt_cd_rate + M);
  if (outer_lips.size() >= 8 && inner_lips.size() >= 5) {
    add("zui_x_zc_bh", (inner_lips[4].y - outer_lips[7].y - 0.03f) * config.zui_x_zc_bh_rate + M);
  }
  if (inner_lips.size() >= 2 && outer_lips.size() >= 3) {
    add("zui_s_zc_bh", (inner_lips[1].y - outer_lips[2].y) * config.zui_s_zc_bh_rate + M);
  }
  if (outer_lips.size() >= 6 && median.size() >= 6) {
    add("zui_zj_sx", (outer_lips[5].y - median[5].y - 0.05f) * config.zui_zj_sx_rate + M);
  }
  add("zui_zt_aotu", M);
  add("bizi_zt_sx", M);
  // It measures against the outer lips too, so it needs their fifth point as well.
  if (nose.size() >= 5 && crest.size() >= 3 && outer_lips.size() >= 5) {
    add("bizi_bj_sx", (crest[2].y - outer_lips[4].y) * config.bizi_bj_sx_rate + M);
  }
  if (nose.size() >= 7) add("bizi_by_kz", (nose[6].x - nose[3].x) * config.bizi_by_kz_rate + M);
  for (const char* key : {"bizi_sg_aotu", "bizi_bl_aotu", "bizi_bj_aotu"}) add(key, M);
  if (!left_pupil.empty() && left_eye.size() >= 3) {
    // The middle falls where the pupil's y is 0.03 less than the eye point's; a difference of
    // -0.02 gives 85 at the default rate.
    add("yan_zt_dx", (left_pupil[0].y - left_eye[2].y + 0.03f) * config.yan_zt_dx_rate + M);
  }
  if (left_eye.size() >= 5 && !right_eye.empty()) {
    add("yan_zt_zy", (left_eye[4].x - right_eye[0].x + 0.15f) * config.yan_zt_zy_rate + M);
  }
  if (left_eye.size() >= 5 && !median.empty())
    add("yan_zt_sx", (left_eye[4].y - median[0].y) * config.yan_zt_sx_rate + M);
  for (const char* key : {"yan_you_yj_sx", "yan_you_yj_zy", "yan_zuo_yj_sx", "yan_zuo_yj_zy", "yan_shang_yp_sx",
                          "yan_xia_yp_sx", "yan_zt_aotu"}) {
    add(key, M);
  }
  if (left_brow.size() >= 4) add("mei_zt_cd", (left_brow[3].x - left_brow[0].x - 0.2f) * config.mei_zt_cd_rate + M);
  if (left_brow.size() >= 4 && !right_brow.empty()) {
    add("mei_zt_zy", (right_brow[0].x - left_brow[3].x) * config.mei_zt_zy_rate + M);
  }
  if (left_brow.size() >= 4 && !median.empty()) add("mei_zt_sx", (median[0].y - left_brow[3].y) * config.FaceRate + M);
  for (const auto& [key, value] : {std::pair{"mei_shao_kz", M},
                                   {"mei_shao_sx", 55.f},
                                   {"mei_mp_kz", M},
                                   {"mei_mp_sx", 65.f},
                                   {"mei_mf_kz", M},
                                   {"mei_mf_sx", 70.f},
                                   {"mei_wei_kz", M},
                                   {"mei_wei_sx", 50.f}}) {
    add(key, value);
  }
}

REGISTER_COMPONENT(DetectFaceIosCppBridge);
REGISTER_COMPONENT(DetectFaceCallback);

namespace {

struct Finder {
  std::unique_ptr<FaceDetector> detector;
};

// The receiver's object and the receiver, made once for the run.
struct Receiver {
  Ref<Node> inst_go;
  Ref<DetectFaceCallback> inst;
};

}  // namespace

void DetectFaceIosCppBridge::SetDetector(std::unique_ptr<FaceDetector> detector) {
  Global<Finder>().detector = std::move(detector);
}

// It asks only whether a finder is installed, so a desktop that has one does not count as an
// editor.
bool DetectFaceIosCppBridge::isEditor() { return !Global<Finder>().detector; }

// The picture's path goes with the answer to the one who asked.
void DetectFaceIosCppBridge::StartVision(OpenType type, std::string path, CallBack call_back) {
  // Both are stored before the finder is asked, in case it answers at once. There is room for one
  // request: a second before the answer replaces the first one's call back and path.
  callBack_ = std::move(call_back);
  path_ = std::move(path);
  DetectFace(type, path_, GetNode().Name(), kAnswer);
}

void DetectFaceIosCppBridge::DetectFace(OpenType type, std::string_view path, std::string_view object,
                                        std::string_view method) {
  if (!isEditor()) return Global<Finder>().detector->Detect(type, std::string(path), object, method);
  Debuger::Log("DetectFace需要真机环境");
  // No answer follows in this case, so the call back given to StartVision is not called.
  UUITipDrawer::S().ShowNotifyWord(kNoFinderWord);
}

void DetectFaceIosCppBridge::FaceLandMarks(const std::string& json) {
  // An answer that no one asked for is dropped, since calling an empty function would throw. The
  // call back is kept afterwards, so a further answer runs it again with the same path.
  if (!callBack_) return;
  callBack_(path_, json);
  Debuger::Log(json);
}

void DetectFaceIosCppBridge::OnMessage(std::string_view name, std::string_view text) {
  if (name == kAnswer) FaceLandMarks(std::string(text));
}

DetectFaceCallback& DetectFaceCallback::I() {
  Receiver& receiver = Global<Receiver>();
  if (!receiver.inst) {
    receiver.inst_go = Node::Create(std::string(kName));
    receiver.inst_go->KeepAcrossScenes();
    receiver.inst = receiver.inst_go->Add<DetectFaceCallback>();
  }
  return *receiver.inst;
}

void DetectFaceCallback::OnDetectFaceData(std::string_view jstr) {
  Debuger::LogFormat("OnDetectFaceData {0}", jstr);
  if (jstr.empty()) return;
  if (const Ref<face::Test> test = face::Test::Instance()) test->ShowImage(test->path);
  const Ref<CharacterGate> gate = UAppliaction::Get<CharacterGate>();
  if (!gate || !gate->Player) return;
  std::vector<MorpherData> values;
  FaceDetection::ConversionData(jstr, values);
  // The list is empty only when the text could not be read, as a readable answer yields at least
  // the fixed values.
  if (!values.empty()) gate->Player->SetFaceMorpher(values);
}

void DetectFaceCallback::OnMessage(std::string_view name, std::string_view text) {
  if (name == kAnswer) OnDetectFaceData(text);
}

}  // namespace game
