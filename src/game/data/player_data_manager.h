#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/math/time_span.h"
#include "game/core/singleton.h"
#include "game/data/records.h"

namespace game {

class BuildingInfoData;
class CastleRiskerView;
class RiskerInfoData;
enum class ERecruitType;
struct ItemData;
struct MineralData;
struct ReginInfoData;
struct RiskerEventData;

// By unique id, in the order of arrival.
using BuildingMap = tsl::ordered_map<int64_t, Shared<BuildingInfoData>>;
using RiskerMap = tsl::ordered_map<int64_t, Shared<RiskerInfoData>>;
using Bag = tsl::ordered_map<int64_t, Shared<ItemData>>;

using BuildingList = std::vector<Shared<BuildingInfoData>>;
using RiskerList = std::vector<Shared<RiskerInfoData>>;

struct VidozLevelInfoData {
  int32_t areaId = 0;
  int32_t levelNum = 0;
  int32_t minimapId = 0;
  friend bool operator==(const VidozLevelInfoData&, const VidozLevelInfoData&) = default;
};

// The rewards of the treasure maps that have been claimed.
struct VidozRewardInfoData {
  std::vector<int32_t> receivedClearMapRewards;
  std::vector<VidozLevelInfoData> levelRewards;
};

struct OnlineRewardData {
  int32_t itemID = 0;
  int32_t num = 0;
};

// What a piece of work would take with a given worker.
struct WorkPreview {
  int64_t remaining = 0;              // with the worker, in the tables' seconds
  int32_t seconds_before_worker = 0;  // on the server's timer
  float total_time = 0;               // of the whole work, without a worker
  // Whether the work's end has come on the server's timer. Both figures above drop their fractions, so they read 0
  // for the whole of the last second, while the server has not yet let the work be finished.
  bool is_over = false;
};

template <class Number>
struct Yield {
  Number base{};
  Number workers{};
  Number Total() const { return base + workers; }
};

// The part of the store that features read and write freely.
struct PlayerFields {
  bool IsCreated = false;  // the account has a character
  std::string ChatToken;
  Shared<proto::ChatInfo> ChatBubbleInfo;
  bool triggerCold = false;  // the shortcut that collects all gold is pending

  // Of the player's own city, also during a visit.
  Shared<proto::Role> PlayerInfo;
  Shared<RiskerInfoData> PlayerLeaderInfo;
  Shared<RiskerInfoData> PlayerPartnerInfo;

  int32_t bft_house_count = 0;
  std::vector<proto::ProductionItem> ProductionRecordList;
  std::vector<int32_t> MineralMountains;
  bool MineralDataInit = false;
  tsl::ordered_map<int32_t, proto::CollectionPoint> CollectPoints;
  tsl::ordered_map<int32_t, proto::SceneAreaInfo> AreaInfos;

  bool NeedCheckEquip = false;
  bool HaveBetterEquipForLife = false;
  bool HaveBetterEquipForFight = false;
  // Whose portraits the main window has to redraw when it opens.
  std::set<int64_t> NeedUpdateEquipRiskerInCastle;
  std::vector<int32_t> EquipMakeItems;

  std::vector<int32_t> VidozDiaryUnLockLines;
  Shared<VidozRewardInfoData> VidozTreasureRewardInfo;
  int32_t VidozLastIndex = 0;

  // Times are on the server's clock.
  std::vector<proto::SevenLoginWelfare> sevenDayActiveList;
  int32_t sevenDayCurDay = 0;
  bool getFirstDayReward = false;
  bool curDayClickOverActiveSeven = false;
  bool needRefreshTimeActiveSeven = false;
  TimeSpan nextTimesRewardTime;
  int32_t cdMillSecond = 0;
  int32_t allFreeGiftCount = 0;
  int32_t otherGiftCount = 0;
  int32_t getGiftCount = 0;
  TimeSpan onlineRewardEndTime;
  bool needRefreshTimeOnlineReward = false;
};

// The client's copy of what the server has told it about the player, and about the city on screen, which during a
// visit is somebody else's. Queries give the stored models, not copies. Each group below has its file in store/.
class PlayerDataManager : public XSingleton<PlayerDataManager>, public PlayerFields {
 public:
  // What only the store's own operations change.
  struct State;
  // -1 where it is not known.
  struct LevelChange {
    int32_t old_level = -1;
    int32_t new_level = -1;
  };

