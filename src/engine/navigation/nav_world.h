#pragma once

#include <DetourCrowd.h>

#include "engine/navigation/tiled_mesh.h"

namespace engine {

class NavAgent;

// The mesh and the crowd on it: `Global<NavWorld>()`.
class NavWorld : public Object {
 public:
  static constexpr int kBestAvoidance = 4;

  NavWorld();

  // Up to date; none without ground.
  TiledMesh* CurrentMesh();
  void DropMesh();
  void NoteObstacles() { obstacles_changed_ = true; }

  // These need a mesh.
  dtCrowdAgent& AddBody();
  void RemoveBody(dtCrowdAgent& body) { crowd_->removeAgent(&body - crowd_->getAgent(0)); }

  // Those that are running.
  std::vector<NavSurface*> surfaces;
  std::vector<NavObstacle*> obstacles;
  std::vector<NavAgent*> agents;

 private:
  // What an obstacle's carving was worked out from.
  struct Seen {
    uint32_t world_version;
    Vec3 center, size;
  };

  void Step();
  void Build();
  bool HaveObstaclesMoved() const;
  void Carve();
  void MakeCrowd(int capacity);

  std::unique_ptr<TiledMesh> mesh_;
  std::unique_ptr<dtCrowd> crowd_;
  std::vector<Seen> seen_;
  bool needs_building_ = true;
  bool obstacles_changed_ = false;
};

}  // namespace engine
