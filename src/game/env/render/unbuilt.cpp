/*
 * Gives CamDepthManager::Init a body that only calls Unbuilt().
 */
#include "engine/base/unbuilt.h"

#include "game/env/render/cam_depth_manager.h"
namespace game {

void CamDepthManager::Init(Shared<CamDepthWaterAgent> agent, bool reset_agent) { Unbuilt(); }

}  // namespace game
