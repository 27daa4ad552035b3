#include "game/castle/buildings/castle_building_view.h"

#include "engine/scene/component_type.h"
#include "game/castle/buildings/bezier_curve.h"
#include "game/castle/buildings/building_inspector.h"
#include "game/config/tables/building_rows.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"

namespace game {
namespace {

constexpr float kHalfCell = 0.75f;

}  // namespace

REGISTER_COMPONENT(BuildingInspector);

void CastleBuildingView::SetInfo(const Shared<BuildingInfoData>& info) {
  DataInfo = info;
  SetConfig(info->Config(), info->LevelConfig());
}

void CastleBuildingView::SetConfig(Ptr<const row::BuildingData> config, Ptr<const row::BuildingLevel> level) {
  config_ = config;
  level_ = level;
}

bool CastleBuildingView::CanMove() const { return level_ && level_->CanMove; }

void CastleBuildingView::SetSize(CellPoint size, float) { size_ = size; }

void CastleBuildingView::MoveTo(Vec3 position, bool, bool) { GetNode().SetPosition(position); }

void CastleBuildingView::SetRotation(proto::Rotation rotation, bool) {
  rotation_ = rotation;
  inspector->BuildingTranform->SetLocalEuler({0, 90.f * static_cast<int>(rotation), 0});
  inspector->BuildingTranform->SetPosition(WorldCenter());
}

Vec3 CastleBuildingView::WorldCenter() const {
  return GetNode().PointToWorld(Vec3(Rect().Width(), 0, Rect().Height()) * kHalfCell);
}

CellRect CastleBuildingView::Rect() const {
  const bool is_sideways = rotation_ == proto::R90 || rotation_ == proto::R270;
  return {{x, y}, is_sideways ? CellPoint(size_.Y, size_.X) : size_};
}

int64_t CastleBuildingView::BuildID() const { return DataInfo ? DataInfo->ID() : -1; }

bool CastleBuildingView::IsConstructFinished() const {
  return DataInfo && DataInfo->GetBuildingStatus() != proto::DEFAULT &&
         TimerManager::S().IsTimeOut(DataInfo->Info().end_time());
}

Ptr<const proto::BuildingInfo> CastleBuildingView::GetBuildingInfo() const {
  return DataInfo ? &DataInfo->Info() : nullptr;
}

proto::BuildingProducterStatus CastleBuildingView::ProducterStatus() const {
  return DataInfo ? DataInfo->ProductState() : proto::NORMAL;
}

}  // namespace game
