// Life and celebration commissions in the city: their success rate for a team, and the team's gathering and
// performance while one runs.
#include "engine/scene/component_type.h"
#include "game/ai/ai_tree_root.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/commission/commission_controllers.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/ui_commission_main.h"
#include "game/config/excel_to_json_config_manager.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/math/commission_odds.h"
#include "game/data/consts.h"
#include "game/data/models/risker_info_data.h"
#include "game/net/call.h"
#include "game/sim/castle_perception.h"
#include "game/sim/elements/character.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_COMPONENT(LabourCommisionController);

namespace {

// A tree for a character of the running map's simulation; none without one.
Shared<ai::AITreeRoot> ChangeTree(sim::Character& character, const Shared<ai::TreeNode>& tree, std::string_view name,
                                  bool force = false) {
  const Ref<CastleGateSimulater> simulation = CastleGateSimulater::Current();
  return simulation ? simulation->Per().ChangeAiTree(character, tree, name, force) : nullptr;
}

LabourKind KindOf(const CommissionInfoData& commission) {
  // Tested first, so a celebration counts as one whatever its capacity setting says.
  if (commission.IsCelebrationCommission()) return LabourKind::Celebration;
  return commission.IsTotalCapacity() ? LabourKind::TotalCapacity : LabourKind::PerSlot;
}

// Null when the commission has no labour row or that row's target is not found; CalcSingleWinRate
// then answers 0.
Ptr<const row::LabourCommissionTarget> TargetOf(const CommissionInfoData& commission) {
  const auto labour = commission.LabourCommissionConfig();
  return labour ? FindRow<row::LabourCommissionTarget>(labour->LaburCommissionID) : nullptr;
}

std::vector<LabourTeamMember> MembersOf(const std::vector<Shared<RiskerInfoData>>& team) {
  std::vector<LabourTeamMember> members;
  for (const auto& risker : team) {
    if (!risker) {
      // An empty slot keeps its place as a blank member, so that positions still match slots: a
      // team of A, nobody, B gives three members with B at index 2.
      members.emplace_back();
      continue;
    }
    members.push_back(
        {risker->ID(), [risker](int32_t type) { return risker->Item(static_cast<proto::RiskerPropertyType>(type)); }});
  }
  return members;
}

// The characters are held weakly because time passes between staging and performing; one that has
// left the simulation by then is skipped.
void Perform(const std::vector<std::weak_ptr<sim::CastleRisker>>& staged, const Shared<ai::TreeNode>& performance) {
  for (const auto& weak : staged) {
    if (const auto risker = weak.lock()) {
      ChangeTree(*risker, performance, Consts::LifePerformTree);
    }
  }
}

}  // namespace

LabourCommissionResult LabourCommisionController::CalcLabourCommission(
    const Shared<CommissionInfoData>& commission, const std::vector<Shared<RiskerInfoData>>& team) {
  LabourCommissionResult result;
  if (!commission) return result;
  result.Id = commission->Id();
  // The result carries the commission's id even when there is nothing to rate, and its other
  // fields keep their defaults.
  if (team.empty() || !commission->IsLabourCommission()) return result;
  const LabourOdds odds =
      PreviewLabour(*ExcelToJSONConfigManager::Current(), KindOf(*commission), TargetOf(*commission), MembersOf(team));
  result.WinRate = odds.win_rate;
  result.CapacityRatio = odds.capacity_ratio;
  return result;
}

// Rates one adventurer as if placed in the given slot. Without an adventurer or a target it
// returns 0 and leaves result untouched; otherwise only CapacityRatio is handed on to be filled,
// and only if a result was passed.
int32_t LabourCommisionController::CalcSingleWinRate(const Shared<RiskerInfoData>& risker,
                                                     const CommissionInfoData& commission, int slot,
                                                     LabourCommissionResult* result) {
  const auto target = TargetOf(commission);
  if (!risker || !target) return 0;
  const auto members = MembersOf({risker});
  return LabourSlotRate(*ExcelToJSONConfigManager::Current(), *target, members.front(), slot,
                        result ? &result->CapacityRatio : nullptr);
}

// The list of ids goes unused, as the coroutine reads the team from the commission itself.
void LabourCommisionController::StartCommission(std::vector<int64_t>, const Shared<CommissionInfoData>& commission) {
  UAppliaction::S().StartWork(StartLabourCommisison(commission));
}

// Sends the team to gather, waits until they are done, reports that to the server and starts the
// performance once it agrees. The commission is taken by value so that it stays alive across the
// waits.
Coroutine LabourCommisionController::StartLabourCommisison(Shared<CommissionInfoData> commission) {
  const Ref<CastleGateSimulater> simulation = CastleGateSimulater::Current();
  if (!commission || !commission->IsLabourCommission() || !simulation || !simulation->PerceptionView()) {
    co_await NextFrame();
    co_return;
  }
  const Shared<ai::TreeNode> assembly = simulation->PerceptionView()->LoadTreeByName(Consts::LifeAssemblyTree, nullptr);
  const Shared<ai::TreeNode> performance =
      simulation->PerceptionView()->LoadTreeByName(Consts::LifePerformTree, nullptr);
  // Shared with the completion handlers, which may still fire after the coroutine has ended.
  auto pending = std::make_shared<int>(0);
  std::vector<std::weak_ptr<sim::CastleRisker>> staged;
  // Only this commission's own team: the others stage themselves.
  for (const int64_t id : commission->Info().risker_id()) {
    const auto risker = simulation->FindRiskerById(id);
    if (!risker) continue;
    // Staged before the tree is tried, so a member who gets no assembly tree still performs but is
    // not waited for. With three members, one absent from the simulation and one without a tree,
    // staged holds two and pending is 1.
    staged.push_back(risker);
    if (const auto root = ChangeTree(*risker, assembly, Consts::CommissionStateTree)) {
      ++*pending;
      root->OnTreeCompleted = [pending](const Shared<ai::TreeNode>&, ai::RunStatus, ai::AITreeRoot&) { --*pending; };
    }
  }
  if (!commission->NeedAssembly()) {
    // Without an assembly the performance replaces the gathering at once: nobody waits for the
    // count and the server is not told.
    Perform(staged, performance);
    co_await NextFrame();
    co_return;
  }
  // The count is already 0 if no member got a tree, so the report is sent even when none of the
  // team is in the scene.
  co_await Until([&] { return *pending < 1; });
  proto::C2S_BattleCommissionAssembled request;
  request.set_commission_id(commission->Id());
  request.set_type(commission->Info().type());
  // The reply can arrive after the coroutine has finished, so the handler owns copies of the team
  // and the tree. A reply that is not OK changes nothing, and the performance does not start.
  Call(request, kMasked, [staged, performance](const proto::S2C_BattleCommissionAssembled& reply) {
    if (!IsOk(reply.code())) return;
    // The store comes first, so that the open list redraws from the new state.
    CommissionManager::S().UpdateCommission(reply.commission(), /*is_login=*/false);
    if (const auto list = UUIManager::S().GetUIWindow<UICommissionMain>()) list->UpdateCommission();
    Perform(staged, performance);
  });
  co_await NextFrame();
}

}  // namespace game
