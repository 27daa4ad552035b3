/*
 * Builds meshes, textures and materials from a glTF document and converts them to the engine's
 * conventions: X mirrored, V flipped, triangles rewound, colours encoded for the screen.
 * ReadGltfMesh reads one primitive at a time through ReadPrimitive, which checks it on its own,
 * and appends it to a single MeshData as a sub-mesh. ReadGltfMaterial stands apart and prefers a
 * material file of the same name to what the model says.
 */
#include "engine/render/gltf/parts.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using Attributes = std::map<std::string, int>;

// glTF weighs a shape from 0 to 1, we from 0 to 100.
constexpr double kFullShape = 100;

// glTF's colours are linear; ours are as the screen shows them.
float ToScreen(double linear) {
  // This is the sRGB curve, straight near black and a power above: 0.002 becomes about 0.026 and
  // 0.5 about 0.735.
  return static_cast<float>(linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
}

Color ToColor(const double* linear, size_t parts) {
  // Alpha is not a light level, so it is passed on unconverted, and is 1 when there are only three
  // parts.
  return {ToScreen(linear[0]), ToScreen(linear[1]), ToScreen(linear[2]), parts > 3 ? static_cast<float>(linear[3]) : 1};
}

template <class Vector>
std::vector<Vector> ReadChannel(const GltfDocument& document, const Attributes& attributes, const char* name) {
  const auto found = attributes.find(name);
  // An attribute that the primitive lacks gives an empty list, not a failure.
  return found == attributes.end() ? std::vector<Vector>() : document.Vectors<Vector>(found->second);
}

std::vector<Vec3> ReadMirrored(const GltfDocument& document, const Attributes& attributes, const char* name) {
  std::vector<Vec3> vectors = ReadChannel<Vec3>(document, attributes, name);
  for (Vec3& vector : vectors) vector.x = -vector.x;
  return vectors;
}

std::vector<Vec2> ReadUv(const GltfDocument& document, const Attributes& attributes, const char* name) {
  std::vector<Vec2> places = ReadChannel<Vec2>(document, attributes, name);
  // glTF measures V from the top of the picture, so 0.25 becomes 0.75.
  for (Vec2& place : places) place.y = 1 - place.y;
  return places;
}

std::vector<Color> ReadColors(const GltfDocument& document, const Attributes& attributes) {
  const auto found = attributes.find("COLOR_0");
  if (found == attributes.end()) return {};
  // Anything but three parts is read as four, so that Numbers refuses other types.
  const int parts = document.PartsOf(found->second) == 3 ? 3 : 4;
  const std::vector<double> numbers = document.Numbers(found->second, parts);
  std::vector<Color> colors;
  for (size_t i = 0; i < numbers.size(); i += parts) colors.push_back(ToColor(&numbers[i], parts));
  return colors;
}

std::vector<uint32_t> ReadTriangles(const GltfDocument& document, const tinygltf::Primitive& primitive,
                                    size_t vertices) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES) document.Fail("a primitive is not made of triangles");
  std::vector<uint32_t> indices;
  if (primitive.indices < 0) {
    // Without indices the vertices form triangles in the order they are stored.
    indices.resize(vertices);
    std::iota(indices.begin(), indices.end(), 0);
  } else {
    for (const double index : document.Numbers(primitive.indices, 1)) indices.push_back(ToInt<uint32_t>(index));
  }
  if (indices.size() % 3 != 0) document.Fail("a primitive ends within a triangle");
  // Mirroring X reverses the winding, which would turn front faces into back faces; 0, 1, 2
  // becomes 0, 2, 1 to undo that. The length check above keeps i + 2 inside the list.
  for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  return indices;
}

