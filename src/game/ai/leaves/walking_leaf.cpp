/*
 * Walks a character to a building: FindHome finds the room's view, WalkToEntrance orders the move
 * and repeats the order while the walk lasts, and OnStop halts a walk still running.
 */
#include "game/ai/leaves/walking_leaf.h"

namespace game::ai {

void WalkingLeaf::OnStop() {
  if (IsRunning()) Owner().StopMove();
}

Ref<sim::IBuildingView> WalkingLeaf::FindHome() {
  const int64_t room = Record() ? Record()->room_building_id() : 0;
  const auto home = Record() ? Perception().FindOneBuilding(room, false) : nullptr;
  if (home && home->ElementView()) return home->ElementView();
  Note("Room Empty", room);
  return nullptr;
}

NodeRun WalkingLeaf::WalkToEntrance(Ref<sim::IBuildingView> building) {
  constexpr float kReorderSeconds = 1;
  while (building) {
    const UVector3 entrance = building->Entrance();
    if (!OrderMove(entrance)) co_yield FailAt("Target No path", entrance);
    for (const float ordered = Now(); View().IsMoving() && Now() <= ordered + kReorderSeconds;) {
      Note("moving dis", UVector3::Distance(View().Position(), entrance));
      co_yield Running;
    }
    // If the character still moves, the outer loop reads the entrance again. A walk that is over
    // fails if the building has gone meanwhile.
    if (!View().IsMoving()) co_yield SuccessIf(bool(building));
  }
  co_yield Failure;
}

}  // namespace game::ai
