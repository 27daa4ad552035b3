/*
 * Turns ground triangles into a tiled Detour mesh in two stages, and finds points and paths on it.
 * The constructor lays out the tiles and voxelizes those that triangles reach, keeping the result
 * for later. Carve() marks the boxes in those voxels and makes the polygons, so queries find
 * nothing until it has run once. Nearest() gives the polygon and position that FindPath() needs at
 * both ends. Require() turns a failed building step into an exception.
 */
#include "engine/navigation/tiled_mesh.h"

#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

using glm::value_ptr;

// With cells of 0.3, a tile is 19.2 wide.
constexpr int kCellsPerTile = 64;
constexpr float kCellHeight = 0.05f;
// Detour has 22 bits to number a tile and a polygon in it.
constexpr int kMostTiles = 1 << 12, kMostPolygonsPerTile = 1 << 10;
// A path over more polygons than this is cut short, and then counts as incomplete.
constexpr int kSearchNodes = 8192, kLongestPath = 1024;

void Require(bool succeeded, const char* problem = "a step of the building failed") {
  if (!succeeded) throw std::runtime_error(problem);
}

template <class T>
auto Own(T* object, void (*release)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(object, release);
}

// Rounds up, so that 0.4 in cells of 0.3 takes 2. The 0.01 keeps a rounding error from adding a
// cell to a length that fits exactly, such as 1.8 in cells of 0.05, which takes 36.
int Cells(float length, float cell) { return std::clamp(CeilToInt(length / cell - 0.01f), 0, kCellsPerTile); }

}  // namespace

// The default settings give a radius of 1 cell, a height of 36, a step of 10 and a border of 4.
// The border is a strip of the neighbours' ground that is voxelized with each tile, so that
// erosion at the tile's edge sees what lies beyond it.
TiledMesh::TiledMesh(std::span<const Vec3> triangles, const NavSettings& settings)
    : settings_(settings),
      radius_(Cells(settings.agent_radius, settings.cell_size)),
      height_(Cells(settings.agent_height, kCellHeight)),
      step_(Cells(settings.max_step, kCellHeight)),
      border_(radius_ + 3) {
  LayOutTiles(triangles);
  std::vector<std::vector<int>> indices(tiles_.size());
  for (int i = 0; i + 2 < std::ssize(triangles); i += 3) {
    const Vec3 &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
    // A triangle goes to each tile that its bounding box touches, border included, so neighbours
    // can share it.
    EachTileIn(std::min(a.x, std::min(b.x, c.x)), std::min(a.z, std::min(b.z, c.z)), std::max(a.x, std::max(b.x, c.x)),
               std::max(a.z, std::max(b.z, c.z)),
               [&](int tile) { indices[tile].insert(indices[tile].end(), {i, i + 1, i + 2}); });
  }
  for (size_t i = 0; i < tiles_.size(); ++i) {
    // Tiles without triangles keep an empty uncarved_areas, by which Carve() knows to pass over
    // them.
    if (!indices[i].empty()) Voxelize(tiles_[i], triangles, indices[i]);
  }
}

float TiledMesh::TileWidth() const { return kCellsPerTile * settings_.cell_size; }

template <class Visit>
void TiledMesh::EachTileIn(float min_x, float min_z, float max_x, float max_z, Visit visit) const {
  const float margin = border_ * settings_.cell_size, width = TileWidth();
  const int first_x = std::max(0, FloorToInt((min_x - margin - bounds_.min.x) / width));
  const int first_z = std::max(0, FloorToInt((min_z - margin - bounds_.min.z) / width));
  const int last_x = std::min(tile_count_.x - 1, FloorToInt((max_x + margin - bounds_.min.x) / width));
  const int last_z = std::min(tile_count_.y - 1, FloorToInt((max_z + margin - bounds_.min.z) / width));
  for (int z = first_z; z <= last_z; ++z) {
    for (int x = first_x; x <= last_x; ++x) visit(z * tile_count_.x + x);
  }
}

