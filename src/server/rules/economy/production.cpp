// Production lines. A building's worker makes the recipes on its lines one after another, and each product waits on
// its line until the player collects it into the warehouse. While the warehouse has no room for a product that is
// done, or nobody works there, the lines stand still and keep what they had left to do: a stopped line that has not
// finished holds no start time, and the time it still needs as its end time.
#include "server/rules/economy/production.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/base/registry.h"
#include "game/config/tables/prices.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/worker_steps.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/commissions/commissions.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/equipment_making.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

// As the index of a request it selects all lines of the building.
constexpr int32_t kAllLines = -1;
// Free for this use because BuyLine numbers a line by the count that includes it, so its lines
// begin at 1.
constexpr int32_t kBuildingTimer = 0;
constexpr int32_t kItemMaterial = 1;
constexpr int32_t kAnyRace = -1;

using Line = proto::BuildingProductionInfo;

// An empty line stays in the player's list with an item id of 0.
bool HasProduct(const Line& line) { return line.item_id() > 0; }
// Also true for a product that waits its turn, with a start in the future, and for one that is
// done but not collected.
bool IsRunning(const Line& line) { return HasProduct(line) && line.building_producter_status() == proto::PRODUCTER; }
// The end time is a moment only while the line runs; on a stopped line it may be a duration, hence
// the check of the status first.
bool IsDone(const Context& context, const Line& line) { return IsRunning(line) && line.end_time() <= context.now; }
bool IsStoppedBy(const Line& line, proto::BuildingProducterStatus reason) {
  return HasProduct(line) && line.building_producter_status() == reason;
}

// The building and the index say which line this is, so they are saved before everything is wiped
// and then put back.
void Clear(Line& line) {
  const int64_t building = line.building_id();
  const int32_t index = line.index();
  line.Clear();
  line.set_building_id(building);
  line.set_index(index);
}

// Done lines keep their times; the others keep what they still need.
void Stop(const Context& context, Line& line, proto::BuildingProducterStatus reason) {
  if (!IsRunning(line)) return;
  if (line.end_time() > context.now) {
    // A product under way needs the rest, one that waits its turn needs its whole time. At 100, a
    // line from 80 to 130 keeps 30, and one from 130 to 180 keeps 50.
    const int64_t left = line.end_time() - std::max(line.start_time(), context.now);
    // A start of 0 is what later tells an unfinished line from a done one.
    line.set_start_time(0);
    line.set_end_time(left);
  }
  line.set_building_producter_status(reason);
  // The list of reasons is emptied first, so that it holds just the current one.
  line.clear_stop_reason();
  line.add_stop_reason(reason);
}

// When the worker is free for the next product.
int64_t FreeAt(const Context& context, const std::vector<Line*>& lines) {
  // Never before now, so a product started after an idle spell does not begin in the past.
  int64_t free = context.now;
  for (const Line* line : lines) {
    if (IsRunning(*line)) free = std::max(free, line->end_time());
  }
  return free;
}

// The lines that `reason` stopped go on, after those that are under way.
void Resume(const Context& context, const std::vector<Line*>& lines, proto::BuildingProducterStatus reason) {
  // Taken before any line is set running again, because FreeAt would read a remaining time as a
  // moment. At 1000 with no line under way, lines that need 30 and 50 run from 1000 to 1030 and
  // from 1030 to 1080.
  int64_t free = FreeAt(context, lines);
  for (Line* line : lines) {
    if (!IsStoppedBy(*line, reason)) continue;
    line->set_building_producter_status(proto::PRODUCTER);
    line->clear_stop_reason();
    if (line->start_time() != 0) continue;  // it was done
    line->set_start_time(free);
    // The end time on the right is still the remaining time; this line turns it back into a
    // moment.
    line->set_end_time(free + line->end_time());
    free = line->end_time();
  }
}

