#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <span>

#include "game/avatar/face/morpher_controller.h"

namespace game {

// Shapes a face by the weights of its blend shapes; with a configuration document, also through controllers.
class FaceMakerMorpher : public IFaceMaker {
 public:
  // `faces` are the levels of detail of one face, the nearest first. The others may lack some of its shapes.
  FaceMakerMorpher(std::span<const Ref<Node>> faces, Vec3 forward);
  // Reads the controllers of the document at `config` (see Storage). A malformed document throws.
  FaceMakerMorpher(std::string_view config, std::span<const Ref<Node>> faces, Vec3 forward);

  // -1 for an unknown name.
  int GetBlendShapeIndex(std::string_view name) const;
  // An unknown name is logged, and reads as -1. Neither clamps.
  float GetBlendShapeWeight(std::string_view name) const;
  void SetBlendShapeWeight(std::string_view name, float value);

  // None, logged, for a name that is no controller.
  morpher::Controller* GetJoint(std::string_view jointName);
  void OnControllerAdd(std::string_view joint);
  void OnControllerReduce(std::string_view joint);
  void OnControllerSelect(std::string_view joint, std::string_view style);
  void OnActiveController(std::string_view name) override;

  serializer::Data Serialize() override;
  void Deserialize(const serializer::Data& data) override;

  // The point that the cameras look at for a close-up, beside the face.
  static constexpr Vec3 kLookAtOffset{0.35f, 0.15f, 0};

 private:
  void SetFace(std::span<const Ref<Node>> faces);
  void BuildControllers();

  serializer::Data m_DataRoot;
  morpher::FaceLevels m_SkinnedMeshRenderers;
  tsl::ordered_map<std::string, std::unique_ptr<morpher::Controller>> m_ContollerTable;
  Ref<Node> m_FaceObject;
};

}  // namespace game
