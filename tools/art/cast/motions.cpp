// The clips of Animators/Person.
#include "art/cast/cast.h"

namespace art {
namespace {

// Angles are in degrees away from this pose. A negative x swings a hanging limb forwards but tips
// the spine backwards, and a negative z lifts the left arm out to its side.
constexpr Vec3 kRest{0, 0, 0};

// Goes to a pose, stays about there, and comes back.
Clip::Poses Held(Vec3 pose) { return {kRest, pose, pose, pose, kRest}; }
// The same, swinging between two poses.
Clip::Poses Swung(Vec3 a, Vec3 b) { return {kRest, a, b, a, b, a, kRest}; }

Clip& Seated(Clip& clip) {
  // Tracks of a single pose hold it for the whole clip, so callers can add a moving head or spine
  // on top. The knees' side turn is given for the left leg and mirrored: -14 becomes 14 on the
  // right.
  return clip.Move("Hips", {{0, -0.36, 0}}).TurnBoth("Leg", {{-84, -14, 0}}).TurnBoth("Arm", {{-24, 0, -8}});
}

void AddGaits(Model& m) {
  // Arms swing against the legs of their own side: the left arm starts at 52, behind, while the
  // left leg starts at -56, in front. With four leg poses the right leg starts two further on, at
  // 44. The hips rise twice per cycle, once for each step, and the head turns against the spine to
  // keep the gaze nearly level.
  m.Loop("Run", 0.5f)
      .Move("Hips", {{0, 0.07, 0}, {0, -0.02, 0}, {0, 0.07, 0}, {0, -0.02, 0}})
      .Turn("Spine", {{13, -10, 0}, {13, 10, 0}})
      .Turn("Head", {{-11, 7, 0}, {-11, -7, 0}})
      .TurnInStep("Arm", {{52, 0, -14}, {-48, 0, -14}})
      .TurnBoth("Forearm", {{-62, 0, 0}})
      .TurnInStep("Leg", {{-56, 0, 0}, {0, 0, 0}, {44, 0, 0}, {-18, 0, 0}})
      .TurnInStep("Shin", {{14, 0, 0}, {12, 0, 0}, {50, 0, 0}, {90, 0, 0}});
  m.Loop("Dangle", 0.7f)
      .Move("Hips", {{0, 0.1, 0}})
      .Turn("Spine", {{8, 0, -5}, {8, 0, 5}})
      .TurnInStep("Arm", {{0, 0, -55}, {0, 0, -100}})
      .TurnInStep("Leg", {{-35, 0, -8}, {25, 0, -8}})
      .TurnInStep("Shin", {{15, 0, 0}, {55, 0, 0}});
}

// These clips play once, so Attack and Hurt begin and end at kRest. Held has five poses, as the
// striking tracks of Attack do, which keeps the aiming arm and braced legs in time with the blow.
void AddFighting(Model& m) {
  // The right arm strikes while the left one aims, which suits a sword and a bow alike.
  m.Once("Attack", 0.7f)
      .Move("Hips", {kRest, {0, 0.03, -0.06}, {0, -0.05, 0.16}, {0, -0.04, 0.12}, kRest})
      .Turn("Spine", {kRest, {-10, 26, 0}, {14, -14, 0}, {9, -8, 0}, kRest})
      .Turn("Head", {kRest, {6, -22, 0}, {-10, 12, 0}, {-6, 6, 0}, kRest})
      .Turn("Arm_R", {kRest, {-135, 0, 38}, {-70, 0, 10}, {-34, 0, 8}, kRest})
      .Turn("Hand_R", {kRest, {-5, 0, 0}, {62, 0, 0}, {48, 0, 0}, kRest})
      .Turn("Arm_L", Held({-80, 0, -14}))
      .Turn("Leg_L", Held({-26, 0, 0}))
      .Turn("Leg_R", Held({22, 0, 0}));
  m.Once("Hurt", 0.35f)
      .Move("Hips", {kRest, {0, 0.02, -0.12}, {0, 0, -0.05}, kRest})
      .Turn("Spine", {kRest, {-20, 0, 0}, {-6, 0, 0}, kRest})
      .TurnBoth("Arm", {kRest, {-30, 0, -40}, {-10, 0, -15}, kRest});
  // Falls on the back and stays there, so no track returns to kRest. The hips overshoot to -84,
  // spring back to -76 and settle at -80, and their height bounces along with them.
  m.Once("Dead", 0.9f)
      .Move("Hips", {kRest, {0, 0.08, -0.05}, {0, -0.1, -0.1}, {0, -0.3, -0.12}, {0, -0.24, -0.12}, {0, -0.3, -0.12}})
      .Turn("Hips", {kRest, {-14, 0, 0}, {-52, 0, 0}, {-84, 0, 0}, {-76, 0, 0}, {-80, 0, 0}})
      .Turn("Head", {kRest, {-10, 0, 0}, {10, 10, 0}, {8, 22, 0}})
      .TurnBoth("Arm", {kRest, {-60, 0, -50}, {-20, 0, -85}, {15, 0, -72}})
      .TurnBoth("Leg", {kRest, {-20, 0, -6}, {-35, 0, -14}, {-2, 0, -16}});
}

void AddChores(Model& m) {
  // A loop runs from its last pose back into its first, so the slow lift after the blow is the way
  // from -52 to -100 and on to -128. No pose needs repeating at the end.
  m.Loop("Work", 0.9f)
      .Turn("Spine", {{-4, 8, 0}, {-8, 14, 0}, {20, -8, 0}, {12, -3, 0}})
      .Turn("Head", {{4, -6, 0}, {8, -10, 0}, {-6, 6, 0}, {-2, 2, 0}})
      .Turn("Arm_R", {{-100, 0, 26}, {-128, 0, 34}, {-42, 0, 4}, {-52, 0, 10}})
      .Turn("Hand_R", {{10, 0, 0}, {-5, 0, 0}, {52, 0, 0}, {36, 0, 0}})
      .Turn("Arm_L", {{-30, 0, -10}, {-42, 0, -4}})
      .Turn("Forearm_L", {{-40, 0, 0}})
      .TurnBoth("Leg", {{0, 0, -8}});
  m.Loop("Sow", 1.4f)
      .Turn("Spine", {{12, -20, 0}, {16, 22, 0}})
      .Turn("Arm_R", {{-55, -45, 0}, {-50, 40, 30}})
      .Turn("Hand_R", {{45, 0, 0}})
      .Turn("Arm_L", {{-25, 0, -6}})
      .Turn("Forearm_L", {{-70, 30, 0}});
  m.Loop("Eat", 0.9f)
      .Turn("Head", {{2, 0, 0}, {11, 0, 0}})
      .Turn("Arm_L", {{-45, 20, 0}, {-82, 30, 0}})
      .Turn("Forearm_L", {{-45, 0, 0}, {-62, 0, 0}});
  // One arm is raised while the other hangs low. The forearms use the same two-pose rhythm, so
  // each bends most when its own arm is up.
  m.Loop("Talk", 1.8f)
      .Turn("Head", {{-4, -6, 4}, {6, 0, 0}, {-3, 7, -4}, {5, 0, 0}})
      .TurnInStep("Arm", {{-34, 0, -26}, {-8, 0, -10}})
      .TurnInStep("Forearm", {{-62, 0, 0}, {-26, 0, 0}});
  Seated(m.Loop("Sit", 3)).Turn("Head", {{-4, -8, 4}, {0, 8, -4}});
  Seated(m.Loop("Sleep", 3)).Turn("Spine", {{6, 0, 0}, {12, 0, 0}}).Turn("Head", {{8, 0, 12}, {17, 0, 15}});
}

void AddFeelings(Model& m) {
  // The hips have seven poses to match Swung, so both leaps, 0.3 and 0.24, fall on its second
  // pose, when the arms are highest and the shins are tucked up by 55.
  m.Once("Cheer", 1.2f)
      .Move("Hips", {kRest, {0, -0.06, 0}, {0, 0.3, 0}, {0, -0.04, 0}, {0, 0.24, 0}, {0, -0.03, 0}, kRest})
      .Turn("Head", Held({-12, 0, 0}))
      .TurnBoth("Arm", Swung({0, 0, -75}, {-10, 0, -122}))
      .TurnBoth("Shin", Swung({8, 0, 0}, {55, 0, 0}));
  m.Once("Happy", 1.4f)
      .Turn("Spine", Swung({0, 0, 9}, {0, 0, -9}))
      .Turn("Head", Swung({-5, 0, 7}, {-5, 0, -7}))
      .TurnBoth("Arm", Held({-35, 0, -30}))
      .TurnBoth("Forearm", Held({-85, 0, 0}));
  m.Once("Sad", 2)
      .Turn("Spine", Held({15, 0, 0}))
      .Turn("Head", Swung({18, -12, 0}, {18, 12, 0}))
      .TurnBoth("Arm", Held({-18, 0, 4}));
  // TurnBoth mirrors the y angle, so -50 opens the left arm outwards while the right gets 50 and
  // opens too. The next pose, 10, closes both in front.
  m.Once("Hug", 1.8f)
      .Turn("Head", Held({0, 0, 12}))
      .TurnBoth("Arm", {kRest, {-70, -50, 0}, {-85, 10, 0}, {-85, 14, 0}, kRest});
  // The pose at the mouth is given twice to make the hand linger there before the arm swings out
  // and the forearm straightens.
  m.Once("BlowKiss", 1.6f)
      .Turn("Head", Held({-4, 0, -10}))
      .Turn("Arm_L", {kRest, {-85, 35, 0}, {-85, 35, 0}, {-95, -35, 0}, kRest})
      .Turn("Forearm_L", {kRest, {-65, 0, 0}, {-65, 0, 0}, {-5, 0, 0}, kRest});
  // Loops between two nearly equal poses, so the arm stays up for as long as the clip is played.
  m.Loop("HighFive", 1.2f).Turn("Spine", {{4, -10, 4}, {7, -10, 6}}).Turn("Arm_R", {{-112, 25, 10}, {-120, 25, 10}});
}

void AddFidgets(Model& m) {
  m.Once("Stretch", 2.2f)
      .Turn("Spine", Held({-11, 0, 0}))
      .Turn("Head", Held({-12, 0, 5}))
      .TurnBoth("Arm", Held({15, 0, -115}));
  // The forearm's angle adds to the arm's: -112 with -48 or -26 gives -160 or -138, which moves
  // the hand up and down beside the head.
  m.Once("Scratch", 1.8f)
      .Turn("Head", Held({4, 0, 13}))
      .Turn("Arm_L", Held({-10, 0, -112}))
      .Turn("Forearm_L", Swung({0, 0, -48}, {0, 0, -26}));
  m.Once("LookAround", 2.4f)
      .Turn("Spine", {kRest, {0, -16, 0}, {0, -14, 0}, {0, 16, 0}, {0, 14, 0}, kRest})
      .Turn("Head", {kRest, {-4, -36, 0}, {-4, -32, 0}, {-4, 36, 0}, {-4, 32, 0}, kRest});
  // The arm goes out by 42 and the forearm comes back by 92, so it points 50 inwards and brings
  // the hand to the waist.
  m.Once("HandOnHip", 2.4f)
      .Turn("Spine", Held({0, 8, -7}))
      .Turn("Head", Held({-4, -8, 10}))
      .Turn("Arm_L", Held({10, 0, -42}))
      .Turn("Forearm_L", Held({0, 0, 92}));
  m.Once("AdmireCoat", 2).Turn("Head", Swung({16, -18, 0}, {16, 18, 0})).TurnBoth("Arm", Held({-20, 0, -48}));
  m.Once("AdmireLegs", 2)
      .Turn("Spine", Held({14, 0, 0}))
      .Turn("Head", Held({16, 8, 0}))
      .Turn("Leg_R", Swung({-48, 0, 6}, {-36, 16, 10}));
}

}  // namespace

MODEL("Models/Avatar/Motions") {
  // The skeleton comes first, as the clips name its bones. The offsets in the clips are written
  // for the unscaled body, so the scaling waits until all of them are in.
  HumanSkeleton(m);
  HumanClips(m);
  AddGaits(m);
  AddFighting(m);
  AddChores(m);
  AddFeelings(m);
  AddFidgets(m);
  m.Scale(kCastScale);
}

}  // namespace art