  PlayerDataManager();
  ~PlayerDataManager() override;

  void OnCreated() override { GetNode().KeepAcrossScenes(); }
  void OnStart() override;
  void OnUpdate() override;

  // The player and the role.

  // Negative until somebody has logged in.
  int64_t PlayerID() const { return player_id_; }
  // Another player than the last finds nothing of that one's.
  void SetPlayerID(int64_t id);
  // Refills the store from an OK reply. `requested_id` is 0 for the player's own city.
  void ApplyCityInfo(const proto::S2C_QueryCityInfo& city, int64_t requested_id);
  // Drops the buildings, adventurers, bags and collection points.
  void ClearPlayerData();
  // Hands the activity logs to the root's saved data; those of a visited city are not kept.
  void SaveRecentLogs() const;

  Shared<proto::Role> RoleInfo() const;
  // The role's items move into the bags.
  void SetRoleInfo(proto::Role role);
  std::string CityName() const;
  int32_t RoleLevel() const;
  int32_t CityPromotion() const;
  int64_t CityExp() const;
  // The first property of that type, and the last.
  int64_t GetPropertyNumber(proto::PropertyType type) const;
  int64_t Item(proto::PropertyType type) const;
  LevelChange UpdateProperties(const proto::RoleDrop& drop);
  void InitCityConfigs();
  Ptr<const row::CityLevel> GetCityLevelConfig(int32_t level);
  // The row of the level after `level`; none, and nothing logged, at the top level, which has no next.
  Ptr<const row::CityLevel> GetNextCityLevelConfig(int32_t level);

  // Bags and prices.

  // Replaces the stack with that id; a count of 0 removes it.
  bool TryToAdd(const proto::Item& item);
  // Empties all but the currencies.
  void ClearBarn();
  int32_t GetCountByBarnType(proto::BarnType barn) const;
  const Bag& MainItems() const;
  Ptr<const Bag> TempItems() const;
  Shared<ItemData> GetItemDataByUniqueId(int64_t id) const;
  // Over all bags.
  int64_t GetItemNumByType(int32_t item_id) const;
  int64_t GetItemCount(proto::ItemType type) const;
  // In the main bag.
  int64_t GetItemDataNumByConfigId(int32_t item_id) const;
  bool HaveEnoughItem(const std::vector<proto::Item>& needs, std::vector<proto::Item>& missing) const;
  // How many the player has ever produced.
  int32_t ProductionNum(int32_t item_id) const;
  int64_t CalDiamondCost(const std::vector<proto::Item>& missing) const;
  int32_t GetItemExchangeToMoney(int32_t item_id, float count) const;
  // The ids name the kind of building or item at work, since the first of some kinds are free.
  int32_t QuickCompletDiamondCost(int64_t end_time, int32_t build_construct = 0, int32_t build_level_up = 0,
                                  int32_t item_id = 0) const;

  // Buildings.

