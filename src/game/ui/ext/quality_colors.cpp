/*
 * Maps quality 2, 3 and 4 to a colour each, and any other number to one shared default.
 */
#include "game/ui/ext/quality_colors.h"

namespace game {

engine::Color ItemQualityColor(int32_t quality) {
  switch (quality) {
    case 2:
      return engine::Color::Hex(0x6CC24F);
    case 3:
      return engine::Color::Hex(0x4FA8EE);
    case 4:
      return engine::Color::Hex(0xB876F0);
    default:
      return engine::Color::Hex(0xA08C74);
  }
}

}  // namespace game
