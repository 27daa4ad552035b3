// Questions about the tables that many windows share. Where a row must exist and does not, they throw.
#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/config/rules/pro_tree_node.h"
#include "game/config/tables/building_limits.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"

namespace proto {
class Item;
class PaperInfo;
class RiskerInfo;
enum BuildingProducterStatus : int;
enum CommissionType : int;
enum DaySubType : int;
enum RaceType : int;
enum RiskerPropertyType : int;
}  // namespace proto

namespace game {

class BuildingInfoData;
class CommissionInfoData;
class RiskerInfoData;
enum class WeatherType;

BOOST_DEFINE_ENUM_CLASS(ERecommendType, None, Recommend, Urgent, Festival)

// One parameter of a system chat message.
struct ChatSystemData {
  int32_t type = 0;  // ChatSysParamType
  int32_t paramVal = 0;
};

// Each group of operations has a *_rules.cpp of its own.
struct ConfigMgrHelp {
  template <class Row>
  using Rows = std::vector<Ptr<const Row>>;
  // By item id.
  using ItemCounts = tsl::ordered_map<int32_t, int32_t>;

  // Conditions. One that has no row is met.

  static bool MatchCondition(int32_t condition_id, int64_t risker_id = 0);
  // For display: `tips` tells what is not met. It ignores the row's formula, and knows other types of part.
  static bool TryGetCondition(int32_t condition_id, std::string& tips);
  // The key of the row's first tip.
  static std::string GetConditionTips(int32_t condition_id);
  static bool MatchTransferCondition(const row::PeopleTransition& config, int64_t risker_id);
  static bool MatchConsume(const row::PeopleTransition& config);
  static bool ProductionCanMake(const row::RecipeItem& item);

  // Buildings and production.

  struct ProductMatericalValue {
    int32_t matericalId = 0;
    int32_t matericalNum = 0;
    bool operator==(const ProductMatericalValue&) const = default;
  };

  // Stands for no limit.
  static constexpr int32_t Max_Building = 99999;
  // How many of a `BuildingData` the city level allows.
  static int32_t BuildingCanNumber(int32_t type, int32_t role_level);
  // The first city level that allows a positive number of a `BuildingLevel`, or -1.
  static int32_t BuildingLevelMinCityLevel(int32_t level_id);
  // What the building-number table writes for no limit.
  static constexpr int32_t No_Building_Limit = kNoBuildingLimit;
  // No_Building_Limit for no limit.
  static int32_t GetCanConstructBuildingNumByLv(int32_t role_level, const row::BuildingLevel& level);
  // The row of a grade of the city's promotion, found by its level rather than its id; none past the top.
  static Ptr<const row::CityPromote> GetCityPromote(int32_t grade);

  static Rows<row::RecipeItem> GetBuildingCanProduceRecipe(int32_t build_id);
  static Rows<row::RecipeItem> GetBuildingCanProduceRecipe(const BuildingInfoData& building);
  static std::vector<ProductMatericalValue> GetProductMatericalsById(int32_t id);
  // By the recipe whose id is that of the product.
  static std::vector<ProductMatericalValue> GetProductMatericals(Ptr<const row::RecipeItem> item);
  // With all that can be bought.
  static int32_t GetProductSlotNum(Ptr<const row::BuildingProduct> product);
  static ProductMatericalValue GetBuySlotCostItem(const row::BuildingProduct& product, int32_t index);
  // The materials that making the equipment often has saved so far.
  static std::optional<ItemCounts> GetMaterialReduce(Ptr<const row::EquipMap> map, const proto::PaperInfo* paper);
  static Rows<row::BuildingLevel> GetProductionOrgin(const row::Item& item);
  // Localised; empty for a state that has no such text.
  static std::string GetGoodsProduceState(proto::BuildingProducterStatus state);
  static std::string GetGoodsProduceTips(proto::BuildingProducterStatus state);
  static std::string GetProduceState(proto::BuildingProducterStatus state);
  // The diamonds that end a timer now.
  static int32_t QuickByDiamond(int64_t end_time);

  // Commissions, levels and monsters.

  struct CommissionLabel {
    std::string Name;  // localised
    std::string Icon;
  };

