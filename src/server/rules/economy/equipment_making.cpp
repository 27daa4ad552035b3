// Equipment making. A smithy's worker makes the equipment that the player has unlocked, one piece to a line, timed by
// the worker's crafting; the piece waits on its line until it is collected into the warehouse. The first smithy brings
// the recipes that every city starts with, and the maps of them. A map counts the pieces made of its series, and at the
// counts that it lists it saves material, unlocks a better piece of the series, gives a further map or a bonus.
#include "server/rules/economy/equipment_making.h"

#include <algorithm>

#include "game/config/tables/equip_maps.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"
#include "server/rules/economy/production.h"

namespace server {
namespace {

constexpr int32_t kItemMaterial = 1;
constexpr std::string_view kSmithyFeature = "Smithy";

// Goes by the functions of the building's current level row. A level that also lists BFT_Product
// does not count as a smithy here, and neither does a building whose level has no row.
bool MakesEquipment(const Context& context, const proto::BuildingInfo& building) {
  const auto level = context.tables.GetConfigByID<row::BuildingLevel>(building.building_level_id());
  return level && std::ranges::count(level->FunctionTypes, proto::BFT_Equip) > 0 &&
         std::ranges::count(level->FunctionTypes, proto::BFT_Product) == 0;
}

bool IsUnlocked(const Player& player, int32_t equip_id) {
  return std::ranges::count(player.equip_make_items(), equip_id) > 0;
}

// Returns the player's own entry, so a change through the pointer changes the player. Equipment
// outside a series gives null, and callers then treat it as made without a map.
proto::PaperInfo* PaperOfSeries(Context& context, int32_t series) {
  if (series <= 0) return nullptr;
  return FindBy(context.player.mutable_papers(), &proto::PaperInfo::equip_series_id, series);
}

void PushMakeItems(Context& context, proto::EquipMakeEvent event) {
  proto::Task_QueryEquipMakeQueue task;
  *task.mutable_equip_make_queue_info()->mutable_equip_config_id() = context.player.equip_make_items();
  task.set_event(event);
  context.Push(task);
}

void PushPaper(Context& context, const proto::PaperInfo& paper, proto::EquipMakeEvent event) {
  proto::Task_PaperInfo task;
  *task.mutable_paper_info() = paper;
  task.set_event(event);
  context.Push(task);
}

// Ignores ids that are not positive or already listed, which keeps the list free of duplicates. It
// sends nothing; callers follow it with PushMakeItems.
void Unlock(Context& context, int32_t equip_id) {
  if (equip_id > 0 && !IsUnlocked(context.player, equip_id)) context.player.add_equip_make_items(equip_id);
}

// A map of the series that the player does not have yet, learnt but not used.
void LearnMap(Context& context, int32_t map_id, proto::EquipMakeEvent event) {
  const auto map = context.tables.GetConfigByID<row::EquipMap>(map_id);
  if (!map) return;
  const int32_t series = game::EquipSeriesOf(context.tables, map->EquipID);
  // A second map of a series is refused even under another id. This keeps one map to a series,
  // which PaperOfSeries relies on, since it looks a map up by series alone.
  if (FindBy(context.player.mutable_papers(), &proto::PaperInfo::paper_config_id, map_id) ||
      PaperOfSeries(context, series)) {
    return;
  }
  proto::PaperInfo& paper = *context.player.add_papers();
  paper.set_paper_config_id(map_id);
  paper.set_equip_series_id(series);
  PushPaper(context, paper, event);
}

// The better piece takes the place of the series' piece that the player made so far.
void UnlockBetter(Context& context, int32_t series, int32_t equip_id) {
  const auto row = context.tables.GetConfigByID<row::EquipSeries>(series);
  auto& items = *context.player.mutable_equip_make_items();
  if (row) {
    // Runs backwards because erasing shifts the later entries down. With the list {11, 20}, a
    // series of {11, 12, 13} and 12 as the better piece, 20 stays as foreign to the series, 11
    // goes, and Unlock makes it {20, 12}.
    for (int i = items.size() - 1; i >= 0; --i) {
      if (items[i] != equip_id && std::ranges::count(row->EquipIDs, items[i]) > 0) items.erase(items.begin() + i);
    }
  }
  Unlock(context, equip_id);
}

void GiveMapReward(Context& context, const proto::PaperInfo& paper, int32_t reward_id) {
  const auto reward = context.tables.GetConfigByID<row::EquipMapReward>(reward_id);
  if (!reward || reward->Param.empty()) return;
  switch (static_cast<game::MapRewardType>(reward->Type)) {
    case game::MapRewardType::kLessMaterial:
      return;  // counted at each making from the map's proficiency
    case game::MapRewardType::kBetterEquipment:
      UnlockBetter(context, paper.equip_series_id(), reward->Param[0]);
      return PushMakeItems(context, proto::EME_None);
    case game::MapRewardType::kFurtherMap:
      // The equipment is unlocked and sent before its map is learnt, and stays unlocked even if
      // LearnMap declines because the series already has a map.
      if (const auto map = context.tables.GetConfigByID<row::EquipMap>(reward->Param[0])) {
        Unlock(context, map->EquipID);
        PushMakeItems(context, proto::EME_None);
        LearnMap(context, map->ID, proto::EME_None);
      }
      return;
    case game::MapRewardType::kExtraBonus:
      // The second parameter is the amount; when it is absent or below 1, one is given.
      return Reward(context, {{reward->Param[0], std::max(1, reward->Param.Or(1, 1))}});
  }
}

// What one making takes: items less what the map saves, and pieces of a series, the plainest first.
Amounts MaterialsOf(Context& context, const row::RecipeItem& recipe) {
  const proto::PaperInfo* paper = PaperOfSeries(context, game::EquipSeriesOf(context.tables, recipe.ID));
  const auto map = paper ? context.tables.GetConfigByID<row::EquipMap>(paper->paper_config_id()) : nullptr;
  // The saving follows from the map's current count, so a piece that raises the count affects only
  // makings started later.
  const auto saved =
      map ? game::MaterialReductions(context.tables, *map, paper->times()) : tsl::ordered_map<int32_t, int32_t>{};
  Amounts price;
  for (size_t i = 0; i < recipe.MaterialIDs.size() && i < recipe.MaterialNums.size(); ++i) {
    int64_t need = recipe.MaterialNums[i];
    if (recipe.MaterialType.Or(i, kItemMaterial) == kItemMaterial) {
      const auto less = saved.find(recipe.MaterialIDs[i]);
      // The saving cannot push a need below zero, and a need of zero is left out of the price: 5
      // less 2 asks for 3, while 5 less 7 asks for nothing.
      if (less != saved.end()) need = std::max<int64_t>(0, need - less->second);
      if (need > 0) price.push_back({recipe.MaterialIDs[i], need});
      continue;
    }
    const row::EquipSeries& series = Required(context.tables.GetConfigByID<row::EquipSeries>(recipe.MaterialIDs[i]));
    // Takes what the player holds in the order of EquipIDs until the need is covered. For a need
    // of 3 with 2, 0 and 4 held, it takes 2 of the first and 1 of the third. Map savings do not
    // apply to these pieces.
    for (const int32_t member : series.EquipIDs) {
      const int64_t taken = member > 0 ? std::min(need, CountOf(context.player, member)) : 0;
      if (taken > 0) price.push_back({member, taken});
      need -= taken;
    }
    // The stock of pieces is settled here, because the price can only name pieces that were found;
    // plain items are priced without looking at the stock.
    Require(need == 0, kItemsNotEnough);
  }
  return price;
}

// All checks on the feature, building, worker, recipe and line come before Pay, so a refused
// request costs no materials.
void ProductionEquip(Context& context, const proto::C2S_ProductionEquip& request, proto::S2C_ProductionEquip& reply) {
  Require(IsFeatureOpen(context, kSmithyFeature), kConditionNotMet);
  proto::BuildingInfo& building = BuildingById(context, request.building_id());
  Require(MakesEquipment(context, building));
  Require(building.status() == proto::DEFAULT && WorkerOf(context, building), kNoWorker);
  const row::RecipeItem& recipe = Required(context.tables.GetConfigByID<row::RecipeItem>(request.equip_id()));
  // A recipe shares its id with what it makes, so the Equip row proves that the product is
  // equipment, and the building must be the one the recipe names.
  Require(recipe.BuildingID == building.config_id() && context.tables.GetConfigByID<row::Equip>(recipe.ID));
  Require(IsUnlocked(context.player, recipe.ID), kConditionNotMet);
  const std::vector<proto::BuildingProductionInfo*> lines = LinesOf(context, building.id());
  // A line is free only when it holds no item and its status is NORMAL. The lines are pointers, so
  // StartProduct fills the very line that the reply then copies.
  const auto free = std::ranges::find_if(lines, [](const proto::BuildingProductionInfo* line) {
    return line->item_id() <= 0 && line->building_producter_status() == proto::NORMAL;
  });
  Require(free != lines.end(), kNoFreeLine);
  Pay(context, MaterialsOf(context, recipe));
  StartProduct(context, building, **free, recipe);
  PushLines(context, building.id());
  *reply.mutable_building_production_info() = **free;
}
RULE(ProductionEquip);

void QueryEquipMakeQueue(Context& context, const proto::C2S_QueryEquipMakeQueue&,
                         proto::S2C_QueryEquipMakeQueue& reply) {
  *reply.mutable_equip_make_queue_info()->mutable_equip_config_id() = context.player.equip_make_items();
}
RULE(QueryEquipMakeQueue);

void QueryPaperQueue(Context& context, const proto::C2S_QueryPaperQueue&, proto::S2C_QueryPaperQueue& reply) {
  *reply.mutable_paper_info() = context.player.papers();
  *reply.mutable_no_paper_info() = context.player.made_without_map();
}
RULE(QueryPaperQueue);

// The first finished smithy brings the recipes that every city starts with, and the maps that belong to them.
void OpenEquipMaking(Context& context) {
  // The flag makes this happen once per player, although the rule runs whenever time passes; later
  // smithies add nothing.
  if (context.player.equip_making_opened()) return;
  const bool has_smithy = std::ranges::any_of(context.player.buildings(), [&](const proto::BuildingInfo& each) {
    return each.status() == proto::DEFAULT && MakesEquipment(context, each);
  });
  if (!has_smithy) return;
  context.player.set_equip_making_opened(true);
  for (const auto origin : context.tables.GetConfigs<row::OriginEquipMake>()) Unlock(context, origin->EquipID);
  PushMakeItems(context, proto::EME_Build_Construct);
  // Goes through the whole unlocked list, not just the recipes added above. Equipment that no map
  // names is passed over, and LearnMap drops a second map of the same series.
  for (const int32_t equip :
       std::vector<int32_t>(context.player.equip_make_items().begin(), context.player.equip_make_items().end())) {
    const auto map =
        context.tables.FirstConfig<row::EquipMap>([&](const row::EquipMap& each) { return each.EquipID == equip; });
    if (map) LearnMap(context, map->ID, proto::EME_Build_Construct);
  }
}
ON_TIME_PASSING(OpenEquipMaking);

}  // namespace

// Adds one piece to the map of its series or, if the player has none, to a count kept for that
// equipment alone. LearnMap does not carry the latter over, so a map learnt later starts from
// zero.
void CountEquipmentMade(Context& context, int32_t equip_id) {
  if (proto::PaperInfo* paper = PaperOfSeries(context, game::EquipSeriesOf(context.tables, equip_id))) {
    paper->set_times(paper->times() + 1);
    // The rewards work from a copy, as they may add further maps to the player's list while this
    // one is being handled.
    const proto::PaperInfo reached = *paper;
    PushPaper(context, reached, proto::EME_None);
    const auto map = context.tables.GetConfigByID<row::EquipMap>(reached.paper_config_id());
    for (size_t i = 0; map && i < map->MakeTimes.size(); ++i) {
      // The count rises by one per call, so comparing for equality gives a reward once, when its
      // mark is reached. With marks of 5 and 10, the fifth piece brings the first reward, the
      // sixth nothing and the tenth the second.
      if (map->MakeTimes[i] == reached.times()) GiveMapReward(context, reached, map->MapReward.Or(i));
    }
    return;
  }
  auto* counts = context.player.mutable_made_without_map();
  proto::NoPaperInfo* count = FindBy(counts, &proto::NoPaperInfo::equipment_id, equip_id);
  if (!count) {
    count = counts->Add();
    count->set_equipment_id(equip_id);
  }
  count->set_times(count->times() + 1);
  proto::Task_NoPaperInfo task;
  *task.mutable_no_paper_info() = *count;
  context.Push(task);
}

}  // namespace server
