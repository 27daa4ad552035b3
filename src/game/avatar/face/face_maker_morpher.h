#pragma once

#include <span>

#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "game/avatar/face/face_maker.h"

namespace game {

// Shapes a face by the weights of its blend shapes.
class FaceMakerMorpher : public IFaceMaker {
 public:
  // `faces` are the levels of detail of one face, the nearest first. The others may lack some of its shapes.
  FaceMakerMorpher(std::span<const Ref<Node>> faces, Vec3 forward);

  // -1 for an unknown name.
  int GetBlendShapeIndex(std::string_view name) const;
  // An unknown name is logged, and reads as -1. Neither clamps.
  float GetBlendShapeWeight(std::string_view name) const;
  void SetBlendShapeWeight(std::string_view name, float value);

 private:
  std::vector<Ref<SkinnedMeshRenderer>> levels_;
};

}  // namespace game
