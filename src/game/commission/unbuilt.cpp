#include "engine/base/unbuilt.h"

#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/ui_explore_mode.h"

namespace game {

bool CommissionManager::CheckCommissionCompleted(int32_t, proto::CommissionType) const { return Unbuilt<bool>(); }

int32_t CommissionInfoData::CameraId() const { return Unbuilt<int32_t>(); }
ERecommendType CommissionInfoData::RecommendType() const { return Unbuilt<ERecommendType>(); }
bool CommissionInfoData::IsCommissionDoing() const { return Unbuilt<bool>(); }
bool CommissionInfoData::CanCountDown() const { return Unbuilt<bool>(); }
bool CommissionInfoData::IsLevelCommission() const { return Unbuilt<bool>(); }
Vec3 CommissionInfoData::GetCommissionTracePoint() const { return Unbuilt<Vec3>(); }
bool CommissionInfoData::IsSuccess() const { return Unbuilt<bool>(); }
Shared<CommissionInfoData> CommissionManager::GetCommission(int32_t) const {
  return Unbuilt<Shared<CommissionInfoData>>();
}
std::vector<Ptr<const row::ExplorePointData>> UIExploreMode::GetCurrentDataList() {
  return Unbuilt<std::vector<Ptr<const row::ExplorePointData>>>();
}
void UIExploreMode::OnExplorePointByPointID(int32_t, bool) { Unbuilt(); }
void UIExploreMode::UpdatePinch(float) { Unbuilt(); }

void CommissionManager::PersistCommission() { Unbuilt(); }
void CommissionManager::QueryCommissions(proto::GameEventType, std::function<void()>) { Unbuilt(); }

}  // namespace game
