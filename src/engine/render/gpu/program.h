#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/fingerprint.h"
#include "engine/render/gpu/handle.h"
#include "engine/render/properties.h"

namespace engine {

// One compiled variant of a shader.
class Program {
 public:
  // Throws a std::runtime_error with the compiler's message.
  Program(const std::string& vertex_source, const std::string& fragment_source);

  // False once its context has gone.
  bool IsUsable() const { return bool(handle_); }

  // Makes it current. Each uniform takes its value from the first of `sources` that has one of its type; sources
  // may be none. `main_texture` goes before them all. A value is looked up again only in the sources that are other
  // than last time or have changed since, and sent only if it may differ; returns how many it sent.
  int Use(std::span<const Properties* const> sources, const Texture* main_texture) const;
  // Adds the values that Use() would give its uniforms, but for those named in `left_out`. A texture that it reads,
  // whose pixels can change while it stays the same, is added by `add_texture` with the name that reads it; false
  // when that cannot tell its pixels, or there is none, and then AddInputs is false too.
  bool AddInputs(std::span<const Properties* const> sources, std::span<const std::string_view> left_out,
                 Fingerprint& fingerprint,
                 const std::function<bool(std::string_view name, const Texture& texture)>& add_texture = {}) const;

 private:
  struct Uniform {
    std::string name;
    int place;
    uint32_t type;
    int texture_unit;
    // The source that gave it its value last time, one past them all for the default, or kUnknown.
    size_t from = kUnknown;
    const Texture* texture = nullptr;
  };
  static constexpr size_t kUnknown = SIZE_MAX;

  void ListUniforms();
  // The first of `sources` that has a value for `uniform`. Those that `changed` has no bit for are as they were the
  // last time, and are looked into only past the one that gave the value then.
  size_t Supplier(const Uniform& uniform, std::span<const Properties* const> sources, uint64_t changed) const;

  GpuHandle handle_;
  mutable std::vector<Uniform> uniforms_;
  // The stamps of the sources of the last time, zero for a source that was none.
  mutable std::vector<uint64_t> source_stamps_;
};

// The value of `name` in the first of `sources` that has a T for it. A texture that is none counts as no value.
template <class T>
const T* FindProperty(std::span<const Properties* const> sources, std::string_view name) {
  for (const Properties* source : sources) {
    const T* value = source ? std::get_if<T>(source->FindOwn(name)) : nullptr;
    if constexpr (std::same_as<T, Shared<Texture>>) {
      if (value && !*value) continue;
    }
    if (value) return value;
  }
  return nullptr;
}

}  // namespace engine
