// The leaves that walk to a point, along a path or at random, and those that turn a character or set its pace.
#include "game/ai/data/movement_nodes.h"
#include "game/ai/leaves/walking_leaf.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/random/randomer.h"

namespace game::ai {
namespace {

// A leaf whose data names a direction.
class FacingLeaf : public Leaf {
 protected:
  // None, with a note, if there is nothing to face.
  std::optional<UQuaternion> Facing(ForwardType type, UVector3 point, std::string_view no_building_note) {
    // The first two cases hand over a rotation as it is stored; the others work one out from a
    // point. A missing target or building leaves the switch with a note and ends in no facing.
    switch (type) {
      case ForwardType::OwnerForward:
        return View().Rotation();
      case ForwardType::BronForward:
        return Owner().BronRotation;
      case ForwardType::LookAtCamera:
        return TowardsDistant(StateView().CameraPosition());
      case ForwardType::LookAtPos:
        return TowardsDistant(point);
      case ForwardType::ForwardOfTarget:
        if (const auto target = Tree().TryToGetTarget()) return Towards(target->Position());
        Note("failure", "no found target!");
        break;
      case ForwardType::ForwardOfBuildingTarget:
        if (const auto place = TargetPlace()) return Towards(place->Position());
        Note("failure", no_building_note);
        break;
    }
    return std::nullopt;
  }

 private:
  // The height is dropped so that the character turns on the level: from the origin, the point (3,
  // 5, 4) gives (3, 0, 4).
  UVector3 WayTo(UVector3 point) const { return (point - View().Position()).ZeroY(); }
  UQuaternion Towards(UVector3 point) const { return UQuaternion::LookRotation(WayTo(point).normalized()); }

  // A point straight above or below leaves no direction once the height is gone, so it is refused
  // here before it can be normalized. The length is compared squared, which saves a root.
  // LookAtPos comes through here as well as the camera.
  std::optional<UQuaternion> TowardsDistant(UVector3 point) {
    if (WayTo(point).sqrMagnitude() > kMathEpsilon) return Towards(point);
    Note("failure", "zero dis from camera");
    return std::nullopt;
  }
};

// The turn is made at once, not over time. With nothing to face, the rotation stays as it was and
// the leaf fails.
class ActionRotation : public ActionComposite<TreeNodeRotation, FacingLeaf> {
  NodeRun Run() override {
    const auto facing = Facing(Node()->forward, Node()->lookAt, "no found target!");
    if (facing) View().SetRotation(Turned(*facing, Node()->offsetAngle.Value()));
    co_yield SuccessIf(facing.has_value());
  }
};
REGISTER_LEAF(ActionRotation);

// An interrupted walk goes on to its point.
class ActionMoveAways : public ActionComposite<TreeNodeMoveAway, FacingLeaf> {
  static constexpr float kReorderSeconds = 0.5f;

  NodeRun Run() override {
    // This leaf has no point of its own to give, and passes an empty one to Facing below.
    // LookAtPos would take that for a real place, so it is refused first.
    if (Node()->awayForward == ForwardType::LookAtPos) co_yield Fail(" No  process!");
    const auto facing = Facing(Node()->awayForward, {}, "no found target build!");
    if (!facing) co_yield Failure;
    const bool keeps_reach = Node()->valueOf == ValueOfFrom::AttackDistance;
    const float distance = keeps_reach ? Owner().AttackDistance : Node()->distance.InMetres();
    // The goal is worked out once, before the walk. Worked out again on the way, it would move
    // ahead with the character and never be reached.
    const UVector3 goal = View().Position() + Ahead(Turned(*facing, Node()->offsetAngle.Value()), distance);
    Note("stopDis  ", distance);
    Note("targetPos", goal);

    // Starting at Now() makes the first pass give the order before IsMoving is asked. Otherwise a
    // character that stands still would count as having arrived.
    float next_order = Now();
    while (true) {
      if (next_order <= Now()) {
        next_order = Now() + kReorderSeconds;
        if (!Owner().MoveToTarget(goal, true)) co_yield Failure;
      }
      // Coming to a stop counts as arrival, whatever the cause. The loop has no exit of its own,
      // so Success must be the last step taken from this run.
      co_yield View().IsMoving() ? Running : Success;
    }
  }
};
REGISTER_LEAF(ActionMoveAways);

class ActionMoveFreedom : public WalkingAction<TreeNodeMoveFreedom> {
  // The first repeat comes early and later ones are further apart: a walk ordered at 0 s is
  // ordered again just after 0.5 s, then about every 5 s.
  static constexpr float kFirstReorderSeconds = 0.5f;
  static constexpr float kReorderSeconds = 5;
  static constexpr int32_t kFullTurn = 360;

