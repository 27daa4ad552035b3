#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace art {

using engine::Color;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

class Model;

inline constexpr int kNone = -1;

struct Corner {
  Vec3 position;
  int bone = kNone;
  int second_bone = kNone;
  float second_weight = 0;
  std::map<int, Vec3> shifts;  // by blend shape
};

// A convex polygon of one colour. Its front is where cross(b - a, c - a) points.
struct Face {
  std::vector<Corner> corners;
  Color color;
  int node = kNone;
  int material = 0;
};

// Some faces of a model. Each operation takes effect at once, about the model's origin: so turn first, then place.
// After one that makes copies, the piece is the first and the copies together.
class FaceSet {
 public:
  FaceSet(Model& model, size_t first_face);

  FaceSet& At(float x, float y, float z) { return At({x, y, z}); }
  FaceSet& At(Vec3 offset);
  FaceSet& Turn(float pitch, float yaw, float roll);
  FaceSet& Yaw(float degrees) { return Turn(0, degrees, 0); }
  FaceSet& Scale(float factor) { return Scale(factor, factor, factor); }
  FaceSet& Scale(float x, float y, float z);
  FaceSet& Transform(const Mat4& matrix);
  // Moves every corner to where `place` says.
  FaceSet& Bend(const std::function<Vec3(Vec3)>& place);
  // Shifts the corners at random, without opening seams.
  FaceSet& Rough(float amount);

  // Adds a copy across x = 0. It follows the bones, nodes and shapes that end in "_R" in place of "_L", and back.
  FaceSet& Mirror();
  // Makes `count` in all, evenly round the Y axis.
  FaceSet& Around(int count);
  // Makes `count` in all, `step` apart and centred on the first.
  FaceSet& Row(int count, Vec3 step);

  // Makes each face lighter or darker at random, by up to this fraction.
  FaceSet& Mottle(float amount = 0.05f);
  FaceSet& Material(std::string_view name);

  // Puts the piece into that node's own mesh, which can then be hidden or moved by itself.
  FaceSet& In(std::string_view node);
  FaceSet& Bone(std::string_view bone);
  // Follows `upper` above the joint of `lower`, and `lower` below it, blending over that height.
  FaceSet& Bones(std::string_view upper, std::string_view lower, float blend);
  // Adds to the blend shape of that name; `place` says where a corner goes at full weight.
  FaceSet& Morph(std::string_view shape, const std::function<Vec3(Vec3)>& place);
  // A shape that goes both ways: the model holds it at half weight, `place` says where a corner goes at full weight,
  // and at none it goes as far the other way.
  FaceSet& Slider(std::string_view shape, const std::function<Vec3(Vec3)>& place);

 private:
  void EachFace(const std::function<void(Face&)>& change);
  void EachCorner(const std::function<void(Corner&)>& change);
  FaceSet Copy() const;
  void Include(const FaceSet& other);
  void SwapSides();

  Model* model_;
  std::vector<size_t> faces_;
};

}  // namespace art
