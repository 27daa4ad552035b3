/*
 * Compiles and links a shader variant, lists its active uniforms, and fills them from an ordered
 * list of property sets. Two caches keep repeated draws cheap: shape stamps tell whether names
 * must be looked up again, and value stamps tell whether a uniform must be sent again. Use()
 * compares the stamps, has FindValues() fill found_, and then lets Supplier() pick a source for
 * each uniform. AddInputs() takes the same path to fingerprint the values without sending them.
 */
#include "engine/render/gpu/program.h"

#include <epoxy/gl.h>

#include "engine/base/text.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using DriverText = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  GLint is_compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &is_compiled);
  DriverText log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  // The program still holds the attached shader, so this only marks it for deletion along with the
  // program; the status and log are read before.
  glDeleteShader(shader);
  if (!is_compiled) throw std::runtime_error(std::string(Trim(log.data())));
}

bool IsSampler(uint32_t type) { return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW; }

bool IsOfType(const PropertyValue& value, uint32_t type) {
  if (IsSampler(type)) {
    const auto* texture = std::get_if<Shared<Texture>>(&value);
    return texture && *texture;  // a texture that is none counts as no value
  }
  // A uniform of a type not named here is matched against Mat4, but Use() and AddInputs() pass
  // over such types.
  return type == GL_FLOAT        ? std::holds_alternative<float>(value)
         : type == GL_FLOAT_VEC4 ? std::holds_alternative<Vec4>(value)
                                 : std::holds_alternative<Mat4>(value);
}

// The value of type T that `value` holds, of a uniform of that type, or `otherwise` for none.
template <class T>
T ValueOr(const PropertyValue* value, T otherwise) {
  // std::get throws on another type; the values come through ValuesIn(), which keeps only those
  // that passed IsOfType().
  return value ? std::get<T>(*value) : otherwise;
}

}  // namespace

Program::Program(const std::string& vertex_source, const std::string& fragment_source) {
  const GLuint program = handle_.Create(GpuKind::kProgram);
  AttachStage(program, GL_VERTEX_SHADER, vertex_source);
  AttachStage(program, GL_FRAGMENT_SHADER, fragment_source);
  glLinkProgram(program);
  GLint is_linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &is_linked);
  if (!is_linked) {
    DriverText log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string(Trim(log.data())));
  }
  ListUniforms();
}

void Program::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(handle_.Id(), GL_ACTIVE_UNIFORMS, &count);
  // glUniform1i below writes to the current program, so this one must be made current first.
  glUseProgram(handle_.Id());
  int next_unit = 0;
  for (GLint i = 0; i < count; ++i) {
    DriverText name{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(handle_.Id(), i, name.size(), nullptr, &length, &type, name.data());
    Uniform& uniform = uniforms_.emplace_back(name.data(), glGetUniformLocation(handle_.Id(), name.data()), type, 0);
    if (!IsSampler(type)) continue;
    uniform.texture_unit = next_unit++;
    // A sampler keeps its unit for the program's whole life, so this is sent once and Use() only
    // has to bind textures.
    glUniform1i(uniform.place, uniform.texture_unit);
  }
}

const Program::Values& Program::ValuesIn(const Properties& source, size_t place) const {
  const uint64_t shape = source.ShapeStamp();
  // The multiplication scatters neighbouring stamps over the 16 slots. A shape that lands on a
  // taken slot replaces what was there, which costs a new lookup by name but never gives a wrong
  // value.
  ValuesOfShape& kept = shapes_[place][(shape * 0x9E3779B97F4A7C15u >> 32) % kShapesKept];
  if (kept.shape == shape) return kept.values;
  kept.shape = shape;
  kept.values.assign(uniforms_.size(), nullptr);
  for (size_t i = 0; i < uniforms_.size(); ++i) {
    const Uniform& uniform = uniforms_[i];
    const PropertyValue* value = source.FindOwn(uniform.name);
    // Null also stands for a value of the wrong type, so that Supplier() goes on to the next
    // source.
    if (value && IsOfType(*value, uniform.type)) kept.values[i] = value;
  }
  return kept.values;
}

void Program::FindValues(std::span<const Properties* const> sources) const {
  // Growing may move the cached entries, so it is done before found_ takes pointers to them. Each
  // place has slots of its own, so one source cannot evict the values of another within a call.
  if (shapes_.size() < sources.size()) shapes_.resize(sources.size());
  found_.resize(sources.size());
  for (size_t i = 0; i < sources.size(); ++i) found_[i] = sources[i] ? &ValuesIn(*sources[i], i) : nullptr;
}

const PropertyValue* Program::ValueOf(size_t index, size_t from) const {
  return from < found_.size() ? (*found_[from])[index] : nullptr;
}

