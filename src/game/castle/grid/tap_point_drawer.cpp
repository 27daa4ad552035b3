/*
 * Builds flat coloured quads into one mesh, either as a full grid with highlighted cells or as
 * lines along runs of marked cells. The static functions find or create a named child node, set
 * its border width and start the drawing. Both drawings clear the mesh first, and lines and cells
 * alike end up in AddQuad.
 */
#include "game/castle/grid/tap_point_drawer.h"

#include "engine/scene/node.h"
#include "game/castle/grid/castlel_grid.h"

namespace game {

void TapPointDrawer::OnCreated() {
  MeshRenderer& renderer = *GetNode().Get<MeshRenderer>();
  // The renderer shares this mesh, so later drawings only edit it and need not assign it again.
  renderer.mesh = mesh_;
  renderer.SetSharedMaterial(MakeShared<Material>("Game/Grid"));
  renderer.cast_shadows = renderer.receive_shadows = false;
}

Ref<TapPointDrawer> TapPointDrawer::Below(Node& parent, std::string_view name, int border) {
  Ref<Node> node = parent.Find(name);
  // Reusing the child keeps repeated calls from piling up nodes.
  if (!node) node = Node::Create(std::string(name), parent);
  const Ref<TapPointDrawer> drawer = node->GetOrAdd<TapPointDrawer>();
  drawer->w = border;
  return drawer;
}

Ref<TapPointDrawer> TapPointDrawer::ShowGrid(Node& obj, std::span<const Point> points, const CellRect& rect,
                                             int border) {
  const Ref<TapPointDrawer> drawer = Below(obj, "__TPD", border);
  drawer->DoShowGrid(points, rect);
  return drawer;
}

Ref<TapPointDrawer> TapPointDrawer::ShowGrid0(const CastlelGrid& grid, Node& parent, const TileData& state,
                                              int border) {
  const Ref<TapPointDrawer> drawer = Below(parent, "CGD", border);
  drawer->DoShowGrid0(grid, state);
  return drawer;
}

void TapPointDrawer::DoShowGrid(std::span<const Point> points, const CellRect& rect) {
  const auto corner = [&](int x, int y) { return Vec3(x, 0, y) * CastlelGrid::GridSize + kUp * offsetY; };
  const CellPoint min = rect.Min() - CellPoint(w, w), max = rect.Max() + CellPoint(w, w);
  mesh_->Edit().Clear();
  // Lines run along cell edges, so the last edge is included: from 0 to 3 with a border of 1, x
  // goes from -1 to 4 and gives six lines.
  for (int x = min.X; x <= max.X; ++x) DrawLine(corner(x, min.Y), corner(x, max.Y));
  for (int y = min.Y; y <= max.Y; ++y) DrawLine(corner(min.X, y), corner(max.X, y));
  for (const Point& point : points) AddQuad(corner(point.x, point.y), corner(point.x + 1, point.y + 1), point.color);
}

void TapPointDrawer::DoShowGrid0(const CastlelGrid& grid, const TileData& state) {
  mesh_->Edit().Clear();
  for (int x = 0; x < state.MaxX(); ++x) DrawRuns(grid, state, {x, 0}, {0, 1});
  for (int y = 0; y < state.MaxY(); ++y) DrawRuns(grid, state, {0, y}, {1, 0});
}

void TapPointDrawer::DrawRuns(const CastlelGrid& grid, const TileData& state, CellPoint first, CellPoint step) {
  std::vector<Vec3> run;
  const auto end_run = [&] {
    if (!run.empty()) DrawLine(run.front(), run.back());
    run.clear();
  };
  for (CellPoint cell = first; state.Contains(cell); cell = cell + step) {
    // Cells that are not marked are never looked up in the grid, which would log an error for a
    // missing record. States 1, 1, 0, 1 give a line over the first two anchors and a dot at the
    // last.
    if (Vec3 world; state[cell] > 0 && grid.TryGetWorldPos(cell.X, cell.Y, world)) {
      run.push_back(world);
    } else {
      end_run();
    }
  }
  // Closes a run that reaches the edge of the table.
  end_run();
}

void TapPointDrawer::DrawLine(Vec3 from, Vec3 to) {
  // Widens the ends as well as the sides, so that crossing lines fill their corners. The ends must
  // be in ascending order and differ along one axis only, since the whole box between them is
  // filled.
  const Vec3 half(thiness / 2, 0, thiness / 2);
  AddQuad(from - half, to + half, colors::kWhite);
}

void TapPointDrawer::AddQuad(Vec3 min, Vec3 max, Color color) {
  MeshData& data = mesh_->Edit();
  for (const Vec2 corner : kQuadCorners) {
    // Height is blended by the mean of both factors: corner (0, 0) gets the height of `min`, (1,
    // 1) that of `max`, and the other two lie halfway.
    data.positions.push_back(glm::mix(min, max, Vec3(corner.x, (corner.x + corner.y) / 2, corner.y)));
    data.colors.push_back(color);
  }
  data.CloseQuad();
}

}  // namespace game
