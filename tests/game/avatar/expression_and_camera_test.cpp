/*
 * Checks two things that change frame by frame: facial expressions, which raise and lower blend
 * shapes, and cameras, which glide between a home and a watched point. The expression tests start
 * or queue shapes on a dressed person's face and sample the weights after each step. The camera
 * tests step once to measure the speed of the glide, then many times to see where it settles.
 */
#include "avatar_fixture.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/node.h"
#include "game/avatar/camera/camera_manager.h"
#include "game/avatar/face/face_maker_morpher.h"
#include "game/avatar/face/facial_expression.h"

namespace test {
namespace {

using namespace game;

class FaceExpressions : public AvatarTest {
 protected:
  // The person already exists here, since member initialisers run before the constructor's body.
  // The face has to be fetched after dressing, and FacialExpression needs it for Init.
  FaceExpressions() {
    Wear(*avatar, {kCroppedHair});
    face = ModelOf(*avatar, proto::A_FACEBASE)->GetInTree<SkinnedMeshRenderer>();
    for (const Ref<Animator>& animator : avatar->GetNode().GetAllInTree<Animator>()) {
      animator->SetEnabled(false);  // its blinks would write the shapes too
    }
    expressions = face->GetNode().Add<FacialExpression>();
    expressions->Init(face, {"Smile", "Gasp", "Frown"});
  }

  float Weight(std::string_view shape) const { return face->BlendShapeWeight(face->mesh->BlendShapeIndex(shape)); }

  // The weights of a shape over the frames until the expression is over.
  std::vector<float> Run(std::string_view shape, int most_frames = 60) {
    std::vector<float> weights;
    // Queued expressions count as well as the playing one, so a run covers the whole queue. The
    // frame limit ends the loop if an expression never finishes.
    for (int frame = 0; frame < most_frames && (expressions->IsPlaying() || expressions->WaitingCount()); ++frame) {
      Step();
      weights.push_back(Weight(shape));
    }
    return weights;
  }

  Ref<AvatarScene> avatar = Person();
  Ref<SkinnedMeshRenderer> face;
  Ref<FacialExpression> expressions;
};

TEST_F(FaceExpressions, RiseAndFallOverTheirTimeOrHoldWhenKept) {
  expressions->PlayFacialExpression("Smile", false, 1);
  const std::vector<float> smile = Run("Smile");
  // 0.3 s up at 30 frames a second, a frame at the top, 0.3 s down.
  ASSERT_GE(smile.size(), 19u);
  // That makes 9 + 1 + 9 = 19 frames, with up to three more allowed for rounding at the turns.
  ASSERT_LE(smile.size(), 22u);
  const auto top = std::ranges::max_element(smile);
  EXPECT_GT(*top, 95);
  EXPECT_LE(*top, 100);
  EXPECT_TRUE(std::is_sorted(smile.begin(), top));
  // max_element gives the first of equal maxima, so further frames at the top belong to the
  // falling half, where the comparison accepts equal neighbours.
  EXPECT_TRUE(std::is_sorted(top, smile.end(), std::greater<>()));
  EXPECT_LT(smile.back(), 10);

  expressions->PlayFacialExpression("Gasp", true, 2);
  const std::vector<float> gasp = Run("Gasp");
  EXPECT_LE(gasp.size(), 7u);     // twice as fast
  EXPECT_GT(Weight("Gasp"), 85);  // and held at the last weight written
  EXPECT_TRUE(log.TakeErrors().empty());
}

TEST_F(FaceExpressions, ReplaceTheOneBeforeAtOnceOrFollowItInTurn) {
  expressions->PlayFacialExpression("Smile", true, 1);
  Step(5);
  EXPECT_GT(Weight("Smile"), 50);
  expressions->CrossFacailExpression("Frown", false, 1);
  // Playing drops the queued Frown and puts the kept Smile down inside the call, before a frame
  // has passed. CrossFacailExpression would have waited its turn.
  expressions->PlayFacialExpression("Gasp", false, 1);
  EXPECT_EQ(Weight("Smile"), 0);  // every expression is put down first
  EXPECT_EQ(expressions->WaitingCount(), 0u);
  Step(3);
  EXPECT_GT(Weight("Gasp"), 0);

  // Blink is a shape of the mesh, but it was not in the list given to Init, and that list decides
  // what counts as an expression.
  expressions->PlayFacialExpression("Blink", false, 1);  // no expression: the playing one goes on
  EXPECT_TRUE(expressions->IsPlaying());
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

  expressions->ResetFace();
  expressions->PlayFacialExpression("Smile", true, 1);
  expressions->CrossFacailExpression("Frown", false, 1);
  // Smile was kept, so it stays up when its rise is over and Frown then starts from the queue.
  std::vector<float> frown = Run("Frown");
  EXPECT_GT(Weight("Smile"), 90);  // the kept one stays
  EXPECT_GT(*std::ranges::max_element(frown), 90);
  EXPECT_EQ(Weight("Frown"), frown.back());
}

TEST_F(FaceExpressions, DoNothingBeforeTheyAreSetUp) {
  const Ref<FacialExpression> bare = face->GetNode().Add<FacialExpression>();
  bare->PlayFacialExpression("Smile", false, 1);
  EXPECT_FALSE(bare->IsPlaying());
  bare->Init({}, {"Smile"});
  bare->Init(face, {});
  // Exactly two errors: one for each incomplete Init. Playing before Init is ignored without a
  // word.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("facial expression need a skinned mesh rendearer",
                                                     "facial expression need some morpher data"));
}

