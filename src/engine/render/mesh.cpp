#include "engine/render/mesh.h"

#include <epoxy/gl.h>

#include <atomic>
#include <cstring>
#include <unordered_map>

#include "engine/base/fingerprint.h"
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

// The channels go side by side in each vertex, so that where a channel lies in a vertex depends only on which
// channels the mesh has, never on how many vertices it has: the driver then makes one vertex program of each shader
// for all meshes alike.
void Upload(const MeshData& data, const GpuHandle& vertex_buffer, const GpuHandle& index_buffer) {
  size_t stride = 0;
  ForEachChannel(data, [&](uint32_t, const auto& values, int, GLenum) {
    if (!values.empty()) stride += sizeof(values[0]);
  });
  std::vector<std::byte> bytes(stride * data.positions.size());
  size_t offset = 0;
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer.Id());
  ForEachChannel(data, [&](uint32_t place, const auto& values, int parts, GLenum type) {
    if (values.empty()) return glDisableVertexAttribArray(place);
    constexpr size_t kSize = sizeof(values[0]);
    for (size_t i = 0; i < values.size(); ++i) std::memcpy(&bytes[i * stride + offset], &values[i], kSize);
    glVertexAttribPointer(place, parts, type, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glEnableVertexAttribArray(place);
    offset += kSize;
  });
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.indices).size_bytes(), data.indices.data(), GL_STATIC_DRAW);
}

// Sharing saves too little below this share of the vertices.
constexpr double kWorthSharing = 0.9;
// The vertices at one place that a triangle tries before it makes one of its own, which keeps a mesh whose corners
// crowd into a few places, as a heap of particles at the origin, from taking square time.
constexpr size_t kMostTried = 8;

// Calls `visit(values)` for the channels that take part in where a corner lies and what is laid on it.
template <class Visitor>
void ForEachPlaceChannel(const MeshData& data, Visitor visit) {
  visit(data.positions);
  visit(data.uv);
  visit(data.uv2);
  visit(data.joints);
  visit(data.weights);
}

// And those that are the same over a flat face.
template <class Visitor>
void ForEachFaceChannel(const MeshData& data, Visitor visit) {
  visit(data.normals);
  visit(data.tangents);
  visit(data.colors);
}

