#include "engine/base/unbuilt.h"

#include "game/castle/production/city_promote_com.h"
#include "game/castle/production/common_collection_tip.h"
#include "game/castle/production/ui_building_view.h"

namespace game {

void UIBuildingView::ShowNavigation(int64_t) { Unbuilt(); }
int32_t UIBuildingView::GetBuildingDataID() const { return Unbuilt<int32_t>(); }
void UIBuildingView::ShowBuildingTitle(bool) { Unbuilt(); }
void UIBuildingView::RefWaringTip(int) { Unbuilt(); }
void UIBuildingView::RestUI() { Unbuilt(); }

void CommonCollectionTip::Collect(int32_t, int32_t, Vec2) { Unbuilt(); }

CityPromoteCom::CityPromoteCom(CastleGate& gate) { Unbuilt(); }
void CityPromoteCom::Init(int32_t city_grade) { Unbuilt(); }

}  // namespace game
