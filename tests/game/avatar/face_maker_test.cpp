/*
 * Drives the two face makers, FaceMakerMorpher for blend shapes and FaceMakerBone for bones, on a
 * dressed avatar with two small JSON configurations. The fixture writes the configurations first,
 * and the tests build makers from them. Changes go in through controllers, joints or shape names
 * and are checked on the mesh or the Head bone as well as on the stored values. log.TakeErrors
 * empties the log, so a list of expected messages covers what came since the previous call.
 */
#include "avatar_fixture.h"
#include "engine/scene/node.h"
#include "game/avatar/camera/camera_manager.h"
#include "game/avatar/face/bone/face_maker_bone.h"
#include "game/avatar/face/face_maker_morpher.h"
#include "game/avatar/face/facial_expression.h"
#include "game/avatar/lib/storage.h"

namespace test {
namespace {

using namespace game;

// A controller spans two shapes: a positive value sets the weight of "max", and a negative one
// sets "min" by its size. So 60 gives face_cheek 60, and -15 gives face_jaw 15. The null styles
// cover a controller with nothing to select.
constexpr std::string_view kMorpherConfig = R"({"Contollers":[
  {"name":"face_cheek","min":"face_jaw","max":"face_cheek","camera_dist":1.5,"styles":[{"Key":"round","value":60}]},
  {"name":"face_nose_scale","min":"face_nose_pos_y","max":"face_nose_scale","camera_dist":1,"styles":null}]})";

// The joints move one bone in three ways: by scale, rotation and position. A joint's value runs
// from minus its threshold to plus its threshold. The response that names no_such_joint must be
// passed over without an error while its neighbours still work.
constexpr std::string_view kBoneConfig = R"({
  "joints":[
    {"name":"head_width","threshold":5,"adjustors":[{"bone":"Head","affect":"s_x","relation":"same"}]},
    {"name":"head_tilt","threshold":4,"adjustors":[{"bone":"Head","affect":"r_z","relation":"opposite"}]},
    {"name":"head_lift","threshold":0.5,"adjustors":[{"bone":"Head","affect":"p_y","relation":"same"}]}],
  "controller":[
    {"name":"head","response":[{"gesture":"tilt","joint":"head_tilt","scaler":1},
                               {"gesture":"move_y","joint":"head_lift","scaler":1},
                               {"gesture":"move_y","joint":"no_such_joint","scaler":1},
                               {"gesture":"scale_x","joint":"head_width","scaler":1}],
     "bound_x":0,"bound_y":0,"bound_z":0,"camara_dist":2}]})";

class FaceMakers : public AvatarTest {
 protected:
  FaceMakers() {
    WriteAsset("Faces/Morpher.json", kMorpherConfig);
    WriteAsset("Faces/Bone.json", kBoneConfig);
    Wear(*avatar, {kCroppedHair});
  }

  std::vector<Ref<Node>> Faces() const {
    // Two models of the same face base, so the tests can see that a maker writes its shapes to
    // both.
    return {ModelOf(*avatar, proto::A_FACEBASE, 0), ModelOf(*avatar, proto::A_FACEBASE, 1)};
  }
  float Weight(std::string_view shape, int level = 0) const {
    const auto face = ModelOf(*avatar, proto::A_FACEBASE, level)->GetInTree<SkinnedMeshRenderer>();
    return face->BlendShapeWeight(face->mesh->BlendShapeIndex(shape));
  }
  Ref<Node> Head() const { return avatar->GetNode().FindBelow("Head"); }

  // As a member it is created before the constructor's body runs, which is what lets that body
  // dress it.
  Ref<AvatarScene> avatar = Person();
};

