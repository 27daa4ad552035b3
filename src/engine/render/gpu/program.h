#pragma once

#include <array>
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

  // Where each uniform's value lies in one set of values, by uniform; none where the set has no value of its type.
  using Values = std::vector<const PropertyValue*>;
  // The values of a set of one shape: a set keeps its names, their types and the places of its values for as long as
  // it keeps its shape, and no two sets ever share a shape.
  struct ValuesOfShape {
    uint64_t shape = 0;
    Values values;
  };
  // How many shapes are kept for each place among the sources: a draw's material, say, is one of the few that the
  // frame's draws with this program take turns with.
  static constexpr size_t kShapesKept = 16;

  void ListUniforms();
  // The values of `source`, the `place`th of the sources, found by name only when its shape is new.
  const Values& ValuesIn(const Properties& source, size_t place) const;
  // Those of each of `sources`, none for a source that is none.
  void FindValues(std::span<const Properties* const> sources) const;
  // The value of the `index`th uniform in the source at `from`, found by FindValues; none past the sources.
  const PropertyValue* ValueOf(size_t index, size_t from) const;
  // The first of the sources that has a value for the `index`th uniform. Those that `changed` has no bit for are as
  // they were the last time, and are looked into only past the one that gave the value then.
  size_t Supplier(size_t index, uint64_t changed) const;

  GpuHandle handle_;
  mutable std::vector<Uniform> uniforms_;
  // The stamps of the sources of the last time, zero for a source that was none.
  mutable std::vector<uint64_t> source_stamps_;
  // By place among the sources.
  mutable std::vector<std::array<ValuesOfShape, kShapesKept>> shapes_;
  // Those of the sources of the call under way, by place.
  mutable std::vector<const Values*> found_;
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