  // None, with an error logged and nothing changed, if the tables lack its kind or level.
  Shared<BuildingInfoData> UpdateBuilding(const proto::BuildingInfo& info);
  // Takes the times and the status of an OK upgrade reply into the building's record; none if the store has no such
  // building, or it could not be updated.
  Shared<BuildingInfoData> ApplyUpgrade(int64_t id, const proto::S2C_UpBuilding& reply);
  void UpdateBuildings(const Records<proto::BuildingInfo>& infos);
  bool RemoveBuilding(int64_t id);
  const BuildingMap& Buildings() const;
  // The kinds that the city has, or has had since it was loaded.
  const std::set<int32_t>& BuildsType() const;
  Shared<BuildingInfoData> GetBuildingById(int64_t id) const;
  int32_t BuildingHaveNumber(int32_t config_id) const;
  BuildingList GetBuildingsByConfigId(int32_t config_id) const;
  Shared<BuildingInfoData> GetBuildingByConfigId(int32_t config_id) const;
  // One that is being built or upgraded.
  Shared<BuildingInfoData> GetBuiltBuildingByConfigId(int32_t config_id) const;
  Shared<BuildingInfoData> GetBuildingByLevelID(int32_t level_id) const;
  int32_t HaveCompletedBuildNum(int32_t config_id) const;
  bool HaveCompletedBuildLevel(int32_t level_id, int32_t count) const;
  int32_t GetBuildingCountByType(proto::BuildingFuncType type) const;
  int32_t GetRoomCountByRace(proto::RaceType race) const;
  // Of the next copy to rise above `cur_level`. With `from_time`, a new copy is in the store already.
  Ptr<const row::BuildingCost> GetBuildingCost(int32_t building_id, int32_t cur_level, bool from_time = false) const;

  // Regions.

  Shared<ReginInfoData> UpdateRegion(const proto::BlockInfo& info);
  // Also finds the regions that the unlocked ones among these make available.
  void UpdateRegins(const Records<proto::BlockInfo>& infos);
  void RefreshRegion();
  std::vector<Shared<ReginInfoData>> Regins() const;
  Shared<ReginInfoData> GetReginInoDataByID(int64_t config_id) const;

  // Production.

  void QueryBuildingProduct();
  bool UpdateBuildingProduceInfo(const Records<proto::BuildingProductionInfo>& lines);
  bool AddBuildingProduceInfo(int64_t building_id, const Records<proto::BuildingProductionInfo>& lines,
                              bool log_changes = false);
  bool UpdateBuildingEquipMake(const proto::BuildingProductionInfo& line);
  // Empty for an unknown building.
  std::vector<proto::BuildingProductionInfo> GetBuildingProduceInfoByBuildingUnioId(int64_t building_id) const;
  // Marks the recipes that the new city level brings.
  void RecordUnlockProduct(int32_t new_level, int32_t old_level);

  // What workers bring. A worker or a row may be none.

  Ptr<const row::WorkerTimeReduce> GetWorkerTimeReduce(int32_t group, int32_t ability) const;
  int32_t GetBuildingTime(Ptr<const row::BuildingLevel> level) const;
  WorkPreview GetBuildBuildingCostTimeByRisker(const Shared<BuildingInfoData>& building,
                                               const Shared<RiskerInfoData>& worker) const;
  WorkPreview GetRegionCostTimeByRisker(const Shared<ReginInfoData>& region,
                                        const Shared<RiskerInfoData>& worker) const;
  float GetRiskerProductTime(Ptr<const row::RecipeItem> recipe, int64_t risker_id,
                             const Shared<BuildingInfoData>& building) const;
  proto::RiskerPropertyType GetBuildingProduceCapacity(const Shared<BuildingInfoData>& building) const;
  float GetRiskerProduceCapacity(const Shared<RiskerInfoData>& worker, const Shared<BuildingInfoData>& building) const;
  Yield<float> GetRiskerGoldCapacity(const Shared<RiskerInfoData>& worker, Ptr<const row::BuildingSale> sale) const;
  float GetRoomGoldCapacity(Ptr<const row::BuildingLiveHouse> house) const;
  Yield<int64_t> GetCollectValue(const std::vector<int64_t>& risker_ids, Ptr<const row::BuildingCollect> collect,
                                 int32_t point_id) const;
  int64_t GetRiskerCollectValue(int64_t risker_id, Ptr<const row::BuildingCollect> collect, int32_t point_id) const;

  // Minerals, collection points and monsters.

