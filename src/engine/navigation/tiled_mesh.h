#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include <memory>
#include <span>

#include "engine/navigation/navigation.h"

namespace engine {

// An upright box that nobody may walk in.
struct Carving {
  Vec3 center;
  Vec3 half_size;
  float yaw = 0;

  friend bool operator==(const Carving&, const Carving&) = default;
};

struct MeshPoint {
  dtPolyRef polygon = 0;
  Vec3 position;
};

// The navigation mesh, in square tiles. Each keeps its ground as voxels, so that carving redoes only the last steps
// of the building, and only for the tiles that it touches.
class TiledMesh {
 public:
  // Three points for each triangle. Throws a std::runtime_error for ground that no mesh can be made of.
  TiledMesh(std::span<const Vec3> triangles, const NavSettings& settings);

  // Replaces the carvings, and makes the tiles that are missing or out of date. Says whether there were any.
  bool Carve(std::vector<Carving> carvings);

  std::optional<MeshPoint> Nearest(Vec3 point, float radius) const;
  std::optional<NavPath> FindPath(MeshPoint from, MeshPoint to) const;

  dtNavMesh& Polygons() { return polygons_; }
  dtNavMeshQuery& Query() { return query_; }

 private:
  struct Tile {
    Int2 place;
    std::unique_ptr<rcCompactHeightfield> ground;  // none where there is none
    std::vector<uint8_t> uncarved_areas;
    std::vector<Carving> carvings;
    bool is_built = false;
  };

  std::optional<MeshPoint> NearestWithin(Vec3 point, float radius) const;
  float TileWidth() const;
  // Calls `visit` with the index of each tile whose ground, with its border, reaches into that part of the world.
  template <class Visit>
  void EachTileIn(float min_x, float min_z, float max_x, float max_z, Visit visit) const;
  void LayOutTiles(std::span<const Vec3> triangles);
  void Voxelize(Tile& tile, std::span<const Vec3> points, std::span<const int> indices);
  void MarkCarvings(Tile& tile);
  void BuildPolygons(Tile& tile);
  void AddToMesh(const Tile& tile, rcPolyMesh& outline, const rcPolyMeshDetail& detail);

  NavSettings settings_;
  // In cells.
  int radius_, height_, step_, border_;
  Box3 bounds_;
  Int2 tile_count_;
  std::vector<Tile> tiles_;
  rcContext context_{false};
  dtNavMesh polygons_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
};

}  // namespace engine
