// A .glb file as a template: a root named after the file, with the file's scene below it.
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/render/gltf/parts.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/templates/template.h"

namespace engine {
namespace {

// Limits the recursion of AddNode, so that a very deep chain of nodes cannot exhaust the stack.
constexpr int kDeepestTree = 128;

void SetTransform(Node& node, const tinygltf::Node& source) {
  Vec3 position(0), scale(1);
  Quat rotation(1, 0, 0, 0);
  if (source.matrix.size() == 16) {
    Vec3 skew;
    Vec4 perspective;
    // Skew and perspective are dropped, since a node has no place for them.
    glm::decompose(MatrixAt(source.matrix.data()), scale, rotation, position, skew, perspective);
  }
  if (source.translation.size() == 3) position = glm::make_vec3(source.translation.data());
  if (source.scale.size() == 3) scale = glm::make_vec3(source.scale.data());
  if (const std::vector<double>& xyzw = source.rotation; xyzw.size() == 4) {
    // The file stores x, y, z, w, while the constructor takes w first.
    rotation = glm::normalize(glm::dquat(xyzw[3], xyzw[0], xyzw[1], xyzw[2]));
  }
  node.SetLocalTransform(MirrorX(position), MirrorX(rotation), scale);
}

// Builds the node tree, renderers and animator under a given root. nodes_ and paths_ are indexed
// like the file's nodes, and entries outside the scene stay empty. AddNode fills both, so it has
// to finish before bones or clips are looked up. The document and the root are only referenced and
// must outlive the builder.
class ModelBuilder {
 public:
  ModelBuilder(const GltfDocument& document, Node& root)
      : document_(document),
        model_(document.Model()),
        root_(root),
        nodes_(model_.nodes.size()),
        paths_(nodes_.size()) {}

  void Build() {
    // A file without a default scene has -1 here and gets its first scene.
    const tinygltf::Scene& scene = document_.At(model_.scenes, std::max(model_.defaultScene, 0), "scene");
    for (const int top : scene.nodes) AddNode(top, root_, "", 0);
    // Renderers wait until the whole tree exists, because a skin may name bones anywhere in it.
    for (size_t i = 0; i < nodes_.size(); ++i) {
      if (nodes_[i] && model_.nodes[i].mesh >= 0) AddRenderer(*nodes_[i], model_.nodes[i]);
    }
    // A controller named by the scene takes over, and the file's own animations are then not read.
    if (scene.extras.Has("animator")) {
      const std::string& path = scene.extras.Get("animator").Get<std::string>();
      return root_.Add<Animator>()->SetController(Assets::Require<AnimatorController>(path));
    }
    std::vector<Shared<AnimationClip>> clips;
    for (int i = 0; i < std::ssize(model_.animations); ++i) clips.push_back(ReadGltfClip(document_, i, paths_));
    if (!clips.empty()) root_.Add<Animator>()->SetController(MakeShared<AnimatorController>(std::move(clips)));
  }

 private:
  void AddNode(int index, Node& parent, const std::string& parent_path, int depth) {
    const tinygltf::Node& source = document_.At(model_.nodes, index, "node");
    // A node that is already set was reached twice, by two parents or by a cycle.
    if (nodes_[index] || depth > kDeepestTree) document_.Fail("its nodes are not a tree");
    Node& node = Node::CreateDetached(source.name.empty() ? fmt::format("Node{}", index) : source.name);
    node.SetParent(parent);
    SetTransform(node, source);
    nodes_[index] = node;
    // Paths leave out the model's root: "Body" below a top node "Rig" is "Rig/Body". This has to
    // be set before the children, which build on it.
    paths_[index] = parent_path + node.Name();
    for (const int child : source.children) AddNode(child, node, paths_[index] + "/", depth + 1);
  }

  void AddRenderer(Node& node, const tinygltf::Node& source) {
    // The skin is part of the key because its bind poses are stored in the mesh, so one mesh under
    // two skins is read twice.
    Shared<Mesh>& mesh = meshes_[{source.mesh, source.skin}];
    if (!mesh) mesh = ReadGltfMesh(document_, source.mesh, source.skin);
    // Blend shapes need the skinned renderer even when there are no bones.
    const bool is_rigid = source.skin < 0 && mesh->Data().blend_shapes.empty();
    const Ref<MeshRenderer> renderer =
        is_rigid ? node.Add<MeshRenderer>() : Ref<MeshRenderer>(node.Add<SkinnedMeshRenderer>());
    renderer->mesh = mesh;

    Renderer::Materials materials;
    // One material for each primitive, in the order in which ReadGltfMesh makes the sub-meshes.
    // Primitives without a material share the key -1.
    for (const tinygltf::Primitive& primitive : model_.meshes[source.mesh].primitives) {
      Shared<Material>& material = materials_[primitive.material];
      if (!material) material = ReadGltfMaterial(document_, primitive.material);
      materials.push_back(material);
    }
    renderer->SetSharedMaterials(std::move(materials));
    if (!is_rigid) SetUpSkin(*renderer.As<SkinnedMeshRenderer>(), source);
  }

  void SetUpSkin(SkinnedMeshRenderer& renderer, const tinygltf::Node& source) {
    const std::vector<double>& weights = model_.meshes[source.mesh].weights;
    for (int i = 0; i < std::ssize(weights); ++i) {
      renderer.SetBlendShapeWeight(i, static_cast<float>(weights[i] * SkinnedMeshRenderer::kFullWeight));
    }
    if (source.skin < 0) return;
    // Bones keep the order of the skin's joints, which the bind poses and the vertices' joint
    // numbers follow. ReadGltfMesh has already checked the skin's index.
    for (const int joint : model_.skins[source.skin].joints) {
      renderer.bones.push_back(document_.At(nodes_, joint, "bone"));
      if (!renderer.bones.back()) document_.Fail("a bone is not in the scene");
    }
  }

  const GltfDocument& document_;
  const tinygltf::Model& model_;
  Node& root_;
  std::vector<Ref<Node>> nodes_;
  std::vector<std::string> paths_;
  std::map<std::pair<int, int>, Shared<Mesh>> meshes_;
  std::map<int, Shared<Material>> materials_;
};

Shared<Template> LoadModel(const AssetFile& file) {
  const GltfDocument document(file);
  // The root takes the file's name without folder and extension, so "models/fox.glb" gives "fox".
  auto model = MakeShared<Template>(Node::CreateDetached(FilePath(file.name).stem()));
  ModelBuilder(document, model->Root()).Build();
  return model;
}

// The mesh is read without a skin, so it has no joints, weights or bind poses, and other meshes in
// the file are ignored.
Shared<Mesh> LoadFirstMesh(const AssetFile& file) { return ReadGltfMesh(GltfDocument(file), 0, -1); }

REGISTER_ASSET_LOADER(Template, ".glb", LoadModel);
REGISTER_ASSET_LOADER(Mesh, ".glb", LoadFirstMesh);

}  // namespace
}  // namespace engine