// Products that are waiting their turn move up to when the worker becomes free.
void CloseGaps(const Context& context, const std::vector<Line*>& lines) {
  int64_t free = context.now;
  for (Line* line : lines) {
    if (!IsRunning(*line)) continue;
    if (line->start_time() > free) {
      // The duration is kept when the start moves: with the worker free at 130, a product from 180
      // to 230 runs from 130 to 180. One that has begun is not moved, as its start is not after
      // now.
      const int64_t duration = line->end_time() - line->start_time();
      line->set_start_time(free);
      line->set_end_time(free + duration);
    }
    free = std::max(free, line->end_time());
  }
}

// The line's item id is that of the recipe, not of what the recipe makes. Null for an empty line.
Ptr<const row::RecipeItem> RecipeOf(const Context& context, const Line& line) {
  return context.tables.GetConfigByID<row::RecipeItem>(line.item_id());
}

Amount ProductOf(const Context& context, const Line& line) {
  const row::RecipeItem& recipe = Required(RecipeOf(context, line));
  // A recipe without a positive amount makes one piece.
  return {recipe.RecipeItemID, std::max(1, recipe.WholeProduction)};
}

// The first function of the building's level decides for goods and gear. Failing these, a place
// that sells names the ability in its own row, and the rest use farming.
proto::RiskerPropertyType WorkedProperty(const Context& context, const proto::BuildingInfo& building) {
  const auto level = context.tables.GetConfigByID<row::BuildingLevel>(building.building_level_id());
  if (level && !level->FunctionTypes.empty()) {
    if (level->FunctionTypes[0] == proto::BFT_Product) return proto::CookProduction;
    if (level->FunctionTypes[0] == proto::BFT_Equip) return proto::MakeProduction;
  }
  if (const auto sale = FunctionOf<row::BuildingSale>(context, building, proto::BFT_Sell)) {
    return static_cast<proto::RiskerPropertyType>(sale->Ability);
  }
  return proto::FarmeProduction;
}

int64_t ProductionMilliseconds(Context& context, const proto::BuildingInfo& building, const row::RecipeItem& recipe) {
  const proto::RiskerInfo* worker = WorkerOf(context, building);
  // Without a worker the ability is 0.
  const int32_t ability = worker ? ValueOf(*worker, WorkedProperty(context, building)) : 0;
  const auto step = game::FindWorkerStep<row::WorkerTimeReduce>(context.tables, recipe.TimeReduceIndex, ability);
  // The table counts in seconds, the lines in milliseconds. The time is fixed when the product
  // starts, so a later change of worker does not alter it.
  return engine::ToInt<int64_t>(game::ReducedProductTime(recipe.ProductTime, step) * 1000.0);
}

int32_t ProducedCount(const Player& player, int32_t item) {
  for (const proto::ProductionItem& record : player.produced()) {
    if (record.item_id() == item) return record.item_count();
  }
  return 0;
}

void CountProduced(Context& context, int32_t item, int64_t count) {
  auto* produced = context.player.mutable_produced();
  // A first product of its kind gets a new record. The push then carries the whole list and not
  // just the changed entry.
  proto::ProductionItem* record = FindBy(produced, &proto::ProductionItem::item_id, item);
  if (!record) {
    record = produced->Add();
    record->set_item_id(item);
  }
  record->set_item_count(static_cast<int32_t>(record->item_count() + count));
  proto::Task_ProductionItem task;
  *task.mutable_production_item() = *produced;
  context.Push(task);
}

// Takes a done product into the warehouse, with the experience it brings; false if the warehouse has no room.
bool Collect(Context& context, Line& line) {
  const Amount product = ProductOf(context, line);
  // Asked before the Grant, which would put the overflow into the temporary warehouse. A done line
  // that stops here keeps its times and can be collected later.
  if (!HasRoomFor(context, product)) {
    Stop(context, line, proto::KNAPSACK_FULL);
    return false;
  }
  const row::RecipeItem& recipe = *RecipeOf(context, line);
  Grant(context, {product});
  Reward(context, {{context.tables.Constants()->ItemID_CityExp, recipe.ProductExp}});
  // The adventurer noted on the line gets the experience, even if another works in the building by
  // now. One who is no longer among the player's adventurers is passed over.
  if (proto::RiskerInfo* worker =
          FindBy(context.player.mutable_riskers(), &proto::RiskerInfo::risker_id, line.risker_id())) {
    GrantRiskerExp(context, *worker, recipe.RiskerExp);
  }
  CountProduced(context, product.item, product.count);
  if (context.tables.GetConfigByID<row::Equip>(product.item)) CountEquipmentMade(context, product.item);
  // Last, since the product, the recipe and the adventurer are all read from the line.
  Clear(line);
  return true;
}

