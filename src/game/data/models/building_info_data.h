#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <stdexcept>

#include "game/config/tables/rows/building_rows.h"
#include "game/data/models/recent_log.h"
#include "game/data/records.h"

namespace game {

class TableStore;

// The function rows that one level of a building grants. Any of them may be none. Every record of a level shares the
// one that the tables keep for it (`TableStore::Derive`), which lasts as long as the rows it points to.
struct LevelFuctions {
  LevelFuctions() = default;
  LevelFuctions(const TableStore& tables, const row::BuildingLevel& level);
  // Those that the current tables keep for the level; none for a row of other tables.
  static Ptr<const LevelFuctions> Of(const row::BuildingLevel& level);

  bool NeedWork = false;
  Ptr<const row::BuildingLiveHouse> House;
  Ptr<const row::BuildingProduct> Product;  // of goods or of equipment
  Ptr<const row::WareHouseLevel> WareHouse;
  Ptr<const row::BuildingSale> Sale;
  Ptr<const row::BuildingCollect> Collect;
};

// A building's record names a kind or a level that the tables lack.
class UnknownBuildingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One building of the city: the server's record, joined with its rows, its production lines and its log.
class BuildingInfoData {
 public:
  // Kept in a vector, which a building without lines does not allocate.
  using ProductionLines =
      tsl::ordered_map<int32_t, proto::BuildingProductionInfo, std::hash<int32_t>, std::equal_to<int32_t>,
                       std::allocator<std::pair<int32_t, proto::BuildingProductionInfo>>,
                       std::vector<std::pair<int32_t, proto::BuildingProductionInfo>>>;

  // Both throw UnknownBuildingError; the model then stays as it was.
  explicit BuildingInfoData(const proto::BuildingInfo& info);
  void SetBuildingInfo(const proto::BuildingInfo& info);

  int64_t ID() const { return info_.id(); }
  int32_t Level() const { return info_.level(); }
  proto::BuildingStatus GetBuildingStatus() const { return info_.status(); }
  const proto::BuildingInfo& Info() const { return info_; }
  // For changes that leave the kind and the level as they are.
  proto::BuildingInfo& MutableInfo();

  // Never none.
  Ptr<const row::BuildingData> Config() const { return config_; }
  Ptr<const row::BuildingLevel> LevelConfig() const { return level_config_; }
  Ptr<const LevelFuctions> LevelFuns() const { return level_funs_; }
  // None at the top level.
  Ptr<const row::BuildingLevel> NextLevelConfig() const { return next_level_config_; }
  Ptr<const LevelFuctions> NextLevelFuns() const { return next_level_funs_; }

  bool HaveFunc(proto::BuildingFuncType type) const;
  int32_t RoomProvide() const;
  int32_t MoneyLimit() const;
  int32_t MoneyProduct() const;
  // The player's only house, still waiting for its builder.
  bool IsFirstBuildHouseForGuide() const;
  // Whether it makes anything other than gold.
  bool IsMakeEquipBuilding() const;
  bool CanBuildingLevelUp() const;
  // The player's buildings that count against the city's limit for `next`: those of its kind that have reached it,
  // and those of `current` on their way there.
  static int32_t CountAtOrGoingTo(const row::BuildingLevel& current, const row::BuildingLevel& next);

  bool IsNoWorker() const;
  bool HasWorker() const;
  bool IsNoCollect() const;

  // By index, which counts from 1.
  const ProductionLines& ProductionList() const { return production_list_; }
  void SetProduceList(const Records<proto::BuildingProductionInfo>& lines);
  void UpdateProduct(const proto::BuildingProductionInfo& line);
  // In seconds, of the stored line with the same index.
  float GetRemainTime(const proto::BuildingProductionInfo& line) const;

  // `GetProductState` as of the last change; it does not follow the clock.
  proto::BuildingProducterStatus ProductState() const;
  proto::BuildingProducterStatus GetProductState() const;
  bool IsGoldFull() const;
  bool IsWearhouseFull() const;
  bool IsAllLackMaterial() const;
  bool IsProduct() const;
  bool IsStopProduct() const;
  bool IsProductNoStart() const;
  bool IsSuspend() const;
  // Enough to be worth collecting.
  bool HaveGold() const;
  // Both lists are without repeats.
  std::vector<proto::BuildingProducterStatus> GetStopReason(std::vector<int32_t>& needed_items) const;
  // NORMAL if nothing stops it that the player can mend.
  proto::BuildingProducterStatus GetMainStopReasson() const;

  const std::vector<Shared<BaseRecent>>& Recent() const { return recent_.Entries(); }
  void AddRecent(Shared<BaseRecent> entry) { recent_.Add(std::move(entry)); }
  void SaveRecent() const { recent_.Save(ID()); }
  void LoadRecent() { recent_.Load(ID()); }

  float LastCollectTime = 0;

 private:
  // Those with the indices from 1 to the number of lines, in that order.
  std::vector<Ptr<const proto::BuildingProductionInfo>> NumberedLines() const;
  bool HasLineStoppedBy(proto::BuildingProducterStatus reason) const;
  bool HasLineWithItem() const;

  // What has to be let go of comes first, so that dropping a record reads its first lines and not all of them.
  RecentLog recent_{RecentLog::Owner::kBuilding};
  ProductionLines production_list_;
  proto::BuildingInfo info_;  // its list first, then its numbers
  Ptr<const row::BuildingData> config_;
  Ptr<const row::BuildingLevel> level_config_;
  Ptr<const row::BuildingLevel> next_level_config_;
  // Never none once made; none with no next level.
  Ptr<const LevelFuctions> level_funs_;
  Ptr<const LevelFuctions> next_level_funs_;
  mutable std::optional<proto::BuildingProducterStatus> product_state_;
};

}  // namespace game