void TiledMesh::LayOutTiles(std::span<const Vec3> triangles) {
  Require(!triangles.empty(), "there is no ground");
  // One infinite or NaN coordinate spoils the sum, so a single test does for all three.
  Require(std::ranges::all_of(triangles, [](const Vec3& p) { return std::isfinite(p.x + p.y + p.z); }),
          "the ground is not finite");
  rcCalcBounds(value_ptr(triangles[0]), triangles.size(), value_ptr(bounds_.min), value_ptr(bounds_.max));
  // The top of a voxel is where one stands: this puts it just above the lowest ground and not a whole cell higher.
  bounds_.min.y -= kCellHeight * 0.99f;
  bounds_.max.y += kCellHeight;
  // The extra tile takes in points right on the far edge: ground 40 wide needs 3 tiles of 19.2.
  // The count stays in floats until it has passed the check, so a huge one cannot overflow an
  // integer.
  const Vec2 count = glm::floor(Vec2(bounds_.Size().x, bounds_.Size().z) / TileWidth()) + 1.f;
  Require(settings_.cell_size > 0 && count.x * count.y <= kMostTiles, "the ground is too large for its cell size");
  tile_count_ = count;
  // Row by row along x, the order that the indices in EachTileIn() rely on.
  for (int i = 0; i < tile_count_.x * tile_count_.y; ++i) tiles_.push_back({{i % tile_count_.x, i / tile_count_.x}});

  const dtNavMeshParams layout{{bounds_.min.x, bounds_.min.y, bounds_.min.z},
                               TileWidth(),
                               TileWidth(),
                               int(tiles_.size()),
                               kMostPolygonsPerTile};
  // The query keeps a pointer to polygons_, so the two must stay where they are in memory.
  Require(dtStatusSucceed(polygons_.init(&layout)) && dtStatusSucceed(query_.init(&polygons_, kSearchNodes)));
}

void TiledMesh::Voxelize(Tile& tile, std::span<const Vec3> points, std::span<const int> indices) {
  // A border of 4 makes this 72 cells a side, and the origin below moves out by the same 4 cells.
  const int cells = kCellsPerTile + 2 * border_, count = indices.size() / 3;
  const Vec3 min =
      bounds_.min + Vec3(tile.place.x, 0, tile.place.y) * TileWidth() - Vec3(border_, 0, border_) * settings_.cell_size;
  const Vec3 max(min.x + cells * settings_.cell_size, bounds_.max.y, min.z + cells * settings_.cell_size);
  rcHeightfield solid;
  Require(rcCreateHeightfield(&context_, solid, cells, cells, value_ptr(min), value_ptr(max), settings_.cell_size,
                              kCellHeight));
  const float* coordinates = value_ptr(points[0]);
  std::vector<uint8_t> areas(count);
  rcMarkWalkableTriangles(&context_, settings_.max_slope, coordinates, points.size(), indices.data(), count,
                          areas.data());
  Require(
      rcRasterizeTriangles(&context_, coordinates, points.size(), indices.data(), areas.data(), count, solid, step_));
  // The first filter lets one step up onto low obstacles from walkable ground. The second takes
  // away places without headroom, and comes later so that it also judges what the first has just
  // opened.
  rcFilterLowHangingWalkableObstacles(&context_, step_, solid);
  rcFilterWalkableLowHeightSpans(&context_, height_, solid);

  tile.ground = std::make_unique<rcCompactHeightfield>();
  Require(rcBuildCompactHeightfield(&context_, height_, step_, solid, *tile.ground));
  Require(rcErodeWalkableArea(&context_, radius_, *tile.ground));
  // Carving writes over the areas in the voxels, so this copy is what each new carving starts
  // from. It is already eroded by the agent's radius.
  tile.uncarved_areas.assign(tile.ground->areas, tile.ground->areas + tile.ground->spanCount);
}

