#pragma once

#include <span>
#include <string_view>

#include "engine/render/renderers/renderer.h"
#include "game/core/math/tile_data.h"
#include "game/core/prelude.h"

namespace game {

class CastlelGrid;

// Draws grid lines and highlighted cells on the ground, as one flat mesh. Each drawing replaces the last.
class TapPointDrawer : public Component {
 public:
  using Needs = Components<MeshRenderer>;

  struct Point {
    int x = 0, y = 0;
    Color color;
  };

  // Lines over `rect` and `border` cells round it. Cells count from the origin of `obj`, which gets a child "__TPD".
  static Ref<TapPointDrawer> ShowGrid(Node& obj, std::span<const Point> points, const CellRect& rect, int border);
  // Lines along the runs of cells whose state is above 0, on a child "CGD".
  static Ref<TapPointDrawer> ShowGrid0(const CastlelGrid& grid, Node& parent, const TileData& state, int border);

  void DoShowGrid(std::span<const Point> points, const CellRect& rect);
  void DoShowGrid0(const CastlelGrid& grid, const TileData& state);
  void DrawLine(Vec3 from, Vec3 to);

  void OnCreated() override;

  int w = 1;
  float thiness = 0.1f;
  float offsetY = 0.1f;

 private:
  static Ref<TapPointDrawer> Below(Node& parent, std::string_view name, int border);
  void DrawRuns(const CastlelGrid& grid, const TileData& state, CellPoint first, CellPoint step);
  void AddQuad(Vec3 min, Vec3 max, Color color);

  Shared<Mesh> mesh_ = MakeShared<Mesh>();
};

}  // namespace game
