/*
 * Checks the way from a photo to face sliders. A finder is asked for a picture and answers with
 * JSON lists of face points, which ConversionData turns into keyed slider values: some measured,
 * some constant. The photo tests cover what is displayed before, during and after that, with a
 * fake finder in place of the platform's own. Photos are real files that the tests write, so the
 * order of saving and showing matters.
 */
#include "game/avatar/face/face_detection.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/canvas/graphics/image.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "game/avatar/creation/character_gate.h"
#include "game/avatar/face/face_photo_test.h"
#include "game/avatar/face/load_face_photo.h"
#include "support/engine/stage.h"
#include "support/game/fake_face_finder.h"

namespace game {
namespace {

using testing::ElementsAreArray;

// Writes a JSON list of points. The text starts as one bracket, so a length over 1 means that a
// point came before and a comma is due: (0, 0) and (0, 0.34) give
// [{"x":0,"y":0},{"x":0,"y":0.34}].
std::string Points(std::initializer_list<std::pair<float, float>> points) {
  std::string text = "[";
  for (const auto& [x, y] : points) text += fmt::format("{}{{\"x\":{},\"y\":{}}}", text.size() > 1 ? "," : "", x, y);
  return text + "]";
}

std::vector<std::string> Keys(const std::vector<MorpherData>& values) {
  std::vector<std::string> keys;
  for (const MorpherData& value : values) keys.push_back(value.Key);
  return keys;
}

// Gives the first value under the key. The -1 stands for a key that is not there, which the test
// of short regions relies on.
float ValueOf(const std::vector<MorpherData>& values, std::string_view key) {
  for (const MorpherData& value : values) {
    if (value.Key == key) return value.Value;
  }
  return -1;
}

// The 22 keys that are given whatever was measured, in the order in which they come out. The last
// eight belong to the brows.
const std::vector<std::string> kConstants = {
    "lian_et_aotu",  "lian_xiaba_qiao", "zui_zt_aotu",   "bizi_zt_sx",    "bizi_sg_aotu",  "bizi_bl_aotu",
    "bizi_bj_aotu",  "yan_you_yj_sx",   "yan_you_yj_zy", "yan_zuo_yj_sx", "yan_zuo_yj_zy", "yan_shang_yp_sx",
    "yan_xia_yp_sx", "yan_zt_aotu",     "mei_shao_kz",   "mei_shao_sx",   "mei_mp_kz",     "mei_mp_sx",
    "mei_mf_kz",     "mei_mf_sx",       "mei_wei_kz",    "mei_wei_sx"};

TEST(FaceDetection, AMedianLineAloneGivesItsChinAndTheConstantsInOrder) {
  std::vector<MorpherData> values;
  FaceDetection::ConversionData(fmt::format(R"({{"medianLine":{}}})", Points({{0, 0}, {0, 0.34f}})), values);
  std::vector<std::string> expected = kConstants;
  // The chin is the one thing a median line of two points can measure, and it comes before the
  // constants.
  expected.insert(expected.begin(), "lian_xiaba_aotu");
  EXPECT_THAT(Keys(values), ElementsAreArray(expected));
  // Works out as 0.1 * 3000 + 75 = 375, so the conversion does not hold its values to 100.
  EXPECT_NEAR(values[0].Value, (0.34f - 0.24f) * 3000 + 75, 1e-3);
  EXPECT_THAT(
      [&] {
        std::vector<float> brows;
        // Walks the eight brow constants at the end, from mei_shao_kz at 75 and mei_shao_sx at 55
        // to mei_wei_sx at 50.
        for (size_t i = values.size() - 8; i < values.size(); ++i) brows.push_back(values[i].Value);
        return brows;
      }(),
      ElementsAreArray({75.f, 55.f, 75.f, 65.f, 75.f, 70.f, 75.f, 50.f}));
}

// Every measure equal to its offset reads as the middle of its range.
TEST(FaceDetection, MeasuresAtTheirOffsetsGiveTheMiddleValue) {
  // Points are found by their place in the list, so zeros fill the places before the ones that
  // count. The contour, for example, needs eight of them to put x = 0.75 at index 8.
  const std::string face =
      fmt::format(R"({{"medianLine":{},"faceContour":{},"outerLips":{},"innerLips":{},"nose":{},"noseCrest":{},)"
                  R"("leftEye":{},"leftPupil":{},"rightEye":{},"leftEyebrow":{},"rightEyebrow":{}}})",
                  Points({{0, 0}, {0, 0}, {0, 0}, {0, 0.024f}, {0, 0}, {0, 0}, {0, 0}, {0, 0.24f}}),
                  Points({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0.75f, 0}}),
                  Points({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0.24f, 0.05f}, {0, 0}, {0, -0.03f}, {0, 0}, {0, 0}}),
                  Points({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}),
                  Points({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}), Points({{0, 0}, {0, 0}, {0, 0}}),
                  Points({{0, 0}, {0, 0}, {0, 0.03f}, {0, 0}, {-0.15f, 0}}), Points({{0, 0}}), Points({{0, 0}}),
                  Points({{0, 0}, {0, 0}, {0, 0}, {0.2f, 0}}), Points({{0.2f, 0}}));
  std::vector<MorpherData> values;
  FaceDetection::ConversionData(face, values);
  // The 22 constants and 16 measured values. The 14 keys below are those whose measures were set
  // to their offsets.
  EXPECT_EQ(values.size(), 38u);
  for (const char* key :
       {"lian_qg_aotu", "zui_zt_sx", "zui_zt_cd", "zui_x_zc_bh", "zui_s_zc_bh", "zui_zj_sx", "bizi_bj_sx", "bizi_by_kz",
        "yan_zt_dx", "yan_zt_zy", "yan_zt_sx", "mei_zt_cd", "mei_zt_zy", "mei_zt_sx"}) {
    EXPECT_NEAR(ValueOf(values, key), 75, 0.05f) << key;
  }
}