void ReadSkinChannels(const GltfDocument& document, const Attributes& attributes, MeshData& data) {
  for (const Vec4& four : ReadChannel<Vec4>(document, attributes, "JOINTS_0")) {
    data.joints.emplace_back(ToInt<uint16_t>(four.x), ToInt<uint16_t>(four.y), ToInt<uint16_t>(four.z),
                             ToInt<uint16_t>(four.w));
  }
  data.weights = ReadChannel<Vec4>(document, attributes, "WEIGHTS_0");
  for (Vec4& four : data.weights) {
    const float sum = four.x + four.y + four.z + four.w;
    // Weights are scaled to sum to 1: 0.5, 0.25, 0.25, 0.25 sums to 1.25 and becomes 0.4, 0.2,
    // 0.2, 0.2. A vertex without weight follows its first joint entirely, which avoids a division
    // by zero.
    if (sum != 1) four = sum > 0 ? four / sum : Vec4(1, 0, 0, 0);
  }
}

// Morph targets hold offsets from the base mesh, so they are mirrored like positions but not added
// to them here.
BlendShape ReadShape(const GltfDocument& document, const Attributes& target, std::string name, size_t vertices) {
  std::vector<Vec3> positions = ReadMirrored(document, target, "POSITION");
  std::vector<Vec3> normals = ReadMirrored(document, target, "NORMAL");
  for (std::vector<Vec3>* moves : {&positions, &normals}) {
    if (!moves->empty() && moves->size() != vertices) document.Fail("a morph target differs in length from its mesh");
    // An absent list becomes zeros, so the loop below can index both lists.
    moves->resize(vertices);
  }
  BlendShape shape{std::move(name)};
  for (uint32_t i = 0; i < vertices; ++i) {
    // Only vertices that move are stored, with their index, which keeps a shape small if it
    // touches a few of many vertices.
    if (positions[i] != Vec3(0) || normals[i] != Vec3(0)) shape.moves.push_back({i, positions[i], normals[i]});
  }
  return shape;
}

std::vector<Mat4> ReadBindPoses(const GltfDocument& document, const tinygltf::Skin& skin) {
  std::vector<Mat4> poses(skin.joints.size(), Mat4(1));
  // glTF lets a skin leave out its matrices, which then count as identity.
  if (skin.inverseBindMatrices < 0) return poses;
  const std::vector<double> numbers = document.Numbers(skin.inverseBindMatrices, 16);
  if (numbers.size() < poses.size() * 16) document.Fail("a skin has too few bind matrices");
  // Both sides of the matrix are mirrored, to fit vertices and bones that are mirrored too.
  for (size_t i = 0; i < poses.size(); ++i) poses[i] = MirrorX(MatrixAt(&numbers[i * 16]));
  return poses;
}

MeshData ReadPrimitive(const GltfDocument& document, const tinygltf::Mesh& mesh, const tinygltf::Primitive& primitive,
                       const std::vector<Mat4>& bind_poses) {
  const Attributes& attributes = primitive.attributes;
  MeshData data{.positions = ReadMirrored(document, attributes, "POSITION"),
                .normals = ReadMirrored(document, attributes, "NORMAL"),
                .colors = ReadColors(document, attributes),
                .uv = ReadUv(document, attributes, "TEXCOORD_0"),
                .uv2 = ReadUv(document, attributes, "TEXCOORD_1"),
                .bind_poses = bind_poses};
  data.indices = ReadTriangles(document, primitive, data.positions.size());
  // Joints and weights are ignored when the mesh is used without a skin.
  if (!bind_poses.empty()) ReadSkinChannels(document, attributes, data);
  for (int i = 0; i < std::ssize(primitive.targets); ++i) {
    data.blend_shapes.push_back(
        ReadShape(document, primitive.targets[i], GltfShapeName(mesh, i), data.positions.size()));
    // The list of default weights may be shorter than that of the targets; 0.25 in the file
    // becomes 25.
    if (i < std::ssize(mesh.weights))
      data.blend_shapes.back().weight = static_cast<float>(mesh.weights[i] * kFullShape);
  }
  // The check runs while the bind poses are still in the data, and before normals are calculated
  // from it.
  if (const std::string fault = data.Fault(); !fault.empty()) {
    document.Fail(fmt::format("mesh \"{}\": {}", mesh.name, fault));
  }
  if (data.normals.empty()) data.CalculateNormals();
  // All primitives share the skin's bones, which the whole mesh gets once.
  data.bind_poses.clear();
  return data;
}