Line& LineAt(Context& context, int64_t building_id, int32_t index) {
  for (Line* line : LinesOf(context, building_id)) {
    if (line->index() == index) return *line;
  }
  Refuse();
}

void ReplyLines(Context& context, int64_t building_id, google::protobuf::RepeatedPtrField<Line>& reply) {
  for (const Line* line : LinesOf(context, building_id)) *reply.Add() = *line;
}

// Each building's lines stop while the warehouse cannot take what is done, and go on when it can.
void KeepLinesGoing(Context& context) {
  for (const proto::BuildingInfo& building : context.player.buildings()) {
    const std::vector<Line*> lines = LinesOf(context, building.id());
    if (lines.empty()) continue;
    bool changed = false;
    bool full = false;
    for (const Line* line : lines) {
      // Covers done lines that still count as running and those a full warehouse has stopped
      // already; a start other than 0 marks the latter as done.
      const bool waits = IsDone(context, *line) || (IsStoppedBy(*line, proto::KNAPSACK_FULL) && line->start_time());
      // Each product is held against the room by itself, not their sum. One that does not fit
      // stops the whole building.
      if (waits && !HasRoomFor(context, ProductOf(context, *line))) full = true;
    }
    for (Line* line : lines) {
      // Both are worked out before Stop changes the status that they look at.
      const bool stops = full && IsRunning(*line);
      const bool goes_on = !full && IsStoppedBy(*line, proto::KNAPSACK_FULL);
      changed = changed || stops || goes_on;
      if (stops) Stop(context, *line, proto::KNAPSACK_FULL);
    }
    // Lines that lack a worker are untouched by this and wait for AssignRiskerProductionItem.
    if (!full) Resume(context, lines, proto::KNAPSACK_FULL);
    if (changed) PushLines(context, building.id());
  }
}
ON_TIME_PASSING(KeepLinesGoing);

void ProductionItem(Context& context, const proto::C2S_ProductionItem& request, proto::S2C_ProductionItem& reply) {
  proto::BuildingInfo& building = BuildingById(context, request.building_id());
  Line& line = LineAt(context, building.id(), request.index());
  if (request.is_remove_product_item()) {
    // Only a product that has not begun comes off; its materials are not given back.
    Require(IsRunning(line) && line.start_time() > context.now, kNoFreeLine);
    Clear(line);
    // The products behind the removed one need not wait for its time any more.
    CloseGaps(context, LinesOf(context, building.id()));
  } else {
    Require(building.status() == proto::DEFAULT && building.production_risker_id() > 0, kNoWorker);
    Require(!HasProduct(line), kNoFreeLine);
    const row::RecipeItem& recipe = Required(context.tables.GetConfigByID<row::RecipeItem>(request.item_id()));
    Require(recipe.BuildingID == building.config_id());
    Require(recipe.Race == kAnyRace || recipe.Race == context.player.role().race());
    Require(recipe.CityLevel <= CityLevelOf(context.player), kConditionNotMet);
    // Pay takes items and nothing else, so a recipe with any other kind of material is refused.
    for (size_t i = 0; i < recipe.MaterialType.size(); ++i) Require(recipe.MaterialType[i] == kItemMaterial);
    // The materials go once all the checks have passed, so that a refused request costs nothing.
    Pay(context, AmountsOf(recipe.MaterialIDs, recipe.MaterialNums));
    StartProduct(context, building, line, recipe);
  }
  *reply.mutable_building_production_info() = line;
}
RULE(ProductionItem);

