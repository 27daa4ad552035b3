// The checks of the player's buildings and their production: the script branches on their result, or waits for it.
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/game_checks.h"
#include "game/core/ext/text_parsing.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/guide/actions/check_sequences.h"
#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/actions/building_checks.h"
#include "game/sim/elements/places.h"

namespace game::guide {
namespace {

// For checks that cannot go on without a castle. Code that may run after it has closed asks
// UAppliaction itself and tests for null.
CastleGate& CurrentCastle() {
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  if (!gate) throw std::runtime_error("The tutorial looks at a castle, and none is open");
  return *gate;
}

// The first enabled building of the castle's simulation whose view meets `condition`.
Shared<sim::CastleBuilding> FindCastleBuilding(auto&& condition) {
  CastleGate& gate = CurrentCastle();
  if (!gate.Simulater) throw std::runtime_error("The castle has no simulation yet");
  return gate.Simulater->State.FindOne<sim::CastleBuilding>([&](const sim::CastleBuilding& building) {
    // The view is tested before the condition, which receives it as a reference and need not check
    // it.
    return building.Enable() && building.ElementView() && condition(*building.ElementView());
  });
}

Shared<sim::CastleBuilding> FindCastleBuildingOfKind(int32_t config_id) {
  return FindCastleBuilding([&](const sim::IBuildingView& view) {
    const auto config = view.GetBuildingConfig();
    // A view without a config is passed over rather than matched.
    return config && config->ID == config_id;
  });
}

// The status of the building's record; none when its view or record has gone.
std::optional<proto::BuildingStatus> StatusOf(const Shared<sim::CastleBuilding>& building) {
  if (!building || !building->ElementView()) return std::nullopt;
  const auto info = building->ElementView()->GetBuildingInfo();
  if (!info) return std::nullopt;
  return info->status();
}

bool IsProducing(const proto::BuildingProductionInfo& line, int32_t item_id) {
  // Both have to agree: a line for the same item in any status other than PRODUCTER does not
  // count.
  return line.item_id() == item_id && line.building_producter_status() == proto::PRODUCTER;
}

}  // namespace

class CheckBuildingExistActionImpl : public GuildRunActionCompoiste<CheckBuildingExistAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    BuildingList found = PlayerDataManager::S().GetBuildingsByConfigId(act.buildingDataId);
    if (found.empty()) {
      // The decision goes by the list taken a frame before.
      found = PlayerDataManager::S().GetBuildingsByConfigId(act.buildingDataId);
      co_yield GuideRunState::Running;
      while (found.empty()) {
        // Without isLast the second pass ends in Failure. With it, each pass looks again and
        // yields before it decides, so a building found on pass two gives Success on pass three.
        if (!act.isLast) {
          co_yield GuideRunState::Failure;
          co_return;
        }
        found = PlayerDataManager::S().GetBuildingsByConfigId(act.buildingDataId);
        co_yield GuideRunState::Running;
      }
    }
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CheckBuildingExistActionImpl);

class CheckBuildingLevelExistActionImpl : public GuildRunActionCompoiste<CheckBuildingLevelExistAction> {
  GuideSequence Execute() override {
    for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
      // The status matters as much as the level: a building of this level that is in CREATE or UP
      // is passed over.
      if (building->GetBuildingStatus() == proto::DEFAULT &&
          building->Info().building_level_id() == Action().buildingLevelId) {
        co_yield GuideRunState::Success;
        // Leaves the coroutine, so that later buildings yield no second answer.
        co_return;
      }
    }
    co_yield GuideRunState::Failure;
  }
};
HANDLE_ACTION(CheckBuildingLevelExistActionImpl);

class CheckBuildingHaveRiskerActionImpl : public GuildRunActionCompoiste<CheckBuildingHaveRiskerAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    // Holds the building across the yields below, even if the player's list drops it meanwhile.
    Shared<BuildingInfoData> building;
    for (const auto& [id, candidate] : PlayerDataManager::S().Buildings()) {
      // The first building of this level is the only one examined; if it has no risker, others of
      // the same level are not tried.
      if (candidate->LevelConfig()->ID == act.buildingLevelId) {
        building = candidate;
        break;
      }
    }
    if (!building) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    // Reads the record afresh on each call, so a waiting check sees changes. IsWorking asks for
    // the risker of a building in CREATE or UP; otherwise it is the production risker of one in
    // DEFAULT.
    const auto holds = [&] {
      const proto::BuildingInfo& info = building->Info();
      if (act.IsWorking) return (info.status() == proto::CREATE || info.status() == proto::UP) && info.risker_id() > 0;
      return info.status() == proto::DEFAULT && info.production_risker_id() > 0;
    };
    while (!holds()) {
      co_yield GuideRunState::Running;
      // Without IsWait the Failure comes one pass after the first look, and the condition is not
      // tested again in between.
      if (!act.IsWait) {
        co_yield GuideRunState::Failure;
        co_return;
      }
    }
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CheckBuildingHaveRiskerActionImpl);

