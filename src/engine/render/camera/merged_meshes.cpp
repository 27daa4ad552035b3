#include "engine/render/camera/merged_meshes.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/base/fingerprint.h"
#include "engine/base/global.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using Item = DrawList::Item;

// How many frames a part must have looked the same before it goes into a merged mesh.
constexpr int kStillFrames = 2;
// Merged meshes hold what stands in squares of the ground this wide, so that a change, or a view that moves on,
// makes again only those of the squares that it touches.
constexpr float kSquareSize = 64;

struct MergedMeshes {
  struct Part {
    uint64_t look = 0;
    int changed = 0, seen = 0;
  };
  struct Merged {
    Shared<Mesh> mesh;
    int used = 0;
  };
  // By node, mesh and sub-mesh.
  std::unordered_map<uint64_t, Part> parts;
  // By what went into them.
  std::unordered_map<uint64_t, Merged> merged;
  // Of what could have gone into one but did not yet, the frame it was last seen.
  std::unordered_map<uint64_t, int> waiting;
  int frame = 0;
};

// Only what the depth test sorts out, for within a merged mesh the parts lose the order in which they were drawn.
bool CanMerge(const Item& item) {
  const DrawOptions& options = item.options;
  if (!item.material || !item.material->shader || !item.material->shader->PlacesByWorldMatrix()) return false;
  if (item.queue >= render_queue::kFirstTransparent || item.canvases_before != 0 || item.node->Layer() == kUiLayer)
    return false;
  if (options.skinned || options.clip || options.overrides || options.stencil != Stencil{} || item.mesh->Data().bounds)
    return false;
  const RenderState state = item.material->State();
  return state.blend == BlendMode::kOff && state.depth_test && state.depth_write;
}

// What a merged mesh must share: all but the geometry of a draw. For a shader that can draw flat faces with their
// corners shared, meshes of flat faces go apart from the others, so that their merged mesh is drawn so too.
uint64_t GroupOf(const Item& item) {
  return Fingerprint()
      .Add(item.material->shader->PassesFlatFaces() && item.mesh->CanShareCorners())
      .Add(item.material)
      .Add(item.queue)
      .Add(item.sorting_order)
      .Add(item.options.texture)
      .Add(item.options.write_color)
      .Add(item.options.receive_shadows)
      .Add(item.options.mirrored)
      .Add(glm::floor(Vec2(item.bounds.Center().x, item.bounds.Center().z) / kSquareSize))
      .Value();
}

// What a part puts into a merged mesh.
uint64_t LookOf(const Item& item) {
  return Fingerprint()
      .Add(item.mesh->Version())
      .Add(IndicesOf(*item.mesh, item.sub_mesh, item.options))
      .Add(item.instance.rows)
      .Add(item.instance.tint)
      .Value();
}

// `vec4(place, 1.0) * rows` as the software rasteriser works it out, the products summed in pairs, so that a merged
// mesh covers the very pixels and depths that its parts did.
Vec3 InWorld(Vec3 place, const glm::mat3x4& rows) {
  const auto row = [&](const Vec4& factors) {
    return (place.x * factors.x + place.y * factors.y) + (place.z * factors.z + factors.w);
  };
  return {row(rows[0]), row(rows[1]), row(rows[2])};
}

// The part's triangles with their vertices in the world's space, placed as the vertex shaders place them.
MeshData InWorld(const Item& item) {
  const MeshData& data = item.mesh->Data();
  const SubMesh range = IndicesOf(*item.mesh, item.sub_mesh, item.options);
  const glm::mat3x4& rows = item.instance.rows;
  const glm::mat3 cofactors(glm::cross(Vec3(rows[1]), Vec3(rows[2])), glm::cross(Vec3(rows[2]), Vec3(rows[0])),
                            glm::cross(Vec3(rows[0]), Vec3(rows[1])));
  const float side = glm::sign(glm::dot(Vec3(rows[0]), cofactors[0]));
  const Color tint = item.instance.tint;

  MeshData part;
  std::vector<uint32_t> made(data.positions.size(), UINT32_MAX);
  const auto make = [&](uint32_t vertex) {
    part.positions.push_back(InWorld(data.positions[vertex], rows));
    if (!data.normals.empty()) part.normals.push_back(glm::normalize(data.normals[vertex] * cofactors) * side);
    if (!data.tangents.empty()) {
      const Vec4 tangent = data.tangents[vertex];
      part.tangents.emplace_back(Vec4(Vec3(tangent), 0) * rows, tangent.w);
    }
    if (!data.colors.empty()) part.colors.push_back(data.colors[vertex] * tint);
    if (data.colors.empty() && tint != colors::kWhite) part.colors.push_back(tint);
    if (!data.uv.empty()) part.uv.push_back(data.uv[vertex]);
    if (!data.uv2.empty()) part.uv2.push_back(data.uv2[vertex]);
    return static_cast<uint32_t>(part.positions.size() - 1);
  };
  part.indices.reserve(range.count);
  for (uint32_t i = range.first; i < range.first + range.count; ++i) {
    uint32_t& vertex = made.at(data.indices[i]);
    if (vertex == UINT32_MAX) vertex = make(data.indices[i]);
    part.indices.push_back(vertex);
  }
  return part;
}

