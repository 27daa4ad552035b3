// The leaves that bring a character to its target, to a building or to a collection point.
#include "game/ai/data/action_nodes.h"
#include "game/ai/data/movement_nodes.h"
#include "game/ai/leaves/walking_leaf.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/city_rows.h"

namespace game::ai {
namespace {

// When an approach gives its order again, and when it gives up.
class ApproachClock {
 public:
  // Orders are never closer together than the shortest interval: a reorder time of 1 second
  // becomes 2.5, one of 4 stays 4. A limit of zero or less means that the approach never gives up.
  ApproachClock(float now, const FieldValue& reorder_time, const FieldValue& time_limit)
      : interval_(std::max(kShortestInterval, reorder_time.InSeconds())), limit_(time_limit.InSeconds()), start_(now) {}

  // True at the first call, and then once in an interval.
  bool TakeOrder(float now) {
    // The comparison is strict: after an order at 10 with an interval of 2.5, a call at 12.5 is
    // still refused and the first one later than that is granted.
    if (next_order_ >= now) return false;
    next_order_ = now + interval_;
    return true;
  }

  // Started at 10 with a limit of 8, this gives 18. Without a limit it returns the limit itself,
  // which is no point in time, so `HasRunOut` tests the limit first.
  float Deadline() const { return limit_ > 0 ? start_ + limit_ : limit_; }
  bool HasRunOut(float now) const { return limit_ > 0 && Deadline() < now; }

 private:
  static constexpr float kShortestInterval = 2.5f;

  float interval_, limit_, start_;
  float next_order_ = 0;
};

class ActionMoveCloseTarget : public WalkingAction<TreeNodeMoveCloseTarget> {
  NodeRun Run() override {
    const Ref<sim::Character> target = Tree().TryToGetTarget(false).get();
    if (!target) co_yield FailAt("TryToGetTarget failed ", Tree());
    const float stop = Node()->stopDistance.InMetres();
    // A character already inside the distance succeeds without `StopMove`. At exactly the distance
    // it falls through to the end instead, where it is stopped.
    if (const float gap = sim::Character::Distance(Owner(), *target); gap < stop) {
      Note("dis < stopDiscance", gap);
      co_yield Success;
    }

    ApproachClock clock(Now(), Node()->checkNewPosTime, Node()->maxCloseTime);
    // Losing the target ends the loop just as reaching it does: the character stops and the leaf
    // succeeds. Success is therefore no proof that the target is still there.
    while (IsPresent(target) && sim::Character::Distance(Owner(), *target) > stop) {
      Note("distance", sim::Character::Distance(Owner(), *target));
      Note("stopdistance", stop);
      co_yield Running;
      // The target may have gone during the step that just passed, and its position is read next.
      if (!IsPresent(target)) break;
      // `OrderMove` is called only when the clock grants it. In between, the character heads for
      // the place where the target stood at the last order.
      if (clock.TakeOrder(Now()) && !OrderMove(target->Position())) co_yield Fail("can't target to pos");
      if (clock.HasRunOut(Now())) {
        Owner().StopMove();
        co_yield Fail("time out, maxTime:", clock.Deadline());
      }
    }
    Owner().StopMove();
    co_yield Success;
  }
};
REGISTER_LEAF(ActionMoveCloseTarget);

class ActionMoveCloseBuilding : public WalkingAction<TreeNodeMoveCloseBuilding> {
  // So near, a character without a path counts as being there.
  static constexpr float kNearEnough = 5;

