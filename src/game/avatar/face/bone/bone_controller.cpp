#include "game/avatar/face/bone/bone_controller.h"

#include "engine/scene/node.h"
#include "game/avatar/face/bone/bone_configure.h"

namespace game::bone {

using Operation = Configure::Operation;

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

void Controller::OnMove(std::string_view, Vec3 value) {
  Drive(Operation::MoveX, value.x);
  Drive(Operation::MoveY, value.y);
  Drive(Operation::MoveZ, value.z);
}

void Controller::OnMoveAdd(std::string_view, bool x, bool y, bool z) {
  if (x) Step(Operation::MoveX, true);
  if (y) Step(Operation::MoveY, true);
  if (z) Step(Operation::MoveZ, true);
}

void Controller::OnMoveReduce(std::string_view, bool x, bool y, bool z) {
  if (x) Step(Operation::MoveX, false);
  if (y) Step(Operation::MoveY, false);
  if (z) Step(Operation::MoveZ, false);
}

void Controller::OnScale(std::string_view, Vec3 value) {
  Drive(Operation::ScaleX, value.x);
  Drive(Operation::ScaleY, value.y);
  Drive(Operation::ScaleZ, value.z);
}

void Controller::OnScaleAdd(std::string_view, bool x, bool y, bool z) {
  if (x) Step(Operation::ScaleX, true);
  if (y) Step(Operation::ScaleY, true);
  if (z) Step(Operation::ScaleZ, true);
}

void Controller::OnScaleReduce(std::string_view, bool x, bool y, bool z) {
  if (x) Step(Operation::ScaleX, false);
  if (y) Step(Operation::ScaleY, false);
  if (z) Step(Operation::ScaleZ, false);
}

void Controller::OnRotation(std::string_view, float angle) { Drive(Operation::Rotate, angle); }
void Controller::OnRotationAdd(std::string_view) { Step(Operation::Rotate, true); }
void Controller::OnRotationReduce(std::string_view) { Step(Operation::Rotate, false); }
void Controller::OnAction(std::string_view, std::string_view action, float v) { Drive(action, v); }
void Controller::OnActionAdd(std::string_view, std::string_view action) { Step(action, true); }
void Controller::OnActionReduce(std::string_view, std::string_view action) { Step(action, false); }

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
    if (!bone) continue;
    sum += bone->Position();
    ++count;
  }
  return count == 0 ? sum : sum / static_cast<float>(count);
}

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
