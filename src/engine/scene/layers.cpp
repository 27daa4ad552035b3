/*
 * Turns layer names into indices and masks. One global table is filled on first use, with the
 * built-in names first and those of the Layers file after them. LayerNamed searches that table,
 * and both LayerMask::Of and ParseValue build their bits through it.
 */
#include "engine/scene/layers.h"

#include <array>
#include <string>

#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/records/xml.h"
#include "engine/base/text.h"

namespace engine {
namespace {

struct LayerNames {
  LayerNames() {
    of[kDefaultLayer] = "Default";
    of[kUiLayer] = "UI";
    of[kDynamicLayer] = "Dynamic";
    of[kAvatarLayer] = "Avatar";
    if (const auto file = Assets::TryLoad<XmlFile>("Layers")) Read(*file);
  }

  void Read(const XmlFile& file) {
    for (const pugi::xml_node layer : file.Root().children("Layer")) {
      const int index = layer.attribute("index").as_int(-1);
      // A missing index reads as -1 and is refused. So is a slot already named: index 5 stays
      // "UI", and of two entries with one index the first wins.
      if (index >= 0 && index < kLayerCount && of[index].empty()) {
        of[index] = layer.attribute("name").value();
      } else {
        LogError("{}: no free layer has that index", file.Place(layer));
      }
    }
  }

  std::array<std::string, kLayerCount> of;
};

}  // namespace

std::optional<int> LayerNamed(std::string_view name) {
  const auto& names = Global<LayerNames>().of;
  // Game code spells some names in another case than the list does.
  const auto found =
      std::ranges::find_if(names, [&](const std::string& each) { return EqualsIgnoringCase(each, name); });
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty() || found == names.end()) return std::nullopt;
  return found - names.begin();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask{0};
  for (const std::string_view name : names) {
    const std::optional<int> layer = LayerNamed(name);
    if (!layer) LogError("no layer is named \"{}\"", name);
    // For -1, Only gives no bits, so the other names still count.
    mask = mask | Only(layer.value_or(-1));
  }
  return mask;
}

bool ParseValue(std::string_view text, LayerMask& mask) {
  // Built apart from the result, so that mask is unchanged when a name is unknown.
  LayerMask parsed{0};
  for (std::string_view name : SplitAny(text, " ,")) {
    const bool is_removed = name.starts_with('-');
    if (is_removed) name.remove_prefix(1);
    const std::optional<int> layer = LayerNamed(name);
    if (!layer && name != "All") return false;
    const LayerMask named = layer ? LayerMask::Only(*layer) : LayerMask::All();
    // Names apply from left to right: "All -UI" clears bit 5 and gives 0xFFFFFFDF, while "-UI All"
    // ends with every bit set.
    parsed = is_removed ? parsed & ~named : parsed | named;
  }
  mask = parsed;
  return true;
}

}  // namespace engine
