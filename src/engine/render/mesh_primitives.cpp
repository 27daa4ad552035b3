/*
 * Builds the four built-in meshes out of squares, each with four vertices of its own that carry a
 * normal and a uv. Flat shapes go through AddSquare(), while the sphere bends its squares by
 * turning a forward vector. The finished meshes sit in one table, which serves both Primitive()
 * and the asset loader.
 */
#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// A square of side 1 that faces along `normal`.
void AddSquare(MeshData& data, Vec3 center, Vec3 normal, Vec3 up) {
  // `normal` and `up` have to be unit vectors at right angles, or the side along `right` is
  // shorter than 1.
  const Vec3 right = glm::cross(normal, up);
  for (const Vec2& corner : kQuadCorners) {
    data.positions.push_back(center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
    data.normals.push_back(normal);
    data.uv.push_back(corner);
  }
  data.CloseQuad();
}

MeshData Square(Vec3 normal, Vec3 up) {
  MeshData data;
  AddSquare(data, Vec3(0), normal, up);
  return data;
}

MeshData Cube() {
  MeshData data;
  for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) AddSquare(data, side * 0.5f, side, kUp);
  // The top and bottom take another `up`, since kUp is parallel to their normals and the cross
  // product would be zero.
  for (const Vec3& side : {kUp, -kUp}) AddSquare(data, side * 0.5f, side, kForward);
  return data;
}

MeshData Sphere() {
  constexpr Int2 kSquares(16, 8);
  MeshData data;
  for (int y = 0; y < kSquares.y; ++y) {
    for (int x = 0; x < kSquares.x; ++x) {
      for (const Vec2& corner : kQuadCorners) {
        // Column 15 ends at uv.x = 16 / 16 = 1 and column 0 starts at 0, on the same line of the
        // sphere; this needs squares that share no vertices.
        const Vec2 uv = (Vec2(x, y) + corner) / Vec2(kSquares);
        const Vec3 normal = FromEuler({90 - 180 * uv.y, -360 * uv.x, 0}) * kForward;
        data.positions.push_back(normal * 0.5f);
        data.normals.push_back(normal);
        data.uv.push_back(uv);
      }
      data.CloseQuad();
    }
  }
  return data;
}

struct PrimitiveMeshes {
  PrimitiveMeshes() {
    for (const auto& [name, mesh] : by_name) mesh->name = name;
  }

  std::map<std::string_view, Shared<Mesh>> by_name = {{"Cube", MakeShared<Mesh>(Cube())},
                                                      {"Sphere", MakeShared<Mesh>(Sphere())},
                                                      {"Quad", MakeShared<Mesh>(Square(-kForward, kUp))},
                                                      {"Plane", MakeShared<Mesh>(Square(kUp, kForward))}};
};

REGISTER_ASSET_LOADER(Mesh, "", [](const AssetFile& file) { return Mesh::Primitive(file.path); });

}  // namespace

Shared<Mesh> Mesh::Primitive(std::string_view name) {
  const auto& meshes = Global<PrimitiveMeshes>().by_name;
  const auto found = meshes.find(name);
  // Callers of one name share one mesh, so an Edit() by one of them shows for the others.
  return found == meshes.end() ? nullptr : found->second;
}

}  // namespace engine
