#pragma once

#include <array>
#include <memory>

#include "engine/scene/coroutine.h"
#include "engine/tween/ease.h"
#include "game/castle/buildings/roads/road_mix_data.h"
#include "game/core/singleton.h"
#include "game/data/records.h"
#include "game/net/wire/schema.h"

namespace game {

// Keeps the buildings that the player owns and has not placed, packs buildings up, and holds the two line editors:
// one draws roads, the other decorations.
class BuildingMgr : public XSingleton<BuildingMgr> {
 public:
  // The index of an editor in the calls below.
  static constexpr int kRoadEditor = 0, kDecorationEditor = 1;
  static constexpr int MaxRemoveEff = 10;
  static constexpr float MOVE_ANI_TIME = 1;
  static constexpr float SHAKE_ANI_TIME = 0.15f;
  static constexpr Ease EaseType = Ease::kInOutCubic;

  void Init();
  // The editors' ticks.
  void Tick(int type);

  // A decoration that can be drawn as a line.
  static bool CanMix(int32_t configId);

  // Forwarded to the editor of that index.
  void BeginConstructRoad(int type, CastleBuildingView& cbView);
  void CancelConstructRoad(int type);
  void HideGrid(int type);
  bool RoadEditorState(int type) const;
  void SetRoadEditorState(int type, bool state);
  void ResetAllRoadEditorState();
  // Whether roads or decorations are being drawn.
  bool AnyRoadEditorState() const;
  void SelectRoads(int type, CastleBuildingView& view, proto::BuildingEditType beType);
  bool TryToLinkRoad(int type, int32_t zone, CellPoint pos);
  CellPoint GetDragPos(int type, CellPoint v) const;
  bool BackspaceRoad(int type, CellPoint pos, int32_t zoneId);
  void ShowConstructRoadUI(int type);
  void SetUIBuildingFunctionEnable(int type, bool enable);

  // One building, or with `isMulti` all that the server packs up with it.
  void PackUpBuild(bool isMulti, int64_t id);
  // Takes them out of the castle and the store; up to ten fly as icons into the navigation button.
  void RemoveBuildings(const std::vector<int64_t>& ids);

  // 0 the roads', 1 the decorations'; none before `Init`.
  RoadMixData* Editor(int type) const;

  void QueryFreebuildings();
  // A count replaces the one known for its kind.
  void UpdateFreeBuildings(const Records<proto::FreeGoodsInfo>& builds);
  int32_t GetFreeBuildCount(int32_t config_id) const;
  const std::vector<proto::FreeGoodsInfo>& FreeBuildings() const { return free_buildings_; }

 private:
  // Waits its turn, then flies from the point in the world to the navigation button.
  static Coroutine PackUpAimation(Ref<Node> flyObj, Vec3 point, int index);

  std::array<std::unique_ptr<RoadMixData>, 2> mix_data_;
  std::vector<proto::FreeGoodsInfo> free_buildings_;
};

}  // namespace game
