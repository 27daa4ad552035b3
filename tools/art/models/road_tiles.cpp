// The six tiles of each road and of the fence, each on a node of its own, in the order in which the game picks them:
// straight, corner, crossing, T, end and lone. Seen from the grid, a tile at no turn joins its top and the sides that
// follow clockwise; the building's half turn brings the top, -z here, to the grid's +y, and its right, -x here, to +x.
#include "art/parts/architecture.h"

namespace art {
namespace {

using Sides = std::array<bool, 4>;

constexpr const char* kTiles[] = {"Straight", "Corner", "Cross", "TCorner", "End", "Start"};
constexpr Sides kJoins[] = {{1, 0, 1, 0}, {1, 1, 0, 0}, {1, 1, 1, 1}, {0, 1, 1, 1}, {1, 0, 0, 0}, {0, 0, 0, 0}};
// Top, right, bottom and left, in the model.
constexpr Vec2 kOutwards[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
constexpr float kHalfCell = 0.75f;

struct Paving {
  Color ground, stones;
  float width, stone;
};

void PathTile(Model& m, const Paving& paving, const Sides& joins, std::string_view node) {
  const bool is_alone = std::ranges::count(joins, true) == 0;
  const float middle = is_alone ? 2 * kHalfCell : paving.width;
  m.Box({middle, 0.04f, middle}, paving.ground).In(node);
  m.Disc(paving.stone, paving.stones, 6).At(0.2f, 0.05f, -0.15f).Mottle(0.07f).In(node);
  for (int side = 0; side < 4; ++side) {
    if (!joins[side]) continue;
    const Vec2 out = kOutwards[side];
    const float reach = kHalfCell - middle / 2;
    const Vec2 centre = out * (middle / 2 + reach / 2);
    const Vec2 size = out.x != 0 ? Vec2(reach, paving.width) : Vec2(paving.width, reach);
    m.Box({size.x, 0.04f, size.y}, paving.ground).At(centre.x, 0, centre.y).In(node);
    m.Disc(paving.stone, paving.stones, 6).At(centre.x - out.y * 0.2f, 0.05f, centre.y + out.x * 0.2f).In(node);
  }
}

void FenceTile(Model& m, const Sides& joins, std::string_view node) {
  m.Taper({0.15f, 0.75f, 0.15f}, {0.11f, 0.11f}, kWood).Mottle().In(node);
  const bool is_alone = std::ranges::count(joins, true) == 0;
  for (int side = 0; side < 4; ++side) {
    if (!joins[side] && !(is_alone && side % 2 == 1)) continue;
    const Vec2 out = kOutwards[side];
    const float reach = is_alone ? 0.45f : kHalfCell;
    const Vec3 size = out.x != 0 ? Vec3(reach, 0.09f, 0.06f) : Vec3(0.06f, 0.09f, reach);
    m.Box(size, Shade(kWood, 1.1f)).At(out.x * reach / 2, 0.38f, out.y * reach / 2).Row(2, {0, 0.28f, 0}).In(node);
  }
}

void Tiles(Model& m, const std::function<void(const Sides&, std::string_view)>& tile) {
  for (size_t i = 0; i < std::size(kTiles); ++i) {
    m.Node(kTiles[i]);
    tile(kJoins[i], kTiles[i]);
  }
}

}  // namespace

MODEL("Models/Buildings/DirtRoad") {
  Tiles(m, [&](const Sides& joins, std::string_view node) {
    PathTile(m, {kPath, Shade(kPath, 0.94f), 1.1f, 0.13f}, joins, node);
  });
}

MODEL("Models/Buildings/StoneRoad") {
  Tiles(m, [&](const Sides& joins, std::string_view node) {
    PathTile(m, {kDarkStone, kStone, 1.2f, 0.24f}, joins, node);
  });
}

MODEL("Models/Buildings/Fence") {
  Tiles(m, [&](const Sides& joins, std::string_view node) { FenceTile(m, joins, node); });
}

}  // namespace art