// Collects the done products of one line of the building, or of all with `kAllLines`, and tells what came in.
std::vector<int32_t> CollectDoneLines(Context& context, int64_t building_id, int32_t index) {
  std::vector<int32_t> items;
  for (Line* line : LinesOf(context, building_id)) {
    if ((index != kAllLines && line->index() != index) || !IsDone(context, *line)) continue;
    // Read first, because a successful Collect empties the line.
    const int32_t item = ProductOf(context, *line).item;
    if (Collect(context, *line)) items.push_back(item);
  }
  if (!items.empty()) CloseGaps(context, LinesOf(context, building_id));
  // Sent even if nothing came in, since a full warehouse may have stopped a line.
  PushLines(context, building_id);
  return items;
}

void QueryBuildingProductList(Context& context, const proto::C2S_QueryBuildingProductList& request,
                              proto::S2C_QueryBuildingProductList& reply) {
  const proto::BuildingInfo& building = BuildingById(context, request.building_id());
  // Comes before the reply is filled, so that the reply shows the lines as they are after
  // collecting.
  CollectDoneLines(context, building.id(), request.index());
  ReplyLines(context, building.id(), *reply.mutable_building_production_infos());
  for (const auto recipe : context.tables.GetConfigs<row::RecipeItem>()) {
    if (recipe->BuildingID == building.config_id() && recipe->CityLevel <= CityLevelOf(context.player)) {
      reply.add_item_ids(recipe->ID);
    }
  }
}
RULE(QueryBuildingProductList);

// A place that makes gear, such as the workshop, has its done lines collected by this request from the tip over it:
// the reply names what came into the warehouse.
void ReceiveCompleteEquip(Context& context, const proto::C2S_ReceiveCompleteEquip& request,
                          proto::S2C_ReceiveCompleteEquip& reply) {
  const proto::BuildingInfo& building = BuildingById(context, request.building_id());
  const auto level = context.tables.GetConfigByID<row::BuildingLevel>(building.building_level_id());
  // A building whose level has no gear function is refused before anything is collected.
  Require(level && std::ranges::count(level->FunctionTypes, proto::BFT_Equip) > 0);
  for (const int32_t item : CollectDoneLines(context, building.id(), request.index())) reply.add_item_ids(item);
  ReplyLines(context, building.id(), *reply.mutable_building_production_info());
}
RULE(ReceiveCompleteEquip);

void FinishProductionItem(Context& context, const proto::C2S_FinishProductionItem& request,
                          proto::S2C_FinishProductionItem& reply) {
  proto::BuildingInfo& building = BuildingById(context, request.building_id());
  if (request.index() == kBuildingTimer) {
    const auto& level = Required(context.tables.GetConfigByID<row::BuildingLevel>(building.building_level_id()));
    // The functions are tried in the level's order, and the first that has a finisher registered
    // takes the request over.
    for (const int32_t function : level.FunctionTypes) {
      const auto finish = engine::Registry<TimerFinisher>::Find(proto::BuildingFuncType_Name(function));
      if (finish) return (*finish)(context, building, reply);
    }
    Refuse();
  }
  Line& line = LineAt(context, building.id(), request.index());
  // A product still waiting its turn may be finished too. Its price counts the time up to its end,
  // the wait included.
  Require(IsRunning(line) && line.end_time() > context.now);
  Pay(context,
      {{context.tables.Constants()->DIAMONDID, DiamondsToFinish(context, building, line.end_time(), line.item_id())}});
  // A waiting product has its start in the future; it is pulled back so that the start does not
  // lie after the end.
  line.set_start_time(std::min(line.start_time(), context.now));
  line.set_end_time(context.now);
  // If the warehouse has no room, the product stays on its line as done and the count stays unset.
  if (Collect(context, line)) reply.set_count(1);
  CloseGaps(context, LinesOf(context, building.id()));
  PushLines(context, building.id());
  ReplyLines(context, building.id(), *reply.mutable_building_production_info());
}
RULE(FinishProductionItem);