class AvatarCameras : public AvatarTest {
 protected:
  Ref<Node> CameraNode(std::string_view name) {
    return Build(fmt::format(R"(<Camera name="{}" position="0 1 -5"/>)", name))->Find(name);
  }
};

TEST_F(AvatarCameras, GlideToAFaceAndBackHome) {
  CameraManager& cameras = CameraManager::S();
  AvatarManager::S().SetCameraManger(cameras);
  const Ref<Perspective> eye = CameraNode("Eye")->Add<Perspective>();
  cameras.AddCamera(eye);
  // Adding the same camera again must not list it twice, or it would be driven twice a frame.
  cameras.AddCamera(eye);
  EXPECT_EQ(cameras.CameraCount(), 1u);
  Step();
  const Vec3 home(0, 1.5f, -4), looked_at(0, 1, 0);
  cameras.SetOriginal(looked_at, home);
  // Setting the home puts the camera there at once, without a glide, so the distances below can be
  // measured from it.
  EXPECT_EQ(eye->GetNode().Position(), home);

  const Ref<AvatarScene> avatar = Person();
  Wear(*avatar, {kCroppedHair});
  WriteAsset(
      "Faces/Close.json",
      R"({"Contollers":[{"name":"lian_lianjia_aotu","min":"lian_xiae_aotu","max":"lian_lianjia_aotu","camera_dist":0.8,"styles":null}]})");
  // The camera is to stand in the direction (0, 0, -1) from the face, and the controller's
  // camera_dist of 0.8 sets how far, which gives the point computed below.
  FaceMakerMorpher close("res:Faces/Close", std::vector{ModelOf(*avatar, proto::A_FACEBASE)}, Vec3(0, 0, -1));
  close.OnActiveController("lian_lianjia_aotu");
  const Vec3 at = ModelOf(*avatar, proto::A_FACEBASE)->Position() + FaceMakerMorpher::kLookAtOffset;
  const Vec3 there = at + Vec3(0, 0, -0.8f);

  Step();
  const float first_step = glm::distance(eye->GetNode().Position(), home);
  EXPECT_NEAR(first_step, glm::distance(home, there) * 0.1f, 1e-3);  // a tenth of the way each frame
  // Nine tenths of the distance are left after each frame, so 91 frames leave less than a
  // ten-thousandth. The glide must also end by itself and not creep on for ever, hence the
  // tolerance.
  Step(90);
  EXPECT_FALSE(eye->IsGliding());
  EXPECT_LT(glm::distance(eye->GetNode().Position(), there), 0.02f);
  // The dot product of two unit vectors is the cosine of their angle, so the camera looks within
  // about 2.6 degrees of the face.
  EXPECT_GT(glm::dot(eye->GetNode().Forward(), glm::normalize(at - eye->GetNode().Position())), 0.999f);

  cameras.WatchOriginal();
  Step(90);
  EXPECT_LT(glm::distance(eye->GetNode().Position(), home), 0.02f);
}

TEST_F(AvatarCameras, AnOrthographicCameraGlidesByItsSizeAndWaitsForItsHome) {
  const Ref<Node> node = CameraNode("Flat");
  node->Get<Camera>()->orthographic = true;
  const Ref<OrthographicGameCamera> flat = node->Add<OrthographicGameCamera>();
  flat->CameraOffset = Vec3(1, 0, 0);
  flat->Watch(Vec3(0), Vec3(0, 0, -4));  // before any home: no offset, and no division by 0
  Step();
  EXPECT_TRUE(std::isfinite(node->Position().x));
  EXPECT_NEAR(node->Position().x, 0, 1e-6);

  // The size is half the viewing distance, so 6 gives 3. The camera offset shrinks with it: at
  // size 1 the offset of 1 becomes 1/3.
  flat->SetOriginal(Vec3(0), Vec3(0, 0, -6));  // home size 3, at (1, 0, -6)
  EXPECT_EQ(node->Get<Camera>()->orthographic_size, 3);
  flat->Watch(Vec3(0), Vec3(0, 0, -2));  // size 1, at (1/3, 0, -2)
  Step();
  // One frame of 1/30 s closes 2/30 of the gap. The gap is 2, so the size drops from 3 by about
  // 0.133.
  EXPECT_NEAR(node->Get<Camera>()->orthographic_size, 3 - 2 * 2.f / 30, 1e-4);
  Step(300);
  EXPECT_NEAR(node->Get<Camera>()->orthographic_size, 1, 0.01f);
  EXPECT_NEAR(node->Position().x, 1.f / 3, 0.01f);

  const float size = node->Get<Camera>()->orthographic_size;
  flat->WatchClose(size + 1);  // as far as its size or further: ignored
  Step(30);
  EXPECT_EQ(node->Get<Camera>()->orthographic_size, size);
}

}  // namespace
}  // namespace test