Shared<Texture> ReadTexture(const GltfDocument& document, int index) {
  const tinygltf::Model& model = document.Model();
  const tinygltf::Image& image =
      document.At(model.images, document.At(model.textures, index, "texture").source, "image");
  // An image that is not stored in a buffer view has the index -1, which ViewBytes refuses.
  std::optional<Picture> picture = DecodePicture(document.ViewBytes(image.bufferView));
  if (!picture) document.Fail("an image is not a picture");
  return MakeShared<Texture>(std::move(*picture), Sampling{.repeat = true, .mipmaps = true});
}

}  // namespace

std::string GltfShapeName(const tinygltf::Mesh& mesh, int target) {
  if (mesh.extras.Has("targetNames")) {
    const tinygltf::Value& names = mesh.extras.Get("targetNames");
    // ArrayLen is 0 for a value that is not an array, so odd extras fall through to the numbered
    // name, such as "Shape2".
    if (size_t(target) < names.ArrayLen() && names.Get(target).IsString()) return names.Get(target).Get<std::string>();
  }
  return fmt::format("Shape{}", target);
}

Shared<Mesh> ReadGltfMesh(const GltfDocument& document, int mesh_index, int skin) {
  const tinygltf::Mesh& source = document.At(document.Model().meshes, mesh_index, "mesh");
  std::vector<Mat4> bind_poses;
  if (skin >= 0) bind_poses = ReadBindPoses(document, document.At(document.Model().skins, skin, "skin"));

  MeshData whole;
  for (const tinygltf::Primitive& primitive : source.primitives) {
    const MeshData part = ReadPrimitive(document, source, primitive, bind_poses);
    // Indices count from the primitive's own first vertex and must be shifted: after a primitive
    // of 24 vertices, index 5 of the next becomes 29.
    const uint32_t first_vertex = whole.AppendVertices(part);
    // The sub-mesh is recorded before its indices are appended, while the size of the list is
    // still its start.
    whole.sub_meshes.push_back(
        {static_cast<uint32_t>(whole.indices.size()), static_cast<uint32_t>(part.indices.size())});
    for (const uint32_t index : part.indices) whole.indices.push_back(first_vertex + index);
  }
  whole.bind_poses = std::move(bind_poses);
  auto mesh = MakeShared<Mesh>(std::move(whole));
  mesh->name = source.name;
  return mesh;
}

Shared<Material> ReadGltfMaterial(const GltfDocument& document, int index) {
  if (index < 0) return Material::Default();
  const tinygltf::Material& source = document.At(document.Model().materials, index, "material");
  // A material file in the assets replaces the model's material entirely, including its colours
  // and texture.
  if (const std::string path = "Materials/" + source.name; Assets::HasFile(path, ".material")) {
    return Assets::Require<Material>(path);
  }
  // Only "BLEND" gets the transparent shader; other alpha modes are drawn as opaque.
  auto material = MakeShared<Material>(Shader::Require(source.alphaMode == "BLEND" ? "LitTransparent" : "Lit"));
  material->name = source.name;
  material->SetKeyword("TWO_SIDED", source.doubleSided);
  const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
  if (surface.baseColorFactor.size() == 4) material->SetMainColor(ToColor(surface.baseColorFactor.data(), 4));
  if (source.emissiveFactor.size() == 3) material->SetColor("_Emission", ToColor(source.emissiveFactor.data(), 3));
  if (surface.baseColorTexture.index >= 0)
    material->SetMainTexture(ReadTexture(document, surface.baseColorTexture.index));
  return material;
}

}  // namespace engine
