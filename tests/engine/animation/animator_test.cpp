/*
 * Drives animators through a small controller and compares the arm's transform, the tint and the
 * current state with values worked out from the key times. The first group mostly advances one
 * animator by hand, so that a test chooses the exact moment. The later fixtures run whole frames
 * with cameras, and compare a figure that may go unposed with a twin on the same clock that is
 * posed. There the clocks and states must go on while the bones stand still, and the pose must be
 * right in the very frame that needs it.
 */
#include "engine/animation/animator.h"

#include "engine/assets/assets.h"
#include "engine/render/camera/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "support/engine/matchers.h"
#include "support/engine/stage.h"

namespace test {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The expected numbers below follow from these keys: at time t of its first turn the walk holds
// the arm at (10, 4t, 0), and the wave has turned it by 360t degrees. "Gone" names a node that the
// figures do not have, so a track without a target must not disturb the others. A state without a
// clip attribute plays the clip of its own name, and clip="" plays none.
constexpr std::string_view kPuppet = R"(<Animator>
  <Bool name="Walking"/> <Trigger name="Wave"/> <Trigger name="Late"/> <Int name="Mood"/> <Float name="Pace"/>
  <Clip name="Idle" loop="true"><Track path="Arm" property="position" keys="0: 0; 1: 0"/></Clip>
  <Clip name="Walk" loop="true">
    <Track path="Arm" property="position" keys="0: 10 0 0; 1: 10 4 0"/> <Track path="Gone" property="scale" keys="0: 1"/>
    <Event time="0" name="Step" text="left"/> <Event time="0.5" name="Step" text="right"/>
  </Clip>
  <Clip name="Wave">
    <Track path="Arm" property="rotation" keys="0: 0; 2: 0 720 0"/>
    <Track path="Arm" property="MeshRenderer.tint" keys="0: #000000; 2: #FF0000"/>
    <Track path="Flag" property="active" keys="0: false; 1: true"/>
  </Clip>
  <State name="Idle">
    <To state="Walk" when="Walking" fade="1"/> <To state="Sulk" when="Mood == 2; Pace > 0.5" fade="0"/>
  </State>
  <State name="Walk"><To state="Idle" when="!Walking" fade="1"/> <To state="Sulk" when="Late" exitTime="0.5"/></State>
  <State name="Wave"><To state="Idle" fade="0"/></State>
  <State name="Sulk" clip=""/>
  <Any><To state="Wave" when="Wave" fade="0"/></Any>
</Animator>)";

class MessageDiary : public Component {
 public:
  void OnMessage(std::string_view name, std::string_view text) override { heard += fmt::format("{}:{} ", name, text); }
  std::string heard;
};

class Animators : public StageTest {
 protected:
  Animators() {
    WriteAsset("Puppet.animator", kPuppet);
    // The arm rests at z = 7, where no clip puts it, so a test can tell the rest position from an
    // animated zero.
    animator =
        Build(
            R"(<Animator controller="Puppet"><MeshRenderer name="Arm" position="0 0 7"/><Node name="Flag"/></Animator>)")
            ->GetInTree<Animator>();
    arm = animator->GetNode().Find("Arm");
    animator->Advance(0);
  }

  Ref<Animator> animator;
  Ref<Node> arm;
};

TEST_F(Animators, ACrossFadeBlendsAndCanBeCutShortWithoutAJump) {
  animator->SetBool("Walking", true);
  // An update of no length still takes the transition, and the new state is the current one from
  // the start of the fade.
  animator->Advance(0);
  EXPECT_EQ(animator->CurrentState(), "Base Layer.Walk");
  animator->Advance(0.5f);
  // Half a second into a fade of one second, the idle arm at 0 and the walking arm at (10, 2, 0)
  // weigh the same, which gives (5, 1, 0).
  EXPECT_THAT(arm->LocalPosition(), IsWithin(1e-4f, Vec3(5, 1, 0)));

  animator->SetBool("Walking", false);
  animator->Advance(0);
  // Turning back midway fades from the mixed pose just shown; starting from the full walk would
  // jump to (10, 2, 0).
  EXPECT_THAT(arm->LocalPosition(), IsWithin(1e-4f, Vec3(5, 1, 0)));
  StepSeconds(1.1);
  EXPECT_THAT(arm->LocalPosition(), IsWithin(1e-4f, Vec3(0)));
}