  void UpdateMineralMountains(const std::vector<int32_t>& mountain_ids);
  const tsl::ordered_map<int32_t, Shared<MineralData>>& MineralPoints() const;
  bool HaveMineralMountain(int32_t mountain_id) const;
  bool IsUnlockNewMineral(int32_t mountain_id) const;
  std::vector<Ptr<const row::MineralPoint>> GetMineralOutput(int32_t mountain_id) const;
  void UpdateCollectPoints(const Records<proto::CollectionPoint>& points);
  std::vector<proto::CollectionPoint> AllCollectPoints() const;
  // -1 if nobody gathers there.
  int64_t GetRiskerIDByCollect(int32_t config_id) const;
  void UpdateMonsterGroup(const proto::MonsterGroup& group);
  std::vector<proto::MonsterGroup> GetMonsterGroupBySceneID(int32_t scene_id) const;

  // Marks and choices that are kept on the device.

  const std::vector<int32_t>& newBuildingList() const;
  void InitNewBuildingList();
  void SaveNewBuildingList() const;
  void AddBuildNew(int32_t building_id);
  // Also those that are listed already.
  void RecognizerBuilding(const std::vector<int32_t>& building_ids);
  void ResetNewBuildingList(std::vector<int32_t> building_ids);
  void SetBuidlingOld(int32_t building_id);
  const std::vector<int32_t>& newMineralPointList() const;
  void InitNewMineralPointList();
  void SaveNewMineralPointList() const;
  // Does not save.
  void RecognizerMineralPoint(int32_t point_id);
  void SetMineralPointOld(int32_t point_id);
  void SetCollectPlayersAndBuildingID(int64_t building_id, const std::vector<int64_t>& risker_ids);
  std::vector<int64_t> GetCollectPlayersAndBuildingID(int64_t building_id) const;

  // Adventurers.

  // One that is stored already keeps its record.
  bool AddRiskerInfo(const proto::RiskerInfo& info);
  void UpdateRoomData(const proto::RiskerRestInfo& rest);
  void RiskerDead(const CastleRiskerView& view);
  // Takes the recoveries of an OK reply.
  void ApplyRecoveries(const proto::S2C_UpdateRisker& reply);
  // Asks the player first.
  void KickRisker(const Shared<RiskerInfoData>& risker, std::function<void()> on_done = {});
  void KickOutRisker(const Shared<RiskerInfoData>& risker, std::function<void()> on_done = {});
  bool RemoveRiskerInfo(int64_t id, bool refresh_list);
  void OpenRecruitRiskerAfterMsg(ERecruitType type);
  const RiskerMap& PlayerRiskersInfo() const;
  Shared<RiskerInfoData> GetRiskerInfoById(int64_t id) const;
  RiskerList AllRisker() const;
  RiskerList GetRiskersByJobType(proto::RiskerJobType job) const;
  RiskerList AllLifeRisker() const { return GetRiskersByJobType(proto::LifeRisker); }
  RiskerList AllFightRisker() const { return GetRiskersByJobType(proto::FightRisker); }
  RiskerList GetRiskerByProfessionID(int32_t profession_id) const;
  RiskerList GetIdleRiskers() const;
  RiskerList GetRiskerInfoByRoomId(int64_t building_id) const;
  bool HaveRiskerProfession(int32_t profession_id) const;
  bool HaveCanTansferRikser() const;
  int32_t GetFightIdleRiskersCount() const;
  int32_t GetRiskerCountByRace(proto::RaceType race) const;
  Shared<RiskerInfoData> GetLeadInfo() const;
  Shared<RiskerInfoData> GetPartnerInfo() const;
  const std::string& GetLeadName() const;
  const std::string& GetPartnerName() const;
  // -3 is the adventurer tapped last, -2 the partner, and any other the player's own character.
  Shared<RiskerInfoData> GetRiskerInfoByDialogSpeaker(int32_t speaker) const;
  // The most urgent first.
  std::vector<Shared<RiskerEventData>> GetRiskerEvents(int32_t count) const;

  // Equipment.

