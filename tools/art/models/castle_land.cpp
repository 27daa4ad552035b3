// The land round the player's castle, in the world's own x and z: a walled plain on a lake, a meadow and a river to its
// south, and wooded hills all round. The plain is at height 0.
#include <algorithm>

#include "art/parts/nature.h"

namespace art {
namespace {

using engine::Box2;
using engine::Clamp01;
using engine::Lerp;

constexpr Box2 kTown{{6.5, 110}, {65, 188.5}};
constexpr Box2 kPlain{{3, 87}, {66, 192}};
constexpr Box2 kLakeMiddle{{79, 86}, {100, 194}};
constexpr Box2 kFineLand{{-6, 69}, {117, 213}};
constexpr Vec2 kIslet{88, 174};
constexpr float kRoadX = 27.75f, kLakeReach = 10.5f, kWaterLevel = -0.4f, kLakeBed = -1.5f;
constexpr float kFineCell = 3, kLandReach = 150, kPatchSize = 64, kDecalLevel = 0.006f;

float DistanceTo(const Box2& box, Vec2 place) { return glm::distance(place, glm::clamp(place, box.min, box.max)); }

// How far from the water that is; negative in it.
float Inland(Vec2 place) {
  const float lake = DistanceTo(kLakeMiddle, place) - kLakeReach;
  const float river_z = 79 + 3 * std::sin((place.x - kRoadX) / 15);
  const float river =
      std::abs(place.y - river_z) - 3.2f + std::max(0.f, place.x - 85) + std::max(0.f, -place.x - 40) / 4;
  const float islet = 5.5f - glm::distance(place, kIslet);
  const float wildness = std::min(DistanceTo(kPlain, place) / 4, lake < river ? 4.f : 1.f);
  return std::max(std::min(lake, river) + wildness * Noise(place / 12.f), islet);
}

float LandHeight(Vec2 place) {
  const float inland = Inland(place), outside = DistanceTo(kPlain, place);
  if (inland < 1.5f) return Lerp(kLakeBed, 0.f, (inland + 3.5f) / 5);
  const float hills = outside * (0.11f + 0.09f * Noise(place / 23.f)) + std::max(0.f, outside - 75) * 0.3f;
  return hills * Clamp01((inland - 1.5f) / 22) * Clamp01((std::abs(place.x - kRoadX) + outside / 4) / 16);
}

Color LandColor(Vec2 place, float height) {
  if (height < -0.12f) return kSand;
  const Color lawn = Lerp(kGrass, kMeadow, 0.3f + 0.9f * Noise(place / 8.f));
  const Color forest = Lerp(kLeaf, kGrass, 0.45f + 0.6f * Noise(place / 17.f));
  return Lerp(lawn, forest, DistanceTo(kPlain, place) / 16);
}

// Puts the piece into the node of its square of land; the far land round the edges shares the squares along them.
void InPatch(Model& m, FaceSet& piece, Vec2 place, float size = kPatchSize) {
  piece.In(m.Patch(glm::clamp(place, Vec2(-64, 0), Vec2(128, 256)), size));
}

// Close together over the fine land, and ever wider apart beyond it.
std::vector<float> LandLines(float from, float to) {
  std::vector<float> lines;
  for (float at = from; at <= to; at += kFineCell) lines.push_back(at);
  for (float step = kFineCell * 1.4f; lines.back() < to + kLandReach; step *= 1.3f) {
    lines.insert(lines.begin(), lines.front() - step);
    lines.push_back(lines.back() + step);
  }
  return lines;
}

// Hands out the corners of all the land's triangles.
void EachLandTriangle(const std::function<void(std::vector<Vec3>, Vec3 middle)>& use) {
  const std::vector<float> xs = LandLines(kFineLand.min.x, kFineLand.max.x);
  const std::vector<float> zs = LandLines(kFineLand.min.y, kFineLand.max.y);
  const auto corner = [&](size_t i, size_t j) {
    Vec2 place(xs[i], zs[j]);
    place += 1.1f * Vec2(Noise(place * 0.83f), Noise(place * 0.71f + 40.f));
    return Vec3(place.x, LandHeight(place), place.y);
  };
  const auto triangle = [&](Vec3 a, Vec3 b, Vec3 c) { use({a, b, c}, (a + b + c) / 3.f); };
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    for (size_t j = 0; j + 1 < zs.size(); ++j) {
      const Vec3 quad[] = {corner(i, j), corner(i, j + 1), corner(i + 1, j + 1), corner(i + 1, j)};
      const size_t first = (i + j) % 2;
      triangle(quad[first], quad[first + 1], quad[first + 2]);
      triangle(quad[first], quad[first + 2], quad[(first + 3) % 4]);
    }
  }
}

FaceSet& Plant(FaceSet&& piece, Vec2 place) { return piece.At(place.x, LandHeight(place), place.y); }

// A tenth of the triangles of a tree that is seen from near by.
FaceSet FarTree(Model& m, bool is_pine, Color leaves) {
  return m.Group([&] {
    if (is_pine) {
      m.Cone(1.5f, 2.8f, kNeedle, 5).At(0, 0.3f, 0).Mottle();
      m.Cone(1, 2.4f, Shade(kNeedle, 1.12f), 5).Yaw(36).At(0, 2.1f, 0).Mottle();
    } else {
      m.Cone(0.3f, 2, kBark, 3);
      m.Ball(1.7f, leaves, 0).Rough(0.15f).At(0, 2.3f, 0).Mottle();
    }
  });
}

void PlantWoods(Model& m, float nearest, float farthest, float spacing,
                const std::function<FaceSet(bool, Color)>& tree) {
  const Color leaves[] = {kLeaf, kLightLeaf, kLeaf, kAutumn, kLightLeaf, kLeaf, kLightLeaf, kBlossom, kLeaf};
  for (float z = kPlain.min.y - farthest; z < kPlain.max.y + farthest; z += spacing) {
    for (float x = kPlain.min.x - farthest; x < kPlain.max.x + farthest; x += spacing) {
      const Vec2 place = Vec2(x, z) + spacing * Vec2(m.Between(-0.4f, 0.4f), m.Between(-0.4f, 0.4f));
      const float outside = DistanceTo(kPlain, place);
      if (outside < nearest || outside >= farthest || Inland(place) < 2.5f) continue;
      if (std::abs(place.x - kRoadX) < 4.5f - outside / 10 || Noise(place / 14.f) < -0.3f) continue;
      const bool is_pine = Noise(place / 19.f + 7.f) + m.Between(-0.5f, 0.5f) > 0;
      FaceSet piece = tree(is_pine, leaves[m.random.Range(0, int(std::size(leaves)))]);
      piece.Scale(m.Between(0.9f, 1.3f) + outside / 130).Yaw(x * z).At(0, -0.15f, 0);
      InPatch(m, Plant(std::move(piece), place), place, kPatchSize / 2);
    }
  }
}

// Flat, so that roads and buildings cover it.
FaceSet FlatFlowers(Model& m, Color petals) {
  return Scatter(m, 4, 0.15f, 0.9f, [&] { m.Disc(0.11f, petals, 4).At(0, 2 * kDecalLevel, 0); });
}

FaceSet FlatClover(Model& m) {
  return Scatter(m, 3, 0.2f, 0.7f, [&] { m.Disc(0.26f, Lerp(kGrass, kLeaf, 0.3f), 5).At(0, kDecalLevel, 0); });
}

void AddRoads(Model& m) {
  const std::vector<Vec2> roads[] = {
      {{kRoadX, 112.4}, {kRoadX, 106}, {kRoadX + 1.6, 98}, {kRoadX, 90}, {kRoadX, 84}},
      {{kRoadX + 1.2, 100}, {24, 98}, {19, 93.5}},
      {{kRoadX + 1.2, 100}, {38, 101}, {48, 98}},
      {{kRoadX, 186.2}, {kRoadX, 192}, {kRoadX + 0.6, 197}, {kRoadX - 0.5, 203}, {kRoadX, 210}},
      {{kRoadX, 74}, {kRoadX + 0.5, 69}, {kRoadX - 0.5, 63}, {kRoadX, 57}},
  };
  const auto onto_land = [](Vec3 p) {
    const float height = std::max(LandHeight({p.x, p.z}), 0.f);
    return p + engine::kUp * (height + std::min(height, 0.15f));
  };
  for (const auto& road : roads) {
    m.Ribbon(road, 2.9f, Lerp(kPath, kGrass, 0.45f)).At(0, 0.02f, 0).Bend(onto_land);
    m.Ribbon(road, 2.3f, kPath).At(0, 0.04f, 0).Bend(onto_land);
  }
}

// Whether a triangle of land reaches down under the water, and so may lie behind it from where the camera is; the rest
// of the land is in front of the water wherever the two cross.
bool IsUnderWater(const std::vector<Corner>& corners) {
  return std::ranges::any_of(corners, [](const Corner& corner) { return corner.position.y < kWaterLevel; });
}

// The land's triangles above the water, or those of its shore. Both are made as one, so that they keep their colours.
void AddLand(Model& m, bool shore) {
  const size_t first = m.faces.size();
  EachLandTriangle([&](std::vector<Vec3> corners, Vec3 middle) {
    if (std::ranges::all_of(corners, [](Vec3 corner) { return corner.y < kWaterLevel; })) return;
    const Vec2 place(middle.x, middle.z);
    FaceSet triangle = m.Polygon(corners, LandColor(place, middle.y)).Mottle(0.014f);
    if (!shore) InPatch(m, triangle, place);  // the shore is small enough to be drawn whole
  });
  const auto other = std::ranges::remove_if(m.faces.begin() + first, m.faces.end(),
                                            [&](const Face& face) { return IsUnderWater(face.corners) != shore; });
  m.faces.erase(other.begin(), other.end());
}

}  // namespace

