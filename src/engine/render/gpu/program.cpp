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
  glDeleteShader(shader);
  if (!is_compiled) throw std::runtime_error(std::string(Trim(log.data())));
}

bool IsSampler(uint32_t type) { return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW; }

template <class T>
T ValueOr(const T* value, T otherwise) {
  return value ? *value : otherwise;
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
    glUniform1i(uniform.place, uniform.texture_unit);
  }
}

size_t Program::Supplier(const Uniform& uniform, std::span<const Properties* const> sources, uint64_t changed) const {
  for (size_t i = 0; i < sources.size(); ++i) {
    const bool has_changed = uniform.from == kUnknown || i >= 64 || (changed >> i & 1);
    if (!has_changed && i < uniform.from) continue;  // it had no value, and still has none
    if (!has_changed && i == uniform.from) return i;
    const std::span one(&sources[i], 1);
    const bool supplies = IsSampler(uniform.type)         ? FindProperty<Shared<Texture>>(one, uniform.name) != nullptr
                          : uniform.type == GL_FLOAT      ? FindProperty<float>(one, uniform.name) != nullptr
                          : uniform.type == GL_FLOAT_VEC4 ? FindProperty<Vec4>(one, uniform.name) != nullptr
                                                          : FindProperty<Mat4>(one, uniform.name) != nullptr;
    if (supplies) return i;
  }
  return sources.size();
}

int Program::Use(std::span<const Properties* const> sources, const Texture* main_texture) const {
  glUseProgram(handle_.Id());
  if (source_stamps_.size() != sources.size()) {
    source_stamps_.assign(sources.size(), 0);
    for (Uniform& uniform : uniforms_) uniform.from = kUnknown;
  }
  uint64_t changed = 0;
  for (size_t i = 0; i < sources.size(); ++i) {
    const uint64_t stamp = sources[i] ? sources[i]->Stamp() : 0;
    if (stamp == source_stamps_[i]) continue;
    source_stamps_[i] = stamp;
    if (i < 64) changed |= uint64_t{1} << i;
  }
  int sent = 0;
  for (Uniform& uniform : uniforms_) {
    const size_t from = Supplier(uniform, sources, changed);
    const bool is_kept = from == uniform.from && (from == sources.size() || (from < 64 && !(changed >> from & 1)));
    uniform.from = from;
    const Properties* const* source = from < sources.size() ? &sources[from] : nullptr;
    const std::span<const Properties* const> supplier = source ? std::span(source, 1) : sources.last(0);
    if (IsSampler(uniform.type)) {
      if (!is_kept)
        uniform.texture = ValueOr(FindProperty<Shared<Texture>>(supplier, uniform.name), Texture::White()).get();
      glActiveTexture(GL_TEXTURE0 + uniform.texture_unit);
      (main_texture && uniform.name == kMainTexture ? *main_texture : *uniform.texture).Upload();
      continue;
    }
    if (is_kept) continue;
    ++sent;
    if (uniform.type == GL_FLOAT) {
      glUniform1f(uniform.place, ValueOr(FindProperty<float>(supplier, uniform.name), 0.f));
    } else if (uniform.type == GL_FLOAT_VEC4) {
      const Vec4 vector = ValueOr(FindProperty<Vec4>(supplier, uniform.name), Vec4(0));
      glUniform4fv(uniform.place, 1, &vector.x);
    } else if (uniform.type == GL_FLOAT_MAT4) {
      const Mat4 matrix = ValueOr(FindProperty<Mat4>(supplier, uniform.name), Mat4(1));
      glUniformMatrix4fv(uniform.place, 1, GL_FALSE, &matrix[0].x);
    } else {
      --sent;
    }
  }
  return sent;
}

bool Program::AddInputs(std::span<const Properties* const> sources, std::span<const std::string_view> left_out,
                        Fingerprint& fingerprint,
                        const std::function<bool(std::string_view name, const Texture& texture)>& add_texture) const {
  for (const auto& [name, place, type, texture_unit, from, texture] : uniforms_) {
    if (std::ranges::find(left_out, name) != left_out.end()) continue;
    if (type == GL_FLOAT) {
      fingerprint.Add(ValueOr(FindProperty<float>(sources, name), 0.f));
    } else if (type == GL_FLOAT_VEC4) {
      fingerprint.Add(ValueOr(FindProperty<Vec4>(sources, name), Vec4(0)));
    } else if (type == GL_FLOAT_MAT4) {
      fingerprint.Add(ValueOr(FindProperty<Mat4>(sources, name), Mat4(1)));
    } else if (IsSampler(type)) {
      const Texture& read = *ValueOr(FindProperty<Shared<Texture>>(sources, name), Texture::White());
      if (!add_texture || !add_texture(name, read)) return false;
    }
  }
  return true;
}

}  // namespace engine