TEST_F(Animators, AOneShotPlaysOnceOnItsTriggerAndLeavesNothingBehind) {
  animator->SetTrigger("Wave");
  EXPECT_TRUE(animator->GetBool("Wave"));
  animator->Advance(0);
  EXPECT_FALSE(animator->GetBool("Wave"));
  animator->Advance(0.75f);
  // 0.75 s of 2 s are 0.375 of the way: 270 of 720 degrees, which turns forward to the left, and a
  // red of 0.375. The position has no track in this clip, so it is back at its rest value instead
  // of the idle clip's 0. The flag's key at 1 s has not come yet.
  EXPECT_THAT(arm->Forward(), IsWithin(1e-4f, -kRight));
  EXPECT_EQ(arm->LocalPosition(), Vec3(0, 0, 7));
  EXPECT_THAT(arm->Get<Renderer>()->tint, LooksLike(Color{0.375f, 0, 0}));
  EXPECT_FALSE(animator->GetNode().Find("Flag")->IsActive());

  animator->Advance(1.2f);
  // At 1.95 s the clip still runs; at 2.05 s it is over, and the transition without a condition is
  // taken.
  EXPECT_TRUE(animator->IsInState("Wave"));
  animator->Advance(0.1f);
  EXPECT_TRUE(animator->IsInState("Base Layer.Idle"));
  EXPECT_EQ(arm->Get<Renderer>()->tint, colors::kWhite);
}

TEST_F(Animators, WhatOnlyTheStateBeforeAFadeAnimatedGoesBackToRestAndIsHeldThere) {
  const Ref<Renderer> look = arm->Get<Renderer>();
  animator->SetTrigger("Wave");
  animator->Advance(1);
  ASSERT_TRUE(animator->CrossFade("Idle", 0.5f));
  animator->Advance(0.25f);
  // Halfway through the fade the tint is still on its way back; 0.75 s after its start the fade of
  // 0.5 s is over.
  EXPECT_NE(look->tint, colors::kWhite);
  animator->Advance(0.5f);
  EXPECT_EQ(look->tint, colors::kWhite);
  look->tint = colors::kBlack;
  animator->Advance(0.1f);
  EXPECT_EQ(look->tint, colors::kWhite);
  EXPECT_TRUE(animator->GetNode().Find("Flag")->IsSelfActive());
}

// A pose sets again only what it changes, so it must notice whatever else changed what it holds.
TEST_F(Animators, WhatAStateHoldsIsSetBackInEveryFrameOverAnyOtherChange) {
  animator->SetTrigger("Wave");
  animator->Advance(0);
  animator->Advance(0.5f);
  ASSERT_NE(arm->LocalRotation(), Quat());
  ASSERT_TRUE(animator->Play("Idle"));
  for (int frame = 0; frame < 3; ++frame) {
    animator->Advance(0.1f);
    EXPECT_EQ(arm->LocalRotation(), Quat());
    EXPECT_EQ(arm->LocalPosition(), Vec3(0));
    // Disturbs the transform after the checks, so that the next update has something to notice and
    // set back.
    arm->SetLocalTransform({1, 2, 3}, FromEuler({0, 90, 0}), Vec3(1));
  }

  // A second animator holds the arm too, and whichever sets it last wins in every frame.
  WriteAsset("Lift.animator", R"(<Animator>
    <Clip name="Up" loop="true"><Track path="Arm" property="position" keys="0: 0 5 0; 1: 0 6 0"/></Clip>
    <State name="Up"/></Animator>)");
  const Ref<Animator> lift = animator->GetNode().Add<Animator>();
  lift->SetController(Assets::Load<AnimatorController>("Lift"));
  for (int frame = 0; frame < 3; ++frame) {
    // The lift's height goes 5.25, 5.5, 5.75, and is seen because the lift has written last at
    // this point; the first animator then writes its 0 over it.
    lift->Advance(0.25f);
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 5.25f + 0.25f * frame);
    animator->Advance(0.1f);
    EXPECT_EQ(arm->LocalPosition(), Vec3(0));
  }
}