bool TiledMesh::Carve(std::vector<Carving> carvings) {
  std::vector<std::vector<Carving>> by_tile(tiles_.size());
  for (const Carving& carving : carvings) {
    // MarkCarvings() widens the box by one radius on each side, which moves a corner out by at
    // most 1.41 radii, so 2 are enough at any yaw. For half sizes of 3 and 4 and a radius of 0.3,
    // this gives 5.6, and the corner is 5.42 away.
    const float reach = std::hypot(carving.half_size.x, carving.half_size.z) + 2 * settings_.agent_radius;
    const Vec3& center = carving.center;
    // A NaN would also differ from itself in the comparison below, and have its tiles built again
    // each time.
    if (!std::isfinite(reach + center.x + center.y + center.z + carving.half_size.y + carving.yaw)) continue;
    EachTileIn(center.x - reach, center.z - reach, center.x + reach, center.z + reach,
               [&](int tile) { by_tile[tile].push_back(carving); });
  }
  bool changed = false;
  for (size_t i = 0; i < tiles_.size(); ++i) {
    Tile& tile = tiles_[i];
    // An obstacle that moves changes the lists of the tiles it leaves as well as those it enters,
    // so both are redone. A tile not yet built goes through even with no carvings.
    if (tile.uncarved_areas.empty() || (tile.is_built && tile.carvings == by_tile[i])) continue;
    tile.carvings = std::move(by_tile[i]);
    tile.is_built = changed = true;
    MarkCarvings(tile);
    BuildPolygons(tile);
  }
  return changed;
}

void TiledMesh::MarkCarvings(Tile& tile) {
  // Starting from the uncarved areas is what makes earlier carvings disappear.
  std::ranges::copy(tile.uncarved_areas, tile.ground->areas);
  for (const Carving& carving : tile.carvings) {
    const Quat turn = AngleAxis(carving.yaw, kUp);
    const Vec3 x = turn * kRight * (carving.half_size.x + settings_.agent_radius);
    const Vec3 z = turn * kForward * (carving.half_size.z + settings_.agent_radius);
    const Vec3& center = carving.center;
    // In order round the box, as Recast expects the corners of a polygon.
    const Vec3 corners[] = {center - x - z, center - x + z, center + x + z, center + x - z};
    // Ground below the box is closed too where a head would touch it: a box from 1 to 2 with
    // agents 1.8 high closes ground from -0.8 to 2.
    rcMarkConvexPolyArea(&context_, value_ptr(corners[0]), std::size(corners),
                         center.y - carving.half_size.y - settings_.agent_height, center.y + carving.half_size.y,
                         RC_NULL_AREA, *tile.ground);
  }
}

void TiledMesh::BuildPolygons(Tile& tile) {
  constexpr int kLeastIsland = 16, kMergeRegionsBelow = 400;    // in square cells
  constexpr float kEdgeError = 1.1f, kHeightSampleSpacing = 8;  // in cells
  constexpr float kHeightError = 2 * kCellHeight;
  // Detour takes one tile for each place, so the old one must go first. If the carvings leave no
  // ground, the place stays empty.
  polygons_.removeTile(polygons_.getTileRefAt(tile.place.x, tile.place.y, 0), nullptr, nullptr);

  rcContourSet contours;
  rcPolyMesh outline;
  const auto detail = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  Require(rcBuildRegionsMonotone(&context_, *tile.ground, border_, kLeastIsland, kMergeRegionsBelow));
  Require(rcBuildContours(&context_, *tile.ground, kEdgeError, 0, contours));
  if (contours.nconts == 0) return;
  Require(rcBuildPolyMesh(&context_, contours, DT_VERTS_PER_POLYGON, outline));
  Require(rcBuildPolyMeshDetail(&context_, outline, *tile.ground, kHeightSampleSpacing * settings_.cell_size,
                                kHeightError, *detail));
  // Recast lifts the surface by one cell, which would make everybody hover.
  for (int i = 0; i < detail->nverts; ++i) detail->verts[3 * i + 1] -= kCellHeight;
  if (outline.npolys > 0) AddToMesh(tile, outline, *detail);
}

