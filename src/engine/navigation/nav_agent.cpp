/*
 * Walks a node over the navigation mesh by means of a body in a Detour crowd. The body exists
 * while the agent is on the mesh: Prepare joins or follows a moved node, PlaceAt sets the body
 * down and Leave removes it. A target goes through Plan, which finds a path, and Follow, which
 * gives it to the body. BeforeCrowdStep writes the settings and AfterCrowdStep takes the new place
 * back to the node. `target_` is the point asked for and `destination_` the point where the path
 * ends.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

// How far an agent, or its target, is moved to get out of an obstacle that was put on it.
constexpr float kEscapeReach = 20;
// The least stopping distance, so that an agent with a distance of 0 still arrives without hitting
// the point exactly.
constexpr float kArrived = 0.05f;
// Nearer than this, two points of the mesh are one place.
constexpr float kSamePlace = 1e-3f;
constexpr float kDegreesPerSecond = 540;
// The most that a crowd's corridor takes; the crowd plans the rest on the way.
constexpr size_t kLongestCorridor = 255;

// Clears all three velocities, so that none carries over into the next step.
void Halt(dtCrowdAgent& body) {
  for (float* velocity : {body.vel, body.nvel, body.dvel}) std::fill_n(velocity, 3, 0.f);
}

}  // namespace

bool NavAgent::IsOnMesh() { return Prepare(); }

bool NavAgent::SetDestination(Vec3 target) {
  // Prepare must come first, as Plan uses the body and the mesh without checking them. A failed
  // Plan changes nothing, so an earlier path goes on.
  if (Prepare() && Plan(target, Navigation::kReach)) return true;
  LogError("{} cannot walk to ({}, {}, {}): {} is off the navigation mesh", GetNode().Path(), target.x, target.y,
           target.z, body_ ? "that" : "the agent");
  return false;
}

// The path itself may be older than the mesh, or start elsewhere; one that was just found from here is followed as it
// is, rather than searched for again.
bool NavAgent::SetPath(const NavPath& path) {
  if (path.corners.empty()) return false;
  if (Prepare() && StartsHere(path)) {
    target_ = path.corners.back();
    Follow(path);
    return true;
  }
  // Just the last corner is kept, and the way to it is searched for from here.
  return SetDestination(path.corners.back());
}

void NavAgent::ResetPath() {
  target_ = destination_ = std::nullopt;
  if (!body_) return;
  body_->targetState = DT_CROWDAGENT_TARGET_NONE;
  // Shrinks the corridor to the polygon under the agent, which stays on the mesh without a target.
  body_->corridor.reset(body_->corridor.getFirstPoly(), body_->npos);
  Halt(*body_);
}

Vec3 NavAgent::Velocity() const { return body_ && !is_stopped ? glm::make_vec3(body_->vel) : Vec3(); }

Vec3 NavAgent::NextPosition() { return Prepare() ? on_mesh_ + kUp * base_offset : GetNode().Position(); }

// A place that it can slide to over the mesh keeps its way, which would otherwise be searched for again.
void NavAgent::SetNextPosition(Vec3 position) {
  const Vec3 on_mesh = position - kUp * base_offset;
  if (Prepare() && SlideTo(on_mesh)) return;
  Resettle(on_mesh, Navigation::kReach);
}

bool NavAgent::Warp(Vec3 position) {
  // The old target is dropped, so a warp ends the walk. The node is set before PlaceAt, which
  // remembers where it stood, and stays at the given position if no mesh is within reach.
  ResetPath();
  GetNode().SetPosition(position);
  PlaceAt(position, Navigation::kReach) ? MoveNode() : Leave();
  return body_;
}

void NavAgent::Move(Vec3 offset) {
  // One test does for all three, since an infinite or NaN part makes the sum so too.
  if (!Prepare() || !std::isfinite(offset.x + offset.y + offset.z)) return;
  SlideTo(on_mesh_ + offset);
  if (updates_position) MoveNode();
}

void NavAgent::OnEnabled() { Global<NavWorld>().agents.push_back(this); }

void NavAgent::OnDisabled() {
  ResetPath();
  Leave();
  // The world holds a bare pointer to the agent, which must not outlast it there.
  std::erase(Global<NavWorld>().agents, this);
}

void NavAgent::BeforeCrowdStep() {
  // Written before each step, so that a changed field takes effect in the next one.
  if (Prepare()) WriteSettings();
}

void NavAgent::AfterCrowdStep(float seconds) {
  if (!body_) return;
  // The former place is kept to tell whether the step moved the agent.
  const Vec3 before = std::exchange(on_mesh_, Vec3(body_->npos[0], body_->npos[1], body_->npos[2]));
  if (destination_) {
    const float left = std::hypot(destination_->x - on_mesh_.x, destination_->z - on_mesh_.z);
    // With more corners ahead, the straight distance may cross a wall, and the agent would stop
    // beside its goal. At a stopping distance of 2, it arrives at 1.9 if at most one corner is
    // left.
    const bool on_last_stretch = body_->ncorners <= 1;
    if (on_last_stretch && left <= std::max(stopping_distance, kArrived)) ResetPath();
  }
  if (on_mesh_ == before && GetNode().Position() == on_mesh_ + kUp * base_offset) return;
  if (updates_position) MoveNode();
  if (updates_rotation && IsMoving()) TurnNode(seconds);
}

void NavAgent::Rejoin() { Resettle(on_mesh_, kEscapeReach); }

void NavAgent::Resettle(Vec3 position, float reach) {
  if (!PlaceAt(position, reach)) Leave();
  // Plans again from the point first asked for. If the agent is off the mesh or finds no way, the
  // target is given up.
  if (target_ && !(body_ && Plan(*target_, kEscapeReach))) ResetPath();
}

// Joins the mesh if need be, and follows a node that something else has moved.
bool NavAgent::Prepare() {
  if (!IsRunning() || !Global<NavWorld>().CurrentMesh()) return false;
  // If the agent moves the node, a node that is not where it was last left has been moved by
  // something else, and the agent follows it. Otherwise the two may differ freely.
  if (body_ && (!updates_position || GetNode().Position() == node_position_)) return true;
  Resettle(GetNode().Position() - kUp * base_offset, Navigation::kReach);
  return body_;
}

bool NavAgent::PlaceAt(Vec3 position, float reach) {
  NavWorld& world = Global<NavWorld>();
  const TiledMesh* mesh = IsRunning() ? world.CurrentMesh() : nullptr;
  const std::optional<MeshPoint> point = mesh ? mesh->Nearest(position, reach) : std::nullopt;
  if (!point) return false;
  // Added after a point has been found, so that failure leaves no new body behind; a body already
  // there is used again.
  if (!body_) body_ = &world.AddBody();
  on_mesh_ = point->position;
  // Remembered although the node is not moved here, since Prepare would otherwise settle the agent
  // again at each call.
  node_position_ = GetNode().Position();
  rcVcopy(body_->npos, glm::value_ptr(on_mesh_));
  body_->corridor.reset(point->polygon, body_->npos);
  // The walls gathered around the former place no longer apply.
  body_->boundary.reset();
  body_->state = DT_CROWDAGENT_STATE_WALKING;
  WriteSettings();
  return true;
}

bool NavAgent::SlideTo(Vec3 goal) {
  const dtQueryFilter everywhere;
  // Slides along the surface and stops at its edge, so the place reached may fall short of the
  // goal. The result tells whether it was reached, leaving height aside.
  body_->corridor.movePosition(glm::value_ptr(goal), &Global<NavWorld>().CurrentMesh()->Query(), &everywhere);
  on_mesh_ = glm::make_vec3(body_->corridor.getPos());
  rcVcopy(body_->npos, body_->corridor.getPos());
  return std::hypot(goal.x - on_mesh_.x, goal.z - on_mesh_.z) <= kSamePlace;
}

bool NavAgent::StartsHere(const NavPath& path) const {
  if (path.polygons.empty() || path.polygons.front() != body_->corridor.getFirstPoly()) return false;
  if (glm::distance(path.corners.front(), on_mesh_) > kSamePlace) return false;
  const dtNavMesh& polygons = Global<NavWorld>().CurrentMesh()->Polygons();
  // A mesh that has changed since the path was found may have dropped some of its polygons.
  return std::ranges::all_of(path.polygons, [&](dtPolyRef polygon) { return polygons.isValidPolyRef(polygon); });
}

void NavAgent::Leave() {
  // The member is null before the body is removed, so nothing can reach it through the agent
  // afterwards.
  if (body_) Global<NavWorld>().RemoveBody(*std::exchange(body_, nullptr));
}

bool NavAgent::Plan(Vec3 target, float reach) {
  const TiledMesh& mesh = *Global<NavWorld>().CurrentMesh();
  const std::optional<MeshPoint> end = mesh.Nearest(target, reach);
  const std::optional<NavPath> path =
      end ? mesh.FindPath({body_->corridor.getFirstPoly(), on_mesh_}, *end) : std::nullopt;
  if (!path) return false;
  // Keeps the point asked for, not the nearest one found, so that a later search can come closer
  // if the mesh has changed.
  target_ = target;
  Follow(*path);
  return true;
}

// The crowd's own planning would take some frames.
void NavAgent::Follow(const NavPath& path) {
  destination_ = path.corners.back();
  rcVcopy(body_->targetPos, glm::value_ptr(*destination_));
  body_->corridor.setCorridor(body_->targetPos, path.polygons.data(), std::min(path.polygons.size(), kLongestCorridor));
  // Names the true last polygon even if the corridor was cut short: of 300 polygons the corridor
  // takes 255, and this still points to the 300th.
  body_->targetRef = path.polygons.back();
  body_->targetState = DT_CROWDAGENT_TARGET_VALID;
  body_->targetReplan = false;
  body_->targetReplanTime = 0;
}

void NavAgent::WriteSettings() {
  constexpr float kLeastRadius = 0.05f, kRadiiToNeighbours = 6, kShortCutRange = 15;
  dtCrowdAgentParams& settings = body_->params;
  const bool can_walk = destination_ && !is_stopped && speed > 0;
  // Written this way round, a NaN radius also becomes the least one.
  settings.radius = radius > kLeastRadius ? radius : kLeastRadius;
  settings.height = height;
  settings.maxSpeed = can_walk ? speed : 0;
  settings.maxAcceleration = acceleration;
  // A radius of 0.5 looks for neighbours within 3; without avoidance none are looked for.
  settings.collisionQueryRange = avoidance > 0 ? settings.radius * kRadiiToNeighbours : 0;
  settings.pathOptimizationRange = kShortCutRange;
  settings.obstacleAvoidanceType = std::clamp(avoidance, 0, NavWorld::kBestAvoidance);
  settings.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  // The crowd's avoidance also shies from walls, which would slow down an agent who is alone in a lane.
  if (can_walk && avoidance > 0 && body_->nneis > 0) settings.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  if (!can_walk) Halt(*body_);
}

void NavAgent::MoveNode() {
  GetNode().SetPosition({on_mesh_.x, on_mesh_.y + base_offset, on_mesh_.z});
  // Read back rather than reckoned, because Prepare compares exactly and the node may store a
  // slightly different value.
  node_position_ = GetNode().Position();
}

void NavAgent::TurnNode(float seconds) {
  const float x = body_->vel[0], z = body_->vel[2];
  if (x == 0 && z == 0) return;
  const Vec3 forward = GetNode().Forward();
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z)), most = kDegreesPerSecond * seconds;
  // In a step of 0.02 seconds the most is 10.8 degrees, so an agent facing 0 that walks towards 90
  // turns to 10.8.
  const float turn = std::clamp(DeltaAngle(yaw, glm::degrees(std::atan2(x, z))), -most, most);
  // Built from the yaw alone, so any tilt of the node is lost.
  GetNode().SetRotation(glm::angleAxis(glm::radians(yaw + turn), kUp));
}

REGISTER_COMPONENT(NavAgent);

}  // namespace engine