TEST(FaceDetection, AContourComparesItsCheeksAndShortRegionsLeaveTheirMeasuresOut) {
  std::vector<MorpherData> values;
  std::string contour = "[";
  // Only point 13 is moved, so its distance from point 5 is 1.78, which gives 1 * 1000 + 75 =
  // 1075.
  for (int i = 0; i < 17; ++i) contour += fmt::format("{}{{\"x\":{},\"y\":0}}", i ? "," : "", i == 13 ? 1.78 : 0);
  contour += "]";
  FaceDetection::ConversionData(fmt::format(R"({{"faceContour":{},"nose":{}}})", contour, Points({{0, 0}})), values);
  EXPECT_NEAR(ValueOf(values, "lian_lianjia_aotu"), (1.78f - 0.78f) * 1000 + 75, 1e-2) << "points 5 and 13";
  // A region with too few points gives no key for its measures, rather than reading past its end.
  EXPECT_EQ(ValueOf(values, "bizi_by_kz"), -1) << "a nose of one point";
  EXPECT_EQ(ValueOf(values, "bizi_bj_sx"), -1);

  // The list still holds the values from above, so the first two inputs must clear it. The other
  // two are valid JSON of the wrong form, and the call only has to come through them.
  for (const std::string_view broken : {"", "not json", R"({"medianLine":"no list"})", "[1,2]"}) {
    FaceDetection::ConversionData(broken, values);
    if (broken.empty() || broken == "not json") EXPECT_TRUE(values.empty()) << broken;
  }
}

using FacePhoto = test::StageTest;

TEST_F(FacePhoto, IsShownOnItsMeshAndAnUnreadablePhotoIsAnEmptyPicture) {
  // Builds a new mesh for each call, because the component picks up the photo when it is added,
  // and a file saved later would not show on the old one.
  const auto shown = [&] {
    const Ref<Node> photo =
        Build(R"(<MeshRenderer name="Photo" mesh="Quad" materials="Materials/Unlit"/>)")->Find("Photo");
    photo->Add<LoadFacePhoto>();
    return photo->Get<engine::MeshRenderer>()->OwnMaterial()->GetTexture("_MainTex");
  };
  const Shared<engine::Texture> missing = shown();
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->Size(), engine::Int2(LoadFacePhoto::kEmptySide)) << "no photo yet";

  // The sides differ, so a picture that was squared or turned would be noticed.
  ASSERT_TRUE(
      engine::SaveFile(CharacterGate::PhotoPath(), engine::Picture::Filled({3, 2}, engine::Color(1, 0, 0)).ToPng()));
  const Shared<engine::Texture> photo = shown();
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->Size(), engine::Int2(3, 2)) << "the picture's own size";

  // The file exists but can't be decoded, which has to end in the same empty picture as having no
  // file.
  ASSERT_TRUE(engine::SaveFile(CharacterGate::PhotoPath(), "not a picture"));
  EXPECT_EQ(LoadFacePhoto::ReadImageFile(CharacterGate::PhotoPath())->Size(), engine::Int2(LoadFacePhoto::kEmptySide));
}

TEST_F(FacePhoto, TheFinderIsAskedForThePictureAndItsAnswerShowsThatPicture) {
  const Ref<Node> scene = Build(R"(<RawImage name="Shown"/>)");
  const Ref<face::Test> test = scene->Add<face::Test>();
  test->image = scene->Find("Shown")->Get<engine::RawImage>();
  Step();
  EXPECT_TRUE(engine::FindNode(DetectFaceCallback::kName)) << "the receiver is made with the scene";
  EXPECT_EQ(face::Test::Instance(), test);

  EXPECT_TRUE(DetectFaceIosCppBridge::isEditor());
  test->StartPhoto();  // no finder: it only says so

  // Installing a finder is what turns isEditor from true to false, so the calls above had to run
  // before it.
  const auto requests = test::FakeFinder::Install();
  EXPECT_FALSE(DetectFaceIosCppBridge::isEditor());
  test->StartCamera();
  test->StartPhoto();
  ASSERT_EQ(requests->size(), 2u);
  EXPECT_EQ((*requests)[0].type, DetectFaceIosCppBridge::FaceDetectionCamera);
  EXPECT_EQ((*requests)[1].type, DetectFaceIosCppBridge::FaceDetectionPhoto);
  // The request carries the path of the picture, and the answer later shows the file found at that
  // same path.
  EXPECT_EQ((*requests)[1].path, test->path);
  EXPECT_EQ((*requests)[1].method, DetectFaceIosCppBridge::kAnswer);

  const Shared<engine::Texture> before = test->image->GetTexture();
  // The answer arrives before the file exists, so the image has to keep its old texture instead of
  // going blank.
  test::FakeFinder::Answer(requests->back(), R"({"medianLine":[]})");
  EXPECT_EQ(test->image->GetTexture(), before) << "no sample photo yet";

  ASSERT_TRUE(engine::SaveFile(test->path, engine::Picture::Filled({4, 3}, engine::Color(0, 1, 0)).ToPng()));
  test::FakeFinder::Answer(requests->back(), R"({"medianLine":[]})");
  ASSERT_TRUE(test->image->GetTexture());
  EXPECT_EQ(test->image->GetTexture()->Size(), engine::Int2(4, 3)) << "the picture the answer was for";
  // The finder is reached through static calls and would outlast this test, leaving later ones to
  // see it installed.
  test::FakeFinder::Uninstall();
}

}  // namespace
}  // namespace game
