#pragma once

#include <pugixml.hpp>

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/records/fields.h"
#include "engine/render/properties.h"

namespace engine {

class Program;
class XmlFile;

BOOST_DEFINE_ENUM_CLASS(BlendMode, kOff, kAlpha, kPremultiplied, kAdd, kMultiply)
BOOST_DEFINE_ENUM_CLASS(CullMode, kBack, kFront, kOff)

namespace render_queue {
inline constexpr int kOpaque = 2000;
// From here on things are drawn after the sky, the farthest first, and cast no shadows.
inline constexpr int kFirstTransparent = 2501;
inline constexpr int kTransparent = 3000;
}  // namespace render_queue

struct RenderState {
  int queue = render_queue::kOpaque;
  BlendMode blend = BlendMode::kOff;
  CullMode cull = CullMode::kBack;
  bool depth_test = true;
  bool depth_write = true;
  FIELDS(queue, blend, cull, depth_test, depth_write)
};

// GLSL with its properties, keywords and render state. An asset: a .shader file, as told in docs/world.md.
class Shader {
 public:
  struct Keyword {
    std::string name;
    // Attributes of the render state that hold while the keyword is on.
    std::vector<std::pair<std::string, std::string>> state;
  };

  // Throws a ContentError.
  Shader(std::string name, const XmlFile& file);

  // The asset "Shaders/<name>"; an error and none if it is missing or broken.
  static Shared<Shader> Find(std::string_view name);
  // For loaders: throws a ContentError instead.
  static Shared<Shader> Require(std::string_view name);

  const std::string& Name() const { return name_; }
  const Properties& Defaults() const { return defaults_; }
  // Whether what it passes on from a vertex's normal, tangent and colour is declared `FACE`, so that it is `flat`
  // when the mesh's triangles share their corners: then a triangle takes those values from its last corner.
  bool PassesFlatFaces() const { return passes_flat_faces_; }
  // Whether its own code reads a vertex's place, normal and colour, and the instance's, only through WorldVertex(),
  // so that a mesh may as well be moved into the world's space before it is drawn with it.
  bool PlacesByWorldMatrix() const { return places_by_world_matrix_; }
  // With the keywords that are on in `material` or for all shaders.
  RenderState StateFor(const Properties& material) const;

  // The program for these "#define" lines, compiled on first use; none if it has a fault, which is reported once.
  // Only while drawing.
  const Program* Variant(const std::string& defines, bool depth_only) const;
  // The same for a draw that `key` tells apart from all others whose defines may differ; `write_defines` gives the
  // lines, and is called only for a key that has not been met, or whose program has gone with its context.
  template <std::invocable<std::string&> WriteDefines>
  const Program* Variant(uint64_t key, bool depth_only, WriteDefines&& write_defines) const {
    if (const Program* known = Chosen(key, depth_only)) return known;
    std::string defines;
    write_defines(defines);
    return Choose(key, depth_only, defines);
  }
  // Adds the "#define" lines of the keywords that are on.
  void AppendKeywordDefines(const Properties& material, std::string& defines) const;

 private:
  bool IsOn(const Keyword& keyword, const Properties& material) const;
  const Program* Chosen(uint64_t key, bool depth_only) const;
  const Program* Choose(uint64_t key, bool depth_only, const std::string& defines) const;
  // Where the variant for these lines is held; none if it has a fault.
  const std::shared_ptr<Program>* MadeVariant(const std::string& defines, bool depth_only) const;
  void ReadPart(const XmlFile& file, pugi::xml_node part);
  std::string Source(const std::string& defines, std::string_view library, std::string_view code) const;

  std::string name_;
  RenderState state_;
  Properties defaults_;
  std::vector<Keyword> keywords_;
  std::string common_code_, vertex_code_, fragment_code_;
  // By their "#define" lines.
  mutable std::map<std::string, std::shared_ptr<Program>> variants_, depth_only_variants_;
  // By the keys of the draws that chose them.
  mutable std::unordered_map<uint64_t, std::shared_ptr<Program>> chosen_;
  bool passes_flat_faces_ = false;
  bool places_by_world_matrix_ = false;
  mutable bool is_broken_ = false;
};

}  // namespace engine