// Near things go first, each as far as the far side of its bounds, as they go where they are drawn one by one: so
// that the depth test spares the shading of what they hide, as the ground that reaches far across the view, which
// comes after what stands on it. The order is that of the view that the mesh was made in.
Shared<Mesh> Merge(std::vector<const Item*> parts) {
  std::ranges::stable_sort(parts, {},
                           [](const Item* part) { return part->distance + glm::length(part->bounds.Size()) / 2; });
  MeshData whole;
  for (const Item* item : parts) {
    const MeshData part = InWorld(*item);
    const uint32_t first = whole.AppendVertices(part);
    for (const uint32_t index : part.indices) whole.indices.push_back(first + index);
  }
  // It is kept for as long as it is drawn: without the room that its channels grew by.
  for (auto* channel : {&whole.positions, &whole.normals}) channel->shrink_to_fit();
  for (auto* channel : {&whole.uv, &whole.uv2}) channel->shrink_to_fit();
  whole.tangents.shrink_to_fit();
  whole.colors.shrink_to_fit();
  whole.indices.shrink_to_fit();
  auto mesh = MakeShared<Mesh>(std::move(whole));
  mesh->name = "merged";
  return mesh;
}

// Stands for the parts, as near as the nearest of them.
Item MergedItem(std::span<const Item* const> parts, const Mesh& mesh) {
  Item item = *parts[0];
  item.mesh = &mesh;
  item.sub_mesh = 0;
  item.options.following_sub_meshes = 0;
  item.instance = Instance(Mat4(1));
  for (const Item* part : parts) {
    item.bounds = item.bounds.Including(part->bounds);
    item.distance = std::min(item.distance, part->distance);
  }
  return item;
}

}  // namespace

void MergeStillMeshes(std::vector<Item>& items) {
  MergedMeshes& kept = Global<MergedMeshes>();
  if (const int frame = Time::FrameCount(); frame != kept.frame) {
    std::erase_if(kept.parts, [&](const auto& each) { return each.second.seen < kept.frame; });
    std::erase_if(kept.merged, [&](const auto& each) { return each.second.used < kept.frame; });
    std::erase_if(kept.waiting, [&](const auto& each) { return each.second < kept.frame; });
    kept.frame = frame;
  }

  // The still parts of each group, in their order, and a fingerprint of them in any order: the order in which
  // renderers come can change while none of them does.
  struct Group {
    uint64_t key;
    std::vector<const Item*> parts;
    uint64_t parts_sum = 0;
  };
  std::vector<Group> groups;
  std::unordered_map<uint64_t, size_t> group_at;
  for (const Item& item : items) {
    if (!CanMerge(item)) continue;
    const uint64_t look = LookOf(item);
    const uint64_t name = Fingerprint().Add(item.node).Add(item.mesh).Add(item.sub_mesh).Value();
    const auto [place, is_new] = kept.parts.try_emplace(name);
    MergedMeshes::Part& part = place->second;
    if (is_new || part.look != look) part.changed = kept.frame;
    part.look = look;
    part.seen = kept.frame;
    if (kept.frame - part.changed < kStillFrames) continue;
    const uint64_t key = GroupOf(item);
    const auto [at, is_first] = group_at.try_emplace(key, groups.size());
    if (is_first) groups.push_back({key});
    groups[at->second].parts.push_back(&item);
    groups[at->second].parts_sum += Fingerprint().Add(name).Add(look).Value();
  }

  std::vector<Item> merged_items;
  std::vector<bool> is_merged(items.size());
  for (const auto& [key, parts, parts_sum] : groups) {
    std::unordered_set<const Mesh*> meshes;
    for (const Item* part : parts) meshes.insert(part->mesh);
    if (meshes.size() < 2) continue;  // they share draw calls as they are
    const uint64_t content = Fingerprint().Add(key).Add(parts_sum).Add(parts.size()).Value();
    auto found = kept.merged.find(content);
    if (found == kept.merged.end()) {
      const auto [waited, is_new] = kept.waiting.try_emplace(content, kept.frame);
      if (is_new || waited->second == kept.frame) {
        waited->second = kept.frame;
        continue;
      }
      kept.waiting.erase(waited);
      found = kept.merged.emplace(content, MergedMeshes::Merged{Merge(parts)}).first;
    }
    found->second.used = kept.frame;
    merged_items.push_back(MergedItem(parts, *found->second.mesh));
    for (const Item* part : parts) is_merged[part - items.data()] = true;
  }
  if (merged_items.empty()) return;
  size_t kept_items = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (is_merged[i]) continue;
    if (kept_items != i) items[kept_items] = std::move(items[i]);
    ++kept_items;
  }
  items.resize(kept_items);
  items.insert(items.end(), merged_items.begin(), merged_items.end());
}

}  // namespace engine