  NodeRun Run() override {
    // Chosen once and kept for the repeated orders, since a new random draw would send the
    // character elsewhere each time.
    const UVector3 goal = ChooseGoal();
    if (!OrderMove(goal)) co_yield Fail("can't catch :", goal);
    Note("TargetPos", goal);
    for (float next_order = Now() + kFirstReorderSeconds; View().IsMoving();) {
      if (Now() > next_order) {
        next_order = Now() + kReorderSeconds;
        if (!OrderMove(goal)) co_yield Fail("can't catch :", goal);
      }
      Note("CurrentPos", View().Position());
      co_yield Running;
    }

    // The wait counts from the end of the walk: with a time of 3 s, a character that stops at 20 s
    // succeeds at 23 s.
    const float end = Now() + Node()->time.InSeconds();
    Note("WaitEndTime", end);
    while (end > Now()) co_yield Running;
    co_yield Success;
  }

  // A random goal lies on the circle around the centre, not inside it: with a radius of 5 it is 5
  // away, and only the direction is drawn.
  UVector3 ChooseGoal() const {
    if (Node()->type == Data::TargetPositionType::BronPos) return Owner().BronPosition;
    const UVector3 centre = Node()->type == Data::TargetPositionType::Random ? View().Position() : Owner().BronPosition;
    const float radius = Radius();
    return centre + Ahead(Turned(UQuaternion::identity, Randomer::RandomMinAndMax(0, kFullTurn)), radius);
  }

  float Radius() const {
    if (Node()->valueOf == ValueOfFrom::PratolDistance) return Owner().PatrolDistance;
    return Node()->valueOf == ValueOfFrom::AttackDistance ? Owner().AttackDistance : Node()->randRaidus.InMetres();
  }
};
REGISTER_LEAF(ActionMoveFreedom);

// A point that cannot be reached is passed over.
class ActionMoveByPath : public WalkingAction<TreeNodeMoveByPath> {
  NodeRun Run() override {
    // This is a copy, so the indices stay valid if the owner's path changes during the many steps
    // of the walk.
    const std::vector<UVector3> path = Owner().PatrolPath;
    if (path.empty()) co_yield Failure;
    if (Tree().IsDebug()) Note("path", TextOf(path));

    // There and back doubles the stops. A path of 3 points gives 6 stops with the indices 0, 1, 2,
    // 2, 1, 0, so the far point is ordered twice in a row.
    const size_t stops = Node()->reversed ? 2 * path.size() : path.size();
    for (size_t stop = 0; stop < stops; ++stop) {
      const bool returning = stop >= path.size();
      const size_t index = returning ? stops - 1 - stop : stop;
      Note("moveTo", path[index]);
      Note("index", index);
      Note("reversed", returning);
      OrderMove(path[index]);
      while (View().IsMoving()) co_yield Running;
      // Each stop takes at least one step, even when its point cannot be reached; without this a
      // path of such points would be run through in a single step.
      co_yield Running;
    }
    Owner().StopMove();
    co_yield Success;
  }

  static std::string TextOf(const std::vector<UVector3>& path) {
    std::string text;
    for (const UVector3& point : path) text += point.ToString();
    return text;
  }
};
REGISTER_LEAF(ActionMoveByPath);

// A leaf that must get to its point, and puts a character there that does not get on.
class ErrandLeaf : public WalkingLeaf {
 protected:
  // The character is stuck if it has come less far than this in that time.
  struct LeastProgress {
    float distance, seconds;
  };

