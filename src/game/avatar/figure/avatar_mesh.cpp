/*
 * Chooses which models of a figure are seen and fills `meshes_`, one list of renderers for each
 * level of detail. `UpdateMesh` runs it all: `CoverWeights` tells which part types are covered,
 * then `RebuildLevel` merges the combinable models of a level on that level's holder and lists the
 * others as they are.
 */
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "game/avatar/figure/avatar.h"
#include "game/avatar/utils.h"

namespace game {

void Avatar::UpdateMesh() {
  if (model_parts_.empty()) return;
  const std::map<int32_t, int32_t> covers = CoverWeights();
  std::vector<const ModelPart*> shown;
  for (ModelPart& part : model_parts_) {
    // Borrowed before any level is rebuilt and returned after the last one, so both loops must
    // test the same flag.
    if (part.NeedCombine) BorrowMerged(part);
    const auto cover = covers.find(part.PartType);
    const bool is_covered = cover != covers.end() && part.RenderWeight < cover->second;
    if (!is_covered) shown.push_back(&part);
    for (const Ref<Node>& object : part.GOs) {
      // A part to be merged is scaled to 0 even when it is shown, since the holder's mesh stands
      // in for it.
      if (object) object->SetLocalScale(Vec3(is_covered || part.NeedCombine ? 0 : 1));
    }
  }
  // Neighbours whose materials are alike share a draw call.
  std::ranges::stable_partition(shown, [](const ModelPart* part) { return !IsHairPart(part->PartType); });

  meshes_.assign(mesh_holders_.size(), {});
  for (size_t level = 0; level < mesh_holders_.size(); ++level) RebuildLevel(level, shown);
  for (ModelPart& part : model_parts_) {
    if (part.NeedCombine) ReturnMerged(part);
  }
}

// By part type, the weight below which a model of that type is hidden.
std::map<int32_t, int32_t> Avatar::CoverWeights() const {
  std::map<AvatarParts, const ModelPart*> first_of_type;
  for (const ModelPart& part : model_parts_) first_of_type.emplace(part.PartType, &part);

  std::map<int32_t, int32_t> weights;
  for (const auto& [type, part] : first_of_type) {
    const auto is_taken = [&](int32_t covered) {
      return weights.contains(covered) && weights.at(covered) >= part->RenderWeight;
    };
    // If type 3 with weight 5 covers type 7, a type 7 model of weight 4 is hidden and one of
    // weight 5 stays. A later type that also covers 7 needs more than 5, or all its covers are
    // dropped.
    if (std::ranges::any_of(part->RenderTypes, is_taken)) continue;
    for (const int32_t covered : part->RenderTypes) {
      if (covered > proto::A_NON) weights[covered] = part->RenderWeight;
    }
  }
  return weights;
}

void Avatar::RebuildLevel(size_t level, std::span<const ModelPart* const> shown) {
  std::vector<Ref<SkinnedMeshRenderer>> sources;
  for (const ModelPart* part : shown) {
    const Ref<Node> object = level < part->GOs.size() ? part->GOs[level] : nullptr;
    if (!object) continue;
    if (!part->NeedCombine) {
      meshes_[level].push_back(object->GetInTree<Renderer>());
    } else if (const auto skinned = object->GetInTree<SkinnedMeshRenderer>()) {
      sources.push_back(skinned);
    }
  }
  Node& holder = *mesh_holders_[level];
  if (!sources.empty()) {
    meshes_[level].push_back(Utils::CombineObject(holder, sources));
  } else if (const auto stale = holder.Get<SkinnedMeshRenderer>()) {
    // Otherwise the mesh merged last time would stay on the holder.
    stale->mesh = nullptr;
  }
}

}  // namespace game