  static Rows<row::BattleCommission> GetRiskCommissions();
  static int32_t GetCommissionLimit();
  // The city level that allows one more than `count`, or -1.
  static int32_t GetCommissionNextLimit(int32_t count);
  static Rows<row::Monster> GetMonsters(int32_t group_id);
  static Rows<row::Monster> GetCommissionMonsters(std::span<const int32_t> group_ids);
  static Rows<row::LevelMonster> GetLevelMonsters(int32_t group_id);
  static Rows<row::LevelMonster> GetLevelMonsters(std::span<const int32_t> group_ids);
  static Rows<row::LevelThreaten> GetMonsterThreatens(Ptr<const row::LevelMonster> monster);
  static Rows<row::LevelSkill> GetLevelSkill(std::span<const int32_t> skill_ids);
  static Ptr<const row::CommissionExpect> GetCommissionExpect(const row::BattleCommission& commission,
                                                              std::span<const Shared<RiskerInfoData>> riskers);
  static Ptr<const row::LevelCommissionWinRate> GetLevelWinRate(int32_t rate);
  static Ptr<const row::LabourCommissionWinRate> GetLabourWinRate(int32_t rate);
  static std::string GetRecommendTypeWord(ERecommendType type);
  static std::string GetRecommendTypeWord(const CommissionInfoData& data);
  static CommissionLabel GetCommissionInfo(int32_t id, int32_t type);
  static proto::CommissionType GetCommissionTypeById(int32_t id);
  // Drawn by weights in 1/100000. Nothing to draw from gives the empty text, or -1.
  static std::string GetShowAnim(std::span<const std::string> anims, std::span<const int32_t> weights);
  static int32_t GetShowTalkId(std::span<const int32_t> talk_ids, std::span<const int32_t> weights);
  static void CameraTrace(int32_t camera_id, Vec3 target);
  // Goes to the commission's scene first, if need be.
  static void TraceCommission(Shared<CommissionInfoData> commission);
  static std::vector<int32_t> GetRequisitionQuestList();

  // Adventurers.

  static int32_t GetMaxLv();
  static int64_t GetMaxExpByLv(int32_t level);
  static int32_t GetCanOwnRiskersMaxNum(int32_t city_level);
  static constexpr int32_t GetBasePropertyMaxNum() { return 120; }
  static Ptr<const row::PeopleProfession> GetPeopleProfession(int32_t risker_job);
  static Ptr<const row::PeopleFeeling> GetPeopleFeeling(int32_t feeling_id);
  static std::string GetRiskerName(const proto::RiskerInfo& risker);
  static std::string GetRiskerPropertyName(proto::RiskerPropertyType property);
  // None for a race without professions. Throws if the transitions loop.
  static Ptr<const ProTreeNode> GetProfeesionRoot(proto::RaceType race);

  // Items, drops and texts.

  static Ptr<const row::Item> GetItemConfigById(int32_t id);
  static Ptr<const row::Item> GetItemConfigByType(int32_t type);
  // A text key; empty for a type that has none.
  static std::string GetItemTypeName(const row::Item& item);
  static std::vector<proto::Item> GetItemList(const std::vector<int32_t>& ids, const std::vector<int32_t>& nums);
  static int32_t GetEquipSeriesId(int32_t equip_id);
  static std::optional<ItemCounts> GetDropRewardShowItems(int32_t drop_group_id);
  static std::optional<ItemCounts> GetDropRewardItems(int32_t drop_id);
  static Ptr<const row::TODDesc> GetTODDesc(proto::DaySubType day_part, WeatherType weather);
  // The line for the adventurer's first personality.
  static std::string GetBehaviorTalkStr(int32_t talk_id, const Shared<RiskerInfoData>& risker);
  static std::vector<ChatSystemData> GetChatSystemData(int32_t config_id, Ptr<const row::SystemChat>& chat);
};

// The items that stand for the currencies.
struct ConfigConstValues {
  static Ptr<const row::Item> Gold();
  static Ptr<const row::Item> Diamond();
  static Ptr<const row::Item> CityExpItem();
  static Ptr<const row::Item> FriendsPointItem();
  static Ptr<const row::Item> RiskerExpItem();
  static Ptr<const row::Item> AdventurePointItem();
  static Ptr<const row::Item> ProsperityItem();
  static Ptr<const row::Item> PrestigeItem();
};

}  // namespace game
