// Builders: an adventurer who puts up a building, raises its level or clears a block of land, and shortens that work
// by its building ability. When a builder comes or goes, the share of the work that is done stays done, and what is
// left takes as long as the new builder, or nobody, needs for it. A builder goes back to its day once the place no
// longer needs it, however that came about.
#include "engine/base/math.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/worker_steps.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/commissions/commissions.h"
#include "server/rules/conditions.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

constexpr std::string_view kAssignFeature = "Assign";
constexpr proto::ErrorMessage kNoWorkUnderWay = proto::EC08;
constexpr proto::ErrorMessage kBlockNotBeingCleared = proto::EC39;

// What a piece of work takes without a builder, and which steps of ability shorten it.
struct Work {
  int32_t seconds = 0;
  int32_t steps = 0;
};

bool IsUnderWork(const proto::BuildingInfo& building) {
  return building.status() == proto::CREATE || building.status() == proto::UP;
}

bool IsBuilder(const proto::RiskerInfo& risker) {
  return risker.big_state() == proto::RBST_Working &&
         (risker.risker_state() == proto::RST_Working || risker.risker_state() == proto::RST_UNLOCK_BLOCK);
}

// A construction is timed by its cost row and shortened by the steps of its own level; an upgrade by those of the
// level it leads to.
Work WorkOf(const Context& context, const proto::BuildingInfo& building) {
  const auto cost = context.tables.GetConfigByID<row::BuildingCost>(building.building_cost_id());
  const auto level = building.status() == proto::UP
                         ? FindBuildingLevel(context, building.config_id(), building.level() + 1)
                         : context.tables.GetConfigByID<row::BuildingLevel>(building.building_level_id());
  return {.seconds = cost ? cost->BuildingTime : 0, .steps = level ? level->TimeReduceIndex : 0};
}

Work WorkOf(const Context& context, const proto::BlockInfo& block) {
  const auto config = context.tables.GetConfigByID<row::UnlockBlock>(block.config_id());
  return {.seconds = config ? config->UnlockTime : 0, .steps = config ? config->TimeReduceIndex : 0};
}

int64_t MillisecondsWith(const Context& context, const Work& work, const proto::RiskerInfo* builder) {
  if (!builder) return int64_t{work.seconds} * kSecond;
  const int32_t ability = ValueOf(*builder, proto::BuildingProduction);
  const auto step = game::FindWorkerStep<row::WorkerTimeReduce>(context.tables, work.steps, ability);
  return int64_t{game::ReducedWorkTime(work.seconds, step)} * kSecond;
}

// `Record` is a building or a block. Work whose time is up, or that has no time of its own, keeps its moments.
template <class Record>
void Reschedule(const Context& context, Record& record, const proto::RiskerInfo* builder) {
  const int64_t duration = record.end_time() - record.start_time();
  const Work work = WorkOf(context, record);
  if (record.end_time() <= context.now || duration <= 0 || work.seconds <= 0) return;
  const double left = static_cast<double>(record.end_time() - context.now) / static_cast<double>(duration);
  const int64_t total = MillisecondsWith(context, work, builder);
  const int64_t end = context.now + engine::ToInt<int64_t>(std::round(static_cast<double>(total) * left));
  record.set_start_time(end - total);
  record.set_end_time(end);
}

void Free(Context& context, proto::RiskerInfo& risker) {
  risker.set_working_building_id(0);
  risker.set_big_state(proto::RBST_Stroll);
  risker.set_risker_state(proto::RST_Stroll);
  PushRisker(context, risker);
}

// Only somebody with nothing else to do can be taken on; a builder can be changed for another, and a place can be
// left without one.
proto::RiskerInfo* Candidate(Context& context, int64_t risker_id, int64_t current_builder) {
  if (risker_id <= 0) return nullptr;
  proto::RiskerInfo& risker = RiskerById(context, risker_id);
  if (risker_id == current_builder) return &risker;
  Require(risker.risker_job() == proto::LifeRisker, kRiskerBusy);
  Require(risker.big_state() == proto::RBST_Stroll && risker.risker_state() != proto::RST_DEAD, kRiskerBusy);
  return &risker;
}

