// The store hands its running commissions to the stagers that play them out in the scene.
#include "engine/render/texture.h"
#include "game/castle/gates/castle_gate.h"
#include "game/commission/commission_controllers.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/level_simulater.h"
#include "game/core/app/u_appliaction.h"

namespace game {
namespace {

constexpr Int2 kLevelRenderSize{1136, 128};

}  // namespace

void CommissionManager::UpdateCommissionAITree() {
  for (const auto& commission : ValuesOf(commissions_)) UpdateCommissionAITree(commission, true);
}

// The status picks the branch, and is_login decides which branches can apply. At login a running
// or reward-waiting commission is started afresh. Later a call only reacts to a change: a battle
// that has just gained its reward, for example, skips the login branch and reaches EndCommission.
// The order matters, because the reward test comes before the running test and the last branch
// takes just what neither runs nor waits.
void CommissionManager::UpdateCommissionAITree(const Shared<CommissionInfoData>& commission, bool is_login) {
  const Ref<UGate> gate = UAppliaction::S().GetGate();
  // Until the gate has finished filling the scene the call does nothing and keeps no note of it,
  // so such a commission needs another call later.
  if (!commission || !gate || !gate->InitCompleted() || commission->IsOrderCommission()) return;
  const auto& team = commission->Info().risker_id();
  if (is_login && commission->IsCommissionDoingOrNotTakeReward()) {
    if (commission->IsLevelCommission()) {
      // The span points straight at the ids inside the commission's message, without a copy, so it
      // holds only while that list stays unchanged.
      StartSimulater({team.data(), static_cast<size_t>(team.size())}, commission);
    } else if (commission->IsBattleCommission()) {
      BattleCommissionController::S().StartCommission(commission->Info());
    } else {
      LabourCommisionController::S().StartCommission({team.begin(), team.end()}, commission);
    }
  } else if (!is_login && commission->HasReward()) {
    // Stopping leaves the stager in simulaters_, where FindSimulater still finds it; only
    // DestroySimulator takes it out.
    if (commission->IsLevelCommission()) StopSimlater(commission);
    if (commission->IsBattleCommission()) BattleCommissionController::S().EndCommission(commission);
  } else if (!is_login && commission->IsCommissionDoing()) {
    if (commission->IsLevelCommission() && !UAppliaction::Get<CastleGate>()) DestroySimulator(commission);
    if (commission->IsBattleCommission()) BattleCommissionController::S().StartCommission(commission->Info());
  } else if (!commission->IsCommissionDoingOrNotTakeReward() && commission->IsLevelCommission()) {
    // Reached at login as well as later: a level commission that neither runs nor waits for a
    // reward has no use for a stager.
    DestroySimulator(commission);
  }
}

// An entry whose stager is gone, or has no commission yet, is passed over, so null means that no
// live stager plays this id.
Ref<LevelSimulater> CommissionManager::FindSimulater(int64_t commission_id) const {
  const auto found = std::ranges::find_if(simulaters_, [commission_id](const Ref<LevelSimulater>& simulater) {
    return simulater && simulater->Data() && simulater->Data()->Id() == commission_id;
  });
  return found != simulaters_.end() ? *found : nullptr;
}

Ref<LevelSimulater> CommissionManager::StartSimulater(std::span<const int64_t> risker_ids,
                                                      const Shared<CommissionInfoData>& commission) {
  if (!commission || !UAppliaction::S().IsSameScene(commission->Info().scene_id())) return nullptr;
  Ref<LevelSimulater> simulater = FindSimulater(commission->Id());
  // The number rises on a restart too, while the node keeps its first name: a stager created as
  // "sim1" is initialised with 1, and if restarted next it gets 2 but is still called "sim1".
  ++index_;
  if (!simulater) {
    simulater = Node::Create(fmt::format("sim{}", index_), GetNode())->Add<LevelSimulater>();
    simulaters_.push_back(simulater);
  }
  simulater->InitLevelSimulater(index_, risker_ids, commission, UAppliaction::Get<CastleGate>());
  simulater->StartSim();
  return simulater;
}

void CommissionManager::StopSimlater(const Shared<CommissionInfoData>& commission) {
  if (const Ref<LevelSimulater> simulater = commission ? FindSimulater(commission->Id()) : nullptr)
    simulater->EndSimulater(commission);
}

void CommissionManager::DestroySimulator(const Shared<CommissionInfoData>& commission) {
  const Ref<LevelSimulater> simulater = commission ? FindSimulater(commission->Id()) : nullptr;
  if (!simulater) return;
  // Off the list first, so that no lookup during the teardown can find it; the local reference
  // still serves the two calls below.
  std::erase(simulaters_, simulater);
  simulater->DestroySim();
  simulater->GetNode().Destroy();
}

void CommissionManager::DestroyAllSimulator() {
  // The loop walks a list of commissions, not simulaters_, because DestroySimulator erases from
  // simulaters_ at each hit.
  for (const auto& commission : GetAllDoingCommissions()) {
    if (commission->IsLevelCommission()) DestroySimulator(commission);
  }
}

Ref<LevelSimulater> CommissionManager::GetSimulater(const CommissionInfoData& commission) {
  for (const Ref<LevelSimulater>& simulater : simulaters_) {
    if (!simulater || !simulater->Data()) continue;
    if (simulater->Data()->Id() == commission.Id()) {
      simulater->SetRender(LevelRender());
      return simulater;
    }
    simulater->SetRender(nullptr);
  }
  return nullptr;
}

// Made on first use and then kept, so whoever asks shares the same texture.
const Shared<RenderTexture>& CommissionManager::LevelRender() {
  if (!level_render_) level_render_ = MakeShared<RenderTexture>(kLevelRenderSize);
  return level_render_;
}

}  // namespace game
