/*
 * Handles a tap on the sign by going through the exploration points of the first map. The first
 * point whose UnlockGameID yields a commission starts the journey; if none does, the new world
 * window opens with a click sound.
 */
#include "game/guide/visuals/guide_door_tip.h"

#include "engine/physics/collider.h"
#include "engine/scene/component_type.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/commission/windows/world/ui_new_world.h"
#include "game/commission/windows/world/ui_world_map.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"

namespace game {
namespace {

// The first of the lands beyond the castle.
constexpr int32_t kFirstMap = 1;

}  // namespace

REGISTER_COMPONENT(GuideDoorTip);

void GuideDoorTip::OpenNewLand() {
  for (const Ptr<const row::ExplorePointData>& point : UIExploreMode::GetCurrentDataListByMap(kFirstMap)) {
    // Null points are skipped, and an empty list falls through to the window below.
    if (point && CommissionManager::S().GetCommission(point->UnlockGameID)) {
      // Set before GoToMap, so that the flag is already up when the journey begins.
      UIWorldMap::popExploreMode() = true;
      UAppliaction::S().GoToMap(kFirstMap);
      return;
    }
  }
  AudioMgr::S().PlaySound(SoundID::EClick);
  UINewWorld::ShowAsNavigation(/*auto_close=*/true, /*mask=*/true);
}

}  // namespace game