// Sets the place's builder, lets the one before go and times the rest of the work anew. False if nothing changed.
template <class Record>
bool ChangeBuilder(Context& context, Record& record, proto::RiskerInfo* builder, proto::RiskerStateType state) {
  const int64_t new_id = builder ? builder->risker_id() : 0;
  if (record.risker_id() == new_id) return false;
  if (proto::RiskerInfo* before =
          FindBy(context.player.mutable_riskers(), &proto::RiskerInfo::risker_id, record.risker_id());
      before && IsBuilder(*before) && before->working_building_id() == record.id()) {
    Free(context, *before);
  }
  record.set_risker_id(new_id);
  Reschedule(context, record, builder);
  if (!builder) return true;
  builder->set_working_building_id(record.id());
  builder->set_big_state(proto::RBST_Working);
  builder->set_risker_state(state);
  PushRisker(context, *builder);
  return true;
}

void AssignRisker(Context& context, const proto::C2S_AssignRisker& request, proto::S2C_AssignRisker& reply) {
  Require(IsFeatureOpen(context, kAssignFeature), kConditionNotMet);
  proto::BuildingInfo& building = BuildingById(context, request.building_id());
  Require(IsUnderWork(building), kNoWorkUnderWay);
  proto::RiskerInfo* builder = Candidate(context, request.risker_id(), building.risker_id());
  if (ChangeBuilder(context, building, builder, proto::RST_Working)) PushBuilding(context, building);
  *reply.mutable_building() = building;
  if (builder) *reply.mutable_risker_info() = *builder;
}
RULE(AssignRisker);

// Carries the block's own id.
void AssignRiskerBlock(Context& context, const proto::C2S_AssignRiskerBlock& request, proto::S2C_AssignRiskerBlock&) {
  Require(IsFeatureOpen(context, kAssignFeature), kConditionNotMet);
  proto::BlockInfo& block = Required(FindBy(context.player.mutable_blocks(), &proto::BlockInfo::id, request.block_id()),
                                     kBlockNotBeingCleared);
  Require(block.block_status() == proto::BS_UNLOCKING, kBlockNotBeingCleared);
  proto::RiskerInfo* builder = Candidate(context, request.risker_id(), block.risker_id());
  if (ChangeBuilder(context, block, builder, proto::RST_UNLOCK_BLOCK)) PushBlock(context, block);
}
RULE(AssignRiskerBlock);

bool IsWorkingOn(const proto::RiskerInfo& risker, int64_t place) {
  return IsBuilder(risker) && risker.working_building_id() == place;
}

bool StillNeeds(const Player& player, const proto::RiskerInfo& risker) {
  const int64_t place = risker.working_building_id();
  if (const proto::BuildingInfo* building = FindBy(player.buildings(), &proto::BuildingInfo::id, place)) {
    return IsUnderWork(*building) && building->risker_id() == risker.risker_id();
  }
  const proto::BlockInfo* block = FindBy(player.blocks(), &proto::BlockInfo::id, place);
  return block && block->block_status() == proto::BS_UNLOCKING && block->risker_id() == risker.risker_id();
}

// A place whose builder went elsewhere, or that needs none any more, forgets it; the work goes on at its own pace.
template <class Record>
bool ForgetsItsBuilder(Context& context, Record& record, bool still_at_work) {
  if (record.risker_id() <= 0) return false;
  const proto::RiskerInfo* builder =
      FindBy(context.player.mutable_riskers(), &proto::RiskerInfo::risker_id, record.risker_id());
  if (still_at_work && builder && IsWorkingOn(*builder, record.id())) return false;
  record.set_risker_id(0);
  if (still_at_work) Reschedule(context, record, nullptr);
  return true;
}

void LetBuildersGo(Context& context) {
  for (proto::RiskerInfo& risker : *context.player.mutable_riskers()) {
    if (IsBuilder(risker) && !StillNeeds(context.player, risker)) Free(context, risker);
  }
  for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
    if (ForgetsItsBuilder(context, building, IsUnderWork(building))) PushBuilding(context, building);
  }
  for (proto::BlockInfo& block : *context.player.mutable_blocks()) {
    if (ForgetsItsBuilder(context, block, block.block_status() == proto::BS_UNLOCKING)) PushBlock(context, block);
  }
}
ON_TIME_PASSING(LetBuildersGo);

}  // namespace
}  // namespace server
