#include "engine/render/gpu/program.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <iterator>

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
    if (type != GL_SAMPLER_2D && type != GL_SAMPLER_2D_SHADOW) continue;
    uniform.texture_unit = next_unit++;
    glUniform1i(uniform.place, uniform.texture_unit);
  }
}

int Program::Use(std::span<const Properties* const> sources, const Texture* main_texture) const {
  glUseProgram(handle_.Id());
  const auto stamp = [](const Properties* source) { return source ? source->Stamp() : uint64_t{0}; };
  const bool is_current = std::ranges::equal(sources, source_stamps_, {}, stamp);
  if (!is_current) {
    source_stamps_.clear();
    std::ranges::transform(sources, std::back_inserter(source_stamps_), stamp);
  }
  int sent = 0;
  for (Uniform& uniform : uniforms_) {
    auto& [name, place, type, texture_unit, texture] = uniform;
    if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
      if (!is_current) texture = ValueOr(FindProperty<Shared<Texture>>(sources, name), Texture::White()).get();
      glActiveTexture(GL_TEXTURE0 + texture_unit);
      (main_texture && name == kMainTexture ? *main_texture : *texture).Upload();
      continue;
    }
    if (is_current) continue;
    ++sent;
    if (type == GL_FLOAT) {
      glUniform1f(place, ValueOr(FindProperty<float>(sources, name), 0.f));
    } else if (type == GL_FLOAT_VEC4) {
      const Vec4 vector = ValueOr(FindProperty<Vec4>(sources, name), Vec4(0));
      glUniform4fv(place, 1, &vector.x);
    } else if (type == GL_FLOAT_MAT4) {
      const Mat4 matrix = ValueOr(FindProperty<Mat4>(sources, name), Mat4(1));
      glUniformMatrix4fv(place, 1, GL_FALSE, &matrix[0].x);
    } else {
      --sent;
    }
  }
  return sent;
}

bool Program::AddInputs(std::span<const Properties* const> sources, std::span<const std::string_view> left_out,
                        Fingerprint& fingerprint) const {
  for (const auto& [name, place, type, texture_unit, texture] : uniforms_) {
    if (std::ranges::find(left_out, name) != left_out.end()) continue;
    if (type == GL_FLOAT) {
      fingerprint.Add(ValueOr(FindProperty<float>(sources, name), 0.f));
    } else if (type == GL_FLOAT_VEC4) {
      fingerprint.Add(ValueOr(FindProperty<Vec4>(sources, name), Vec4(0)));
    } else if (type == GL_FLOAT_MAT4) {
      fingerprint.Add(ValueOr(FindProperty<Mat4>(sources, name), Mat4(1)));
    } else if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
      return false;
    }
  }
  return true;
}

}  // namespace engine