MODEL("Models/Castle/Land") {
  AddLand(m, /*shore=*/false);
  AddRoads(m);
  const Color petals[] = {kWhite, kWhite, kLamplight, kWhite, kBlossom};
  for (int i = 0; i < 330; ++i) {
    const Vec2 place(m.Between(kTown.min.x + 2, kTown.max.x - 2), m.Between(kPlain.min.y + 3, kTown.max.y - 2));
    InPatch(m, Plant(FlatClover(m), place), place);
    if (Noise(place / 6.f) > -0.1f) InPatch(m, Plant(FlatFlowers(m, petals[i % std::size(petals)]), place), place);
  }
}

// Apart from the rest, so that the water's depth map, which shows the water how far below it the land lies, need hold
// no more than this.
MODEL("Models/Castle/Shore") { AddLand(m, /*shore=*/true); }

MODEL("Models/Castle/Water") {
  m.Material({"Water"});
  EachLandTriangle([&](std::vector<Vec3> corners, Vec3 middle) {
    if (std::ranges::none_of(corners, [](Vec3 corner) { return corner.y < kWaterLevel; })) return;
    for (Vec3& corner : corners) corner.y = kWaterLevel;
    const Color color = Lerp(Color::Hex(0x8AD6E6), Shade(kWater, 0.94f), -Inland({middle.x, middle.z}) / 5);
    m.Polygon(corners, color).Mottle(0.012f).Material("Water");
  });
}

