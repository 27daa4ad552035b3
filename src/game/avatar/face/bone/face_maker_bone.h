#pragma once

#include <tsl/ordered_map.h>

#include <memory>

#include "game/avatar/face/bone/bone_controller.h"

namespace game {

// Shapes a face by moving, turning and scaling its bones, as a configuration document's joints and controllers say.
class FaceMakerBone : public IFaceMaker {
 public:
  // A malformed document throws.
  FaceMakerBone(std::string_view config, Ref<Node> face, Vec3 forward);

  void Combine();
  void CombineJoint();
  // The samples of every kept mesh's bone of that name, taken on first request.
  const bone::Datasets& _GetDataset(std::string_view bonename);
  // The clamped value, or -1 for a name that is no joint.
  float Adjust(std::string_view name, float v);
  // None, logged, for a name that is no controller.
  bone::Controller* GetController(std::string_view name);
  bone::Joint* GetJoint(std::string_view name);
  // Every sampled bone back to its pose when sampled; ApplyModification adds the offsets again.
  void RevertOriginal();
  void ApplyModification();

  serializer::Data Serialize() override;
  void Deserialize(const serializer::Data& data) override;
  void OnActiveController(std::string_view name) override;

  // Each of these gives the controller of that name its gesture of the same kind.
  void OnControllerMove(std::string_view name, Vec3 value) { Forward(name, &bone::Controller::OnMove, value); }
  void OnControllerMoveAdd(std::string_view name, bool x, bool y, bool z) {
    Forward(name, &bone::Controller::OnMoveAdd, x, y, z);
  }
  void OnControllerMoveReduce(std::string_view name, bool x, bool y, bool z) {
    Forward(name, &bone::Controller::OnMoveReduce, x, y, z);
  }
  void OnControllerScale(std::string_view name, Vec3 value) { Forward(name, &bone::Controller::OnScale, value); }
  void OnControllerScaleAdd(std::string_view name, bool x, bool y, bool z) {
    Forward(name, &bone::Controller::OnScaleAdd, x, y, z);
  }
  void OnControllerScaleReduce(std::string_view name, bool x, bool y, bool z) {
    Forward(name, &bone::Controller::OnScaleReduce, x, y, z);
  }
  void OnControllerRotation(std::string_view name, float angle) { Forward(name, &bone::Controller::OnRotation, angle); }
  void OnControllerRotationAdd(std::string_view name) { Forward(name, &bone::Controller::OnRotationAdd); }
  void OnControllerRotationReduce(std::string_view name) { Forward(name, &bone::Controller::OnRotationReduce); }
  void OnControllerAction(std::string_view name, std::string_view action, float v) {
    Forward(name, &bone::Controller::OnAction, action, v);
  }
  void OnControllerActionAdd(std::string_view name, std::string_view action) {
    Forward(name, &bone::Controller::OnActionAdd, action);
  }
  void OnControllerActionReduce(std::string_view name, std::string_view action) {
    Forward(name, &bone::Controller::OnActionReduce, action);
  }

  bool IsConfigured() const { return m_isSuccess; }

 private:
  // The controller's gesture of the same kind, given the name too; a name that is no controller is logged.
  template <class... Arguments>
  void Forward(std::string_view name, void (bone::Controller::*gesture)(std::string_view, Arguments...),
               std::type_identity_t<Arguments>... arguments) {
    if (bone::Controller* controller = GetController(name)) (controller->*gesture)(name, arguments...);
  }
  bool SetFace(const Ref<Node>& face);
  void BuildController(const serializer::Data& entry);

  bool m_isSuccess = false;
  serializer::Data m_DataRoot;
  tsl::ordered_map<std::string, bone::Datasets> m_DatasetTable;
  std::vector<Ref<SkinnedMeshRenderer>> m_SkinnedMeshRenderers;
  tsl::ordered_map<std::string, std::unique_ptr<bone::Joint>> m_JointTable;
  tsl::ordered_map<std::string, std::unique_ptr<bone::Controller>> m_ControllerTable;
};

}  // namespace game
