#pragma once

#include "game/castle/views/castle_scene_view.h"
#include "game/config/tables/rows_fwd.h"
#include "game/core/math/rects.h"

namespace game {

// A building in the scene.
class CastleBuildingView : public CastleSceneView {
 public:
  Ptr<const row::BuildingData> Config() const;
  Ptr<const row::BuildingLevel> LevelConfig() const;
  CellRect Rect() const;
  bool CanMove() const;
  void MoveTo(Vec3 local_pos, bool no_delay, bool need_move_end_call);
  void SetRotation(proto::Rotation rotation, bool no_delay);

  // The cell of its least corner.
  int32_t x = 0, y = 0, zone = 0;
};

}  // namespace game
