/*
 * Edits chosen faces of a model in place through chained operations. A set holds indices into the
 * model's face list, not pointers, so it stays usable while that list grows and moves. Changes
 * reach the faces through EachFace and EachCorner; operations that multiply a piece append faces
 * with Copy and join them to the set with Include. The model turns names into indices, so nodes,
 * bones and materials must be there before a piece refers to them.
 */
#include "art/kit/face_set.h"

#include <algorithm>
#include <utility>

#include "art/kit/model.h"

namespace art {
namespace {

std::string OtherSide(std::string name) {
  if (name.ends_with("_L") || name.ends_with("_R")) name.back() = name.back() == 'L' ? 'R' : 'L';
  return name;
}

// The same for all corners that stand at one place.
uint64_t SeedAt(Vec3 position, uint64_t seed) {
  // Rounds to steps of 1/997, so that corners a tiny error apart still share a seed: x = 0.2501
  // and x = 0.2502 both fall on step 249.
  constexpr float kStepsPerUnit = 997;
  for (int axis = 0; axis < 3; ++axis) seed = Random(seed + std::lround(position[axis] * kStepsPerUnit)).Next();
  return seed;
}

}  // namespace

FaceSet::FaceSet(Model& model, size_t first_face) : model_(&model) {
  for (size_t face = first_face; face < model.faces.size(); ++face) faces_.push_back(face);
}

FaceSet& FaceSet::At(Vec3 offset) { return Transform(glm::translate(Mat4(1), offset)); }

FaceSet& FaceSet::Turn(float pitch, float yaw, float roll) {
  return Transform(glm::mat4_cast(engine::FromEuler({pitch, yaw, roll})));
}

FaceSet& FaceSet::Scale(float x, float y, float z) { return Transform(glm::scale(Mat4(1), {x, y, z})); }

FaceSet& FaceSet::Transform(const Mat4& matrix) {
  EachCorner([&](Corner& corner) {
    corner.position = matrix * glm::vec4(corner.position, 1);
    // A shift is a difference between two places, so w = 0 lets the matrix turn and scale it but
    // not translate it.
    for (auto& [shape, shift] : corner.shifts) shift = matrix * glm::vec4(shift, 0);
  });
  // A mirroring matrix would turn the faces inside out, since the order of the corners decides
  // which side is the front.
  if (glm::determinant(matrix) < 0) EachFace([](Face& face) { std::ranges::reverse(face.corners); });
  return *this;
}

FaceSet& FaceSet::Bend(const std::function<Vec3(Vec3)>& place) {
  EachCorner([&](Corner& corner) { corner.position = place(corner.position); });
  return *this;
}

FaceSet& FaceSet::Rough(float amount) {
  // The seed is drawn once for the whole call. Every corner at one place then gets the same shift,
  // whichever face it belongs to.
  return Bend([amount, seed = model_->random.Next()](Vec3 position) {
    Random random(SeedAt(position, seed));
    return position + Vec3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)} * amount;
  });
}

FaceSet& FaceSet::Mirror() {
  FaceSet copy = Copy();
  copy.Scale(-1, 1, 1).SwapSides();
  Include(copy);
  return *this;
}

FaceSet& FaceSet::Around(int count) {
  // Copies are taken from this fixed list, because Include lengthens the set itself. A count of 4
  // adds copies at 90, 180 and 270 degrees.
  const FaceSet first = *this;
  for (int i = 1; i < count; ++i) Include(first.Copy().Yaw(360.f * i / count));
  return *this;
}

FaceSet& FaceSet::Row(int count, Vec3 step) {
  // Moves the originals back by half the row's length before copying: 4 pieces end up at -1.5,
  // -0.5, 0.5 and 1.5 steps.
  const FaceSet first = At(step * ((1 - count) / 2.f));
  for (int i = 1; i < count; ++i) Include(first.Copy().At(step * float(i)));
  return *this;
}

FaceSet& FaceSet::Mottle(float amount) {
  EachFace([&](Face& face) { face.color = Shade(face.color, 1 + model_->Between(-amount, amount)); });
  return *this;
}

FaceSet& FaceSet::Material(std::string_view name) {
  EachFace([material = model_->MaterialIndex(name)](Face& face) { face.material = material; });
  return *this;
}

FaceSet& FaceSet::In(std::string_view node) {
  EachFace([index = model_->NodeIndex(node)](Face& face) { face.node = index; });
  return *this;
}

FaceSet& FaceSet::Bone(std::string_view bone) {
  EachCorner([index = model_->NodeIndex(bone)](Corner& corner) { corner.bone = index; });
  return *this;
}

FaceSet& FaceSet::Bones(std::string_view upper, std::string_view lower, float blend) {
  const int second = model_->NodeIndex(lower);
  // Heights are compared in the model's space, so the piece must already stand in its final place.
  const float joint = model_->nodes[second].position.y;
  EachCorner([&](Corner& corner) {
    corner.second_bone = second;
    // With the joint at 1 and a blend of 0.2, the lower bone's weight is 0 at height 1.1, 0.5 at 1
    // and 1 at 0.9.
    corner.second_weight = engine::InverseLerp(joint + blend / 2, joint - blend / 2, corner.position.y);
  });
  return Bone(upper);
}

FaceSet& FaceSet::Morph(std::string_view shape, const std::function<Vec3(Vec3)>& place) {
  const int index = model_->ShapeIndex(shape);
  EachCorner([&](Corner& corner) { corner.shifts[index] += place(corner.position) - corner.position; });
  return *this;
}

FaceSet& FaceSet::Slider(std::string_view shape, const std::function<Vec3(Vec3)>& place) {
  const int index = model_->ShapeIndex(shape);
  model_->sliders.insert(index);
  // Doubled because the corner's present position counts as half weight: the remaining half of the
  // shift must cover the whole way to `place`.
  EachCorner([&](Corner& corner) { corner.shifts[index] += 2.f * (place(corner.position) - corner.position); });
  return *this;
}

void FaceSet::EachFace(const std::function<void(Face&)>& change) {
  for (const size_t face : faces_) change(model_->faces[face]);
}

void FaceSet::EachCorner(const std::function<void(Corner&)>& change) {
  EachFace([&](Face& face) { std::ranges::for_each(face.corners, std::cref(change)); });
}

FaceSet FaceSet::Copy() const {
  return model_->Group([&] {
    for (const size_t face : faces_) model_->faces.push_back(model_->faces[face]);
  });
}

void FaceSet::Include(const FaceSet& other) { faces_.insert(faces_.end(), other.faces_.begin(), other.faces_.end()); }

void FaceSet::SwapSides() {
  const auto swap_node = [&](int& node) {
    // Names without a side map to themselves. A missing opposite node throws, so both sides must
    // be made before mirroring.
    if (node != kNone) node = model_->NodeIndex(OtherSide(model_->nodes[node].name));
  };
  EachFace([&](Face& face) { swap_node(face.node); });
  EachCorner([&](Corner& corner) {
    swap_node(corner.bone);
    swap_node(corner.second_bone);
    // The map is emptied first and rebuilt, so that a left and a right shape on one corner can
    // trade places without overwriting each other.
    for (const auto& [shape, shift] : std::exchange(corner.shifts, {})) {
      corner.shifts[model_->ShapeIndex(OtherSide(model_->shapes[shape]))] = shift;
    }
  });
}

}  // namespace art
