// An adventurer's walks into, through and out of buildings.
#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "game/castle/buildings/roads/bezier_curve.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_scene_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/curve_line_player.h"

namespace game {
namespace {

// A turn rate is a share of the remaining angle per second: TurnBody at rate 5 covers a quarter of
// it in a frame of 0.05 s.
constexpr float kDoorwaySeconds = 1, kIndoorTurnRate = 5;

// Its requester hears of a move only once.
void Finish(PathMoveState& move, bool success) {
  move.Completed(success);
  move.completedCallBack = nullptr;
}

// The return leg of a round trip flips the direction, so a reversed move with startBack set runs
// forwards again.
bool RunsBackwards(const PathMoveState& move) { return move.reverse != move.startBack; }

bool IsPastItsEnd(const PathMoveState& move) {
  return RunsBackwards(move) ? move.ticks < move.sTick : move.ticks >= move.eTick;
}

float ClampedTicks(const PathMoveState& move) { return std::min(std::max(move.ticks, move.sTick), move.eTick); }

// Fits a new move to where the walker already is, so that he does not jump to its start.
// Interrupted at 0.4, a reversed move over 0 to 1 has goal 0 and becomes a reversed run over 0 to
// 0.4.
void ContinueFrom(PathMoveState& move, float ticks) {
  const float goal = move.reverse ? move.sTick : move.eTick;
  move.reverse = ticks > goal;
  move.sTick = std::min(ticks, goal);
  move.eTick = std::max(ticks, goal);
}

}  // namespace

// The id is kept even when no view of that building is found; joined_view_ then stays null, and
// WalkInside refuses the walk.
void CastleRiskerView::SetEnterSceneViewServerId(int64_t id) {
  entered_id_ = id;
  joined_view_ = nullptr;
  if (id <= 0) return;
  const auto place =
      CastlePerceptionView::S().FindOneI<CastleSceneView>([&](CastleSceneView& view) { return view.BuildID() == id; });
  if (place) joined_view_ = place->inspector;
}

Ref<BezierCurve> CastleRiskerView::PathOf(proto::BuildingPathType type) const {
  return joined_view_ ? joined_view_->GetPath(type) : nullptr;
}

Ref<sim::IPointLinePlay> CastleRiskerView::GetLineByType(proto::BuildingPathType path_type) const {
  return joined_view_ ? joined_view_->GetPathPlay(path_type) : nullptr;
}

sim::RequestAsync CastleRiskerView::EnterBuilding(int64_t building_id) {
  // The building must be joined before PathOf is called, as that reads joined_view_.
  SetEnterSceneViewServerId(building_id);
  view_state_ = RiskerViewState::InBuilding;
  return WalkInside(proto::BPT_GO_INTO, {.path = PathOf(proto::BPT_GO_INTO), .totalTime = kDoorwaySeconds});
}

sim::RequestAsync CastleRiskerView::MoveOutBuilding() {
  // Both the check and the path depend on joined_view_, which SetEnterSceneViewServerId(-1)
  // clears, so they have to come first.
  const bool is_inside = IsInBuilding() && joined_view_;
  PathMoveState move{.reverse = true, .path = PathOf(proto::BPT_GO_INTO), .totalTime = kDoorwaySeconds};
  SetEnterSceneViewServerId(-1);
  move.completedCallBack = [this](bool success, sim::RequestAsync request) {
    if (success) view_state_ = RiskerViewState::Freedom;
    request.Complete(success);
  };
  if (is_inside) return RequestPathMove(proto::BPT_GO_INTO, std::move(move));
  // With no building to walk out of, the move counts as done at once, and the callback sets him
  // free.
  move.Completed(true);
  return move.userState;
}

sim::RequestAsync CastleRiskerView::PlayMovePath(proto::BuildingPathType path_type, bool back, bool reversed,
                                                 float start_tick, float end_tick, float duration) {
  return WalkInside(path_type, {.reverse = reversed,
                                .back = back,
                                .path = PathOf(path_type),
                                .totalTime = duration,
                                .sTick = start_tick,
                                .eTick = end_tick});
}

sim::RequestAsync CastleRiskerView::PlayMovePath(proto::BuildingPathType path_type, sim::IPointLinePlay& path,
                                                 bool back, bool reversed, float start_tick, float end_tick,
                                                 float duration) {
  // The cast is to a reference, so a line that is not a CurveLinePlayer throws std::bad_cast.
  const Ref<BezierCurve> curve = dynamic_cast<CurveLinePlayer&>(path).Curve();
  return WalkInside(path_type, {.reverse = reversed,
                                .back = back,
                                .path = curve,
                                .totalTime = duration,
                                .sTick = start_tick,
                                .eTick = end_tick});
}

sim::RequestAsync CastleRiskerView::WalkInside(proto::BuildingPathType type, PathMoveState move) {
  if (!IsInBuilding() || !joined_view_) {
    view_state_ = RiskerViewState::Freedom;
    return move.userState.Complete(false);
  }
  move.completedCallBack = [](bool success, sim::RequestAsync request) { request.Complete(success); };
  return RequestPathMove(type, std::move(move));
}

// At most one move runs and one waits; a newer request fails the waiting one. A move on the same
// path takes over from the current tick if the old one is still running. A move on another path
// waits until the walker is back where the paths meet.
sim::RequestAsync CastleRiskerView::RequestPathMove(proto::BuildingPathType type, PathMoveState move) {
  // The handle is copied out first, since the move itself is moved away below.
  const sim::RequestAsync request = move.userState;
  if (auto waiting = std::exchange(waiting_move_, std::nullopt)) Finish(waiting->move, false);
  if (path_move_ && path_move_->type != type) {
    TurnBackToJunction();
    waiting_move_ = {type, std::move(move)};
    return request;
  }
  if (path_move_ && !has_path_move_ended_) ContinueFrom(move, ClampedTicks(path_move_->move));
  StartPathMove({type, std::move(move)});
  return request;
}

// The way in ends where all other paths begin.
void CastleRiskerView::TurnBackToJunction() {
  PathMoveState& move = path_move_->move;
  PlayMoveAni();
  Finish(move, false);
  move.sTick = 0;
  // The range is widened to 0 before clamping. Stopped at 0.7 on a path played from 0.5 to 0.8, he
  // walks back from 0.7 to 0, not to 0.5.
  move.ticks = ClampedTicks(move);
  move.reverse = path_move_->type != proto::BPT_GO_INTO;
  move.back = move.startBack = false;
  if (move.reverse) move.eTick = move.ticks;
  has_path_move_ended_ = false;
}

void CastleRiskerView::StartPathMove(PathMoveArgs args) {
  StopMove();
  // path_move_ is emptied before the old requester is told, so its callback finds no running move.
  if (auto previous = std::exchange(path_move_, std::nullopt)) Finish(previous->move, false);
  has_path_move_ended_ = false;
  // A building without such a path is no failure: the walker stays put and the request succeeds.
  if (!args.move.path) return Finish(args.move, true);
  args.move.ticks = args.move.reverse ? args.move.eTick : args.move.sTick;
  path_move_ = std::move(args);
  if (!IsLockAni()) PlayMoveAni();
  StepPathMove();
}

void CastleRiskerView::StepPathMove() {
  TurnBody(kIndoorTurnRate);
  // An ended move stays in path_move_ because RequestPathMove needs to know which path he stands
  // on; the flag keeps it from being stepped.
  if (!path_move_ || has_path_move_ended_) return ShowSpeed(0);
  PathMoveState& move = path_move_->move;
  // StartPathMove takes no move without a path, so a null here means that the curve has gone
  // during the walk.
  if (!move.path) return EndPathMove(false);
  ShowSpeed(Agent()->speed);
  if (IsPastItsEnd(move)) {
    // EndPathMove may start the waiting move in the same place, after which `move` no longer means
    // the one that ended; hence the return.
    if (!move.back || move.startBack) return EndPathMove(true);
    move.startBack = true;
  }
  // Ticks are fractions of the whole curve, and totalTime is for all of it: 0.05 s at speed 1 and
  // totalTime 2 adds 0.025. Without a duration, one step covers the whole curve.
  const float step = move.totalTime > 0 ? Time::Delta() * move.speed / move.totalTime : 1;
  move.ticks += RunsBackwards(move) ? -step : step;
  const Vec3 point = move.path->GetPointAt(Clamp01(move.ticks));
  // The direction has to be taken before the node is moved, or the difference would be zero.
  FaceAlong(point - GetPosition());
  GetNode().SetPosition(point);
}

void CastleRiskerView::EndPathMove(bool success) {
  has_path_move_ended_ = true;
  Finish(path_move_->move, success);
  if (auto waiting = std::exchange(waiting_move_, std::nullopt)) StartPathMove(std::move(*waiting));
}

}  // namespace game