// Takes the adventurer off any other post first.
void AssignRiskerProductionItem(Context& context, const proto::C2S_AssignRiskerProductionItem& request,
                                proto::S2C_AssignRiskerProductionItem&) {
  proto::BuildingInfo& building = BuildingById(context, request.building_id());
  Require(building.status() == proto::DEFAULT && NeedsWorker(context, building));
  proto::RiskerInfo& risker = RiskerById(context, request.risker_id());
  Require(risker.risker_job() == proto::LifeRisker);
  // Work on another production line is no hindrance, as the adventurer is released from it below;
  // a commission is.
  Require(risker.big_state() != proto::RBST_COMMISSION && risker.risker_state() != proto::RST_DEAD &&
              risker.risker_state() != proto::RST_Working,
          kRiskerBusy);
  // Already at this post: going on would stop and restart the lines for nothing.
  if (building.production_risker_id() == risker.risker_id()) return;
  for (proto::BuildingInfo& other : *context.player.mutable_buildings()) {
    if (other.production_risker_id() == risker.risker_id()) ReleaseWorker(context, other);
  }
  // Both releases come before the new post is set, because they reset the building's worker and
  // the adventurer's state.
  ReleaseWorker(context, building);
  building.set_production_risker_id(risker.risker_id());
  risker.set_working_building_id(building.id());
  risker.set_big_state(proto::RBST_Working);
  risker.set_risker_state(proto::RST_PRODUCTION);
  const std::vector<Line*> lines = LinesOf(context, building.id());
  for (Line* line : lines) {
    // The unfinished products pass to the new adventurer, who will get the experience when they
    // are collected.
    if (IsStoppedBy(*line, proto::NOT_RISKER)) line->set_risker_id(risker.risker_id());
  }
  Resume(context, lines, proto::NOT_RISKER);
  PushBuilding(context, building);
  PushRisker(context, risker);
  PushLines(context, building.id());
}
RULE(AssignRiskerProductionItem);

void LeaveProduction(Context& context, const proto::C2S_LeaveProduction& request, proto::S2C_LeaveProduction&) {
  proto::BuildingInfo& building = Required(
      FindBy(context.player.mutable_buildings(), &proto::BuildingInfo::production_risker_id, request.risker_id()));
  // A building without a worker holds 0, so a request for adventurer 0 could have found one.
  Require(request.risker_id() > 0);
  ReleaseWorker(context, building);
  // ReleaseWorker pushes the lines and the adventurer but leaves the building to its caller.
  PushBuilding(context, building);
}
RULE(LeaveProduction);

}  // namespace

// Expects an empty line and a recipe already checked and paid for.
void StartProduct(Context& context, const proto::BuildingInfo& building, proto::BuildingProductionInfo& line,
                  const row::RecipeItem& recipe) {
  const std::vector<Line*> lines = LinesOf(context, building.id());
  const bool stopped = std::ranges::any_of(lines, [](const Line* each) {
    return IsStoppedBy(*each, proto::KNAPSACK_FULL) || IsStoppedBy(*each, proto::NOT_RISKER);
  });
  // Worked out before the line is filled, so that the new product does not wait for itself.
  const int64_t start = FreeAt(context, lines);
  line.set_item_id(recipe.ID);
  line.set_risker_id(building.production_risker_id());
  line.set_building_producter_status(proto::PRODUCTER);
  line.set_start_time(start);
  line.set_end_time(start + ProductionMilliseconds(context, building, recipe));
  // The new product joins lines that stand still: Stop turns its times into the full duration, and
  // KeepLinesGoing starts it with the others once there is room.
  if (stopped) Stop(context, line, proto::KNAPSACK_FULL);
}

// Goods and gear share one kind of row. Null means that the building has no lines, which is how
// BuyLine knows a mine.
Ptr<const row::BuildingProduct> LinesFunctionOf(const Context& context, const proto::BuildingInfo& building) {
  if (const auto product = FunctionOf<row::BuildingProduct>(context, building, proto::BFT_Product)) return product;
  return FunctionOf<row::BuildingProduct>(context, building, proto::BFT_Equip);
}

