#include "game/core/random/guid.h"

#include "engine/base/random.h"
#include "game/core/prelude.h"

namespace game {

std::string NewGuidText() {
  // Apart from the game's own source, so that loading a tree does not change what happens in the castle.
  struct GuidSource : Random {};
  Random& source = Global<GuidSource>();
  const uint64_t high = source.Next();
  std::string text = fmt::format("{:016x}{:016x}", high, source.Next());
  for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, "-");
  return text;
}

}  // namespace game
