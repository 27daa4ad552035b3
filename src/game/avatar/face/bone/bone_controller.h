#pragma once

#include <tsl/ordered_map.h>

#include <array>

#include "engine/render/material.h"
#include "game/avatar/face/bone/bone_joint.h"
#include "game/avatar/face/face_maker.h"

namespace game::bone {

// What the editing interface drives: gestures, each mapped to joints.
class Controller : public IController {
 public:
  struct ConPair {
    float Scaler = 0;
    bone::Joint* Joint = nullptr;
  };
  struct IndexWeight {
    IndexWeight(int index, float weight) : Index(index), Weight(weight) {}
    int Index;
    float Weight;
  };
  // A mesh whose vertex colours mark the controller's region while it is edited.
  struct DisplayMesh {
    Ref<engine::SkinnedMeshRenderer> meshRenderer;
    Shared<Mesh> mesh;
    std::vector<Color> ColorArray;
    std::vector<IndexWeight> ColorIndex;
    std::vector<Shared<Material>> OldMaterials;
  };

  explicit Controller(Vec3 forward) : m_Forward(forward) {}

  // The input of a gesture runs from 0 (the top of each joint's range) to 1 (its bottom).
  void OnMove(std::string_view name, Vec3 value);
  void OnMoveAdd(std::string_view name, bool x, bool y, bool z);
  void OnMoveReduce(std::string_view name, bool x, bool y, bool z);
  void OnScale(std::string_view name, Vec3 value);
  void OnScaleAdd(std::string_view name, bool x, bool y, bool z);
  void OnScaleReduce(std::string_view name, bool x, bool y, bool z);
  void OnRotation(std::string_view name, float angle);
  void OnRotationAdd(std::string_view name);
  void OnRotationReduce(std::string_view name);
  void OnAction(std::string_view name, std::string_view action, float v);
  void OnActionAdd(std::string_view name, std::string_view action);
  void OnActionReduce(std::string_view name, std::string_view action);

  void SetResponse(std::string_view action, float scaler, Joint* target);
  void SetTransform(Ref<Node> bone) { m_TransformList.push_back(std::move(bone)); }
  // The mean of the bones' places; the origin for a controller of no bones.
  Vec3 GetCenter() const;
  // Where a camera looks at the bones from.
  Vec3 GetOffset() const { return GetCenter() + m_Forward * m_CameraDistance; }
  void SetForward(Vec3 forward) { m_Forward = forward; }
  void SetCameraDistance(float distance) { m_CameraDistance = distance; }
  const std::vector<std::string>& GetAllBones() const { return m_Bones; }
  void DeactiveJoint();
  void OnActive() override {}
  void SetDatasets(const Dataset&) {}

 public:
  // The gestures of the three axes of a move or a scale.
  using Axes = std::array<std::string_view, 3>;

 private:
  // Every joint of the gesture's responses, to the input's place in its range, or a step up or down.
  void Drive(std::string_view gesture, float input);
  void Step(std::string_view gesture, bool up);
  void Drive(const Axes& gestures, Vec3 input);
  void Step(const Axes& gestures, glm::bvec3 axes, bool up);

  tsl::ordered_map<std::string, std::vector<ConPair>> m_Operations;
  std::vector<Ref<Node>> m_TransformList;
  Vec3 m_Forward;
  float m_CameraDistance = 0;
  std::vector<DisplayMesh> m_DisplayMeshs;
  std::vector<std::string> m_Bones;
};

}  // namespace game::bone
