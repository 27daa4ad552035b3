#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/base/math.h"

namespace engine {

class Material;
class Mesh;
class Program;
class Properties;
class RenderTexture;
class Texture;
struct SubMesh;

enum class StencilTest { kAlways, kEqual, kNotEqual };
enum class StencilWrite { kKeep, kReplace, kIncrement, kDecrement };

// A pixel is drawn if the stencil passes `test` against `reference`, and then the stencil changes by `write`.
struct Stencil {
  StencilTest test = StencilTest::kAlways;
  StencilWrite write = StencilWrite::kKeep;
  int reference = 0;

  friend bool operator==(const Stencil&, const Stencil&) = default;
};

struct DrawOptions {
  const Texture* texture = nullptr;       // in place of the material's "_MainTex"
  const Properties* overrides = nullptr;  // in place of the material's values
  std::optional<Box2> clip;               // in pixels of the target
  Stencil stencil;
  int following_sub_meshes = 0;  // that are drawn with this one; their indices must follow its own
  bool write_color = true;
  bool receive_shadows = false;
  bool skinned = false;
  bool mirrored = false;  // by the instances' matrices

  friend bool operator==(const DrawOptions&, const DrawOptions&) = default;
};

// The indices that a draw with these options covers: those of the sub-mesh and of the ones that follow it.
SubMesh IndicesOf(const Mesh& mesh, int sub_mesh, const DrawOptions& options);

// How Painter::Look() takes the textures that a shader reads.
enum class TextureLooks {
  kUnknown,     // as pictures that can change unseen, which give no look
  kByIdentity,  // as pictures that keep their pixels; targets that are drawn into still give none
};

// One copy of a mesh, as the vertex shader gets it.
struct Instance {
  Instance() = default;
  explicit Instance(const Mat4& to_world, Color tint = colors::kWhite) : rows(glm::transpose(to_world)), tint(tint) {}

  glm::mat3x4 rows;
  Color tint;
  float first_bone = 0;
};

// Where a pass looks from.
struct Viewpoint {
  Mat4 view{1};
  Mat4 projection{1};
};

// Draws meshes into one target. Only one painter draws at a time; making one needs a context.
class Painter {
 public:
  // None stands for the screen.
  Painter(const RenderTexture* target, const Viewpoint& viewpoint);

  Int2 TargetSize() const { return size_; }
  const Viewpoint& GetViewpoint() const { return viewpoint_; }

  // Also lets it go on after another painter has drawn.
  void LookFrom(const Viewpoint& viewpoint);
  // All of the target, or the pixels of `part`.
  void ClearColor(Color color, const std::optional<Box2>& part = std::nullopt);
  void ClearDepthAndStencil(const std::optional<Box2>& part = std::nullopt);
  void Draw(const Mesh& mesh, int sub_mesh, const Material& material, const Mat4& to_world,
            const DrawOptions& options = {});
  void Draw(const Mesh& mesh, int sub_mesh, const Material& material, std::span<const Instance> instances,
            const DrawOptions& options = {});
  // Covers the target with the material.
  void Fill(const Material& material, const DrawOptions& options = {});
  // What the pixels of a Draw() with these depend on, but for the viewpoint: two draws of one look draw the same
  // pixels from the same viewpoint. None where that cannot be told, as for a shader that reads a texture, unless
  // `textures` takes them by identity; then a skinned draw's look holds its bones rather than their place.
  std::optional<uint64_t> Look(const Mesh& mesh, int sub_mesh, const Material& material,
                               std::span<const Instance> instances, const DrawOptions& options = {},
                               TextureLooks textures = TextureLooks::kUnknown) const;
  // Replaces what the target holds by what `source` holds, which has the same size and format: all of it, or the
  // pixels of `part`.
  void CopyFrom(const RenderTexture& source, const std::optional<Box2>& part = std::nullopt);

 private:
  // Whether the mesh is drawn with the corners of its faces shared, as a program that reads no more of a face than
  // its flat values can draw it.
  bool SharesCorners(const Mesh& mesh, const Material& material) const;
  const Program* ProgramFor(const Mesh& mesh, const Material& material, const DrawOptions& options,
                            std::span<const Properties* const> sources, bool shares_corners) const;

  const RenderTexture* target_;
  Viewpoint viewpoint_;
  Int2 size_;
  Mat4 view_projection_;
  bool is_depth_only_;
};

}  // namespace engine
