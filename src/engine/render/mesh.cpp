#include "engine/render/mesh.h"

#include <epoxy/gl.h>

#include <atomic>

#include "engine/base/log.h"
#include "engine/render/gpu/attributes.h"

namespace engine {
namespace {

// Calls `visit(attribute, values, parts, type)` for each vertex channel.
template <class Data, class Visitor>
void ForEachChannel(Data& data, Visitor visit) {
  visit(attribute::kPosition, data.positions, 3, GL_FLOAT);
  visit(attribute::kNormal, data.normals, 3, GL_FLOAT);
  visit(attribute::kTangent, data.tangents, 4, GL_FLOAT);
  visit(attribute::kColor, data.colors, 4, GL_FLOAT);
  visit(attribute::kUv, data.uv, 2, GL_FLOAT);
  visit(attribute::kUv2, data.uv2, 2, GL_FLOAT);
  visit(attribute::kJoints, data.joints, 4, GL_UNSIGNED_SHORT);
  visit(attribute::kWeights, data.weights, 4, GL_FLOAT);
}

// Where only one of the two meshes has the channel, the other's vertices get `neutral`.
template <class T>
void AppendChannel(std::vector<T>& values, const std::vector<T>& more, size_t first, size_t total, const T& neutral) {
  if (values.empty() && more.empty()) return;
  values.resize(first, neutral);
  values.insert(values.end(), more.begin(), more.end());
  values.resize(total, neutral);
}

}  // namespace

void MeshData::CloseQuad() {
  const auto first = static_cast<uint32_t>(positions.size() - 4);
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

uint32_t MeshData::AppendVertices(const MeshData& other) {
  const auto first = static_cast<uint32_t>(positions.size());
  const size_t total = first + other.positions.size();
  AppendChannel(positions, other.positions, first, total, {});
  AppendChannel(normals, other.normals, first, total, kUp);
  AppendChannel(tangents, other.tangents, first, total, {});
  AppendChannel(colors, other.colors, first, total, colors::kWhite);
  AppendChannel(uv, other.uv, first, total, {});
  AppendChannel(uv2, other.uv2, first, total, {});
  AppendChannel(joints, other.joints, first, total, {});
  AppendChannel(weights, other.weights, first, total, {1, 0, 0, 0});
  for (size_t i = first; i < joints.size(); ++i) joints[i] += static_cast<uint16_t>(bind_poses.size());
  bind_poses.insert(bind_poses.end(), other.bind_poses.begin(), other.bind_poses.end());

  for (const BlendShape& shape : other.blend_shapes) {
    auto same = std::ranges::find(blend_shapes, shape.name, &BlendShape::name);
    if (same == blend_shapes.end()) same = blend_shapes.insert(same, {shape.name});
    for (const BlendShape::Move& move : shape.moves)
      same->moves.push_back({first + move.vertex, move.position, move.normal});
  }
  return first;
}

void MeshData::CalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 corner = positions.at(indices[i]);
    const Vec3 normal = glm::cross(positions.at(indices[i + 1]) - corner, positions.at(indices[i + 2]) - corner);
    for (size_t each = i; each < i + 3; ++each) normals[indices[each]] += normal;
  }
  for (Vec3& normal : normals) normal = normal == Vec3(0) ? kUp : glm::normalize(normal);
}

void MeshData::Clear() {
  ForEachChannel(*this, [](uint32_t, auto& values, int, GLenum) { values.clear(); });
  indices.clear();
  sub_meshes.clear();
  bind_poses.clear();
  blend_shapes.clear();
  bounds.reset();
}

std::string MeshData::Fault() const {
  const size_t count = positions.size();
  bool lengths_agree = joints.size() == weights.size();
  ForEachChannel(*this, [&](uint32_t, const auto& values, int, GLenum) {
    lengths_agree &= values.empty() || values.size() == count;
  });
  if (!lengths_agree) return "its vertex channels differ in length";
  if (!indices.empty() && *std::max_element(indices.data(), indices.data() + indices.size()) >= count) {
    return "an index names no vertex";
  }
  for (const SubMesh& part : sub_meshes) {
    if (size_t(part.first) + part.count > indices.size()) return "a sub-mesh runs past the indices";
  }
  for (const glm::u16vec4& four : joints) {
    if (std::max({four.x, four.y, four.z, four.w}) >= bind_poses.size()) return "a vertex names a missing bone";
  }
  for (const BlendShape& shape : blend_shapes) {
    for (const BlendShape::Move& move : shape.moves) {
      if (move.vertex >= count) return "a blend shape names no vertex";
    }
  }
  return {};
}

uint64_t Mesh::NextVersion() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

MeshData& Mesh::Edit() {
  version_ = NextVersion();
  bounds_.reset();
  bones_per_vertex_.reset();
  return data_;
}

const Box3& Mesh::Bounds() const {
  if (data_.bounds) return *data_.bounds;
  if (!bounds_) {
    bounds_ = data_.positions.empty() ? Box3{} : Box3{data_.positions[0], data_.positions[0]};
    for (const Vec3& position : data_.positions) bounds_ = bounds_->Including(position);
  }
  return *bounds_;
}

SubMesh Mesh::SubMeshAt(int index) const {
  if (data_.sub_meshes.empty() && index == 0) return {0, static_cast<uint32_t>(data_.indices.size())};
  return data_.sub_meshes.at(index);
}

int Mesh::BlendShapeIndex(std::string_view shape) const {
  const auto found = std::ranges::find(data_.blend_shapes, shape, &BlendShape::name);
  return found == data_.blend_shapes.end() ? -1 : static_cast<int>(found - data_.blend_shapes.begin());
}

int Mesh::BonesPerVertex() const {
  if (!bones_per_vertex_) {
    int most = 0;
    for (const Vec4& four : data_.weights) most = std::max(most, four.w ? 4 : four.z ? 3 : four.y ? 2 : 1);
    bones_per_vertex_ = most;
  }
  return *bones_per_vertex_;
}

bool Mesh::Bind() const {
  if (!vertex_array_) {
    vertex_array_.Create(GpuKind::kVertexArray);
    vertex_buffer_.Create(GpuKind::kBuffer);
    index_buffer_.Create(GpuKind::kBuffer);
    uploaded_version_ = 0;
  }
  glBindVertexArray(vertex_array_.Id());
  if (uploaded_version_ != version_) {
    uploaded_version_ = version_;
    const std::string fault = data_.Fault();
    is_sound_ = fault.empty();
    is_sound_ ? Upload() : LogError("Mesh \"{}\" cannot be drawn: {}", name, fault);
  }
  return is_sound_;
}

void Mesh::Upload() const {
  size_t total = 0;
  ForEachChannel(data_, [&](uint32_t, const auto& values, int, GLenum) { total += std::span(values).size_bytes(); });
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.Id());
  glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STATIC_DRAW);
  size_t offset = 0;
  ForEachChannel(data_, [&](uint32_t place, const auto& values, int parts, GLenum type) {
    if (values.empty()) return glDisableVertexAttribArray(place);
    const size_t size = std::span(values).size_bytes();
    glBufferSubData(GL_ARRAY_BUFFER, offset, size, values.data());
    glVertexAttribPointer(place, parts, type, GL_FALSE, 0, reinterpret_cast<const void*>(offset));
    glEnableVertexAttribArray(place);
    offset += size;
  });
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data_.indices).size_bytes(), data_.indices.data(), GL_STATIC_DRAW);
}

}  // namespace engine