void TiledMesh::AddToMesh(const Tile& tile, rcPolyMesh& outline, const rcPolyMeshDetail& detail) {
  constexpr uint16_t kWalkable = 1;
  // Recast leaves the flags at zero, and the query filter refuses polygons that have none set.
  std::fill_n(outline.flags, outline.npolys, kWalkable);
  dtNavMeshCreateParams parts{.verts = outline.verts,
                              .vertCount = outline.nverts,
                              .polys = outline.polys,
                              .polyFlags = outline.flags,
                              .polyAreas = outline.areas,
                              .polyCount = outline.npolys,
                              .nvp = outline.nvp,
                              .detailMeshes = detail.meshes,
                              .detailVerts = detail.verts,
                              .detailVertsCount = detail.nverts,
                              .detailTris = detail.tris,
                              .detailTriCount = detail.ntris,
                              .tileX = tile.place.x,
                              .tileY = tile.place.y,
                              .walkableHeight = settings_.agent_height,
                              .walkableRadius = settings_.agent_radius,
                              .walkableClimb = settings_.max_step,
                              .cs = settings_.cell_size,
                              .ch = kCellHeight};
  rcVcopy(parts.bmin, outline.bmin);
  rcVcopy(parts.bmax, outline.bmax);
  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&parts, &data, &size));
  // Once added, the data belongs to the mesh, which frees it with the tile. If adding fails, it is
  // still ours to free.
  if (dtStatusFailed(polygons_.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
}

// A search visits every polygon within its reach, and most points lie on the mesh or near it: a wide one comes only
// after a near one has found nothing. Whatever is nearer than the near reach is found by both.
std::optional<MeshPoint> TiledMesh::Nearest(Vec3 point, float radius) const {
  if (radius > Navigation::kReach) {
    if (const std::optional<MeshPoint> near = NearestWithin(point, Navigation::kReach)) return near;
  }
  return NearestWithin(point, radius);
}

std::optional<MeshPoint> TiledMesh::NearestWithin(Vec3 point, float radius) const {
  // Detour looks at every tile position within the radius, even beyond the ground.
  const float to_ground = glm::distance(point, bounds_.ClosestPoint(point));
  // Put as a negation so that a NaN in the point or the radius ends here too.
  if (!(to_ground <= radius && to_ground <= kMostTiles)) return std::nullopt;
  // A box this large already holds all of the ground, which keeps a huge radius finite: 5 away
  // from ground with a diagonal of 50, it stops at 55.
  const Vec3 extent(std::min(radius, to_ground + glm::length(bounds_.Size())));
  MeshPoint found;
  query_.findNearestPoly(value_ptr(point), value_ptr(extent), &filter_, &found.polygon, value_ptr(found.position));
  // Detour searched a box, whose corners lie beyond the radius: for a radius of 2 they are 3.46
  // away.
  return found.polygon && glm::distance(point, found.position) <= radius ? std::optional(found) : std::nullopt;
}

// The polygons must come from the mesh as it is now, since carving replaces those of the tiles it
// redoes.
std::optional<NavPath> TiledMesh::FindPath(MeshPoint from, MeshPoint to) const {
  dtPolyRef polygons[kLongestPath];
  int count = 0;
  query_.findPath(from.polygon, to.polygon, value_ptr(from.position), value_ptr(to.position), &filter_, polygons,
                  &count, kLongestPath);
  if (count == 0) return std::nullopt;
  // Between n polygons there are n - 1 edges to cross, so with both ends there is room for every
  // corner. Detour ends at another polygon when it cannot get to the last one.
  NavPath path{std::vector<Vec3>(count + 2), polygons[count - 1] == to.polygon, {polygons, polygons + count}};
  Vec3 end = to.position;
  // The target lies outside the polygons found, so the path ends at the point of the last one that
  // is closest to it.
  if (!path.is_complete)
    query_.closestPointOnPoly(polygons[count - 1], value_ptr(to.position), value_ptr(end), nullptr);
  int corner_count = 0;
  query_.findStraightPath(value_ptr(from.position), value_ptr(end), polygons, count, value_ptr(path.corners[0]),
                          nullptr, nullptr, &corner_count, path.corners.size());
  path.corners.resize(corner_count);
  return corner_count > 0 ? std::optional(std::move(path)) : std::nullopt;
}

}  // namespace engine
