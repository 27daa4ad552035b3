/*
 * Answers item questions from the config tables: rows by id or type, names, drop contents and the
 * items that the constants row names. Lookups go through FindRow, and a missing row comes back as
 * null, nullopt, an empty string or an empty list, so callers must check before use.
 * GetBehaviorTalkStr and GetChatSystemData also log when a row's contents do not fit what is
 * asked.
 */
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/equip_maps.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"

namespace game {
namespace {

// Pairs the two lists by position. An id of 0 or below is an unused slot and is skipped together
// with its number.
ConfigMgrHelp::ItemCounts CountsOfDrop(const row::IntList& ids, const row::IntList& nums) {
  ConfigMgrHelp::ItemCounts counts;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] > 0) counts.emplace(ids[i], nums[i]);
  }
  return counts;
}

// The member pointer picks the column of the constants row that holds the item's id, so each
// getter below differs only in its column. Null if the constants or the item row is absent.
Ptr<const row::Item> CurrencyItem(int32_t row::ConstantValue::* column) {
  const auto constants = Constants();
  return constants ? FindRow<row::Item>((*constants).*column) : nullptr;
}

}  // namespace

Ptr<const row::Item> ConfigMgrHelp::GetItemConfigById(int32_t id) { return FindRow<row::Item>(id); }

Ptr<const row::Item> ConfigMgrHelp::GetItemConfigByType(int32_t type) {
  return FindRow<row::Item>([&](const row::Item& item) { return item.Type == type; });
}

// Gives a text key, not the translated text. Types that no case covers give an empty string.
std::string ConfigMgrHelp::GetItemTypeName(const row::Item& item) {
  // Relies on the equipment part types being numbered without gaps from IT_EP_HEAD to IT_EP_SHOES.
  // Parts count from 1, so IT_EP_HEAD gives UI_EQUIP_PART_1 and the type after it UI_EQUIP_PART_2.
  if (item.Type >= proto::IT_EP_HEAD && item.Type <= proto::IT_EP_SHOES) {
    return fmt::format("UI_EQUIP_PART_{}", item.Type - proto::IT_EP_HEAD + 1);
  }
  switch (item.Type) {
    case proto::IT_Money:
      return "UI_ITEM_TYPE_MONEY";
    case proto::IT_RAW:
      return "UI_ITEM_TYPE_MATERIAL";
    case proto::IT_PRODUCT:
      return "UI_ITEM_TYPE_GOODS";
    case proto::IT_TASK:
      return "UI_ITEM_TYPE_TASK";
    case proto::IT_EQUIPMAP:
      return "UI_ITEM_EQUIPMAP";
    case proto::IT_OTHER:
    // These two types are named after the function that the item serves, and count as consumables
    // if its row is not found.
    case proto::IT_SHOW: {
      const auto function = FindRow<row::Function>(item.Function);
      return function ? function->Name : "UI_ITEM_TYPE_CONSUMABLES";
    }
    default:
      return {};
  }
}

std::vector<proto::Item> ConfigMgrHelp::GetItemList(const std::vector<int32_t>& ids, const std::vector<int32_t>& nums) {
  std::vector<proto::Item> items;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] <= 0) continue;
    proto::Item& item = items.emplace_back();
    item.set_type(ids[i]);
    // Checked access: nums must reach at least as far as the last positive id, or this throws.
    // Numbers beside skipped ids are never read.
    item.set_num(nums.at(i));
  }
  return items;
}

int32_t ConfigMgrHelp::GetEquipSeriesId(int32_t equip_id) {
  return EquipSeriesOf(*ExcelToJSONConfigManager::Current(), equip_id);
}

std::optional<ConfigMgrHelp::ItemCounts> ConfigMgrHelp::GetDropRewardShowItems(int32_t drop_group_id) {
  // Searches by group, not by row id, and takes the show columns; GetDropRewardItems searches by
  // DropID and takes the reward columns.
  const auto drop = FindRow<row::Drop>([&](const row::Drop& each) { return each.DropGroupID == drop_group_id; });
  if (!drop) return std::nullopt;
  return CountsOfDrop(drop->ShowItemIDs, drop->ShowItemNums);
}

