/*
 * Keeps one navigation mesh, and the crowd that walks on it, up to date on demand. Changes to
 * surfaces and obstacles set flags, and CurrentMesh() builds and carves when somebody asks for the
 * mesh. In the navigation phase, obstacles are compared with what was last carved, then the crowd
 * runs in short steps between the agents' own before and after calls. The crowd works on the
 * mesh's polygons, so it is dropped before the mesh and made again after it.
 */
#include "engine/navigation/nav_world.h"

#include <bit>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr size_t kLeastCrowd = 64;
constexpr float kUsualAgentRadius = 1;
// Agents steer badly over longer steps, as at a high time scale.
constexpr float kLongestStep = 0.07f;

// Higher levels try more velocities: level 2 gets 5 divisions, 2 rings and a depth of 2, level 4
// gets 7, 3 and 3.
dtObstacleAvoidanceParams AvoidanceAt(int level, dtObstacleAvoidanceParams usual) {
  usual.velBias = 0.5f;
  usual.adaptiveDivs = level > 2 ? 7 : 5;
  usual.adaptiveRings = level > 3 ? 3 : 2;
  usual.adaptiveDepth = std::min(level, 3);
  return usual;
}

}  // namespace

NavWorld::NavWorld() {
  OnPhase(Phase::kNavigation).Connect(*this, [this] { Step(); });
}

TiledMesh* NavWorld::CurrentMesh() {
  // The flag is cleared even if building fails, so a failure is logged once and not repeated until
  // DropMesh() sets it again.
  if (std::exchange(needs_building_, false) && !surfaces.empty()) Build();
  if (mesh_ && std::exchange(obstacles_changed_, false)) Carve();
  return mesh_.get();
}

void NavWorld::DropMesh() {
  // The bodies belong to the crowd, so the agents must let go of them before it is freed.
  for (NavAgent* agent : agents) agent->body_ = nullptr;
  crowd_.reset();
  mesh_.reset();
  needs_building_ = true;
}

dtCrowdAgent& NavWorld::AddBody() {
  const dtCrowdAgentParams settings{};
  const Vec3 anywhere;
  int index = crowd_->addAgent(glm::value_ptr(anywhere), &settings);
  if (index < 0) {
    // The crowd is full. Its replacement has twice the room but gives the agents new bodies, so a
    // reference from an earlier call no longer holds.
    MakeCrowd(2 * crowd_->getAgentCount());
    index = crowd_->addAgent(glm::value_ptr(anywhere), &settings);
  }
  return *crowd_->getEditableAgent(index);
}

void NavWorld::Step() {
  if (mesh_ && !obstacles_changed_) obstacles_changed_ = HaveObstaclesMoved();
  if (agents.empty() || !CurrentMesh() || Time::Delta() <= 0) return;
  // A frame of 0.1 s gives two steps of 0.05 s. The check above keeps a paused frame from dividing
  // by zero steps.
  const int steps = CeilToInt(Time::Delta() / kLongestStep);
  const float seconds = Time::Delta() / steps;
  for (int step = 0; step < steps; ++step) {
    for (NavAgent* agent : agents) agent->BeforeCrowdStep();
    crowd_->update(seconds, nullptr);
    for (NavAgent* agent : agents) agent->AfterCrowdStep(seconds);
  }
}

void NavWorld::Build() {
  std::vector<Vec3> triangles;
  for (const NavSurface* surface : surfaces) {
    for (const Ref<Collider>& collider : surface->GetNode().GetAllInTree<Collider>(Search::kActive)) {
      if (!collider->IsEnabled() || collider->is_trigger) continue;
      const std::vector<Vec3> more = collider->Triangles();
      triangles.insert(triangles.end(), more.begin(), more.end());
    }
  }
  try {
    mesh_ = std::make_unique<TiledMesh>(triangles, *surfaces[0]);
  } catch (const std::runtime_error& error) {
    return LogError("{} has no navigation mesh: {}", surfaces[0]->GetNode().Path(), error.what());
  }
  MakeCrowd(std::bit_ceil(std::max(kLeastCrowd, agents.size())));
  // A new mesh has no polygons until it is carved, so this is set even without obstacles.
  obstacles_changed_ = true;
}

bool NavWorld::HaveObstaclesMoved() const {
  return !std::ranges::equal(obstacles, seen_, [](const NavObstacle* obstacle, const Seen& seen) {
    return obstacle->GetNode().WorldVersion() == seen.world_version && obstacle->center == seen.center &&
           obstacle->size == seen.size;
  });
}

void NavWorld::Carve() {
  std::vector<Carving> carvings;
  seen_.clear();
  for (const NavObstacle* obstacle : obstacles) {
    const Node& node = obstacle->GetNode();
    seen_.push_back({node.WorldVersion(), obstacle->center, obstacle->size});
    const Vec3 half_size = glm::abs(obstacle->size * node.WorldScale()) / 2.f;
    if (half_size != Vec3(0)) carvings.push_back({node.PointToWorld(obstacle->center), half_size, node.Euler().y});
  }
  if (!mesh_->Carve(std::move(carvings))) return;
  for (NavAgent* agent : agents) {
    if (agent->body_) agent->Rejoin();
  }
}

// A crowd cannot grow, so its members move over to a new one.
void NavWorld::MakeCrowd(int capacity) {
  crowd_ = std::make_unique<dtCrowd>();
  crowd_->init(capacity, kUsualAgentRadius, &mesh_->Polygons());
  for (int level = 1; level <= kBestAvoidance; ++level) {
    // Level 0 is left as Detour sets it up, and is what the others start from.
    const dtObstacleAvoidanceParams avoidance = AvoidanceAt(level, *crowd_->getObstacleAvoidanceParams(0));
    crowd_->setObstacleAvoidanceParams(level, &avoidance);
  }
  for (NavAgent* agent : agents) {
    if (std::exchange(agent->body_, nullptr)) agent->Rejoin();
  }
}

}  // namespace engine