// With a value last taken from source 2 and only bit 0 set in `changed`, source 0 is looked into,
// source 1 is skipped, and 2 is returned without a look. Sources from the 64th on have no bit and
// count as changed. The number of sources is returned when none has a value, which stands for the
// default.
size_t Program::Supplier(size_t index, uint64_t changed) const {
  const Uniform& uniform = uniforms_[index];
  for (size_t i = 0; i < found_.size(); ++i) {
    const bool has_changed = uniform.from == kUnknown || i >= 64 || (changed >> i & 1);
    if (!has_changed && i < uniform.from) continue;  // it had no value, and still has none
    if (!has_changed && i == uniform.from) return i;
    if (found_[i] && (*found_[i])[index]) return i;
  }
  return found_.size();
}

int Program::Use(std::span<const Properties* const> sources, const Texture* main_texture) const {
  glUseProgram(handle_.Id());
  if (source_stamps_.size() != sources.size()) {
    source_stamps_.assign(sources.size(), 0);
    // With another number of sources the remembered indices mean nothing, so each uniform is
    // looked up and sent afresh.
    for (Uniform& uniform : uniforms_) uniform.from = kUnknown;
  }
  uint64_t changed = 0;
  for (size_t i = 0; i < sources.size(); ++i) {
    const uint64_t stamp = sources[i] ? sources[i]->Stamp() : 0;
    if (stamp == source_stamps_[i]) continue;
    source_stamps_[i] = stamp;
    if (i < 64) changed |= uint64_t{1} << i;
  }
  FindValues(sources);
  int sent = 0;
  for (size_t index = 0; index < uniforms_.size(); ++index) {
    Uniform& uniform = uniforms_[index];
    const size_t from = Supplier(index, changed);
    // A value need not be sent again if it has the same supplier as before and that set is
    // unchanged, or if it was the default and still is.
    const bool is_kept = from == uniform.from && (from == sources.size() || (from < 64 && !(changed >> from & 1)));
    uniform.from = from;
    const PropertyValue* value = ValueOf(index, from);
    if (IsSampler(uniform.type)) {
      if (!is_kept) uniform.texture = ValueOr(value, Texture::White()).get();
      // Texture units are shared by all programs, so textures are bound on each call, kept or not.
      // The unit is made active first because Upload() binds to the active one. The main texture
      // is not remembered in the uniform, so it holds for this call alone.
      glActiveTexture(GL_TEXTURE0 + uniform.texture_unit);
      (main_texture && uniform.name == kMainTexture ? *main_texture : *uniform.texture).Upload();
      continue;
    }
    // The driver keeps uniform values with the program, so one that was sent before is still in
    // place.
    if (is_kept) continue;
    ++sent;
    if (uniform.type == GL_FLOAT) {
      glUniform1f(uniform.place, ValueOr(value, 0.f));
    } else if (uniform.type == GL_FLOAT_VEC4) {
      const Vec4 vector = ValueOr(value, Vec4(0));
      glUniform4fv(uniform.place, 1, &vector.x);
    } else if (uniform.type == GL_FLOAT_MAT4) {
      const Mat4 matrix = ValueOr(value, Mat4(1));
      glUniformMatrix4fv(uniform.place, 1, GL_FALSE, &matrix[0].x);
    } else {
      // Nothing was sent for a type that is not handled, so the count is taken back.
      --sent;
    }
  }
  return sent;
}

bool Program::AddInputs(std::span<const Properties* const> sources, std::span<const std::string_view> left_out,
                        Fingerprint& fingerprint,
                        const std::function<bool(std::string_view name, const Texture& texture)>& add_texture) const {
  FindValues(sources);
  for (size_t index = 0; index < uniforms_.size(); ++index) {
    const Uniform& uniform = uniforms_[index];
    if (std::ranges::find(left_out, uniform.name) != left_out.end()) continue;
    // With all bits set, no source is skipped on the strength of what Use() remembered, and that
    // memory is left as it was.
    const PropertyValue* value = ValueOf(index, Supplier(index, ~uint64_t{0}));
    if (uniform.type == GL_FLOAT) {
      fingerprint.Add(ValueOr(value, 0.f));
    } else if (uniform.type == GL_FLOAT_VEC4) {
      fingerprint.Add(ValueOr(value, Vec4(0)));
    } else if (uniform.type == GL_FLOAT_MAT4) {
      fingerprint.Add(ValueOr(value, Mat4(1)));
    } else if (IsSampler(uniform.type)) {
      const Texture& read = *ValueOr(value, Texture::White());
      // By now the fingerprint may hold some of the values, so after a false result it does not
      // describe the whole input.
      if (!add_texture || !add_texture(uniform.name, read)) return false;
    }
  }
  return true;
}

}  // namespace engine