std::optional<ConfigMgrHelp::ItemCounts> ConfigMgrHelp::GetDropRewardItems(int32_t drop_id) {
  const auto drop = FindRow<row::Drop>([&](const row::Drop& each) { return each.DropID == drop_id; });
  if (!drop) return std::nullopt;
  return CountsOfDrop(drop->RewardIDs, drop->RewardNums);
}

Ptr<const row::TODDesc> ConfigMgrHelp::GetTODDesc(proto::DaySubType day_part, WeatherType weather) {
  constexpr int32_t kSunnyMorning = 101, kPerWeather = 100;
  // Row ids are built from weather and part of day: the weather with value 1 and the day part with
  // value 2 give 101 + 2 + 100 = 203. The table's ids must keep to this scheme.
  return FindRow<row::TODDesc>(kSunnyMorning + day_part + kPerWeather * static_cast<int32_t>(weather));
}

std::string ConfigMgrHelp::GetBehaviorTalkStr(int32_t talk_id, const Shared<RiskerInfoData>& risker) {
  const auto talk = FindRow<row::BehaviorTalk>(talk_id);
  if (!talk || !risker) return {};
  const auto& natures = risker->Info().risker_nature();
  // Only the first nature counts, and a risker without any speaks as personality 1. Personalities
  // count from 1 while the list counts from 0, so personality 3 reads entry 2; the range check
  // below must come before that access.
  const int32_t personality = natures.empty() ? 1 : natures[0];
  if (personality < 1 || personality > std::ssize(talk->Personality)) {
    Debuger::LogErrorFormat("BehaviorTalk {0} has no line for the personality {1}", talk_id, personality);
    return {};
  }
  return UAppliaction::S().Item(talk->Personality[personality - 1]);
}

std::vector<ChatSystemData> ConfigMgrHelp::GetChatSystemData(int32_t config_id, Ptr<const row::SystemChat>& chat) {
  // The row is handed out through chat even when its parameters are refused below. An empty result
  // therefore means a missing row only if chat is null.
  chat = FindRow<row::SystemChat>(config_id);
  if (!chat) {
    Debuger::LogErrorFormat("SystemChat has no row {0}", config_id);
    return {};
  }
  // Types and values are paired by position, so lists of unequal length are refused as a whole
  // rather than cut to the shorter one.
  if (chat->ParamType.size() != chat->ParamValue.size()) {
    Debuger::LogError("SystemChat 表中的 ParamType 和 ParamValue 数量不一致！请策划检查配表！");
    return {};
  }
  std::vector<ChatSystemData> parameters;
  for (size_t i = 0; i < chat->ParamType.size(); ++i) parameters.push_back({chat->ParamType[i], chat->ParamValue[i]});
  return parameters;
}

Ptr<const row::Item> ConfigConstValues::Gold() { return CurrencyItem(&row::ConstantValue::COINID); }
Ptr<const row::Item> ConfigConstValues::Diamond() { return CurrencyItem(&row::ConstantValue::DIAMONDID); }
Ptr<const row::Item> ConfigConstValues::CityExpItem() { return CurrencyItem(&row::ConstantValue::ItemID_CityExp); }
Ptr<const row::Item> ConfigConstValues::FriendsPointItem() { return CurrencyItem(&row::ConstantValue::FriendlyID); }
Ptr<const row::Item> ConfigConstValues::RiskerExpItem() { return CurrencyItem(&row::ConstantValue::ItemID_RiskerExp); }
Ptr<const row::Item> ConfigConstValues::AdventurePointItem() {
  return CurrencyItem(&row::ConstantValue::ADVENTURPOINTID);
}
Ptr<const row::Item> ConfigConstValues::ProsperityItem() {
  return CurrencyItem(&row::ConstantValue::ItemID_Prosperity);
}
Ptr<const row::Item> ConfigConstValues::PrestigeItem() { return CurrencyItem(&row::ConstantValue::ItemID_Reputation); }

}  // namespace game
