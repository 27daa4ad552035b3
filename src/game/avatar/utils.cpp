/*
 * Finds nodes by name, binds a merged avatar mesh to one skeleton, turns colours to hex and back,
 * and outlines boxes.
 */
#include "game/avatar/utils.h"

#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "game/core/log/debuger.h"
#include "game/ui/ext/colors.h"

namespace game {

Ref<Node> Utils::FindTransformByName(Node& root, std::string_view name) {
  if (root.Name() == name) return root;
  for (Node* child : root.ChildList()) {
    // An inactive child is passed over with its whole subtree; the node the search began at is not
    // tested.
    if (!child->IsSelfActive()) continue;
    if (const Ref<Node> found = FindTransformByName(*child, name)) return found;
  }
  return {};
}

Ref<SkinnedMeshRenderer> Utils::CombineObject(Node& holder, std::span<const Ref<SkinnedMeshRenderer>> sources) {
  Node& root = holder.Parent() ? *holder.Parent() : holder;
  std::unordered_map<std::string_view, Node*> nodes;
  // The comma expression returns false so that the walk visits every node. For a repeated name,
  // emplace keeps the first.
  root.AnyInTree(Search::kAll, [&](Node& node) { return nodes.emplace(node.Name(), &node), false; });

  const auto merged = holder.GetOrAdd<SkinnedMeshRenderer>();
  merged->receive_shadows = false;
  merged->Merge(sources);
  merged->SetOwnMaterials(merged->SharedMaterials());  // they are the avatar's, and must stay the ones that it tints
  // Rebinds each bone to the node of that name in this tree. A missing one becomes the root, which
  // keeps the list's length and order for the mesh's bone indices.
  for (Ref<Node>& bone : merged->bones) {
    const std::string name = bone ? bone->Name() : std::string();
    const auto own = nodes.find(name);
    if (own == nodes.end()) Debuger::LogErrorFormat("Avatar: {0} lacks the bone \"{1}\"", root.Name(), name);
    bone = own == nodes.end() ? root : *own->second;
  }
  return merged;
}

std::string Utils::ColorToHex(Color color) {
  constexpr float kFullChannel = 255;
  // Clamping keeps each channel to two digits: 0.5 gives 127.5, rounded to 128, or "80". Alpha is
  // dropped.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * kFullChannel); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

// Without the qualifier this would call itself.
Color Utils::HexToColor(std::string_view hex) { return game::HexToColor(hex); }

void Utils::DrawBounds(const Box3& bounds, Color color) {
  // One line along all twelve edges. The bits of a corner's number say on which axes it is at the far end.
  constexpr int kTour[] = {0, 1, 3, 2, 0, 4, 5, 1, 5, 7, 3, 7, 6, 2, 6, 4};
  std::vector<Vec3> points;
  // Corner 5, binary 101, is far in x and z and near in y. Edges 1-5, 3-7 and 2-6 are drawn twice
  // to keep the line unbroken.
  for (const int corner : kTour)
    points.push_back(bounds.min + bounds.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
  DrawDebugLines(std::move(points), color);
}

}  // namespace game