  NodeRun Run() override {
    const Ref<sim::ISceneView> place = TargetPlace();
    if (!place) co_yield FailAt("TryToGetTargetBuilding failed ", Tree());
    Note("Target", place->Index());

    // The walk is a run of its own, advanced by one step for each step of this one. After the
    // loop, `Current` holds its result.
    NodeRun walk = WalkTo(place);
    while (GoesOn(walk)) co_yield Running;
    if (walk.Current() == Failure) co_yield Failure;
    Owner().StopMove();

    // Only entering needs an adventurer; any other character can use the leaf to walk up to a
    // building.
    if (Node()->Enter) {
      if (!RiskerView()) co_yield Fail("need riskerview");
      // Tested after the walk, since the building may have vanished or been picked up on the way.
      if (!CanBeEntered(place)) co_yield Failure;
      const sim::RequestAsync entering = RiskerView()->EnterBuilding(place->BuildID());
      while (entering.IsRequesting()) co_yield Running;
      if (!entering.Success()) co_yield Fail("success=false");
    }
    if (Node()->LookAtBuild && place) View().LookAt(place->Position());
    co_yield Success;
  }

  // `place` is taken by value because a coroutine keeps its parameters in its frame, where the Ref
  // outlives the call that started the walk.
  NodeRun WalkTo(Ref<sim::ISceneView> place) {
    float stop = Node()->stopDistance.InMetres();
    ApproachClock clock(Now(), Node()->checkNewPosTime, Node()->maxCloseTime);
    Note("CloseEndTime", clock.Deadline());
    // Read once, so the walk does not follow a building that is moved meanwhile.
    UVector3 goal = place->Entrance();
    if (Node()->offsetAngle.Value() != 0) {
      // The stop distance is spent on the goal. With 2 metres and an angle of 90, the goal shifts
      // by 2 and `stop` becomes 0, so the character walks to the shifted point instead of halting
      // 2 metres short of it.
      goal += Ahead(Turned(place->Rotation(), Node()->offsetAngle.Value()), std::exchange(stop, 0));
    }
    // A refused order is forgiven near the building. The distance is measured to its position, not
    // to the entrance.
    if (!OrderMove(goal) && UVector3::Distance(place->Position(), View().Position()) > kNearEnough) {
      co_yield Fail("can't nav");
    }

    // A character that stops moving by itself counts as arrived, even if `HasReached` was never
    // true.
    while (View().IsMoving()) {
      co_yield Running;
      if (HasReached(goal, stop)) break;
      // The clock knows nothing of the order given above, so its first grant repeats that order
      // after the first step.
      if (clock.TakeOrder(Now()) && !OrderMove(goal)) co_yield Failure;
      if (clock.HasRunOut(Now())) {
        Owner().StopMove();
        co_yield Failure;
      }
    }
    co_yield Success;
  }

  bool HasReached(UVector3 goal, float stop) {
    // Height is left out, so a goal above or below the character can still be reached. The
    // distance noted further down includes it and may be larger than the one compared.
    const float over_ground = UVector3::Distance(View().Position().ZeroY(), goal.ZeroY());
    if (over_ground <= stop) {
      Note("stop", "nowDis:", over_ground, "-> stop:", stop);
      return true;
    }
    Note("distance", UVector3::Distance(View().Position(), goal));
    Note("stopdistance", stop);
    return false;
  }

  static bool CanBeEntered(const Ref<sim::ISceneView>& place) {
    const auto building = place.As<sim::IBuildingView>();
    // A place that is no building, such as a region, is never moving and passes.
    return place && !(building && building->IsMoving());
  }
};
REGISTER_LEAF(ActionMoveCloseBuilding);

// Succeeds even if there is no ground to land on.
class ActionTransferToBuilding : public InstantAction<TreeNodeTransferToBuilding> {
  RunStatus Decide() override {
    if (!RiskerView()) return Failure;
    const Ref<sim::ISceneView> place = TargetPlace();
    if (!place) return FailAt("TryToGetTargetBuilding failed ", Tree());
    Note("dis < targetBuilding", place->Index());

    // Measured to the position, while the transfer goes to the entrance. With a minimum of 10 and
    // a distance of 6, the character stays where it is and the leaf still succeeds.
    const float distance = UVector3::Distance(View().Position(), place->Position());
    if (distance < Node()->MinTransferDistance.InMetres()) {
      Note("dis < MinTransferDistance", distance);
    } else if (!Owner().TransferTo(place->Entrance(), Node()->TransferRadius.InMetres())) {
      Note("dis < FindTragetError", place->Entrance());
    }
    return Success;
  }
};
REGISTER_LEAF(ActionTransferToBuilding);

class ActionGoHome : public WalkingAction<TreeNodeGoHome> {
  NodeRun Run() override {
    if (!RiskerView()) co_yield Failure;
    NodeRun walk = WalkToEntrance(FindHome());
    while (GoesOn(walk)) co_yield Running;
    if (walk.Current() == Failure) co_yield Failure;

    Owner().StopMove();
    const sim::RequestAsync sleeping = RiskerView()->Sleep();
    while (sleeping.IsRequesting()) co_yield Running;
    co_yield sleeping.Success() ? Success : Fail("Request server error!!");
  }