// A face's morphers set the blend shapes that its clips play: the animator's pose wins when it comes after them, and
// a still pose leaves what they set.
TEST_F(Animators, AMorpherAndAClipOnOneBlendShapeEachWinWhenTheyWriteLast) {
  WriteAsset("Face.animator", R"(<Animator>
    <Clip name="Idle" loop="true"><Track path="Mesh" property="shape.Blink" keys="0: 0; 1: 100"/></Clip>
    <Clip name="Smile" length="1"><Track path="Mesh" property="shape.Smile" keys="0: 100"/></Clip>
    <State name="Idle"/> <State name="Smile"/></Animator>)");
  const Ref<Node> head = Build(R"(<Animator controller="Face"><SkinnedMeshRenderer name="Mesh"/></Animator>)");
  const Ref<SkinnedMeshRenderer> face = head->GetInTree<SkinnedMeshRenderer>();
  MeshData data = Mesh::Primitive("Quad")->Data();
  data.blend_shapes = {{"Blink"}, {"Smile"}};
  face->mesh = MakeShared<Mesh>(std::move(data));
  const int blink = face->mesh->BlendShapeIndex("Blink"), smile = face->mesh->BlendShapeIndex("Smile");
  const Ref<Animator> look = head->GetInTree<Animator>();
  look->Advance(0.25f);
  for (int frame = 1; frame <= 3; ++frame) {
    // Stands in for the morphers: both weights are set before the animator's turn, so its pose
    // must win. The blink follows its clip with 37.5, 50 and 62.5, and the smile, which the idle
    // clip does not play, is held at rest.
    face->SetBlendShapeWeight(smile, 70);
    face->SetBlendShapeWeight(blink, 5);
    look->Advance(0.125f);
    EXPECT_FLOAT_EQ(face->BlendShapeWeight(blink), 25 + 12.5f * frame);
    EXPECT_EQ(face->BlendShapeWeight(smile), 0);
  }

  ASSERT_TRUE(look->Play("Smile"));
  // After 1.5 s the clip of one second, which does not loop, stands at its end. From here the pose
  // does not change, so the 30 set by hand stays.
  look->Advance(1.5f);
  EXPECT_EQ(face->BlendShapeWeight(smile), 100);
  EXPECT_EQ(face->BlendShapeWeight(blink), 0);
  face->SetBlendShapeWeight(smile, 30);
  look->Advance(0.1f);
  EXPECT_EQ(face->BlendShapeWeight(smile), 30);
}

TEST_F(Animators, TransitionsWaitForAllConditionsAndForTheirExitTime) {
  animator->SetInt("Mood", 2);
  animator->SetTrigger("Late");
  animator->SetTrigger("Unknown");
  // The mood fits but the pace is still 0, so three seconds pass without a transition. A trigger
  // that the controller does not declare reads as false even after it was set.
  animator->Advance(3);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_FALSE(animator->GetBool("Unknown"));
  animator->SetFloat("Pace", 0.6f);
  animator->Advance(0);
  EXPECT_TRUE(animator->IsInState("Sulk"));

  animator->SetBool("Walking", true);
  // The walk begins at 0.6 of its turn, past the exit time of 0.5, so the transition has to wait
  // for 1.5. At 1.4 it still waits and the trigger is kept; at 1.6 it is taken and the trigger is
  // used up. Walking has to be on, or the walk would turn back to idle first.
  animator->Play("Walk", 0.6f);
  animator->Advance(0.8f);
  EXPECT_TRUE(animator->IsInState("Walk") && animator->GetBool("Late"));
  animator->Advance(0.2f);
  EXPECT_TRUE(animator->IsInState("Sulk") && !animator->GetBool("Late"));
}

