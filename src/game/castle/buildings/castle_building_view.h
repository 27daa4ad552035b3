#pragma once

#include "game/castle/views/castle_scene_view.h"

namespace game {

class BuildingInfoData;

// A building in the scene. Its node stands on the least corner of its cells.
class CastleBuildingView : public CastleSceneView, public virtual sim::IBuildingView {
 public:
  void SetInfo(const Shared<BuildingInfoData>& info);
  void SetConfig(Ptr<const row::BuildingData> config, Ptr<const row::BuildingLevel> level);
  Ptr<const row::BuildingData> Config() const { return config_; }
  Ptr<const row::BuildingLevel> LevelConfig() const { return level_; }
  bool CanMove() const;
  void ChangeMat(proto::DaySubType type);
  void PlayConstructCompleted();

  // Its place. The size is that of the unturned building.
  void SetSize(CellPoint size, float high);
  void MoveTo(Vec3 position, bool no_delay, bool need_move_end_call);
  void SetRotation(proto::Rotation rotation, bool no_delay = false);
  proto::Rotation RotationType() const { return rotation_; }
  int32_t ZoneId() const { return zone; }
  Vec3 WorldCenter() const;
  CellRect Rect() const override;

  int64_t BuildID() const override;
  UVector3 Entrance() const override;
  bool IsConstructFinished() const override;
  Ptr<const proto::BuildingInfo> GetBuildingInfo() const override;
  Ptr<const row::BuildingData> GetBuildingConfig() const override { return config_; }
  Ptr<const row::BuildingLevel> GetLevelConfig() const override { return level_; }
  proto::BuildingProducterStatus ProducterStatus() const override;
  bool IsMoving() const override;

  Shared<BuildingInfoData> DataInfo;
  int32_t x = 0, y = 0, zone = 0;

 private:
  Ptr<const row::BuildingData> config_;
  Ptr<const row::BuildingLevel> level_;
  CellPoint size_{2, 2};
  proto::Rotation rotation_ = proto::R0;
};

}  // namespace game
