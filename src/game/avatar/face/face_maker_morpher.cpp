#include "game/avatar/face/face_maker_morpher.h"

#include "engine/scene/node.h"
#include "game/core/log/debuger.h"

namespace game {
namespace {

int ShapeIndexIn(const Ref<SkinnedMeshRenderer>& face, std::string_view name) {
  return face && face->mesh ? face->mesh->BlendShapeIndex(name) : -1;
}

}  // namespace

FaceMakerMorpher::FaceMakerMorpher(std::span<const Ref<Node>> faces, Vec3 forward)
    : IFaceMaker(FaceMakerType::Morpher, forward) {
  for (const Ref<Node>& face : faces) {
    if (const auto renderer = face->GetInTree<SkinnedMeshRenderer>()) levels_.push_back(renderer);
  }
  if (levels_.empty()) Debuger::LogError("face maker via morpher need a skinned mesh renderer");
}

int FaceMakerMorpher::GetBlendShapeIndex(std::string_view name) const {
  return levels_.empty() ? -1 : ShapeIndexIn(levels_[0], name);
}

float FaceMakerMorpher::GetBlendShapeWeight(std::string_view name) const {
  if (const int index = GetBlendShapeIndex(name); index >= 0) return levels_[0]->BlendShapeWeight(index);
  Debuger::LogErrorFormat("failed to get {0}, cann't find blendshape: {0}", name);
  return -1;
}

void FaceMakerMorpher::SetBlendShapeWeight(std::string_view name, float value) {
  if (GetBlendShapeIndex(name) < 0) {
    return Debuger::LogErrorFormat("failed to set {0}, cann't find blendshape: {0}", name);
  }
  for (const Ref<SkinnedMeshRenderer>& level : levels_) {
    if (const int index = ShapeIndexIn(level, name); index >= 0) level->SetBlendShapeWeight(index, value);
  }
}

}  // namespace game
