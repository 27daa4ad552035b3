/*
 * Turns the gestures of the editing interface into joint movements. SetResponse first files joints
 * under gesture names; the On methods then pass a gesture to Drive, which sets a place in each
 * joint's range, or to Step, which moves each joint by one step. The joints do the clamping and
 * move the bones. They are held by plain pointer, so they must outlive the controller's use of
 * them.
 */
#include "game/avatar/face/bone/bone_controller.h"

#include "engine/scene/node.h"
#include "game/avatar/face/bone/bone_configure.h"

namespace game::bone {

using Operation = Configure::Operation;

namespace {

constexpr Controller::Axes kMove{Operation::MoveX, Operation::MoveY, Operation::MoveZ};
constexpr Controller::Axes kScale{Operation::ScaleX, Operation::ScaleY, Operation::ScaleZ};

}  // namespace

// Maps 0 to Threshold and 1 to -Threshold: with a threshold of 2, an input of 0.25 gives 2 - 4 *
// 0.25 = 1. Joint::Adjust clamps what lies beyond.
void Controller::Drive(std::string_view gesture, float input) {
  const auto found = m_Operations.find(std::string(gesture));
  if (found == m_Operations.end()) return;
  for (const ConPair& pair : found->second) {
    const float range = pair.Joint->Threshold;
    pair.Joint->Adjust(range - 2 * range * input);
  }
}

void Controller::Step(std::string_view gesture, bool up) {
  const auto found = m_Operations.find(std::string(gesture));
  if (found == m_Operations.end()) return;
  for (const ConPair& pair : found->second) up ? pair.Joint->Add() : pair.Joint->Reduce();
}

// All three axes are set on every call. An input of 0 is the top of the range, not a neutral
// value; the middle is 0.5.
void Controller::Drive(const Axes& gestures, Vec3 input) {
  for (int axis = 0; axis < 3; ++axis) Drive(gestures[axis], input[axis]);
}

void Controller::Step(const Axes& gestures, glm::bvec3 axes, bool up) {
  for (int axis = 0; axis < 3; ++axis) {
    if (axes[axis]) Step(gestures[axis], up);
  }
}

// The name is ignored in all of these handlers; the gesture alone picks the joints.
void Controller::OnMove(std::string_view, Vec3 value) { Drive(kMove, value); }
void Controller::OnMoveAdd(std::string_view, bool x, bool y, bool z) { Step(kMove, {x, y, z}, true); }
void Controller::OnMoveReduce(std::string_view, bool x, bool y, bool z) { Step(kMove, {x, y, z}, false); }
void Controller::OnScale(std::string_view, Vec3 value) { Drive(kScale, value); }
void Controller::OnScaleAdd(std::string_view, bool x, bool y, bool z) { Step(kScale, {x, y, z}, true); }
void Controller::OnScaleReduce(std::string_view, bool x, bool y, bool z) { Step(kScale, {x, y, z}, false); }
void Controller::OnRotation(std::string_view, float angle) { Drive(Operation::Rotate, angle); }
void Controller::OnRotationAdd(std::string_view) { Step(Operation::Rotate, true); }
void Controller::OnRotationReduce(std::string_view) { Step(Operation::Rotate, false); }
// Actions use their own text as the gesture, so they reach responses outside the fixed move, scale
// and rotate names.
void Controller::OnAction(std::string_view, std::string_view action, float v) { Drive(action, v); }
void Controller::OnActionAdd(std::string_view, std::string_view action) { Step(action, true); }
void Controller::OnActionReduce(std::string_view, std::string_view action) { Step(action, false); }

// A gesture may gather several joints, and all of them answer it. The target must not be null and
// needs its adjustors already, since its bones are read here once. A bone shared by several joints
// is listed once, in the order first met.
void Controller::SetResponse(std::string_view action, float scaler, Joint* target) {
  m_Operations[std::string(action)].push_back({scaler, target});
  for (const std::string& bone : target->GetAllBones()) {
    if (std::ranges::find(m_Bones, bone) == m_Bones.end()) m_Bones.push_back(bone);
  }
}

Vec3 Controller::GetCenter() const {
  Vec3 sum(0);
  int count = 0;
  for (const Ref<Node>& bone : m_TransformList) {
    // Bones that are gone count neither in the sum nor in the divisor, so they do not pull the
    // centre towards the origin.
    if (!bone) continue;
    sum += bone->Position();
    ++count;
  }
  return count == 0 ? sum : sum / static_cast<float>(count);
}

// Takes the region mark off by clearing red on the listed vertices, then puts the old materials
// back. The other channels and vertices keep the colours held in ColorArray, which is written to
// the mesh whole.
void Controller::DeactiveJoint() {
  for (DisplayMesh& display : m_DisplayMeshs) {
    for (const IndexWeight& each : display.ColorIndex) {
      if (each.Index >= 0 && each.Index < std::ssize(display.ColorArray)) display.ColorArray[each.Index].r = 0;
    }
    if (display.mesh) display.mesh->Edit().colors = display.ColorArray;
    if (display.meshRenderer) display.meshRenderer->SetSharedMaterials(display.OldMaterials);
  }
}

}  // namespace game::bone
