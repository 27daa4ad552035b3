#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;
inline constexpr int kDynamicLayer = 9;
inline constexpr int kAvatarLayer = 11;

// Layers other than the four above get their names from the content's Layers.xml.
std::optional<int> LayerNamed(std::string_view name);

// A set of layers.
struct LayerMask {
  uint32_t bits = ~0u;

  static constexpr LayerMask All() { return {}; }
  static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < kLayerCount ? 1u << layer : 0}; }
  // An unknown name is logged, and adds nothing.
  static LayerMask Of(std::initializer_list<std::string_view> names);

  constexpr bool Has(int layer) const { return (bits & Only(layer).bits) != 0; }
  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
  friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
  friend constexpr LayerMask operator~(LayerMask a) { return {~a.bits}; }
  friend bool operator==(LayerMask, LayerMask) = default;
};

// "UI Avatar", "All -UI", or "" for none.
bool ParseValue(std::string_view text, LayerMask& mask);

}  // namespace engine
