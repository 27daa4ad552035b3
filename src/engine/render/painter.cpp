/*
 * Draws meshes into a render target or the screen, and computes fingerprints that tell whether a
 * draw would look the same again. LookFrom() binds the target and publishes the viewpoint through
 * the shared shader globals, on which later draws rely. Draw() then binds the mesh, picks a shader
 * variant, sends the uniforms, sets the fixed state and feeds the instances. Look() walks the same
 * choices without drawing. Both go through IndicesOf(), SharesCorners() and ProgramFor(), so that
 * a fingerprint speaks of the draw that would really happen.
 */
#include "engine/render/painter.h"

#include <epoxy/gl.h>

#include "engine/base/fingerprint.h"
#include "engine/base/global.h"
#include "engine/platform/screen.h"
#include "engine/render/gpu/attributes.h"
#include "engine/render/gpu/bone_palette.h"
#include "engine/render/gpu/program.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct InstanceBuffer {
  GpuHandle handle;
};

// The shader values that a painter's viewpoint and target give.
constexpr std::string_view kViewpointValues[] = {"uView",           "uProjection", "uViewProjection",
                                                 "uCameraPosition", "uTargetSize", "uClipScale"};

// The shader value of the bone palette, whose bones are a skinned draw's own.
constexpr std::string_view kBonePalette = "uBones";

// How many times the target's size the viewport is, lying evenly round it. The driver cuts a triangle only where it
// leaves the viewport, so the ground and walls that cross the screen's edges go uncut; pixels outside the target are
// never drawn. Clip space is shrunk by the same power of two, which gives the very pixels of a viewport that fits.
constexpr int kGuardBandFactor = 4;