// A step is 10 and the limits are -100 and 100, kept by the Add and Reduce calls: 95 + 10 stops at
// 100.
TEST_F(FaceMakers, AMorpherControllerStepsWithinItsRangeAndSetsItsPairOfShapes) {
  FaceMakerMorpher maker("res:Faces/Morpher", Faces(), Vec3(0, 0, 1));
  morpher::Controller& cheek = *maker.GetJoint("face_cheek");
  cheek.Adjust(95);
  maker.OnControllerAdd("face_cheek");
  EXPECT_EQ(cheek.Value, 100);
  EXPECT_EQ(Weight("face_cheek"), 100);
  EXPECT_EQ(Weight("face_cheek", 1), 100);
  EXPECT_EQ(Weight("face_jaw"), 0);
  maker.OnControllerAdd("face_cheek");
  EXPECT_EQ(cheek.Value, 100);

  // -5 less 10 gives -15. Crossing zero must clear face_cheek as well as set face_jaw, or both
  // shapes would show at once.
  cheek.Adjust(-5);
  maker.OnControllerReduce("face_cheek");
  EXPECT_EQ(cheek.Value, -15);
  EXPECT_EQ(Weight("face_jaw"), 15);
  EXPECT_EQ(Weight("face_cheek"), 0);
  for (int step = 0; step < 12; ++step) maker.OnControllerReduce("face_cheek");
  EXPECT_EQ(cheek.Value, -100);

  cheek.Adjust(150);  // set directly, not clamped
  EXPECT_EQ(Weight("face_cheek"), 150);

  maker.OnControllerSelect("face_cheek", "round");
  EXPECT_EQ(Weight("face_cheek"), 60);
  // An empty or unknown style leaves the value at 60 and logs nothing, unlike an unknown
  // controller name.
  for (const std::string_view style : {"", "square"}) maker.OnControllerSelect("face_cheek", style);
  maker.OnControllerSelect("face_nose_scale", "round");  // no styles at all
  EXPECT_EQ(Weight("face_cheek"), 60);
  EXPECT_EQ(Weight("face_nose_scale"), 0);
  EXPECT_TRUE(log.TakeErrors().empty());

  maker.OnControllerAdd("tail");
  maker.SetBlendShapeWeight("tail", 10);
  EXPECT_EQ(maker.GetBlendShapeWeight("tail"), -1);
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre("can't find joint : tail", "failed to set tail, cann't find blendshape: tail",
                                   "failed to get tail, cann't find blendshape: tail"));
}

TEST_F(FaceMakers, AMorpherFaceSavedToTheDocumentsLoadsBackIdentical) {
  FaceMakerMorpher maker("res:Faces/Morpher", Faces(), Vec3(0, 0, 1));
  maker.GetJoint("face_cheek")->Adjust(-30);
  maker.GetJoint("face_nose_scale")->Adjust(70);
  ASSERT_TRUE(maker.Save("doc:makerdata"));
  // The file holds names and values in the order of the configuration, but no shape weights. Load
  // sets those again from the values, so -30 gives face_jaw 30 in the copy.
  EXPECT_EQ(storage::Storage::Load("doc:makerdata"),
            R"({"maker_type":1,"Contollers":[{"name":"face_cheek","value":-30.0},)"
            R"({"name":"face_nose_scale","value":70.0}]})");

  const Ref<AvatarScene> other = Person();
  Wear(*other, {kCroppedHair});
  FaceMakerMorpher copy("res:Faces/Morpher", std::vector{ModelOf(*other, proto::A_FACEBASE)}, Vec3(0, 0, 1));
  copy.Load("doc:makerdata");
  EXPECT_EQ(copy.GetJoint("face_cheek")->Value, -30);
  EXPECT_EQ(copy.GetJoint("face_nose_scale")->Value, 70);
  EXPECT_EQ(copy.GetBlendShapeWeight("face_jaw"), 30);
  EXPECT_EQ(copy.Serialize()->Count(), maker.Serialize()->Count());

  // A name that climbs out of the documents folder is refused: Save returns false, creates no file
  // and logs one error.
  EXPECT_FALSE(maker.Save("doc:../castellan_face_escape"));
  EXPECT_FALSE(std::filesystem::exists(Home().parent_path() / "castellan_face_escape"));
  EXPECT_EQ(log.TakeErrors().size(), 1u);

  // A null type and an unknown name don't stop the load: "ears" is logged and passed over, and
  // face_cheek after it still gets 2.
  ASSERT_TRUE(storage::Storage::Save("doc:other", R"({"maker_type":null,"Contollers":[)"
                                                  R"({"name":"ears","value":5},{"name":"face_cheek","value":2}]})"));
  copy.Load("doc:other");
  EXPECT_EQ(copy.GetJoint("face_cheek")->Value, 2);
  EXPECT_EQ(copy.GetFaceMakerType(), FaceMakerType::Morpher);
  copy.Load("doc:nothing");
  ASSERT_TRUE(storage::Storage::Save("doc:broken", "{"));
  copy.Load("doc:broken");
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre("can't find joint : ears", "cann't find avatar file",
                                   testing::StartsWith("json can't parse"), "avatar file is invalid"));
}