  // Fails only if an order to move is refused. Coming within stop of the goal, ceasing to move and
  // being put at the goal all end in Success.
  NodeRun WalkTo(UVector3 goal, float stop, LeastProgress least) {
    constexpr float kReorderSeconds = 2.5f;
    if (!OrderMove(goal)) co_yield FailAt("Failure", "Can't reach pos");
    co_yield Running;

    float last_order = Now();
    Checkpoint checkpoint{View().Position(), Now()};
    while (View().IsMoving()) {
      if (IsStuck(checkpoint, least)) {
        View().SetPosition(goal);
        break;
      }
      const float distance = UVector3::Distance(View().Position(), goal);
      if (distance <= stop) break;
      Note("dis", distance, "->", stop);
      co_yield Running;
      // The tests above run at each step, but the order is repeated only after 2.5 s.
      if (Now() < last_order + kReorderSeconds) continue;
      last_order = Now();
      if (!OrderMove(goal)) co_yield FailAt("Failure", "Can't reach pos");
    }
    Note("stop", "success");
    Owner().StopMove();
    co_yield Success;
  }

 private:
  struct Checkpoint {
    UVector3 position;
    float time;
  };

  // Compares positions one period apart and then starts the next period, so it changes the
  // checkpoint. With 10 m in 10 s, a character that is 4 m from its checkpoint just after 10 s is
  // stuck, while one 12 m away gets a new period. The distance is a straight line, so a detour
  // that leads back counts as little progress.
  bool IsStuck(Checkpoint& checkpoint, LeastProgress least) const {
    if (Now() - checkpoint.time <= least.seconds) return false;
    const Checkpoint last = std::exchange(checkpoint, {View().Position(), Now()});
    return UVector3::Distance(last.position, checkpoint.position) < least.distance;
  }
};

class ActionMoveToTargetPosition : public ActionComposite<TreeNodeMoveToTargetPosition, ErrandLeaf> {
  static constexpr float MaxMoveTime = 10;
  static constexpr float MaxMoveDis = 10;

  NodeRun Run() override {
    const std::optional<UVector3> goal = Goal();
    if (!goal) co_yield FailAt("Failure", RiskerView() ? "Can't  get figth Target Pos " : "Not a risker");
    Note("Pos", *goal);
    if (Node()->fastMove) {
      View().SetPosition(*goal);
      co_yield Success;
    }
    // LeastProgress takes the distance before the time. Both are 10 here, so a swap would go
    // unnoticed until one of them changes.
    NodeRun walk = WalkTo(*goal, Node()->stopDistance.InMetres(), {MaxMoveDis, MaxMoveTime});
    while (walk.Next()) co_yield walk.Current();
  }

  // Only the last case can come back empty: the owner may not be an adventurer, or its view may
  // have no spawn to give.
  std::optional<UVector3> Goal() const {
    if (Node()->targetValue == Data::ValueOfTarget::Pos) return Node()->TargetPos;
    if (Node()->targetValue == Data::ValueOfTarget::BronPos) return Owner().BronPosition;
    return RiskerView() ? RiskerView()->GetFightTargetSpawn() : std::nullopt;
  }
};
REGISTER_LEAF(ActionMoveToTargetPosition);

class ActionMoveToTransPort : public ActionComposite<TreeNodeMoveToTransPort, ErrandLeaf> {
  static constexpr float kStopDistance = 1;
  // Any distance is less than infinity, so the first comparison, after 999 s, finds the character
  // stuck however far it has come. That turns the progress test into a plain time limit, after
  // which it is put at the goal.
  static constexpr LeastProgress kTimeLimit{std::numeric_limits<float>::infinity(), 999};

  NodeRun Run() override {
    const UVector3 goal = StateView().GetTransportPos();
    Note("Pos", goal);
    NodeRun walk = WalkTo(goal, kStopDistance, kTimeLimit);
    while (walk.Next()) co_yield walk.Current();
  }

  // An interrupted walk goes on.
  void OnStop() override {}
};
REGISTER_LEAF(ActionMoveToTransPort);

// The speed stays set after the leaf has ended. The default is stored in centimetres, so 450 is
// set as 4.5.
class ActionChangeSpeed : public InstantAction<TreeNodeChangeSpeed> {
  RunStatus Decide() override {
    const bool usual = Node()->valueOf == Data::ValueOfSpeed::Default;
    const float speed =
        usual ? sim::FromCentimetres(StateView().ConstValues()->DEFAULT_SPEED) : Node()->speed.InMetres();
    Note("Speed", speed);
    View().SetSpeed(speed);
    return Success;
  }
};
REGISTER_LEAF(ActionChangeSpeed);

}  // namespace
}  // namespace game::ai