class CheckBuildingIsInProduceItemActionImpl : public GuildRunActionCompoiste<CheckBuildingIsInProduceItemAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
      // Every building of this level is searched, so one idle building does not hide another that
      // is making the item.
      if (building->Info().building_level_id() != act.buildingLevelId) continue;
      for (const auto& [index, line] : building->ProductionList()) {
        if (IsProducing(line, act.itemId)) {
          co_yield GuideRunState::Success;
          co_return;
        }
      }
    }
    co_yield GuideRunState::Failure;
  }
};
HANDLE_ACTION(CheckBuildingIsInProduceItemActionImpl);

class CheckItemProduceFinishActionImpl : public GuildRunActionCompoiste<CheckItemProduceFinishAction> {
  GuideSequence Execute() override { co_yield AnyFinished() ? GuideRunState::Success : GuideRunState::Failure; }

  bool AnyFinished() const {
    const TimerManager& clock = TimerManager::S();
    for (const Shared<BuildingInfoData>& building :
         PlayerDataManager::S().GetBuildingsByConfigId(Action().buildingDataId)) {
      // A building with either of these functions is judged by its production lines alone, even if
      // it can also sell.
      if (building->HaveFunc(proto::BFT_Product) || building->HaveFunc(proto::BFT_Equip)) {
        for (const auto& [index, line] : building->ProductionList()) {
          // The end time decides, not the status of the line, so an item counts as soon as its
          // time has run out.
          if (line.item_id() == Action().itemId && clock.IsTimeOut(line.end_time())) return true;
        }
      } else if (building->HaveFunc(proto::BFT_Sell)) {
        // A selling building has no item to match: itemId is ignored, and what counts is that the
        // time at which its gold is full has been reached.
        const int64_t full = building->Info().gold_full_time();
        if (clock.IsTimeOut(full) && clock.DiffTime(full).TotalSeconds() <= 0) return true;
      }
    }
    return false;
  }
};
HANDLE_ACTION(CheckItemProduceFinishActionImpl);

class CheckBuildingSelectedActionImpl : public GuildRunActionCompoiste<CheckBuildingSelectedAction> {
  GuideSequence Execute() override {
    return HoldsAtOnceOrLater(
        [this] {
          const Ref<CastleBuildingView> current = CurrentCastle().CurrentBuilding();
          const bool selected =
              current && current->LevelConfig() && current->LevelConfig()->ID == Action().buildingLevelId;
          // Works in both directions. With isopen false the check holds when nothing is selected,
          // when another level is selected, or when the selection has no level config.
          return selected == Action().isopen;
        },
        Action().iswait);
  }
};
HANDLE_ACTION(CheckBuildingSelectedActionImpl);

class CheckBuildingStateActionImpl : public GuildRunActionCompoiste<CheckBuildingStateAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    const Shared<sim::CastleBuilding> building = FindCastleBuildingOfKind(act.BuildId);
    const auto status = StatusOf(building);
    // The state has to be there at the first look; this check never waits for it to begin. An
    // empty status is tested first, because it must not be dereferenced. Past this point the
    // building is known to exist.
    if (!status || *status != act.State) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    if (act.InState) {
      // The end of the state counts, not the server's word that it has ended.
      while (true) {
        // The view and its record are fetched on each pass, since either can go while the check
        // waits. If one does, the wait is over and the check succeeds.
        const auto info = building->ElementView() ? building->ElementView()->GetBuildingInfo() : nullptr;
        if (!info || TimerManager::S().IsTimeOut(info->end_time())) break;
        co_yield GuideRunState::Running;
      }
    }
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CheckBuildingStateActionImpl);

