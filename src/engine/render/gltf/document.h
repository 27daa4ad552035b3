#pragma once

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/math.h"

namespace engine {

// A parsed .glb file, with access that trusts none of its numbers. Each fault throws a ContentError.
class GltfDocument {
 public:
  explicit GltfDocument(const AssetFile& file);

  const tinygltf::Model& Model() const { return model_; }
  [[noreturn]] void Fail(std::string_view problem) const;

  template <class T>
  const T& At(const std::vector<T>& list, int index, std::string_view what) const {
    if (index < 0 || index >= std::ssize(list)) Fail(std::string(what) + " " + std::to_string(index) + " is missing");
    return list[index];
  }

  std::string_view ViewBytes(int view) const;
  int PartsOf(int accessor) const;
  // All numbers of an accessor, which must have `parts` to an element.
  std::vector<double> Numbers(int accessor, int parts) const;

  template <class Vector>
  std::vector<Vector> Vectors(int accessor) const {
    const std::vector<double> numbers = Numbers(accessor, Vector::length());
    std::vector<Vector> vectors(numbers.size() / Vector::length());
    auto* part = reinterpret_cast<float*>(vectors.data());
    for (const double number : numbers) *part++ = static_cast<float>(number);
    return vectors;
  }

 private:
  struct Run {
    int view;
    size_t offset, count;
    int parts, component_type;
    bool normalized;
  };

  std::vector<double> Read(const Run& run) const;
  void ApplySparse(const tinygltf::Accessor& accessor, int parts, std::vector<double>& numbers) const;

  std::string name_;
  tinygltf::Model model_;
};

// Sixteen numbers, column by column.
inline Mat4 MatrixAt(const double* numbers) { return Mat4(glm::make_mat4(numbers)); }

// glTF is right-handed; turning X round makes it ours.
inline Vec3 MirrorX(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
inline Quat MirrorX(Quat rotation) { return {rotation.w, rotation.x, -rotation.y, -rotation.z}; }
inline Mat4 MirrorX(const Mat4& matrix) {
  const Mat4 mirror = glm::scale(Mat4(1), Vec3(-1, 1, 1));
  return mirror * matrix * mirror;
}

}  // namespace engine
