/*
 * Enters surfaces and obstacles in the shared NavWorld while they run, and answers queries from
 * its current mesh. A change of surfaces drops the whole mesh, while a change of obstacles just
 * marks the carving as out of date; the work itself waits until the mesh is next asked for.
 */
#include "engine/navigation/navigation.h"

#include "engine/base/global.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/component_type.h"

namespace engine {

void NavSurface::OnEnabled() {
  // Added at the end, so the first entry is the oldest, whose settings the build takes.
  Global<NavWorld>().surfaces.push_back(this);
  Navigation::Rebuild();
}

void NavSurface::OnDisabled() {
  std::erase(Global<NavWorld>().surfaces, this);
  Navigation::Rebuild();
}

void NavObstacle::OnEnabled() {
  Global<NavWorld>().obstacles.push_back(this);
  Global<NavWorld>().NoteObstacles();
}

void NavObstacle::OnDisabled() {
  std::erase(Global<NavWorld>().obstacles, this);
  Global<NavWorld>().NoteObstacles();
}

float NavPath::Length() const {
  float length = 0;
  // A path with fewer than two corners has a length of 0.
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float radius) {
  const TiledMesh* mesh = Global<NavWorld>().CurrentMesh();
  const std::optional<MeshPoint> found = mesh ? mesh->Nearest(point, radius) : std::nullopt;
  return found ? std::optional(found->position) : std::nullopt;
}

std::optional<NavPath> Navigation::FindPath(Vec3 from, Vec3 to) {
  const TiledMesh* mesh = Global<NavWorld>().CurrentMesh();
  if (!mesh) return std::nullopt;
  const std::optional<MeshPoint> start = mesh->Nearest(from, kReach), end = mesh->Nearest(to, kReach);
  return start && end ? mesh->FindPath(*start, *end) : std::nullopt;
}

void Navigation::Rebuild() { Global<NavWorld>().DropMesh(); }

REGISTER_COMPONENT(NavSurface);
REGISTER_COMPONENT(NavObstacle);

}  // namespace engine