// The same triangles, whose corners are one vertex wherever they agree but for the face's own values, which each
// triangle takes from its last corner; none if a triangle is not flat, or if that saves little. A face counts as flat
// where its normals differ as little as the corners that the art shares within one face, under a degree.
std::optional<MeshData> ShareCorners(const MeshData& data) {
  constexpr float kFlatEnough = 0.9999f;
  const auto same_face = [&](uint32_t a, uint32_t b) {
    bool same = true;
    ForEachFaceChannel(data, [&](const auto& values) { same = same && (values.empty() || values[a] == values[b]); });
    return same;
  };
  const auto is_flat = [&](uint32_t a, uint32_t b) {
    return (data.normals.empty() || glm::dot(data.normals[a], data.normals[b]) > kFlatEnough) &&
           (data.tangents.empty() || data.tangents[a] == data.tangents[b]) &&
           (data.colors.empty() || data.colors[a] == data.colors[b]);
  };
  const std::vector<uint32_t>& indices = data.indices;
  const auto is_whole = [](auto count) { return count % 3 == 0; };
  if (!is_whole(indices.size()) || !std::ranges::all_of(data.sub_meshes, [&](const SubMesh& part) {
        return is_whole(part.first) && is_whole(part.count);
      })) {
    return std::nullopt;
  }
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (!is_flat(indices[i], indices[i + 1]) || !is_flat(indices[i], indices[i + 2])) return std::nullopt;
  }

  // The places: vertices that agree in all but the face's values.
  const auto place_key = [&](uint32_t vertex) {
    Fingerprint key;
    ForEachPlaceChannel(data, [&](const auto& values) {
      if (!values.empty()) key.Add(values[vertex]);
    });
    return key.Value();
  };
  const auto same_place = [&](uint32_t a, uint32_t b) {
    bool same = true;
    ForEachPlaceChannel(data, [&](const auto& values) { same = same && (values.empty() || values[a] == values[b]); });
    return same;
  };
  std::unordered_multimap<uint64_t, uint32_t> first_at_key;
  std::vector<uint32_t> place_of(data.positions.size());
  uint32_t places = 0;
  std::vector<uint32_t> place_source;
  for (uint32_t vertex = 0; vertex < data.positions.size(); ++vertex) {
    const uint64_t key = place_key(vertex);
    const auto [from, to] = first_at_key.equal_range(key);
    const auto same = std::find_if(from, to, [&](const auto& each) { return same_place(each.second, vertex); });
    if (same != to) {
      place_of[vertex] = place_of[same->second];
      continue;
    }
    first_at_key.emplace(key, vertex);
    place_of[vertex] = places++;
    place_source.push_back(vertex);
  }

  // Each new vertex lies at a place, and carries the face values of a source vertex once a triangle has claimed it.
  struct Corner {
    uint32_t place;
    uint32_t face;
    bool is_claimed;
  };
  std::vector<Corner> corners;
  std::vector<std::vector<uint32_t>> at_place(places);
  const auto make = [&](uint32_t place, uint32_t face, bool is_claimed) {
    const auto made = static_cast<uint32_t>(corners.size());
    corners.push_back({place, face, is_claimed});
    at_place[place].push_back(made);
    return made;
  };

  MeshData result;
  result.indices.reserve(indices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t triangle[] = {indices[i], indices[i + 1], indices[i + 2]};
    const uint32_t face = triangle[2];
    // The corner that gives the face its values, and its vertex: one that has them already, else one that has none
    // yet, else a new one. The last corner is tried first, which keeps the triangle as it was.
    int last = -1;
    uint32_t vertex = 0;
    const auto find = [&](auto fits) {
      for (const int k : {2, 0, 1}) {
        const std::vector<uint32_t>& there = at_place[place_of[triangle[k]]];
        for (size_t n = 0; n < std::min(there.size(), kMostTried) && last < 0; ++n) {
          if (fits(corners[there[n]])) last = k, vertex = there[n];
        }
      }
    };
    find([&](const Corner& each) { return each.is_claimed && same_face(each.face, face); });
    find([](const Corner& each) { return !each.is_claimed; });
    if (last >= 0) {
      corners[vertex] = {corners[vertex].place, face, true};
    } else {
      last = 2;
      vertex = make(place_of[face], face, true);
    }
    // The other two corners are any vertex at their place, and go first in their turn.
    for (const int k : {(last + 1) % 3, (last + 2) % 3}) {
      const std::vector<uint32_t>& there = at_place[place_of[triangle[k]]];
      result.indices.push_back(there.empty() ? make(place_of[triangle[k]], triangle[k], false) : there[0]);
    }
    result.indices.push_back(vertex);
  }
  if (corners.size() > kWorthSharing * data.positions.size()) return std::nullopt;

  const auto copy = [&](const auto& from, auto& into, auto source) {
    if (from.empty()) return;
    into.reserve(corners.size());
    for (const Corner& corner : corners) into.push_back(from[source(corner)]);
  };
  const auto at = [&](const Corner& corner) { return place_source[corner.place]; };
  const auto face_of = [](const Corner& corner) { return corner.face; };
  copy(data.positions, result.positions, at);
  copy(data.uv, result.uv, at);
  copy(data.uv2, result.uv2, at);
  copy(data.joints, result.joints, at);
  copy(data.weights, result.weights, at);
  copy(data.normals, result.normals, face_of);
  copy(data.tangents, result.tangents, face_of);
  copy(data.colors, result.colors, face_of);
  result.sub_meshes = data.sub_meshes;
  result.bind_poses = data.bind_poses;
  return result;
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
    if (same == blend_shapes.end()) same = blend_shapes.insert(same, {shape.name, {}, shape.weight});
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

bool Mesh::CanShareCorners() const {
  if (keeps_changing_) return false;
  if (shared_version_ != version_) {
    keeps_changing_ = shared_version_ != 0;
    shared_version_ = version_;
    std::optional<MeshData> shared = keeps_changing_ || !data_.Fault().empty() ? std::nullopt : ShareCorners(data_);
    shared_ = shared ? std::make_unique<const MeshData>(std::move(*shared)) : nullptr;
  }
  return shared_ != nullptr;
}

bool Mesh::Bind(bool share_corners) const {
  const bool is_shared = share_corners && CanShareCorners();
  GpuForm& form = is_shared ? shared_form_ : plain_;
  if (!form.vertex_array) {
    form.vertex_array.Create(GpuKind::kVertexArray);
    form.vertex_buffer.Create(GpuKind::kBuffer);
    form.index_buffer.Create(GpuKind::kBuffer);
    form.uploaded_version = 0;
  }
  glBindVertexArray(form.vertex_array.Id());
  if (form.uploaded_version == version_) return is_shared || is_sound_;
  form.uploaded_version = version_;
  if (is_shared) {
    Upload(*shared_, form.vertex_buffer, form.index_buffer);
    return true;
  }
  const std::string fault = data_.Fault();
  is_sound_ = fault.empty();
  is_sound_ ? Upload(data_, form.vertex_buffer, form.index_buffer)
            : LogError("Mesh \"{}\" cannot be drawn: {}", name, fault);
  return is_sound_;
}

}  // namespace engine
