// Where characters can walk. The mesh is built when it is first needed; nav_agent.h has those who walk on it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

struct NavSettings {
  // How far the mesh keeps from walls, edges and obstacles.
  float agent_radius = 0.3f;
  float agent_height = 1.8f;
  float max_slope = 45;
  float max_step = 0.5f;
  // The finest detail. Building takes four times as long for half the size.
  float cell_size = 0.3f;
  FIELDS(agent_radius, agent_height, max_slope, max_step, cell_size)
};

// The colliders on and below its node, other than triggers, are the ground and what stands on it for good. All running
// surfaces make one mesh, with the settings of the oldest.
class NavSurface : public Component, public NavSettings {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};

// Cuts an upright box out of the mesh while it is running, and follows its node's place, yaw and scale.
class NavObstacle : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  Vec3 center;
  Vec3 size{1};
  FIELDS(center, size)
};

struct NavPath {
  // From the start to the end.
  std::vector<Vec3> corners;
  // False if it only leads as near as one can get.
  bool is_complete = false;
  // The mesh's polygons on the way.
  std::vector<uint32_t> polygons;

  float Length() const;
};

// An obstacle that has come or gone counts at once; one that has moved, from the next navigation phase.
class Navigation {
 public:
  // How far from the mesh the ends of a path may be.
  static constexpr float kReach = 2;

  static std::optional<Vec3> NearestPoint(Vec3 point, float radius);
  // None if an end is off the mesh.
  static std::optional<NavPath> FindPath(Vec3 from, Vec3 to);
  // After the colliders of a surface have changed.
  static void Rebuild();
};

}  // namespace engine