namespace {

// The small things outside the town's walls: those that stand out of the grass, or only the grass and flowers, whose
// shadows would be too small to see.
void AddUndergrowth(Model& m, bool casts_shadows) {
  for (int i = 0; i < 2600; ++i) {
    const Vec2 place(m.Between(0, 75), m.Between(72, 200));
    if (DistanceTo(kTown, place) < 1.5f || std::abs(place.x - kRoadX) < 3.5f) continue;
    const float inland = Inland(place);
    // Both kinds are made either way, so that the random numbers run as they would for all.
    const auto add = [&](bool is_low, const std::function<FaceSet()>& make) {
      const size_t first = m.faces.size();
      FaceSet piece = make();
      if (is_low == casts_shadows) return m.faces.resize(first);
      InPatch(m, Plant(std::move(piece), place), place, kPatchSize / 2);
    };
    if (inland > -0.6f && inland < 0.9f) {
      const bool is_tuft = i % 3;
      add(is_tuft, [&] { return is_tuft ? Tuft(m, kNeedle).Scale(2, 3, 2) : Rock(m, m.Between(0.4f, 1)); });
    }
    if (inland < 2 || std::abs(place.y - 99.5f) < 3.5f || i % 6) continue;
    const bool is_flowers = i % 24;
    add(is_flowers, [&] { return is_flowers ? Flowers(m, i % 12 ? kWhite : kBlossom) : Bush(m); });
  }
}

}  // namespace

// The trees that are near enough to cast shadows into the town, and the rocks and bushes outside its walls.
MODEL("Models/Castle/Woods") {
  PlantWoods(m, 1, 11, 4.2f, [&](bool is_pine, Color leaves) { return is_pine ? Pine(m) : Oak(m, leaves); });
  AddUndergrowth(m, /*casts_shadows=*/true);
}

// The grass and flowers among them.
MODEL("Models/Castle/Grass") { AddUndergrowth(m, /*casts_shadows=*/false); }

MODEL("Models/Castle/FarWoods") {
  const auto tree = [&](bool is_pine, Color leaves) { return FarTree(m, is_pine, leaves); };
  PlantWoods(m, 11, 32, 4.6f, tree);
  PlantWoods(m, 32, 80, 6.5f, tree);
}

}  // namespace art
