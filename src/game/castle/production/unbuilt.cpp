#include "engine/base/unbuilt.h"

#include "game/castle/production/city_promote_com.h"
#include "game/castle/production/common_collection_tip.h"

namespace game {

void CommonCollectionTip::Collect(int32_t, int32_t, Vec2) { Unbuilt(); }

CityPromoteCom::CityPromoteCom(CastleGate& gate) { Unbuilt(); }
void CityPromoteCom::Init(int32_t city_grade) { Unbuilt(); }
bool CityPromoteCom::CanLevelUp() const { return Unbuilt<bool>(); }

}  // namespace game
