#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/math.h"
#include "engine/render/gpu/handle.h"

namespace engine {

// Clockwise, for `MeshData::CloseQuad`.
inline constexpr Vec2 kQuadCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// The indices that one material draws.
struct SubMesh {
  uint32_t first = 0;
  uint32_t count = 0;
};

// How the vertices that take part in a shape move at full weight.
struct BlendShape {
  struct Move {
    uint32_t vertex = 0;
    Vec3 position;
    Vec3 normal;
  };

  std::string name;
  std::vector<Move> moves;
  // The weight that the model holds it at, 100 being full: some shapes have their plain form in the middle.
  float weight = 0;
};

// Triangles, clockwise when seen from the front. Each vertex channel is empty or as long as `positions`.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;
  std::vector<Color> colors;
  std::vector<Vec2> uv;
  std::vector<Vec2> uv2;
  std::vector<glm::u16vec4> joints;  // index `bind_poses`
  std::vector<Vec4> weights;

  std::vector<uint32_t> indices;
  std::vector<SubMesh> sub_meshes;  // none stands for one that has all indices

  std::vector<Mat4> bind_poses;  // from the mesh's space to each bone's
  std::vector<BlendShape> blend_shapes;
  std::optional<Box3> bounds;  // for a mesh whose shader moves it; else they follow from the positions

  // Two triangles for the last four vertices, which go clockwise round the quad.
  void CloseQuad();
  // Adds another mesh's vertices, bones and blend shapes (those of one name become one), but not its triangles.
  // Returns the number of its first vertex.
  uint32_t AppendVertices(const MeshData& other);
  // Smooth normals from the triangles.
  void CalculateNormals();
  // Empties everything but keeps the memory.
  void Clear();
  // What makes the data unfit to draw; empty if nothing does.
  std::string Fault() const;
};

// An asset: the first mesh of a .glb file.
class Mesh {
 public:
  explicit Mesh(MeshData data = {}) : data_(std::move(data)), version_(NextVersion()) {}

  // "Cube", "Sphere", "Quad" (upright, facing -Z) or "Plane" (flat), each of size 1; none for another name.
  static Shared<Mesh> Primitive(std::string_view name);

  const MeshData& Data() const { return data_; }
  // For changes. Call it again for changes after the mesh was drawn or measured.
  MeshData& Edit();
  // Goes up with each Edit(), and no two meshes share one, so that it also tells a new mesh in an old one's place.
  uint64_t Version() const { return version_; }

  const Box3& Bounds() const;
  int SubMeshCount() const { return data_.sub_meshes.empty() ? 1 : static_cast<int>(data_.sub_meshes.size()); }
  SubMesh SubMeshAt(int index) const;
  // -1 if there is none of that name.
  int BlendShapeIndex(std::string_view shape) const;
  // The most bones that move one vertex, from 0 to 4.
  int BonesPerVertex() const;

  // Whether the mesh can be drawn with the corners of its faces shared: every triangle is flat, with one normal,
  // tangent and colour at its three corners, and sharing its corners with its neighbours saves many vertices. Then
  // the triangle takes those from its last corner, so only a program that passes them on `flat` can draw it so. A
  // mesh that is changed after it was drawn is never shared.
  bool CanShareCorners() const;
  // Makes it the mesh that is drawn next, with shared corners if it can and `share_corners` asks for them. False for
  // faulty data, which is reported once. Only while drawing.
  bool Bind(bool share_corners = false) const;

  std::string name;

 private:
  // The driver's copy of one form of the data.
  struct GpuForm {
    uint64_t uploaded_version = 0;
    GpuHandle vertex_array, vertex_buffer, index_buffer;
  };

  static uint64_t NextVersion();

  MeshData data_;
  uint64_t version_;
  mutable std::optional<Box3> bounds_;
  mutable std::optional<int> bones_per_vertex_;
  mutable bool is_sound_ = false;
  mutable GpuForm plain_;
  // The data with shared corners, for the version that it was made of; none where they cannot be shared.
  mutable std::unique_ptr<const MeshData> shared_;
  mutable uint64_t shared_version_ = 0;
  mutable bool keeps_changing_ = false;
  mutable GpuForm shared_form_;
};

}  // namespace engine