TEST_F(Animators, AtSpeedZeroAStateIsScrubbedByHand) {
  // With no speed, frames add no time and the pose stays where Play put it: 0.75 gives a height of
  // 3, and going back to 0.25 a height of 1.
  animator->speed = 0;
  animator->SetBool("Walking", true);
  for (const float time : {0.75f, 0.25f}) {
    EXPECT_TRUE(animator->Play("Walk", time));
    Step(3);
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 4 * time);
  }
  EXPECT_FALSE(animator->Play("Dance"));
  EXPECT_EQ(animator->ClipLength("Wave"), 2);

  animator->GetNode().SetActive(false);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(Animators, EventsComeOncePerTurnAlsoAtTheVeryEnd) {
  const Ref<MessageDiary> diary = animator->GetNode().Add<MessageDiary>();
  animator->SetBool("Walking", true);
  animator->Play("Walk");
  // In 1.2 s the walk passes 0, 0.5 and then the start of its second turn, which makes three
  // steps.
  StepSeconds(1.2);
  EXPECT_EQ(std::exchange(diary->heard, ""), "Step:left Step:right Step:left ");

  animator->SetBool("Walking", false);
  // The same event is added twice and must be heard once. It lies at the clip's very end, where
  // the state is also left, so leaving must not swallow it.
  for (int i = 0; i < 2; ++i)
    animator->Controller()->FindClip("Wave")->AddEvent({animator->ClipLength("Wave"), "Done"});
  animator->Play("Wave");
  StepSeconds(5);
  EXPECT_EQ(diary->heard, "Done: ");
}

TEST_F(Animators, ABrokenFileIsOneErrorWithItsLine) {
  // Each pair is a broken content and a part of the error expected for it: a state whose name
  // finds no clip, a missing target state, an undeclared parameter, keys that run backwards in
  // time, and keys with different counts of numbers.
  const std::pair<const char*, const char*> kFaults[] = {
      {R"(<State name="A"/>)", "no clip"},
      {R"(<State name="A" clip=""><To state="B"/></State>)", "no state"},
      {R"(<State name="A" clip=""><To state="A" when="Who > 1"/></State>)", "bad condition"},
      {R"(<Clip name="A"><Track property="scale" keys="1: 1; 0: 2"/></Clip>)", "bad key"},
      {R"(<Clip name="A"><Track property="Light.color" keys="0: 1; 1: 1 1"/></Clip>)", "bad key"},
  };
  int number = 0;
  for (const auto& [content, message] : kFaults) {
    const std::string name = fmt::format("Broken{}", ++number);
    WriteAsset(name + ".animator", fmt::format("<Animator>\n{}</Animator>", content));
    EXPECT_FALSE(Assets::Load<AnimatorController>(name));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(".animator:2"), HasSubstr(message))));
  }
}

// Moves its node after the animation has run, as a camera that follows what it films does.
class LateMover : public Component {
 public:
  void OnLateUpdate() override {
    if (to) GetNode().SetPosition(*std::exchange(to, std::nullopt));
  }
  std::optional<Vec3> to;
};

// Two walking figures, one before the flat camera and one far off to the side of it.
class FiguresInAndOutOfSight : public StageTest {
 protected:
  static constexpr Vec3 kOffside{100, 0, 0};

  FiguresInAndOutOfSight() {
    WriteAsset("Puppet.animator", kPuppet);
    camera = Build(kFlatCamera)->GetInTree<Camera>();
    for (Ref<Animator>* figure : {&seen, &unseen}) {
      *figure = Build(R"(<Animator controller="Puppet"><SkinnedMeshRenderer name="Body"/>
                           <MeshRenderer name="Arm"/><Node name="Flag"/></Animator>)")
                    ->GetInTree<Animator>();
      (*figure)->GetNode().GetInTree<SkinnedMeshRenderer>()->mesh = Mesh::Primitive("Quad");
      (*figure)->SetBool("Walking", true);
    }
    unseen->GetNode().SetPosition(kOffside);
    diary = unseen->GetNode().Add<MessageDiary>();
    // Takes the arm after one frame, when the fade to the walk has hardly begun, and then lets 1.6
    // s pass, so that the fade of 1 s is over and a posed arm is clearly elsewhere.
    Step();
    first_pose = ArmOf(unseen);
    StepSeconds(1.6);
  }

  Vec3 ArmOf(const Ref<Animator>& figure) const { return figure->GetNode().Find("Arm")->LocalPosition(); }