// The viewport's largest size. A target too large for its guard band gets none, nor does one of an odd width or
// height, round which the viewport could not lie evenly.
Int2 LargestViewport() {
  // Asked of the driver once, so the first call needs a current GL context.
  static const Int2 largest = [] {
    GLint dims[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
    return Int2(dims[0], dims[1]);
  }();
  return largest;
}

void Switch(GLenum capability, bool is_on) { is_on ? glEnable(capability) : glDisable(capability); }

void ApplyBlend(BlendMode mode) {
  Switch(GL_BLEND, mode != BlendMode::kOff);
  switch (mode) {
    case BlendMode::kOff:
      return;
    case BlendMode::kAlpha:
      // Alpha has factors of its own so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5
      // * 0.5 = 0.75, where the colour's factors would give 0.5.
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::kPremultiplied:
      return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::kAdd:
      // The target's alpha stays as it was, here and in kMultiply; only the colour changes.
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    case BlendMode::kMultiply:
      return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
  }
}

// Both tables are indexed by the enums' values, so their order must follow the enumerators. The
// write happens only where the stencil and depth tests both pass; a fragment that fails either
// leaves the stencil alone.
void ApplyStencil(const Stencil& stencil) {
  constexpr GLenum kTests[] = {GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL};
  constexpr GLenum kWrites[] = {GL_KEEP, GL_REPLACE, GL_INCR, GL_DECR};
  Switch(GL_STENCIL_TEST, stencil != Stencil{});
  glStencilFunc(kTests[int(stencil.test)], stencil.reference, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, kWrites[int(stencil.write)]);
}

// Edges are rounded to the nearest pixel, so two boxes that share an edge neither overlap nor
// leave a gap. On a target 100 wide, a box from 90 to 130 gives a corner at 90 and a width of 10.
void ApplyClip(const std::optional<Box2>& clip, Int2 target_size) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const auto on_target = [&](Vec2 point) {
    return glm::clamp(Int2(RoundToInt(point.x), RoundToInt(point.y)), Int2(0), target_size);
  };
  const Int2 corner = on_target(clip->min);
  // A box turned inside out becomes an empty one, which draws nothing; GL rejects a negative size
  // and would keep the previous scissor.
  const Int2 size = glm::max(on_target(clip->max) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

void ApplyState(const RenderState& state, const DrawOptions& options, Int2 target_size) {
  ApplyBlend(state.blend);
  Switch(GL_CULL_FACE, state.cull != CullMode::kOff);
  glCullFace(state.cull == CullMode::kFront ? GL_FRONT : GL_BACK);
  // Meshes wind clockwise seen from the front, and a mirroring transform turns that round.
  glFrontFace(options.mirrored ? GL_CCW : GL_CW);
  // GL writes no depth while the depth test is off, so a state that only writes depth turns the
  // test on and lets everything pass.
  Switch(GL_DEPTH_TEST, state.depth_test || state.depth_write);
  glDepthFunc(state.depth_test ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(state.depth_write);
  glColorMask(options.write_color, options.write_color, options.write_color, options.write_color);
  ApplyStencil(options.stencil);
  ApplyClip(options.clip, target_size);
}

// Goes after Mesh::Bind(), since the attribute pointers are recorded in the vertex array bound at
// that moment. All draws share this one buffer, whose contents are replaced each time.
void BindInstances(std::span<const Instance> instances) {
  GpuHandle& buffer = Global<InstanceBuffer>().handle;
  glBindBuffer(GL_ARRAY_BUFFER, buffer ? buffer.Id() : buffer.Create(GpuKind::kBuffer));
  glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
  const auto feed = [](GLuint place, int parts, size_t offset) {
    glVertexAttribPointer(place, parts, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<const void*>(offset));
    // Moves on once per instance instead of once per vertex.
    glVertexAttribDivisor(place, 1);
    glEnableVertexAttribArray(place);
  };
  // The transform goes as three rows of four floats in consecutive attributes, at 0, 16 and 32
  // bytes into `rows`.
  for (int row = 0; row < 3; ++row) feed(attribute::kFirstRow + row, 4, offsetof(Instance, rows) + row * sizeof(Vec4));
  feed(attribute::kTint, 4, offsetof(Instance, tint));
  feed(attribute::kFirstBone, 1, offsetof(Instance, first_bone));
}

// A "HAS_Name" for each texture that has a value, so that a shader can do without reading the others.
void AppendTextureDefines(const Shader& shader, std::span<const Properties* const> sources, bool has_main_texture,
                          std::string& defines) {
  for (const auto& [name, value] : shader.Defaults().OwnValues()) {
    if (!std::holds_alternative<Shared<Texture>>(value)) continue;
    // A texture given with the draw counts as the main texture's value even if no source has one.
    if ((has_main_texture && name == kMainTexture) || FindProperty<Shared<Texture>>(sources, name)) {
      defines.append("#define HAS").append(name) += '\n';
    }
  }
}

}  // namespace

// Only the counts are added up, so the following sub-meshes must lie right behind one another in
// the indices: {0, 6} followed by {6, 12} gives {0, 18}.
SubMesh IndicesOf(const Mesh& mesh, int sub_mesh, const DrawOptions& options) {
  SubMesh range = mesh.SubMeshAt(sub_mesh);
  for (int i = 1; i <= options.following_sub_meshes; ++i) range.count += mesh.SubMeshAt(sub_mesh + i).count;
  return range;
}

Painter::Painter(const RenderTexture* target, const Viewpoint& viewpoint)
    : target_(target),
      size_(target ? target->Size() : Screen::Size()),
      is_depth_only_(target && target->Format() == TargetFormat::kDepth) {
  LookFrom(viewpoint);
}

// Draw() binds neither framebuffer nor viewport, and the globals are shared by all painters. When
// another painter has looked from somewhere in between, call this again before drawing with this
// one.
void Painter::LookFrom(const Viewpoint& viewpoint) {
  viewpoint_ = viewpoint;
  view_projection_ = viewpoint.projection * viewpoint.view;
  glBindFramebuffer(GL_FRAMEBUFFER, target_ ? target_->Framebuffer() : 0);
  const bool has_guard_band =
      size_.x % 2 == 0 && size_.y % 2 == 0 && glm::all(glm::lessThanEqual(size_ * kGuardBandFactor, LargestViewport()));
  const int factor = has_guard_band ? kGuardBandFactor : 1;
  // A target of 1920 by 1080 with factor 4 gets a viewport of 7680 by 4320 at (-2880, -1620). With
  // uClipScale at 1/4, clip x = 1 lands on 960 + 3840 / 4 = 1920, the target's right edge.
  glViewport(size_.x * (1 - factor) / 2, size_.y * (1 - factor) / 2, size_.x * factor, size_.y * factor);
  // What a shader reads for a channel that the mesh lacks, whose array Upload() turns off: a
  // normal straight up, and white.
  glVertexAttrib4f(attribute::kNormal, 0, 1, 0, 0);
  glVertexAttrib4f(attribute::kColor, 1, 1, 1, 1);

  Properties& globals = ShaderGlobals();
  static_assert(std::size(kViewpointValues) == 6);
  globals.SetMatrix(kViewpointValues[0], viewpoint_.view);
  globals.SetMatrix(kViewpointValues[1], viewpoint_.projection);
  globals.SetMatrix(kViewpointValues[2], view_projection_);
  // The last column of the inverse view is the camera's place in the world.
  globals.SetVector(kViewpointValues[3], glm::inverse(viewpoint_.view)[3]);
  globals.SetVector(kViewpointValues[4], Vec4(Vec2(size_), 1.f / Vec2(size_)));
  globals.SetVector(kViewpointValues[5], Vec4(Vec2(1.f / factor), 1, 1));
}

void Painter::ClearColor(Color color, const std::optional<Box2>& part) {
  // glClear() obeys the scissor and the write masks that the last draw left behind, so both are
  // set first.
  ApplyClip(part, size_);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::ClearDepthAndStencil(const std::optional<Box2>& part) {
  ApplyClip(part, size_);
  // After a draw that writes no depth, the mask would otherwise keep the clear from touching the
  // depth.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Painter::Draw(const Mesh& mesh, int sub_mesh, const Material& material, const Mat4& to_world,
                   const DrawOptions& options) {
  const Instance only(to_world);
  Draw(mesh, sub_mesh, material, {&only, 1}, options);
}

bool Painter::SharesCorners(const Mesh& mesh, const Material& material) const {
  // A depth-only target takes no colour, so the values of a face do not matter there. The mesh is
  // asked last because its first answer may mean going through all its triangles. Callers make
  // sure that there is a shader.
  return (is_depth_only_ || material.shader->PassesFlatFaces()) && mesh.CanShareCorners();
}

const Program* Painter::ProgramFor(const Mesh& mesh, const Material& material, const DrawOptions& options,
                                   std::span<const Properties* const> sources, bool shares_corners) const {
  // The lines depend on which names have values in the sources, and which keywords are on, not on what the values
  // are: the choice is kept by the sources' shapes, and the lines are written once for each.
  Fingerprint key;
  // Whatever decides a line in the function below has to go into the key as well, or draws that
  // need different lines would end up with one program.
  key.Add(material.ShapeStamp()).Add(ShaderGlobals().ShapeStamp());
  // The overrides may be null, and then count as 0.
  for (const Properties* source : sources) key.Add(source ? source->ShapeStamp() : 0);
  key.Add(options.texture != nullptr).Add(options.skinned ? mesh.BonesPerVertex() : 0);
  key.Add(options.receive_shadows && !is_depth_only_).Add(shares_corners);
  return material.shader->Variant(key.Value(), is_depth_only_, [&](std::string& defines) {
    material.shader->AppendKeywordDefines(material, defines);
    AppendTextureDefines(*material.shader, sources, options.texture, defines);
    if (options.skinned) defines += fmt::format("#define BONES {}\n", mesh.BonesPerVertex());
    if (options.receive_shadows && !is_depth_only_) defines += "#define SHADOWS\n";
    if (shares_corners) defines += "#define FLAT_FACES\n";
  });
}

void Painter::Draw(const Mesh& mesh, int sub_mesh, const Material& material, std::span<const Instance> instances,
                   const DrawOptions& options) {
  const SubMesh range = IndicesOf(mesh, sub_mesh, options);
  if (!material.shader || range.count == 0) return;
  const bool shares_corners = SharesCorners(mesh, material);
  // Binds the mesh's vertex array, which BindInstances() and the draw call both need. Faulty data
  // ends the draw here.
  if (!mesh.Bind(shares_corners)) return;
  const Properties* const sources[] = {options.overrides, &material, &ShaderGlobals(), &material.shader->Defaults()};
  const Program* program = ProgramFor(mesh, material, options, sources, shares_corners);
  if (!program) return;

  const int uniforms_sent = program->Use(sources, options.texture);
  ApplyState(material.State(), options, size_);
  BindInstances(instances);
  // The offset is in bytes: a sub-mesh that starts at index 36 starts at byte 144.
  glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(range.first * sizeof(uint32_t)), instances.size());

  DrawStats& stats = Global<Graphics>().stats;
  ++stats.draw_calls;
  stats.uniforms_sent += uniforms_sent;
  const auto triangles = static_cast<int>(range.count / 3 * instances.size());
  stats.triangles += triangles;
  // These count in `triangles` too.
  if (is_depth_only_) stats.shadow_triangles += triangles;
}

// A fingerprint of what the draw would put on the target, or nothing where that cannot be told.
// The viewpoint matrices are not added here by themselves, so compare looks only under the same
// viewpoint.
std::optional<uint64_t> Painter::Look(const Mesh& mesh, int sub_mesh, const Material& material,
                                      std::span<const Instance> instances, const DrawOptions& options,
                                      TextureLooks textures) const {
  const SubMesh range = IndicesOf(mesh, sub_mesh, options);
  Fingerprint look;
  look.Add(mesh.Version()).Add(range).Add(is_depth_only_).Add(size_);
  // A draw that would put nothing on the target still has a look, made of what is known so far.
  if (!material.shader || range.count == 0) return look.Value();
  const Properties* const sources[] = {options.overrides, &material, &ShaderGlobals(), &material.shader->Defaults()};
  const Program* program = ProgramFor(mesh, material, options, sources, SharesCorners(mesh, material));
  if (!program) return look.Value();

  const RenderState state = material.State();
  look.Add(program).Add(state.blend).Add(state.cull).Add(state.depth_test).Add(state.depth_write);
  // Whether there is a clip is added apart from its box, so that no clip differs from a default
  // box.
  look.Add(options.clip.has_value()).Add(options.clip.value_or(Box2{})).Add(options.stencil).Add(options.write_color);
  look.Add(options.mirrored);
  if (textures == TextureLooks::kUnknown) {
    look.AddAll(instances);
    if (!program->AddInputs(sources, kViewpointValues, look)) return std::nullopt;
    return look.Value();
  }
  // `first_bone` is left out: it only says where in the palette the bones lie, which may change
  // while the bones do not. The bones themselves are added below.
  for (const Instance& instance : instances) look.Add(instance.rows).Add(instance.tint);
  const auto add_texture = [&](std::string_view name, const Texture& texture) {
    if (name == kBonePalette) {
      if (!options.skinned) return true;
      for (const Instance& instance : instances) {
        const auto first = static_cast<size_t>(instance.first_bone);
        // One bone for each bind pose: with 20 of them and a first bone of 40, these are 40 to 59.
        look.AddAll(BonePalette::Current().Bones(first, mesh.Data().bind_poses.size()));
      }
      return true;
    }
    const Texture& read = options.texture && name == kMainTexture ? *options.texture : texture;
    // What was drawn into such a texture can change while its address stays the same, so the
    // address would prove nothing. Other textures are told apart by address alone.
    if (dynamic_cast<const RenderTexture*>(&read) || dynamic_cast<const DepthStencilTexture*>(&read)) return false;
    look.Add(&read);
    return true;
  };
  if (!program->AddInputs(sources, kViewpointValues, look, add_texture)) return std::nullopt;
  return look.Value();
}

// Copies the same rectangle without scaling, in this painter's pixels, and only the buffers that
// the source's format has.
void Painter::CopyFrom(const RenderTexture& source, const std::optional<Box2>& part) {
  constexpr GLbitfield kDepth = GL_DEPTH_BUFFER_BIT;
  constexpr GLbitfield kAll = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  const GLbitfield parts = source.Format() == TargetFormat::kDepth   ? kDepth
                           : source.Format() == TargetFormat::kColor ? GL_COLOR_BUFFER_BIT
                                                                     : kAll;
  const GLuint from = source.Framebuffer(), into = target_ ? target_->Framebuffer() : 0;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
  // A blit obeys the scissor too, and the last draw may have left one on.
  glDisable(GL_SCISSOR_TEST);
  // Rounds outwards, so that pixels covered in part are copied: 10.3 to 20.2 becomes 10 to 21.
  // `high` never falls below `low`, and an empty rectangle is skipped.
  const Int2 low = part ? glm::clamp(Int2(glm::floor(part->min)), Int2(0), size_) : Int2(0);
  const Int2 high = part ? glm::clamp(Int2(glm::ceil(part->max)), low, size_) : size_;
  if (low.x < high.x && low.y < high.y) {
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, parts, GL_NEAREST);
  }
  // Reading and drawing both go back to this painter's target, so that draws can follow at once.
  glBindFramebuffer(GL_FRAMEBUFFER, into);
}

void Painter::Fill(const Material& material, const DrawOptions& options) {
  // The quad reaches from -0.5 to 0.5, so twice its size spans clip space from -1 to 1. This suits
  // materials whose shader takes the transformed position as the clip position, without the view
  // and projection.
  const Mat4 over_clip_space = glm::scale(Mat4(1), Vec3(2));
  Draw(*Mesh::Primitive("Quad"), 0, material, over_clip_space, options);
}

}  // namespace engine
