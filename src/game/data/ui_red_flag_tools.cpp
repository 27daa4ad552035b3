#include "game/data/ui_red_flag_tools.h"

#include "engine/platform/preferences.h"

namespace game {

bool UIRedFlagTools::IsAdventurerNew(int64_t risker_id) {
  return engine::Preferences::GetInt("NewRisker" + std::to_string(risker_id)) == 1;
}

}  // namespace game
