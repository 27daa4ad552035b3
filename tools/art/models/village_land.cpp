// The land that the village stands on. Its square is at the origin, and it is meant to be seen from -Z.
#include "art/parts/architecture.h"
#include "art/parts/nature.h"

namespace art {
namespace {

constexpr Vec2 kValley{0, 2}, kPond{10, -7}, kField{-8, -6.8};
constexpr float kValleyRadius = 22, kWaterLevel = 0.05f, kPathLevel = 0.02f;

// The ground is flat at 0 within the valley's radius and climbs with the distance beyond it. Both
// terms are 0 at the edge, so there is no step. Where the noise is 0, a point 10 beyond the edge
// is 1.3 high.
float Height(Vec2 place) {
  const float outside = std::max(0.f, glm::distance(place, kValley) - kValleyRadius);
  return outside * (0.13f + 0.13f * Noise(place / 13.f)) + std::min(outside, 3.f) * 0.15f * Noise(place / 3.1f);
}

Color GroundColor(Vec3 place, Vec3 normal) {
  return engine::Lerp(kGrass, kMeadow, 0.2f + 1.2f * Noise(Vec2(place.x, place.z) / 7.f));
}

// Adds the ground's height to the piece's own, so an earlier sink or lift is kept. The reference
// must not be kept when the piece is a temporary.
FaceSet& OnGround(FaceSet&& piece, Vec2 place) { return piece.At(place.x, Height(place), place.y); }

void AddPaths(Model& m) {
  // The lanes are drawn flat, so they must end inside the valley: the farthest point, {0, -19}, is
  // 21 from its middle, against a radius of 22.
  const std::vector<Vec2> lanes[] = {{{0, 0}, {0.4, 6}, {0, 12}},
                                     {{0, 0}, {-0.6, -7}, {1.2, -13}, {0, -19}},
                                     {{0, 0}, {-6, -1}, {-11, -1.5}, {-13.4, -0.4}},
                                     {{0, 0}, {6, -0.6}, {11, 0}, {14, 1.2}},
                                     {{0, 0}, {-5, 3}, {-8, 5}},
                                     {{0, 0}, {5, 3}, {8, 5.5}}};
  for (const auto& lane : lanes) {
    m.Ribbon(lane, 2.5f, engine::Lerp(kPath, kGrass, 0.45f)).At(0, kPathLevel, 0);
    m.Ribbon(lane, 2, kPath).At(0, 2 * kPathLevel, 0);
  }
  // This shares its level with the lanes, which does no harm because both have the same colour.
  m.Disc(5.2f, kPath, 20).At(0, 2 * kPathLevel, 0);
  for (int ring = 0; ring < 3; ++ring) {
    const float radius = 1.4f + 0.62f * ring;
    m.Disc(0.37f, kStone, 4).At(0, 3 * kPathLevel, radius).Around(12 + 6 * ring).Mottle(0.07f);
  }
  Scatter(m, 26, 3.4f, 4.9f, [&] { m.Disc(0.16f, Shade(kPath, 0.9f), 5); }).At(0, 3 * kPathLevel, 0);
}

void AddPond(Model& m) {
  m.Material({"Water"});
  m.Node("Pond");
  // The swell depends on the direction alone, so the bank, the water and the reeds bulge together
  // and keep their distances from one another.
  const auto shape = [](Vec3 p) {
    const float swell = 1 + 0.2f * Noise(engine::Normalized(Vec2(p.x, p.z)) * 1.1f + 3.f);
    return Vec3(kPond.x + p.x * swell * 1.2f, p.y, kPond.y + p.z * swell * 0.85f);
  };
  m.Lathe({{4.5, 0}, {4.1, 0.16}, {3.6, 0}}, kSand, 20).Bend(shape).Mottle(0.02f);
  // At the water's level the bank's inner slope is about 3.76 from the middle, so a disc of 3.9
  // tucks its rim under the sand.
  m.Disc(3.9f, kWater, 20).At(0, kWaterLevel, 0).Bend(shape).Material("Water").In("Pond");
  Scatter(m, 7, 3.3f, 3.7f, [&] { Tuft(m, kNeedle).Scale(1.5f, 2.2f, 1.5f); }).Bend(shape);
  Scatter(m, 5, 0.8f, 2.2f, [&] { m.Disc(0.35f, kLeaf, 7); }).At(kPond.x + 1, kWaterLevel + 0.02f, kPond.y);
}

}  // namespace

MODEL("Models/Village/Land") {
  m.Node("Ground");
  m.Terrain({{-54, -20}, {54, 56}}, 2.5f, Height, GroundColor).Mottle(0.012f).In("Ground");
  AddPaths(m);
  AddPond(m);
  const Color petals[] = {kWhite, kGold, kBlossom, kWhite};
  for (int i = 0; i < 110; ++i) {
    const Vec2 place{m.Between(-22, 22), m.Between(-16, 14)};
    const bool on_lane = glm::length(place) < 6.5f || std::abs(place.x) < 2.5f || std::abs(place.y + 0.5f) < 2.5f;
    // A place that is refused is not drawn again, so fewer than 110 clumps may grow.
    if (on_lane || glm::distance(place, kPond) < 6 || glm::distance(place, kField) < 4.6f) continue;
    OnGround(Flowers(m, petals[i % std::size(petals)]), place);
    OnGround(Scatter(m, 2, 0.6f, 1, [&] { Tuft(m); }), place);
  }
}

MODEL("Models/Village/Woods") {
  constexpr float kSpacing = 4;
  const Color leaves[] = {kLeaf, kLightLeaf, kLeaf, kAutumn, kLeaf};
  for (float z = -6; z < 48; z += kSpacing) {
    for (float x = -24 - z / 2; x < 24 + z / 2; x += kSpacing) {
      const Vec2 place{x + m.Between(-1.4f, 1.4f), z + m.Between(-1.4f, 1.4f)};
      const float outside = glm::distance(place, kValley) - kValleyRadius;
      // The bar rises from -0.25 at the valley's edge to 0.25 at 45 beyond it, so the woods thin
      // out with distance.
      if (outside < 0 || Noise(place / 11.f) < outside / 90 - 0.25f) continue;
      // Less than 2 beyond the edge there are only broad-leaved trees, more than 12 beyond it only
      // pines, and a mixture between.
      const bool is_pine = m.Between(2, 12) < outside;
      FaceSet tree = is_pine ? Pine(m) : Oak(m, leaves[m.random.Range(0, int(std::size(leaves)))]);
      // The trunk is sunk by 0.1 so that its foot does not hang over a slope. The move is needed
      // because OnGround takes only an rvalue.
      OnGround(std::move(tree.Scale(m.Between(0.9f, 1.35f)).Yaw(x * z).At(0, -0.1f, 0)), place);
    }
  }
}

MODEL("Models/Village/Jetty") {
  m.Box({1.3f, 0.08f, 0.32f}, kWood).Row(9, {0, 0, 0.36f}).At(0, 0.08f, 0).Mottle(0.08f);
  m.Cylinder(0.09f, 1.3f, kTimber, 5).Row(2, {1.3f, 0, 0}).Row(2, {0, 0, 2}).At(0, -0.8f, 0.45f);
}

}  // namespace art