// Built without a configuration, the maker has no controllers, so selecting one fails and the
// saved list is empty. Weights set by shape name still reach both models.
TEST_F(FaceMakers, AMorpherWithoutAConfigurationOnlySetsWeights) {
  FaceMakerMorpher maker(Faces(), Vec3(0, 0, 1));
  maker.SetBlendShapeWeight("face_jaw", 40);
  EXPECT_EQ(Weight("face_jaw", 1), 40);
  maker.OnControllerSelect("face_cheek", "round");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("can't find joint : face_cheek"));
  EXPECT_EQ(storage::Storage::Load("doc:none"), std::nullopt);
  ASSERT_TRUE(maker.Save("doc:empty"));
  EXPECT_EQ(storage::Storage::Load("doc:empty"), R"({"maker_type":1,"Contollers":[]})");

  FaceMakerMorpher unread("res:Faces/Missing", Faces(), Vec3(0, 0, 1));
  EXPECT_THAT(log.TakeErrors(), testing::Contains("Failed to read avatar config file : res:Faces/Missing"));
}

// A range of -5 to 5 makes a step of 1, so five calls to Add reach 5 and the sixth changes
// nothing. Unlike the morpher's, this Adjust clamps too, and it returns the value it kept: 5 for
// 9.
TEST_F(FaceMakers, ABoneJointStepsByATenthOfItsRangeAndHoldsToIt) {
  FaceMakerBone maker("res:Faces/Bone", Ref(avatar->GetNode()), Vec3(0, 0, 1));
  ASSERT_TRUE(maker.IsConfigured());
  const Vec3 scale = Head()->LocalScale(), place = Head()->LocalPosition();
  bone::Joint& width = *maker.GetJoint("head_width");
  EXPECT_EQ(width.Add(), 1);
  for (int step = 0; step < 4; ++step) width.Add();
  EXPECT_EQ(width.Add(), 5);
  EXPECT_EQ(maker.Adjust("head_width", 9), 5);
  EXPECT_NEAR(Head()->LocalScale().x, scale.x + 5, 1e-4);  // scale offsets are added

  bone::Controller& head = *maker.GetController("head");
  // The input runs from 0 to 1 and maps to T * (1 - 2 * input). With T at 4, 0.25 gives 4 * 0.5 =
  // 2, 0.5 gives 0 and 1 gives -4. An input of 3 lies beyond the end and is held to -4.
  for (const auto& [input, tilt] : std::vector<std::pair<float, float>>{{0.25f, 2}, {0.5f, 0}, {1, -4}, {3, -4}}) {
    head.OnAction("head", "tilt", input);
    EXPECT_NEAR(maker.GetJoint("head_tilt")->GetCurrentAjustValue(), tilt, 1e-5) << input;
  }
  EXPECT_NEAR(Head()->LocalEuler().z, 4, 1e-3);  // opposite
  // A step on each axis asked for that has a gesture, up or down.
  maker.Adjust("head_width", 0);
  maker.OnControllerScaleAdd("head", true, false, true);
  maker.OnControllerScaleReduce("head", false, true, false);
  EXPECT_EQ(width.GetCurrentAjustValue(), 1);
  maker.OnControllerMoveReduce("head", true, true, false);
  EXPECT_NEAR(maker.GetJoint("head_lift")->GetCurrentAjustValue(), -0.1f, 1e-6);
  maker.Adjust("head_width", 5);
  maker.OnControllerMove("head", Vec3(0.5f, 0, 0.5f));
  EXPECT_NEAR(Head()->LocalPosition().y, place.y + 0.5f, 1e-5);  // only move_y, whose top is +T
  EXPECT_EQ(head.GetAllBones(), std::vector<std::string>{"Head"});
  EXPECT_NEAR(glm::distance(head.GetOffset(), Head()->Position()), 2, 1e-4);

  // Reverting puts the bone back but leaves the joints' values alone, so ApplyModification can
  // bring the 5 back.
  maker.RevertOriginal();
  EXPECT_NEAR(Head()->LocalScale().x, scale.x, 1e-5);
  maker.ApplyModification();
  EXPECT_NEAR(Head()->LocalScale().x, scale.x + 5, 1e-4);

  EXPECT_EQ(maker.Adjust("nose", 1), -1);
  maker.OnControllerRotationAdd("nose");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("can't find controller : nose"));
}

