/*
 * Finds face shapes and tattoos by name in the records of AvatarData, and gathers the scene
 * components that hold the same data for editing. The two sides do not touch here: the lookups
 * read only the records, and the gathering methods search only the active nodes of their own tree.
 */
#include "game/avatar/face/avatar_data.h"

#include "engine/scene/component_type.h"
#include "game/ui/widgets/graphics/texture_prefab.h"

namespace game {

REGISTER_COMPONENT(AvatarData);
REGISTER_COMPONENT(Organ);
REGISTER_COMPONENT(Point);
REGISTER_COMPONENT(Morpher);
REGISTER_COMPONENT(FaceFeature);

std::span<const MorpherData> AvatarData::GetMorpherData(std::string_view organ, std::string_view point) const {
  for (const OrganData& each : OrganDatas) {
    if (each.Name != organ) continue;
    // An organ without the point does not end the search, so several records may share a name.
    // Race and Sex are not compared.
    const auto found = std::ranges::find(each.PointDatas, point, &PointData::Name);
    if (found != each.PointDatas.end()) return found->MorpherDatas;
  }
  return {};
}

Ptr<const FaceFeatureData> AvatarData::GetFaceFeature(std::string_view name) const {
  // Searching from the back lets a later record override an earlier one of the same name. The
  // pointer leads into faceFeatures and lasts only until that vector changes.
  const auto found = std::ranges::find(faceFeatures.rbegin(), faceFeatures.rend(), name, &FaceFeatureData::Name);
  return found == faceFeatures.rend() ? nullptr : &*found;
}

std::vector<Ref<Organ>> AvatarData::OrganObjs() const { return GetNode().GetAllInTree<Organ>(Search::kActive); }

std::vector<Ref<FaceFeature>> AvatarData::FaceFeatureObjs() const {
  return GetNode().GetAllInTree<FaceFeature>(Search::kActive);
}

std::vector<Ref<Point>> Organ::PointObjs() const { return GetNode().GetAllInTree<Point>(Search::kActive); }

std::vector<Ref<Morpher>> Point::MorpherObjs() const { return GetNode().GetAllInTree<Morpher>(Search::kActive); }

// Nothing here looks for children from an earlier call, so a repeated key is created again.
void Point::GenerateMorpherObjs(std::span<const std::string> keys) {
  for (const std::string& key : keys) {
    if (!key.empty()) Node::Create(key, GetNode())->Add<Morpher>()->Key = key;
  }
}

}  // namespace game