class CheckBuildingStateForWaitActionImpl : public GuildRunActionCompoiste<CheckBuildingStateForWaitAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    // The first pass always yields, so the building is looked up on the second.
    co_yield GuideRunState::Running;
    const Shared<sim::CastleBuilding> building = FindCastleBuildingOfKind(act.buildId);
    // bWait covers the status only: a building that is not found now is a Failure at once, and it
    // is not looked up again.
    if (!building) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    // A building whose view or record has gone gives an empty status, which equals no value of
    // act.status.
    const auto holds = [&] { return StatusOf(building) == act.status; };
    if (!holds()) {
      co_yield GuideRunState::Running;
      while (!holds()) {
        // Even without bWait the status gets a second look. If it is wrong on pass two, the check
        // yields, tests again on pass three, and only then fails.
        if (!act.bWait) {
          co_yield GuideRunState::Failure;
          co_return;
        }
        co_yield GuideRunState::Running;
      }
    }
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CheckBuildingStateForWaitActionImpl);

// Hears which building the player starts to place.
class CheckConstructBuildingActionImpl : public GuildRunActionCompoiste<CheckConstructBuildingStartAction>,
                                         public ICastleGateEventListener {
  void Start() override {
    GuideRunAction::Start();
    // Cleared before listening, so that an event heard in an earlier run does not answer this one.
    IsConstructStart = false;
    CurrentCastle().AddListener(CastleGateEvent::ConstructBuildingStart, *this);
  }

  void Stop() override {
    GuideRunAction::Stop();
    // The castle may have closed by now, and CurrentCastle would throw; with no gate there is
    // nothing to leave.
    if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) gate->RemoveListener(*this);
  }

  bool OnEvent(const CastleGateEventArgs& args) override {
    if (args.size() >= 2) {
      const auto& second = args[1];
      // The id arrives either as a number or as text, and text is parsed into a number.
      const int32_t id = std::holds_alternative<int32_t>(second) ? std::get<int32_t>(second)
                                                                 : GetIntFromStr(std::get<std::string>(second));
      // The latest event decides: if the player starts the right building and then another one,
      // the flag goes back to false. An event with fewer than two arguments leaves it alone.
      IsConstructStart = id == Action().buildingId;
    }
    return true;
  }

  GuideSequence Execute() override {
    if (!UAppliaction::Get<CastleGate>()) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    while (IsDraggingNewBuilding()) co_yield GuideRunState::Running;
    // One more pass after the drag leaves time for the event to arrive; the flag is read only when
    // the check resumes. With no drag at all, this pass is all the time the player's choice has.
    co_yield GuideRunState::Running;
    co_yield IsConstructStart ? GuideRunState::Success : GuideRunState::Failure;
  }

  static bool IsDraggingNewBuilding() {
    const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
    // Other kinds of drag do not hold the check up, and a castle that closes during the drag ends
    // the wait.
    if (!gate || gate->DragType() != CastleDragType::ConstructDrag) return false;
    const Ref<CastleBuildingView> current = gate->CurrentBuilding();
    // Only a building whose edit type is BET_Normal counts as being placed.
    return current && current->Config() && IsEditType(*current->Config(), proto::BET_Normal);
  }

  bool IsConstructStart = false;
};
HANDLE_ACTION(CheckConstructBuildingActionImpl);

// Hears which building the player finishes, or sees one standing finished already.
class CheckConstructBuildingEndActionImpl : public GuildRunActionCompoiste<CheckConstructBuildingEndAction>,
                                            public ICastleGateEventListener {
  void Start() override {
    GuideRunAction::Start();
    IsCheckSuccess = false;
    CurrentCastle().AddListener(CastleGateEvent::EndConstruct, *this);
  }

  void Stop() override {
    GuideRunAction::Stop();
    if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) gate->RemoveListener(*this);
  }

  bool OnEvent(const CastleGateEventArgs& args) override {
    // The level has to come as a number here; text is not parsed, and the event is turned down.
    if (args.size() < 2 || !std::holds_alternative<int32_t>(args[1])) return false;
    if (std::get<int32_t>(args[1]) != Action().levelId) return false;
    // Once set, the flag stays set for this run: events for other levels return above without
    // clearing it.
    IsCheckSuccess = true;
    return true;
  }

  GuideSequence Execute() override {
    // Looked for once, on the first pass. If no enabled building of this level is in DEFAULT by
    // then, only the event can end the check, which waits for it without limit and never yields
    // Failure.
    const bool standing = FindCastleBuilding([&](const sim::IBuildingView& view) {
                            const auto level = view.GetLevelConfig();
                            const auto info = view.GetBuildingInfo();
                            return level && level->ID == Action().levelId && info && info->status() == proto::DEFAULT;
                          }) != nullptr;
    if (!standing) {
      while (!IsCheckSuccess) co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }

  bool IsCheckSuccess = false;
};
HANDLE_ACTION(CheckConstructBuildingEndActionImpl);

}  // namespace game::guide