  Ref<Camera> camera;
  Ref<Animator> seen, unseen;
  Ref<MessageDiary> diary;
  // Shown at once, as a figure's first pose always is.
  Vec3 first_pose;
};

TEST_F(FiguresInAndOutOfSight, OneOutOfSightGoesOnWithoutPosingAndCatchesUpAsItComesIntoSight) {
  EXPECT_TRUE(seen->IsPoseShown());
  EXPECT_EQ(ArmOf(seen).x, 10);
  EXPECT_FALSE(unseen->IsPoseShown());
  EXPECT_EQ(ArmOf(unseen), first_pose);
  EXPECT_GT(glm::distance(ArmOf(seen), first_pose), 1);
  EXPECT_TRUE(unseen->IsInState("Walk"));
  EXPECT_THAT(diary->heard, HasSubstr("Step:left Step:right"));

  unseen->GetNode().SetPosition({5, 0, 0});
  Step();
  EXPECT_TRUE(unseen->IsPoseShown());
  EXPECT_THAT(ArmOf(unseen), IsWithin(1e-4f, ArmOf(seen)));
}

TEST_F(FiguresInAndOutOfSight, ACameraTurnedToOneAfterTheAnimationFindsItPosed) {
  // The camera moves after the animators have run, so a figure that they left unposed must still
  // be posed before the frame ends.
  camera->GetNode().Add<LateMover>()->to = camera->GetNode().Position() + kOffside;
  Step();
  EXPECT_TRUE(unseen->IsPoseShown());
  EXPECT_THAT(ArmOf(unseen), IsWithin(1e-4f, ArmOf(seen)));
  Step(2);
  EXPECT_FALSE(seen->IsPoseShown());
}

TEST_F(FiguresInAndOutOfSight, ACameraDrawnByHandSeesEveryFigurePosed) {
  // Without an enabled camera the frames pose no figure, so the capture itself has to do it, also
  // for the one outside its view.
  camera->SetEnabled(false);
  Step(2);
  ASSERT_FALSE(seen->IsPoseShown());
  std::ignore = camera->Capture({kSide, kSide});
  EXPECT_TRUE(seen->IsPoseShown());
  EXPECT_TRUE(unseen->IsPoseShown());
  EXPECT_THAT(ArmOf(unseen), IsWithin(1e-4f, ArmOf(seen)));
}

// Grows its node after the animation has run, as a figure that walks towards the camera does.
class LateGrower : public Component {
 public:
  void OnLateUpdate() override {
    if (to) GetNode().SetLocalScale(*std::exchange(to, std::nullopt));
  }
  std::optional<Vec3> to;
};

// Two walking figures: one in levels of detail, a tenth of the flat camera's view high, and below that a picture of
// it; and one without levels, that shows how the first should be posed.
class PicturedFigure : public StageTest {
 protected:
  PicturedFigure() {
    WriteAsset("Puppet.animator", kPuppet);
    Build(kFlatCamera);
    // The body's scale of 2 makes a tenth of the view's height, below the 0.15 under which the
    // picture is drawn; twice that scale makes 0.2 and brings the model back.
    const Ref<Node> stage = Build(R"(
        <DetailGroup name="Levels" high="Puppet/Body" picture="Picture" switchHeight="0.2" pictureHeight="0.15">
          <Animator name="Puppet" controller="Puppet"><SkinnedMeshRenderer name="Body" scale="2"/>
            <MeshRenderer name="Arm"/></Animator>
          <MeshRenderer name="Picture" mesh="Quad"/></DetailGroup>
        <Animator name="Model" controller="Puppet"><SkinnedMeshRenderer name="Body"/><MeshRenderer name="Arm"/>
          </Animator>)");
    pictured = stage->Find("Levels/Puppet")->Get<Animator>();
    model = stage->Find("Model")->Get<Animator>();
    body = stage->Find("Levels/Puppet/Body");
    for (const Ref<Animator>& figure : {pictured, model}) {
      figure->GetNode().GetInTree<SkinnedMeshRenderer>()->mesh = Mesh::Primitive("Quad");
      figure->SetBool("Walking", true);
    }
    Step();
    first_pose = ArmOf(pictured);
    StepSeconds(1.6);
  }

