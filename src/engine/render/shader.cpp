/*
 * Reads shaders from XML and compiles them into programs on demand, one for each set of "#define"
 * lines and each choice of full or depth-only drawing. Loading only gathers code, keywords, state
 * and property defaults; Source() later joins them into the text that MadeVariant() compiles.
 * Draws that bring a key go through Chosen() first and reach Choose() only when that finds no
 * usable program. The program tables and the broken mark are mutable, so const calls change them.
 */
#include "engine/render/shader.h"

#include "engine/assets/assets.h"
#include "engine/assets/xml_fields.h"
#include "engine/base/fingerprint.h"
#include "engine/base/log.h"
#include "engine/render/gpu/glsl.h"
#include "engine/render/gpu/program.h"

namespace engine {
namespace {

constexpr std::string_view kShaderFolder = "Shaders/";

// The element's text, marked so that the compiler's messages count lines as the file does.
std::string CodeOf(const XmlFile& file, pugi::xml_node element) {
  const std::string place = file.Place(element);
  return fmt::format("#line {}\n{}\n", place.substr(place.rfind(':') + 1), element.text().get());
}

Shader::Keyword ReadKeyword(const XmlFile& file, pugi::xml_node element) {
  Shader::Keyword keyword{ReadAttribute<std::string>(file, element, "name")};
  // The trial state is thrown away: it puts the attributes through the reader while the file and
  // element are at hand, and the texts are kept for StateFor() to apply.
  RenderState trial;
  ReadAttributes(file, element, trial, {"name"});
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (attribute != element.attribute("name")) keyword.state.emplace_back(attribute.name(), attribute.value());
  }
  return keyword;
}

// Whether the code names it, and not only a longer name that ends in it, as "uCameraPosition" ends in "aPosition".
bool ReadsName(std::string_view code, std::string_view name) {
  for (size_t at = code.find(name); at != std::string_view::npos; at = code.find(name, at + 1)) {
    if (at == 0 || !(std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_')) return true;
  }
  return false;
}

Shared<Shader> LoadShader(const AssetFile& file) {
  const bool is_in_folder = EqualsIgnoringCase(file.path.substr(0, kShaderFolder.size()), kShaderFolder);
  return MakeShared<Shader>(file.path.substr(is_in_folder ? kShaderFolder.size() : 0), XmlFile(file.name, file.bytes));
}

REGISTER_ASSET_LOADER(Shader, ".shader", LoadShader);

}  // namespace

Shader::Shader(std::string name, const XmlFile& file) {
  const pugi::xml_node root = file.Root();
  if (const pugi::xml_attribute base = root.attribute("base")) {
    *this = *Require(base.value());
    // The copied programs were compiled from the base's code, which the parts read below may
    // replace or extend.
    variants_.clear();
    depth_only_variants_.clear();
  }
  name_ = std::move(name);
  ReadAttributes(file, root, state_, {"base", "flatFaces"});
  // The value so far is the fallback, so a shader that does not mention the attribute keeps its
  // base's.
  passes_flat_faces_ = ReadAttribute<bool>(file, root, "flatFaces", passes_flat_faces_);
  for (const pugi::xml_node part : root.children()) ReadPart(file, part);
  // Checked after the parts, so that code taken over from a base counts.
  if (vertex_code_.empty() || fragment_code_.empty()) file.Fail(root, "a shader needs <Vertex> and <Fragment>");
  constexpr std::string_view kPlacingInputs[] = {"aPosition", "aNormal",  "aTangent", "aColor",     "aJoints",
                                                 "aWeights",  "aToWorld", "aTint",    "aFirstBone", "ToWorld("};
  places_by_world_matrix_ = std::ranges::none_of(kPlacingInputs, [&](std::string_view input) {
    return ReadsName(common_code_, input) || ReadsName(vertex_code_, input);
  });
}

void Shader::ReadPart(const XmlFile& file, pugi::xml_node part) {
  const std::string_view kind = part.name();
  if (kind == "Common") {
    // Added to what is there, so a base's common code stays in front, while a vertex or fragment
    // part replaces the base's.
    common_code_ += CodeOf(file, part);
  } else if (kind == "Vertex") {
    vertex_code_ = CodeOf(file, part);
  } else if (kind == "Fragment") {
    fragment_code_ = CodeOf(file, part);
  } else if (kind == "Keyword") {
    keywords_.push_back(ReadKeyword(file, part));
  } else {
    defaults_.Read(file, part);
  }
}

Shared<Shader> Shader::Find(std::string_view name) { return Assets::Load<Shader>(std::string(kShaderFolder) += name); }

Shared<Shader> Shader::Require(std::string_view name) {
  return Assets::Require<Shader>(std::string(kShaderFolder) += name);
}

bool Shader::IsOn(const Keyword& keyword, const Properties& material) const {
  return material.IsKeywordEnabled(keyword.name) || ShaderGlobals().IsKeywordEnabled(keyword.name);
}

RenderState Shader::StateFor(const Properties& material) const {
  RenderState state = state_;
  for (const Keyword& keyword : keywords_) {
    if (keyword.state.empty() || !IsOn(keyword, material)) continue;
    // Keywords apply in the order they were read: where two that are on set the same field, the
    // later one wins.
    for (const auto& [field, text] : keyword.state) SetFieldFromText(state, field, text);
  }
  return state;
}

void Shader::AppendKeywordDefines(const Properties& material, std::string& defines) const {
  for (const Keyword& keyword : keywords_) {
    if (IsOn(keyword, material)) defines.append("#define ").append(keyword.name) += '\n';
  }
}

const std::shared_ptr<Program>* Shader::MadeVariant(const std::string& defines, bool depth_only) const {
  // One failed compile stops the whole shader, including variants that were made before it.
  if (is_broken_) return nullptr;
  // The result points into this map, whose entries keep their place when others are added. A
  // program that is no longer usable is replaced in its slot.
  std::shared_ptr<Program>& program = (depth_only ? depth_only_variants_ : variants_)[defines];
  if (program && program->IsUsable()) return &program;
  try {
    program = std::make_shared<Program>(
        Source(defines, glsl::kVertexLibrary, vertex_code_).append(glsl::kVertexMain),
        Source(defines, glsl::kFragmentLibrary, depth_only ? "void main() {}" : std::string_view(fragment_code_)));
    return &program;
  } catch (const std::runtime_error& error) {
    LogError("Shader \"{}\": {}", name_, error.what());
    is_broken_ = true;
    return nullptr;
  }
}

const Program* Shader::Variant(const std::string& defines, bool depth_only) const {
  const std::shared_ptr<Program>* program = MadeVariant(defines, depth_only);
  return program ? program->get() : nullptr;
}

namespace {

// Kept for as long as the materials that chose them come and go, which they do with the figures of a crowd.
constexpr size_t kMostChosen = 4096;

// Mixes in the pass, so that one key can lead to both a full and a depth-only program.
uint64_t ChoiceOf(uint64_t key, bool depth_only) { return Fingerprint().Add(key).Add(depth_only).Value(); }

}  // namespace

const Program* Shader::Chosen(uint64_t key, bool depth_only) const {
  const auto found = chosen_.find(ChoiceOf(key, depth_only));
  return found != chosen_.end() && found->second->IsUsable() ? found->second.get() : nullptr;
}

const Program* Shader::Choose(uint64_t key, bool depth_only, const std::string& defines) const {
  const std::shared_ptr<Program>* program = MadeVariant(defines, depth_only);
  if (!program) return nullptr;
  // Emptying the table loses no program, as the variant maps hold them too; a forgotten key only
  // has its defines written and looked up again.
  if (chosen_.size() >= kMostChosen) chosen_.clear();
  chosen_[ChoiceOf(key, depth_only)] = *program;
  return program->get();
}

std::string Shader::Source(const std::string& defines, std::string_view library, std::string_view code) const {
  constexpr std::string_view kTypes[] = {"float", "vec4", "mat4", "sampler2D"};
  // The types are picked by the variant's index, so their order must match its alternatives; this
  // checks only the count.
  static_assert(std::size(kTypes) == std::variant_size_v<PropertyValue>);
  std::string uniforms(glsl::kUniforms);
  for (const auto& [name, value] : defaults_.OwnValues()) {
    uniforms += fmt::format("uniform {} {};\n", kTypes[value.index()], name);
  }
  // GLSL wants the version first, and the defines precede all the code that may test them.
  return fmt::format("{}{}{}{}{}{}", glsl::kVersion, defines, uniforms, library, common_code_, code);
}

}  // namespace engine