  void SetCheckEquipDirty() { NeedCheckEquip = true; }
  // Refreshes the suits and the pieces that are worn already.
  bool UpdateRiskerEquipInfo(int64_t risker_id, const proto::PeopleEquipmentBody& body);
  void AddRiskerEquip(const Records<proto::EquipmentInfo>& pieces, int64_t risker_id);
  void RemoveRiskerEquip(const Records<proto::EquipmentInfo>& pieces, int64_t risker_id);
  void ChangedRiskerAvatarEquipDataInUICastle(int64_t risker_id);

  // Equipment making.

  void InitProductionEquipment();
  void RefreshEquipMakeItems(std::vector<int32_t> equip_ids) { EquipMakeItems = std::move(equip_ids); }
  void InitEquipMapStatus();
  void RefreshEquipMaps(const Records<proto::PaperInfo>& papers);
  void RefreshOneEquipMap(const proto::PaperInfo& paper);
  void RefreshEquipNoMap(const Records<proto::NoPaperInfo>& counts);
  void RefreshOneEquipNoMap(const proto::NoPaperInfo& count);
  Shared<proto::PaperInfo> GetEquipMapDataById(int32_t map_id) const;
  bool HadLearnEquipMap(int32_t map_id) const { return bool(GetEquipMapDataById(map_id)); }
  int32_t GetEquipNoMapTimes(int32_t equip_id) const;
  // The learned map of its series, or else a blank record of the series' first map.
  Shared<proto::PaperInfo> GetEquipMapDataByEquipId(int32_t equip_id) const;
  void ShowEquipMakeReward(const proto::PaperInfo& paper);

  // Stories, areas, prize pools and the diary.

  void SetRiskerFreeStory(const proto::RiskerFreeStoryManager& story);
  void SetRiskerFreeStory(const Records<proto::RiskerFreeStoryManager>& stories);
  Shared<proto::RiskerFreeStoryManager> GetStoryManager(int64_t risker_id) const;
  void UpdateSceneAreaInfo(const Records<proto::SceneAreaInfo>& areas);
  void InitPrizePoolInfo();
  void SetPrizePoolInfo(const Records<proto::PrizePoolInfo>& pools);
  // Those of the player's race first.
  const std::vector<proto::PrizePoolInfo>& GetPrizePoolInfo() const;
  void QueryVidozDiaryUnlockLines();
  bool IsAllVidozLinesUnlocked() const;
  bool CheckVidozUnlockFinish() const;
  bool CheckVidozDiaryLineUnlock(int32_t line) const;
  void QueryReceiveMapReward(std::function<void()> on_done = {});
  void UpdateReceiveLevelReward(int32_t minimap_id, int32_t area_id, int32_t level_num);

  // Rewards for logging in and for staying.

  void SetSevenDayActiveData(const Records<proto::SevenLoginWelfare>& days, int32_t today);
  void UpdateSevenDayActiveList(const proto::SevenLoginWelfare& day);
  void RefreshActiveSevenReddot();
  void GetNextTimesRewardTime();
  // Whether today's reward has been claimed.
  bool GetCurDayLingQu() const;
  bool GetShowTomorrowBoo() const;
  bool HasRewardActiveSeven() const;
  bool HasRewardActiveSevenForTime() const;
  void SetOnlineRewardData(int32_t cool_down_ms, int32_t free_gifts, int32_t other_gifts, int32_t received);
  void RefreshOnlineRewardReddot();
  // Also sets `needRefreshTimeOnlineReward`.
  bool HasOnlineReward();
  std::vector<OnlineRewardData> GetNeedShowOnlineReward() const;

  // Small services.

  bool CanCollectGold() const;
  // Only while `triggerCold` is set.
  void CollectAllGold();
  void GetChatBubbleInfo();
  void UpdateChatBubbleInfo(const proto::ChatInfo& info);
  void RefreshLoginWaitInfo(int32_t state, int32_t rank, int32_t wait_ms);

 private:
  int64_t player_id_ = -1;
  std::unique_ptr<State> state_;
};

}  // namespace game
