/*
 * Draws a mesh as an interface graphic and animates the node it sits on. `Create` swaps in a new
 * child and hands it the mesh and texture. `FillMesh` then copies the mesh's vertices, placed by
 * the rectangle and the graphic's own rotation and offset. The three public movers each start the
 * one `Animate` coroutine with the goals they need, so timing and interpolation live in one place.
 */
#include "game/ui/widgets/motion/uui_mesh.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace game {
namespace {

// Made once, for every mesh of the interface.
struct UIMeshMaterial {
  Shared<Material> mesh_DefaultUI;
};

}  // namespace

REGISTER_COMPONENT(UUIMesh);

Ref<UUIMesh> UUIMesh::Create(AnyNode parent, Shared<Mesh> mesh, Shared<Texture> texture, Vec3) {
  // The old child goes at once, before the new one takes its name, so a repeated call leaves one
  // "Mesh" for `Find`.
  if (const Ref<Node> old = parent->Find("Mesh")) old->DestroyNow();
  const Ref<UiRect> rect = UiRect::Create("Mesh", parent);
  const Ref<UUIMesh> graphic = rect->GetNode().Add<UUIMesh>();
  graphic->overrideSprite = std::move(texture);
  graphic->_mesh = std::move(mesh);
  // The mesh and texture are plain fields, so the graphic must be told that its geometry is out of
  // date.
  graphic->MarkMeshStale();
  return graphic;
}

void UUIMesh::OnCreated() {
  UIMeshMaterial& shared = Global<UIMeshMaterial>();
  // The first graphic makes the material and later ones share it, so a change to it shows on all
  // of them.
  if (!shared.mesh_DefaultUI) shared.mesh_DefaultUI = MakeShared<Material>(kShader);
  SetMaterial(shared.mesh_DefaultUI);
}

Shared<Texture> UUIMesh::FillMesh(MeshData& mesh) {
  if (!_mesh) return {};
  const Vec2 size = PixelBox().Size();
  // Applied right to left: scale, rotate, translate. Depth takes the width: in a 200 by 100 box
  // the point (0.5, 0.5, 0.5) becomes (100, 50, 100) before it is turned.
  const Mat4 matrix = glm::translate(Mat4(1), translate) * glm::mat4_cast(FromEuler(rotation)) *
                      glm::scale(Mat4(1), Vec3(size.x, size.y, size.x));
  const MeshData& source = _mesh->Data();
  for (size_t i = 0; i < source.positions.size(); ++i) {
    mesh.positions.push_back(Vec3(matrix * Vec4(source.positions[i], 1)));
    mesh.colors.push_back(GetColor());
    // Vertices without a UV get zero, which keeps this list as long as the positions.
    mesh.uv.push_back(i < source.uv.size() ? source.uv[i] : Vec2(0));
    mesh.uv2.emplace_back(0);
    if (i < source.normals.size()) mesh.normals.push_back(glm::normalize(Vec3(matrix * Vec4(source.normals[i], 0))));
    if (i < source.tangents.size()) mesh.tangents.push_back(source.tangents[i]);
  }
  // The indices are copied unshifted, which relies on no vertices being in `mesh` before this
  // call.
  mesh.indices.insert(mesh.indices.end(), source.indices.begin(), source.indices.end());
  return overrideSprite ? overrideSprite : Texture::White();
}

void UUIMesh::ScaleTo(Vec3 scale, float seconds, std::function<void()> callback) {
  StartCoroutine(*this, Animate(Ref(this), {.scale = scale}, seconds, std::move(callback)));
}

void UUIMesh::MoveAndFadeTo(Vec3 offset, Color color, float seconds, std::function<void()> callback) {
  StartCoroutine(*this, Animate(Ref(this), {.offset = offset, .color = color}, seconds, std::move(callback)));
}

void UUIMesh::MoveAndScaleTo(Vec3 offset, Vec3 scale, float seconds, std::function<void()> callback) {
  StartCoroutine(*this, Animate(Ref(this), {.offset = offset, .scale = scale}, seconds, std::move(callback)));
}

// The offset is relative to the starting position, while scale and colour are end values. Time is
// added before the first write: with 0.5 seconds and frames of 0.2, the amounts are 0.4, 0.8 and
// 1. The cap at 1 makes the last step land on the goal, and the callback follows a frame later.
Coroutine UUIMesh::Animate(Ref<UUIMesh> graphic, Goal goal, float seconds, std::function<void()> callback) {
  Node& node = graphic->GetNode();
  const Vec3 position = node.LocalPosition(), scale = node.LocalScale();
  const Color color = graphic->GetColor();
  float elapsed = 0;
  while (elapsed < seconds) {
    elapsed += Time::Delta();
    const float amount = std::min(elapsed / seconds, 1.f);
    if (goal.offset) node.SetLocalPosition(LerpUnclamped(position, position + *goal.offset, amount));
    if (goal.scale) node.SetLocalScale(LerpUnclamped(scale, *goal.scale, amount));
    if (goal.color) graphic->SetColor(LerpUnclamped(color, *goal.color, amount));
    co_await NextFrame();
  }
  if (callback) callback();
}

}  // namespace game
