/*
 * Keeps the named parts of a model under construction and finds them by name. Nodes, materials and
 * shapes are referred to by their index in lists to which entries are added only at the end here,
 * so an index once given stays right. The bone, pair, socket and patch helpers all go through
 * Node, which enforces unique names and parents made before children.
 */
#include "art/kit/model.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>

namespace art {
namespace {

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? kNone : found - list.begin();
}

int Known(int index, std::string_view kind, std::string_view name) {
  if (index == kNone) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
  return index;
}

}  // namespace

FaceSet Model::Group(const std::function<void()>& describe) {
  // The piece is whatever lies past this mark afterwards: with 10 faces before and 6 added, it is
  // faces 10 to 15. Groups can therefore be nested.
  const size_t first = faces.size();
  describe();
  return FaceSet(*this, first);
}

void Model::Node(std::string name, Vec3 position, std::string_view parent) {
  if (IndexOf(nodes, name) != kNone) throw std::runtime_error(fmt::format("there are two nodes \"{}\"", name));
  nodes.push_back({std::move(name), parent.empty() ? kNone : NodeIndex(parent), position});
}

std::string Model::Patch(Vec2 place, float size) {
  // Rounds down, so squares on both sides of zero stay distinct: with size 10, the place (-3, 25)
  // lies in square (-1, 2).
  const Vec2 square = glm::floor(place / size);
  std::string name = fmt::format("Patch {} {}", square.x, square.y);
  if (IndexOf(nodes, name) == kNone) Node(name);
  return name;
}

void Model::Bone(std::string name, Vec3 position, std::string_view parent) {
  Node(std::move(name), position, parent);
  nodes.back().is_bone = true;
}

void Model::BonePair(const std::string& limb, Vec3 left, const std::string& parent) {
  // A parent found under its plain name is shared by both limbs; otherwise each side hangs from
  // the parent's same side.
  const bool parent_is_pair = IndexOf(nodes, parent) == kNone;
  Bone(limb + "_L", left, parent_is_pair ? parent + "_L" : parent);
  Bone(limb + "_R", left * Vec3(-1, 1, 1), parent_is_pair ? parent + "_R" : parent);
}

void Model::Socket(std::string name, Vec3 position, Vec3 turn, std::string_view parent) {
  Node(std::move(name), position, parent);
  nodes.back().turn = turn;
}

void Model::Scale(float factor) {
  // Starts from face 0 and so takes in every face, along with its blend shape shifts.
  FaceSet(*this, 0).Scale(factor);
  for (ModelNode& node : nodes) node.position *= factor;
  for (Clip& clip : clips) {
    for (Clip::Track& track : clip.tracks) {
      // Angles and scale factors do not depend on the model's size.
      if (track.channel != Clip::Channel::kMove) continue;
      for (Vec3& offset : track.samples) offset *= factor;
    }
  }
}

void Model::Material(ModelMaterial material) {
  // A known name is replaced in its old slot, so faces that already use it take on the new look.
  const int index = IndexOf(materials, material.name);
  (index == kNone ? materials.emplace_back() : materials[index]) = std::move(material);
}

// The list is a deque, so the reference returned here stays valid when more clips are added.
Clip& Model::Loop(std::string name, float seconds) { return clips.emplace_back(Clip{std::move(name), seconds, true}); }

Clip& Model::Once(std::string name, float seconds) { return clips.emplace_back(Clip{std::move(name), seconds, false}); }

int Model::NodeIndex(std::string_view name) const { return Known(IndexOf(nodes, name), "node", name); }

int Model::MaterialIndex(std::string_view name) const { return Known(IndexOf(materials, name), "material", name); }

int Model::ShapeIndex(std::string_view name) {
  // For a new name this is the list's old length, which is the index that emplace_back then fills.
  const int index = std::ranges::find(shapes, name) - shapes.begin();
  if (index == std::ssize(shapes)) shapes.emplace_back(name);
  return index;
}

float Noise(Vec2 point) { return glm::perlin(point); }

}  // namespace art
