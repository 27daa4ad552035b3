#include "engine/base/unbuilt.h"

#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/explore_box_controller.h"
#include "game/commission/level_point_view.h"
#include "game/commission/windows/ui_explore_mode.h"

namespace game {

std::string CommissionInfoData::Name() const { return Unbuilt<std::string>(); }

std::map<int64_t, Shared<CommissionInfoData>> CommissionManager::CommissionsDic() const {
  return Unbuilt<std::map<int64_t, Shared<CommissionInfoData>>>();
}
Shared<CommissionInfoData> CommissionManager::GetCommissionById(int64_t) const {
  return Unbuilt<Shared<CommissionInfoData>>();
}
bool CommissionManager::IsExploreCommission(int32_t) const { return Unbuilt<bool>(); }
void CommissionManager::UpdateCommission(const proto::CommissionInfo&, bool) { Unbuilt(); }
void CommissionManager::UpdateCommissions(const Records<proto::CommissionInfo>&, bool) { Unbuilt(); }
void CommissionManager::UpdateMultiRewardCount(int32_t) { Unbuilt(); }
void CommissionManager::CheckDispearMonster(const Shared<CommissionInfoData>&) { Unbuilt(); }
int32_t CommissionManager::GetCanRecieveCommissionCount() const { return Unbuilt<int32_t>(); }
int32_t CommissionManager::CompleteFightCommissionCount() const { return Unbuilt<int32_t>(); }

void ExploreBoxController::HackReward(const proto::Task_RewardPackage&) { Unbuilt(); }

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

void CommissionManager::UpdateCommissionAITree() { Unbuilt(); }
void CommissionManager::DestroyAllSimulator() { Unbuilt(); }

int64_t CommissionInfoData::Id() const { return Unbuilt<int64_t>(); }
int32_t CommissionInfoData::ConfigId() const { return Unbuilt<int32_t>(); }
proto::CommissionType CommissionInfoData::CommissionType() const { return Unbuilt<proto::CommissionType>(); }
bool CommissionInfoData::IsTimeOut() const { return Unbuilt<bool>(); }
bool CommissionInfoData::IsFail() const { return Unbuilt<bool>(); }
bool CommissionInfoData::FailNotReward() const { return Unbuilt<bool>(); }

Ptr<const row::LevelSpawn> LevelPointView::Config() const { return Unbuilt<Ptr<const row::LevelSpawn>>(); }
void LevelPointView::SetConfig(Ptr<const row::LevelSpawn> config) { Unbuilt(); }
void LevelPointView::UpdateBarrierPointInfo(const proto::BarrierPointInfo& info) { Unbuilt(); }

}  // namespace game