TEST_F(FaceMakers, ABoneFaceSavedToTheDocumentsLoadsBackIdentical) {
  FaceMakerBone maker("res:Faces/Bone", Ref(avatar->GetNode()), Vec3(0, 0, 1));
  maker.Adjust("head_width", 0.25f);
  maker.Adjust("head_tilt", -3);
  ASSERT_TRUE(maker.Save("doc:makerdata"));
  const std::string saved = *storage::Storage::Load("doc:makerdata");
  // A joint that was never moved is saved too, head_lift with 0.0, and maker_type 0 tells a bone
  // face from the morpher's 1.
  EXPECT_EQ(saved, R"({"maker_type":0,"joints":[{"name":"head_width","value":0.25},)"
                   R"({"name":"head_tilt","value":-3.0},{"name":"head_lift","value":0.0}]})");

  const Ref<AvatarScene> other = Person();
  Wear(*other, {kCroppedHair});
  FaceMakerBone copy("res:Faces/Bone", Ref(other->GetNode()), Vec3(0, 0, 1));
  copy.Load("doc:makerdata");
  EXPECT_EQ(copy.GetJoint("head_tilt")->GetCurrentAjustValue(), -3);
  EXPECT_NEAR(other->GetNode().FindBelow("Head")->LocalEuler().z, Head()->LocalEuler().z, 1e-3);
  ASSERT_TRUE(copy.Save("doc:copy"));
  EXPECT_EQ(storage::Storage::Load("doc:copy"), saved);
  EXPECT_FALSE(copy.Save("doc:../x"));
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

// Without a usable face the maker is still constructed: it logs the reason and holds no joints, so
// GetJoint finds nothing.
TEST_F(FaceMakers, ABoneFaceMakerNeedsAFaceWithBones) {
  FaceMakerBone none("res:Faces/Bone", {}, Vec3(0, 0, 1));
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("face maker bone need a faceObj"));
  const Ref<Node> bare = Build("<Node name=\"Bare\"/>");
  FaceMakerBone bones("res:Faces/Bone", bare, Vec3(0, 0, 1));
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("face maker bone need a gameObject with SkinnedMeshRenderer"));
  EXPECT_FALSE(bones.GetJoint("head_width"));
}

// Puts four people side by side: untouched, shaped by weights, shaped by bones and smiling. The
// checks are loose: the picture must not be blank and the smile must pass 90.
TEST_F(FaceMakers, ASheetShowsEachWayOfShapingAFace) {
  Screen::SetSize({640, 240});
  Build(R"(<Camera name="Eye" position="0 1.1 -3.2" fieldOfView="26" background="#3A2A20"/>
           <Light name="Sun" rotation="30 200 0"/>)");
  const auto person = [&](float x) {
    // Turned by 180 degrees to face the camera at z -3.2, which is why the makers below get a
    // forward of (0, 0, -1).
    const Ref<AvatarScene> one = Avatars().GAvatarScene(proto::RT_Human, proto::ST_Male, {}, {x, 0, 0},
                                                        engine::FromEuler({0, 180, 0}), Vec3(1), "Avatar");
    Wear(*one, {kCroppedHair});
    return one;
  };
  const auto face_of = [](const Ref<AvatarScene>& one) { return std::vector{ModelOf(*one, proto::A_FACEBASE)}; };
  avatar->GetNode().SetActive(false);

  person(-1.2f);  // as made
  const Ref<AvatarScene> shaped = person(-0.4f);
  FaceMakerMorpher morpher("res:Faces/Morpher", face_of(shaped), Vec3(0, 0, -1));
  morpher.GetJoint("face_cheek")->Adjust(100);
  morpher.GetJoint("face_nose_scale")->Adjust(100);
  const Ref<AvatarScene> boned = person(0.4f);
  // The animators are stopped so that no animation writes over the bones.
  for (const Ref<Animator>& animator : boned->GetNode().GetAllInTree<Animator>()) animator->SetEnabled(false);
  FaceMakerBone bones("res:Faces/Bone", Ref(boned->GetNode()), Vec3(0, 0, -1));
  const Ref<AvatarScene> smiling = person(1.2f);
  for (const Ref<Animator>& animator : smiling->GetNode().GetAllInTree<Animator>()) animator->SetEnabled(false);
  const auto face = face_of(smiling)[0]->GetInTree<SkinnedMeshRenderer>();
  const Ref<FacialExpression> expressions = face->GetNode().Add<FacialExpression>();
  expressions->Init(face, {"Smile", "Gasp"});
  expressions->PlayFacialExpression("Smile", true, 1);
  Step(12);
  bones.Adjust("head_width", 0.25f);
  bones.Adjust("head_tilt", 12);
  const Picture sheet = Screenshot("face_makers");
  EXPECT_GT(DifferingPixels(sheet, Picture::Filled(sheet.size, Color::Hex(0x3A2A20))), 10000);
  EXPECT_GT(face->BlendShapeWeight(face->mesh->BlendShapeIndex("Smile")), 90);
}

}  // namespace
}  // namespace test
