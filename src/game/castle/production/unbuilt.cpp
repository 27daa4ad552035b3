/*
 * Gives Collect a body that only calls Unbuilt.
 */
#include "engine/base/unbuilt.h"

#include "game/castle/production/common_collection_tip.h"

namespace game {

void CommonCollectionTip::Collect(int32_t, int32_t, Vec2) { Unbuilt(); }

}  // namespace game