  // Runs on every stop, and so also halts a character whose walk home is interrupted before the
  // leaf stops it itself.
  void OnStop() override { Owner().StopMove(); }
};
REGISTER_LEAF(ActionGoHome);

class ActionBeginCollect : public WalkingAction<TreeNodeActionBeginCollect> {
  static constexpr float kArmsLength = 1.5f;
  static constexpr float kReorderSeconds = 0.5f;

  NodeRun Run() override {
    if (!RiskerView()) co_yield Failure;
    const Ref<sim::CollectionElement> point = Perception().FindOneCollection(Owner(), Node()->fiterType).get();
    if (!point) co_yield FailAt("Nocollect", "nofound");
    // Checked before the first order, so a character that cannot afford the collecting does not
    // set out at all.
    if (CheckCost(DataOf(point)) == Failure) co_yield Failure;

    // A copy, so the walk can go on without touching the point, which may vanish meanwhile.
    const UVector3 goal = point->Position();
    // A stop distance of 0.5 gives a reach of 2.
    const float reach = Node()->stopDistance.InMetres() + kArmsLength;
    Note("pos", goal);
    for (float next_order = 0; UVector3::Distance(View().Position(), goal) > reach;) {
      if (next_order < Now()) {
        next_order = Now() + kReorderSeconds;
        if (!OrderMove(goal)) co_yield Fail("move failure!");
      }
      // Asked in every step, right after a possible order, so a character that is blocked or never
      // got going fails here instead of waiting forever.
      co_yield View().IsMoving() ? Running : Fail("can't start move!");
    }
    Owner().StopMove();
    co_yield Running;

    if (reach > 0) View().SetRotation(UQuaternion::LookRotation(goal - View().Position()));
    // The point may have gone during the walk, so its data is fetched anew. No step passes between
    // this check and the request.
    if (!DataOf(point)) co_yield Failure;
    const sim::RequestAsync collecting = RiskerView()->BeginCollect(*DataOf(point));
    while (collecting.IsRequesting()) co_yield Running;
    co_yield SuccessIf(collecting.Success());
  }

  static Ptr<const proto::CollectionPoint> DataOf(const Ref<sim::CollectionElement>& point) {
    return IsPresent(point) ? point->ElementView()->PointData() : nullptr;
  }

  // Only the first gather point counts. Having exactly the cost is enough, and nothing is deducted
  // here. The event is fired only for a shortage, not for missing data.
  RunStatus CheckCost(Ptr<const proto::CollectionPoint> point) {
    if (!point || point->gather_point().empty()) return Fail("Point is null");
    const auto gather = FindRow<row::GatherPoint>(point->gather_point(0).gather_point_id());
    if (!gather) return Failure;
    if (Owner().FinalValue(proto::CurrentCollectProduction) >= gather->GatherProductionCost) return Success;
    Owner().FireEvent(sim::RiskerEventType::NoCollectPoint);
    return Fail("need point:", gather->GatherProductionCost);
  }
};
REGISTER_LEAF(ActionBeginCollect);

}  // namespace
}  // namespace game::ai