bool NeedsWorker(const Context& context, const proto::BuildingInfo& building) {
  return FunctionParam(context, building, proto::BFT_Product) != 0 ||
         FunctionParam(context, building, proto::BFT_Equip) != 0 ||
         FunctionParam(context, building, proto::BFT_Sell) != 0;
}

// The pointers lead to the player's own records, so changes made through them last. Sorted by
// index, because the order of the list need not be that of the lines.
std::vector<Line*> LinesOf(Context& context, int64_t building_id) {
  std::vector<Line*> lines;
  for (Line& line : *context.player.mutable_production_lines()) {
    if (line.building_id() == building_id) lines.push_back(&line);
  }
  std::ranges::stable_sort(lines, {}, &Line::index);
  return lines;
}

void PushLines(Context& context, int64_t building_id) {
  proto::Task_BuildingProductionInfo task;
  ReplyLines(context, building_id, *task.mutable_building_production_infos());
  if (task.building_production_infos_size() > 0) context.Push(task);
}

proto::RiskerInfo* WorkerOf(Context& context, const proto::BuildingInfo& building) {
  // Stops early, so that an id of 0 is not looked up as an adventurer.
  if (building.production_risker_id() <= 0) return nullptr;
  return FindBy(context.player.mutable_riskers(), &proto::RiskerInfo::risker_id, building.production_risker_id());
}

void AddTimerFinisher(proto::BuildingFuncType function, TimerFinisher finish) {
  // Stored under the function's name, the same key that FinishProductionItem looks up.
  engine::Registry<TimerFinisher>::Add(proto::BuildingFuncType_Name(function), finish);
}

int64_t DiamondsToFinish(const Context& context, const proto::BuildingInfo& building, int64_t end_time,
                         int32_t item_id) {
  const auto same_kind = [&](const proto::BuildingInfo& each) { return each.config_id() == building.config_id(); };
  game::FinishFacts facts;
  facts.item_id = item_id;
  facts.produced = ProducedCount(context.player, item_id);
  // A building under construction is priced by how many of its kind the player has put up, one
  // being upgraded by whether any of its kind is past level 1. In other states neither fact is
  // filled in.
  if (building.status() == proto::CREATE) {
    facts.constructed_id = building.config_id();
    facts.built_by_player = static_cast<int32_t>(std::ranges::count_if(
        context.player.buildings(), [&](const auto& each) { return same_kind(each) && !each.is_default_building(); }));
  } else if (building.status() == proto::UP) {
    facts.upgraded_id = building.config_id();
    facts.kind_reached_level_2 = std::ranges::any_of(
        context.player.buildings(), [&](const auto& each) { return same_kind(each) && each.level() > 1; });
  }
  // Times are in milliseconds and the price is asked in seconds: 90,500 left become 90.5.
  const double seconds_left = static_cast<double>(end_time - context.now) / 1000.0;
  return game::DiamondsToFinish(context.tables, seconds_left, facts);
}

void ReleaseWorker(Context& context, proto::BuildingInfo& building) {
  // Found before the building's id is reset, after which WorkerOf would give null.
  proto::RiskerInfo* worker = WorkerOf(context, building);
  building.set_production_risker_id(0);
  const std::vector<Line*> lines = LinesOf(context, building.id());
  for (Line* line : lines) {
    // Done products are left as they are, so they can be collected without a worker.
    if (IsRunning(*line) && line->end_time() > context.now) Stop(context, *line, proto::NOT_RISKER);
  }
  CloseGaps(context, lines);
  if (!lines.empty()) PushLines(context, building.id());
  // The lines are handled even if the building had nobody.
  if (!worker) return;
  worker->set_working_building_id(0);
  // Strolling is the state that makes the adventurer free for other posts, such as a mine.
  worker->set_big_state(proto::RBST_Stroll);
  worker->set_risker_state(proto::RST_Stroll);
  PushRisker(context, *worker);
}

}  // namespace server