  static Vec3 ArmOf(const Ref<Animator>& figure) { return figure->GetNode().Find("Arm")->LocalPosition(); }

  Ref<Animator> pictured, model;
  Ref<Node> body;
  Vec3 first_pose;
};

// Drawn as its picture, a figure needs only the moment of its clip: its clock and states go on, its bones stay. As
// soon as any camera sees it as a model, it is posed, in that very frame.
TEST_F(PicturedFigure, APicturedFigureIsNotPosedAndIsPosedInTheFrameThatItTurnsModel) {
  EXPECT_FALSE(pictured->IsPoseShown());
  EXPECT_EQ(ArmOf(pictured), first_pose);
  EXPECT_TRUE(pictured->IsInState("Walk"));
  EXPECT_NEAR(pictured->Phase(), model->Phase(), 1e-4f);
  ASSERT_TRUE(model->IsPoseShown());
  EXPECT_GT(glm::distance(ArmOf(model), first_pose), 1);

  // It grows after the animation, as one that walks up to the camera.
  body->Add<LateGrower>()->to = Vec3(4);
  Step();
  EXPECT_TRUE(pictured->IsPoseShown());
  EXPECT_THAT(ArmOf(pictured), IsWithin(1e-4f, ArmOf(model)));

  body->SetLocalScale(Vec3(2));
  Step(2);
  ASSERT_FALSE(pictured->IsPoseShown());
  // Another camera that comes near enough to see it as a model.
  const Ref<Camera> near = Build(kFlatCamera)->GetInTree<Camera>();
  // The new camera takes in less of the scene, so the same body fills enough of its view for the
  // model, while the first camera still asks for the picture.
  near->orthographic_size = 2;
  Step();
  EXPECT_TRUE(pictured->IsPoseShown());
  EXPECT_THAT(ArmOf(pictured), IsWithin(1e-4f, ArmOf(model)));
}

// The animators of one figure, as its body's at its levels and its face's below, ask once in each pass over them how
// the cameras draw it, and are posed together in the frame that it turns model.
TEST_F(PicturedFigure, AllTheAnimatorsOfAFigureArePosedInTheFrameThatItTurnsModel) {
  const Ref<Animator> whole = pictured->GetNode().GetInParents<DetailGroup>()->GetNode().Add<Animator>();
  whole->SetController(Assets::Load<AnimatorController>("Puppet"));
  whole->SetBool("Walking", true);
  // Two frames, as a new animator's first pose is shown in any case and would hide what is tested.
  Step(2);
  ASSERT_FALSE(pictured->IsPoseShown());
  ASSERT_FALSE(whole->IsPoseShown());

  body->Add<LateGrower>()->to = Vec3(4);
  Step();
  EXPECT_TRUE(pictured->IsPoseShown());
  EXPECT_TRUE(whole->IsPoseShown());
  EXPECT_THAT(ArmOf(pictured), IsWithin(1e-4f, ArmOf(model)));

  body->SetLocalScale(Vec3(2));
  Step(2);
  EXPECT_FALSE(pictured->IsPoseShown());
  EXPECT_FALSE(whole->IsPoseShown());
}

// A picture that is still being taken.
class UnreadyPicture : public MeshRenderer {
 public:
  bool IsReady() const override { return false; }
};

// Until its picture is ready the model is drawn in its place, and posed.
TEST_F(PicturedFigure, AFigureWhosePictureIsNotReadyIsPosedAsItsModelIsDrawn) {
  ASSERT_FALSE(pictured->IsPoseShown());
  const Ref<DetailGroup> levels = pictured->GetNode().GetInParents<DetailGroup>();
  // The body's size still asks for the picture, so the readiness alone makes the difference.
  levels->picture = {levels->GetNode().Add<UnreadyPicture>()};
  Step();
  EXPECT_TRUE(pictured->IsPoseShown());
  EXPECT_THAT(ArmOf(pictured), IsWithin(1e-4f, ArmOf(model)));
}

}  // namespace
}  // namespace test
