/*
 * Turns a finished model into the bytes of a binary glTF file. The writer's constructor does the
 * whole conversion: materials and nodes, then the skin, then meshes, then clips, each appending
 * its numbers to one shared buffer through AddData. Nodes are written in the model's order, so a
 * model's node index is also its index in the file, and skin, meshes and clips rely on that. Faces
 * are first gathered into a Surface for each node and material, which becomes one primitive.
 * Values stay in the engine's space until ToFile converts them on writing.
 */
#include "art/kit/glb.h"

#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>

#include <sstream>

#include "art/kit/model.h"

namespace art {
namespace {

using engine::Vec4;
using tinygltf::Value;

// Holds the faces that were put into no node.
constexpr char kMainNode[] = "Mesh";

// glTF is right-handed, and its colours are linear.
Vec3 ToFile(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
// Mirroring x keeps the sense of a turn about x and reverses those about y and z: a quarter turn
// about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vec4 ToFile(engine::Quat turn) { return {turn.x, -turn.y, -turn.z, turn.w}; }
// The conversion leaves alpha as it is. A channel of 0.5 becomes about 0.214.
Vec4 ToFile(Color color) { return glm::convertSRGBToLinear(glm::clamp(color.ToVec4(), 0.f, 1.f)); }

std::vector<double> Numbers(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

// Points into the model's own faces, which must not change while the file is being made. On a
// smooth surface `normal` is a running sum until Smoothen.
struct Vertex {
  const Corner* corner;
  Vec3 normal;
  Color color;
};

// The triangles of one node in one material. Vertices keep their link to the corner, so that bones
// and shifts can be read later without being stored twice.
struct Surface {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  // Triangles of one face share their vertices where they lie in one plane. On a smooth surface all faces share them
  // where they meet, and a vertex takes the mean of the normals of the faces round it, weighed by their area.
  void Add(const Face& face, bool smooth) {
    constexpr float kLeastArea = 1e-9f, kSameDirection = 0.9999f, kSamePlace = 1e-4f;
    // A flat surface searches only the vertices of the present face, so neighbours never share one
    // and each keeps its own colour and hard edge.
    const size_t first = smooth ? 0 : vertices.size();
    // Cuts the face into a fan round its first corner, which works because faces are convex: four
    // corners give triangles 0 1 2 and 0 2 3.
    for (size_t i = 2; i < face.corners.size(); ++i) {
      const Corner &a = face.corners[0], &b = face.corners[i - 1], &c = face.corners[i];
      const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
      // The cross product's length is twice the triangle's area. A triangle with next to none, as
      // where two corners coincide, has no usable normal and is left out.
      if (glm::length(area) < kLeastArea) continue;
      const Vec3 normal = glm::normalize(area);
      for (const Corner* corner : {&a, &c, &b}) {  // the change of hand reverses the order
        const auto same = std::find_if(vertices.begin() + first, vertices.end(), [&](const Vertex& vertex) {
          if (smooth) return glm::distance(vertex.corner->position, corner->position) < kSamePlace;
          return vertex.corner->position == corner->position && glm::dot(vertex.normal, normal) > kSameDirection;
        });
        // When nothing matched, this is the index the new vertex is about to get. It must be taken
        // before push_back, which invalidates the iterator.
        indices.push_back(same - vertices.begin());
        if (same == vertices.end()) {
          // The first corner found at a place supplies the vertex's colour, bones and shifts; on a
          // smooth surface later ones add only to the normal.
          vertices.push_back({corner, smooth ? area : normal, face.color});
        } else if (smooth) {
          same->normal += area;
        }
      }
    }
  }

  // Ends a smooth surface: its summed normals are made unit length.
  void Smoothen() {
    // Must wait until all faces of the surface are in, because a later one could still add to any
    // sum.
    for (Vertex& vertex : vertices) vertex.normal = glm::normalize(vertex.normal);
  }

  // Gives one attribute of all vertices as an array, in the order that the triangle indices refer
  // to.
  template <class Read>
  auto Column(Read read) const {
    std::vector<decltype(read(vertices[0]))> column;
    for (const Vertex& vertex : vertices) column.push_back(read(vertex));
    return column;
  }
};

// Builds the file in memory. The steps of the constructor depend on their order: AddSkin needs the
// joints that AddNode collects, and the meshes and clips refer to nodes by index.
class GlbWriter {
 public:
  explicit GlbWriter(const Model& model) : model_(model) {
    file_.asset.version = "2.0";
    file_.buffers.emplace_back();
    file_.scenes.emplace_back();
    file_.defaultScene = 0;
    if (!model.animator.empty()) file_.scenes[0].extras = Value(Value::Object{{"animator", Value(model.animator)}});
    for (const ModelMaterial& material : model.materials) AddMaterial(material);
    for (const ModelNode& node : model.nodes) AddNode(node);
    AddSkin();
    AddMeshes();
    for (const Clip& clip : model.clips) AddClip(clip);
    if (file_.buffers[0].data.empty()) throw std::runtime_error("the model is empty");
  }

  std::string Bytes() {
    std::ostringstream stream;
    // The last two arguments ask for no pretty printing and for the binary form.
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&file_, stream, false, true);
    return stream.str();
  }

 private:
  void AddMaterial(const ModelMaterial& source) {
    tinygltf::Material& material = file_.materials.emplace_back();
    const Vec4 tint = ToFile(source.tint);
    material.name = source.name;
    material.pbrMetallicRoughness.baseColorFactor = {tint.r, tint.g, tint.b, tint.a};
    // glTF takes a material without this value as fully metallic.
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.emissiveFactor = Numbers(ToFile(source.glow));
    // Without a blend mode, glTF readers ignore alpha and draw the material opaque.
    if (tint.a < 1) material.alphaMode = "BLEND";
  }

  Vec3 PositionOf(int node) const { return node == kNone ? Vec3() : model_.nodes[node].position; }
  // The model keeps positions in its own space, while glTF wants them relative to the parent.
  // Subtraction is enough because parents are neither turned nor scaled at rest: a child at height
  // 1.4 under a parent at 1 is written as 0.4.
  Vec3 LocalPosition(const ModelNode& node) const { return node.position - PositionOf(node.parent); }

  int AddNode(const ModelNode& source) {
    const int index = file_.nodes.size();
    tinygltf::Node& node = file_.nodes.emplace_back();
    node.name = source.name;
    node.translation = Numbers(ToFile(LocalPosition(source)));
    const Vec4 turn = ToFile(engine::FromEuler(source.turn));
    // The parent's entry must already exist here. Model::Node sees to that by refusing a parent it
    // does not know yet.
    node.rotation = {turn.x, turn.y, turn.z, turn.w};
    (source.parent == kNone ? file_.scenes[0].nodes : file_.nodes[source.parent].children).push_back(index);
    if (source.is_bone) joints_.push_back(index);
    return index;
  }

  void AddSkin() {
    if (joints_.empty()) return;
    std::vector<Mat4> inverse_binds;
    // Undoes the joint's place at rest. Bones have no turn of their own, so a translation is the
    // whole inverse.
    for (const int joint : joints_) inverse_binds.push_back(glm::translate(Mat4(1), -ToFile(PositionOf(joint))));
    tinygltf::Skin& skin = file_.skins.emplace_back();
    skin.joints = joints_;
    skin.inverseBindMatrices = AddData(inverse_binds, TINYGLTF_TYPE_MAT4);
  }

  void AddMeshes() {
    // Everything is gathered before anything is written, since faces that share a node and
    // material can lie far apart in the model's list.
    std::map<int, std::map<int, Surface>> surfaces;  // by node, then by material
    for (const Face& face : model_.faces) {
      surfaces[face.node][face.material].Add(face, model_.materials[face.material].smooth);
    }
    for (auto& [node, by_material] : surfaces) {
      for (auto& [material, surface] : by_material) {
        if (model_.materials[material].smooth) surface.Smoothen();
      }
    }
    for (const auto& [node, by_material] : surfaces) AddMesh(node, by_material);
  }

  void AddMesh(int owner, const std::map<int, Surface>& surfaces) {
    bool skinned = false, morphs = false;
    for (const auto& [material, surface] : surfaces) {
      // Reached when every triangle was left out as too small. AddPositions also relies on there
      // being a first vertex.
      if (surface.vertices.empty()) throw std::runtime_error("a piece has no size");
      for (const Vertex& vertex : surface.vertices) {
        // One corner with a bone makes the whole mesh skinned, and then each of its corners needs
        // one, or JointIndex throws.
        skinned |= vertex.corner->bone != kNone;
        morphs |= !vertex.corner->shifts.empty();
      }
    }
    // The extra node goes after all the model's nodes, so their indices stay as they are.
    tinygltf::Node& node = file_.nodes[owner == kNone ? AddNode({kMainNode}) : owner];
    node.mesh = file_.meshes.size();
    node.skin = skinned ? 0 : kNone;
    tinygltf::Mesh& mesh = file_.meshes.emplace_back();
    mesh.name = node.name;
    for (const auto& [material, surface] : surfaces) {
      // glTF ignores the node's own transform for a skinned mesh, so its vertices stay in the
      // model's space; others are made relative to their node.
      tinygltf::Primitive& primitive =
          mesh.primitives.emplace_back(MakePrimitive(surface, skinned ? Vec3() : PositionOf(owner)));
      primitive.material = material;
      if (skinned) AddWeights(surface, primitive);
      if (morphs) AddShapes(surface, primitive);
    }
    if (morphs && !model_.sliders.empty()) {
      for (int shape = 0; shape < std::ssize(model_.shapes); ++shape) {
        // These are the starting weights, one for each shape in order. Without sliders the list is
        // left out, which means zero for all.
        mesh.weights.push_back(model_.sliders.contains(shape) ? 0.5 : 0);
      }
    }
    if (morphs) {
      // glTF has no field for the names of shapes; importers commonly look for them under this
      // key, in the order of the targets.
      mesh.extras =
          Value(Value::Object{{"targetNames", Value(Value::Array(model_.shapes.begin(), model_.shapes.end()))}});
    }
  }

  tinygltf::Primitive MakePrimitive(const Surface& surface, Vec3 origin) {
    const auto position = [&](const Vertex& vertex) { return ToFile(PlainPosition(*vertex.corner) - origin); };
    const auto normal = [](const Vertex& vertex) { return ToFile(vertex.normal); };
    // Sixteen bits keep dark linear shades apart: 0.214 is stored as about 14000 of 65535.
    const auto color = [](const Vertex& vertex) { return glm::u16vec4(glm::round(ToFile(vertex.color) * 65535.f)); };
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.indices = AddData(surface.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    primitive.attributes["POSITION"] = AddPositions(surface.Column(position));
    primitive.attributes["NORMAL"] = AddData(surface.Column(normal), TINYGLTF_TYPE_VEC3);
    primitive.attributes["COLOR_0"] =
        AddData(surface.Column(color), TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    // Marks the accessor just added, the colours, as fractions of 65535, so nothing may be added
    // in between.
    file_.accessors.back().normalized = true;
    return primitive;
  }

  // Where a corner is with every shape at the weight the model holds it at: a slider at half weight stands in the
  // middle of its way, which the corner's own position is.
  Vec3 PlainPosition(const Corner& corner) const {
    Vec3 position = corner.position;
    for (const auto& [shape, shift] : corner.shifts) {
      // The file's base is the shape at no weight, so half of a slider's shift is taken off. A
      // corner at 1 whose `place` is 1.2 has a shift of 0.4 and a base of 0.8; half weight gives 1
      // again and full weight 1.2.
      if (model_.sliders.contains(shape)) position -= shift / 2.f;
    }
    return position;
  }

  // Vertices refer to a bone by its place in the skin's list, not by its node index. The result is
  // stored in a byte, so it must stay below 256.
  int JointIndex(int node) const {
    const auto found = std::ranges::find(joints_, node);
    if (found == joints_.end()) throw std::runtime_error("a piece of a skinned mesh follows no bone");
    return found - joints_.begin();
  }

  void AddWeights(const Surface& surface, tinygltf::Primitive& primitive) {
    const auto joints = [&](const Vertex& vertex) {
      const Corner& corner = *vertex.corner;
      // The second bone is looked up only if it has weight, since a corner that follows one bone
      // has none to find.
      return glm::u8vec4(JointIndex(corner.bone), corner.second_weight > 0 ? JointIndex(corner.second_bone) : 0, 0, 0);
    };
    const auto weights = [](const Vertex& vertex) {
      return Vec4(1 - vertex.corner->second_weight, vertex.corner->second_weight, 0, 0);
    };
    primitive.attributes["JOINTS_0"] =
        AddData(surface.Column(joints), TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    primitive.attributes["WEIGHTS_0"] = AddData(surface.Column(weights), TINYGLTF_TYPE_VEC4);
  }

  void AddShapes(const Surface& surface, tinygltf::Primitive& primitive) {
    // Every primitive gets a target for each shape, even one that moves nothing here, because
    // weights and names are matched to targets by position.
    for (int shape = 0; shape < std::ssize(model_.shapes); ++shape) {
      const auto shift = [shape](const Vertex& vertex) {
        const auto found = vertex.corner->shifts.find(shape);
        return found == vertex.corner->shifts.end() ? Vec3() : ToFile(found->second);
      };
      primitive.targets.push_back({{"POSITION", AddPositions(surface.Column(shift))}});
    }
  }

  void AddClip(const Clip& clip) {
    tinygltf::Animation& animation = file_.animations.emplace_back();
    animation.name = clip.name;
    animation.extras = Value(Value::Object{{"loop", Value(clip.loops)}});
    for (const Clip::Track& track : clip.tracks) {
      // In the order of Clip::Channel, whose value is the index.
      constexpr const char* kPaths[] = {"translation", "rotation", "scale"};
      tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
      channel.sampler = animation.samplers.size();
      channel.target_node = model_.NodeIndex(track.node);
      channel.target_path = kPaths[int(track.channel)];
      tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
      sampler.input = AddTimes(track.samples.size(), clip.seconds);
      sampler.output = AddSamples(track, model_.nodes[channel.target_node]);
    }
  }

  int AddTimes(size_t count, float seconds) {
    std::vector<float> times;
    // Five samples over 2 seconds fall at 0, 0.5, 1, 1.5 and 2. A track needs at least two
    // samples, as the division is by count - 1.
    for (size_t i = 0; i < count; ++i) times.push_back(seconds * (float(i) / (count - 1)));
    const int index = AddData(times, TINYGLTF_TYPE_SCALAR);
    file_.accessors[index].minValues = {0};
    file_.accessors[index].maxValues = {seconds};
    return index;
  }

  int AddSamples(const Clip::Track& track, const ModelNode& node) {
    if (track.channel == Clip::Channel::kTurn) {
      std::vector<Vec4> turns;
      for (const Vec3& angles : track.samples) turns.push_back(ToFile(engine::FromEuler(angles)));
      return AddData(turns, TINYGLTF_TYPE_VEC4);
    }
    Clip::Poses samples = track.samples;
    if (track.channel == Clip::Channel::kMove) {
      // An animated translation replaces the node's own, so the place at rest is added to each
      // offset: 0.4 at rest and an offset of 0.1 give 0.5.
      for (Vec3& sample : samples) sample = ToFile(LocalPosition(node) + sample);
    }
    return AddData(samples, TINYGLTF_TYPE_VEC3);
  }

  int AddPositions(const std::vector<Vec3>& positions) {
    engine::Box3 bounds{positions[0], positions[0]};
    for (const Vec3& position : positions) bounds = bounds.Including(position);
    const int index = AddData(positions, TINYGLTF_TYPE_VEC3);
    // glTF requires the bounds of positions, those of shapes included.
    file_.accessors[index].minValues = Numbers(bounds.min);
    file_.accessors[index].maxValues = Numbers(bounds.max);
    return index;
  }

  // Gives the index of the new accessor.
  template <class T>
  int AddData(const std::vector<T>& values, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    // Each block is a multiple of 4 bytes long, so the next one starts at a multiple of 4 too.
    static_assert(sizeof(T) % 4 == 0, "glTF wants its data aligned");
    std::vector<unsigned char>& data = file_.buffers[0].data;
    tinygltf::BufferView& view = file_.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = file_.accessors.emplace_back();
    accessor.bufferView = file_.bufferViews.size() - 1;
    accessor.count = values.size();
    accessor.type = type;
    accessor.componentType = component;
    return file_.accessors.size() - 1;
  }

  const Model& model_;
  tinygltf::Model file_;
  std::vector<int> joints_;
};

}  // namespace

std::string ToGlb(const Model& model) { return GlbWriter(model).Bytes(); }

}  // namespace art
