/*
 * Builds the basic solids that the models are put together from, as flat polygons whose corners
 * run counterclockwise seen from the front. Boxes, cylinders, cones, domes and limbs become stacks
 * of level rings, bottom first, which Loft joins with side faces and two caps. Prism instead cuts
 * an outline into triangles and gives it depth, and Ball splits the triangles of an icosahedron.
 * The model's `coarseness` lowers the number of sides and the detail of balls, so one description
 * serves several levels of detail.
 */
#include <glm/gtx/quaternion.hpp>
#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <array>
#include <numbers>
#include <utility>

#include "art/kit/model.h"

namespace art {
namespace {

using Ring = std::vector<Vec3>;
using std::numbers::pi_v;

// A flat side faces +Z.
Ring Circle(float radius, float y, int sides) {
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    // The half step centres an edge on angle 0, which is +Z: four sides have corners at 45, 135,
    // 225 and 315 degrees. The radius reaches the corners, so the flats lie a little further in.
    const float angle = 2 * pi_v<float> * (i + 0.5f) / sides;
    ring.emplace_back(std::sin(angle) * radius, y, std::cos(angle) * radius);
  }
  return ring;
}

// Gives eight corners even when `cut` is 0 and they coincide in pairs, because Loft can only join
// rings of equal count. They run in the same direction as those of Circle.
Ring Rectangle(Vec2 size, float y, float cut = 0) {
  const float x = size.x / 2, z = size.y / 2;
  return {{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
          {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
}

// Positive where b turns counterclockwise from a, and 0 where they are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Positive for a counterclockwise outline. The square (0,0), (1,0), (1,1), (0,1) adds up 0 + 1 + 1
// + 0 = 2, which is an area of 1.
float SignedArea(const std::vector<Vec2>& outline) {
  float twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

using Triangle = std::array<Vec2, 3>;

bool IsEar(const Triangle& ear, const std::vector<Vec2>& outline) {
  // Taking 0 as well lets a corner on a straight edge be cut off as a flat triangle, where it
  // would otherwise never count as an ear.
  return Cross(ear[1] - ear[0], ear[2] - ear[1]) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
           // The ear's own corners are in the outline too and lie on its edges, so they must not
           // count as inside. Comparing by value also passes over repeated points.
           if (std::ranges::count(ear, p)) return false;
           return Cross(ear[1] - ear[0], p - ear[0]) >= 0 && Cross(ear[2] - ear[1], p - ear[1]) >= 0 &&
                  Cross(ear[0] - ear[2], p - ear[2]) >= 0;
         });
}

// Of an outline with a positive area.
std::vector<Triangle> Triangulate(std::vector<Vec2> outline) {
  std::vector<Triangle> triangles;
  // Cuts off one ear at a time, so n corners give n - 2 triangles. `tip` counts the corners tried
  // since the last cut.
  for (size_t tip = 0; outline.size() >= 3;) {
    const size_t count = outline.size();
    if (tip == count) throw std::runtime_error("an outline crosses itself");
    const Triangle ear = {outline[(tip + count - 1) % count], outline[tip], outline[(tip + 1) % count]};
    // The last three corners are taken without a test, since nothing else is left for them to
    // cover.
    if (count > 3 && !IsEar(ear, outline)) {
      ++tip;
      continue;
    }
    triangles.push_back(ear);
    // Erases the ear's tip and starts the search again at 0, because the cut may have turned an
    // earlier corner into an ear.
    outline.erase(outline.begin() + std::exchange(tip, 0));
  }
  return triangles;
}

// Splits a triangle into four `detail` times, so detail 2 gives 16 faces. No two corners may be
// opposite points of the sphere, as their sum would have no direction.
void AddSpherePatch(Model& model, Vec3 a, Vec3 b, Vec3 c, Color color, int detail) {
  // Normalizing here puts the corners on the unit sphere, so the calls below can pass a plain sum
  // such as a + b for a midpoint.
  a = glm::normalize(a), b = glm::normalize(b), c = glm::normalize(c);
  if (detail == 0) {
    // Turns the face outwards whichever way round the corners came, so callers need not mind their
    // order.
    model.Polygon(glm::dot(glm::cross(b - a, c - a), a) > 0 ? Ring{a, b, c} : Ring{a, c, b}, color);
    return;
  }
  AddSpherePatch(model, a, a + b, a + c, color, detail - 1);
  AddSpherePatch(model, b, b + c, a + b, color, detail - 1);
  AddSpherePatch(model, c, a + c, b + c, color, detail - 1);
  AddSpherePatch(model, a + b, b + c, a + c, color, detail - 1);
}

std::vector<Vec2> CurveThrough(const std::vector<Vec2>& points) {
  constexpr int kStepsPerSpan = 4;
  const int last = points.size() - 1;
  // Repeats the first and last points beyond the ends, where the spline needs a neighbour that
  // does not exist.
  const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
  std::vector<Vec2> curve;
  // Three points make two spans and so nine curve points. The last step has t = 0 at the last
  // point, so the curve ends exactly there.
  for (int step = 0; step <= last * kStepsPerSpan; ++step) {
    const int i = step / kStepsPerSpan;
    const float t = float(step % kStepsPerSpan) / kStepsPerSpan;
    curve.push_back(glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t));
  }
  return curve;
}

}  // namespace

FaceSet Model::Polygon(const std::vector<Vec3>& points, Color color) {
  Face& face = faces.emplace_back(Face{.color = color});
  for (const Vec3& point : points) face.corners.push_back({point});
  return FaceSet(*this, faces.size() - 1);
}

// The rings must have equally many corners, all counterclockwise seen from above. Where a ring
// lies lower than the one before it, the side between them faces inwards, which is how a basin
// gets its inner wall.
FaceSet Model::Loft(const std::vector<Ring>& rings, Color color) {
  return Group([&] {
    // Reversed, so that the bottom cap faces down.
    Polygon(Ring(rings.front().rbegin(), rings.front().rend()), color);
    for (size_t level = 1; level < rings.size(); ++level) {
      const Ring &low = rings[level - 1], &high = rings[level];
      for (size_t i = 0; i < low.size(); ++i) {
        const size_t next = (i + 1) % low.size();
        Polygon({low[i], low[next], high[next], high[i]}, color);
      }
    }
    Polygon(rings.back(), color);
  });
}

FaceSet Model::Box(Vec3 size, Color color) { return Taper(size, {size.x, size.z}, color); }

FaceSet Model::Taper(Vec3 size, Vec2 top, Color color) {
  return Loft({Rectangle({size.x, size.z}, 0), Rectangle(top, size.y)}, color);
}

FaceSet Model::Rounded(Vec3 size, float bevel, Color color, int bands) {
  // The end rings are smaller by the bevel on every side, so `bevel` has to stay below half the
  // width and half the depth.
  const Vec2 full(size.x, size.z), inset = full - 2 * bevel;
  std::vector<Ring> rings = {Rectangle(inset, 0)};
  for (int band = 0; band <= bands; ++band) {
    // With height 1, bevel 0.1 and two bands, the wall rings lie at 0.1, 0.5 and 0.9. `bands` must
    // be at least 1, as it is the divisor.
    rings.push_back(Rectangle(full, std::lerp(bevel, size.y - bevel, float(band) / float(bands)), bevel));
  }
  rings.push_back(Rectangle(inset, size.y));
  return Loft(rings, color);
}

FaceSet Model::Cylinder(float radius, float height, Color color, int sides) {
  return Lathe({{radius, 0}, {radius, height}}, color, sides);
}

// The top ring has radius 0 but keeps its full number of corners, so that Loft can still pair
// them.
FaceSet Model::Cone(float radius, float height, Color color, int sides) {
  return Lathe({{radius, 0}, {0, height}}, color, sides);
}

int Model::Sides(int asked) const {
  constexpr float kShares[] = {1, 0.6f, 0.4f};
  constexpr int kFewest[] = {3, 4, 3};
  const int level = std::clamp(coarseness, 0, 2);
  // Asking for 10 sides gives 10, 6 or 4 as coarseness rises. At level 1, 5 sides would round to 3
  // but are held at 4. A count already at or below the fewest is left alone.
  return asked > kFewest[level] ? std::max(kFewest[level], int(std::lround(asked * kShares[level]))) : asked;
}

FaceSet Model::Lathe(const std::vector<Vec2>& profile, Color color, int sides) {
  std::vector<Ring> rings;
  for (const Vec2& point : profile) rings.push_back(Circle(point.x, point.y, Sides(sides)));
  return Loft(rings, color);
}

FaceSet Model::Dome(float radius, Color color, int sides) {
  // The profile is a quarter circle in steps of 30 degrees, at radius 1 until Scale.
  return Lathe({{1, 0}, {0.87, 0.5}, {0.5, 0.87}, {0, 1}}, color, sides).Scale(radius);
}

FaceSet Model::Ball(float radius, Color color, int detail) {
  constexpr int kBelt = 10;  // an icosahedron's points between its poles zigzag round it
  // Even points lie below the middle and odd ones above. They are not yet on the unit sphere;
  // AddSpherePatch puts them there.
  const auto belt = [](int i) { return Circle(1, i % 2 ? 0.5f : -0.5f, kBelt)[i % kBelt]; };
  detail = std::max(0, detail - coarseness);
  FaceSet ball = Group([&] {
    for (int i = 0; i < kBelt; ++i) {
      AddSpherePatch(*this, belt(i), belt(i + 1), belt(i + 2), color, detail);
      // Neighbours of the same height close up to a pole, odd ones to the top and even ones to the
      // bottom. With the belt's ten triangles that makes the twenty of an icosahedron.
      AddSpherePatch(*this, belt(i), belt(i + 2), {0, i % 2 ? 1 : -1, 0}, color, detail);
    }
  });
  return ball.Scale(radius);
}

FaceSet Model::Limb(Vec3 from, Vec3 to, float from_radius, float to_radius, Color color, int sides) {
  // The limb is made upright at the origin, tilted there and only then moved, so that it turns
  // about its `from` end. The two ends must differ, or there is no direction to tilt to.
  const Mat4 tilt = glm::mat4_cast(glm::rotation(engine::kUp, glm::normalize(to - from)));
  return Lathe({{from_radius, 0}, {to_radius, glm::distance(from, to)}}, color, sides).Transform(tilt).At(from);
}

FaceSet Model::Beam(Vec3 from, Vec3 to, float thickness, Color color) {
  // A square with corners at this radius has sides of radius * sqrt(2), which is the thickness
  // asked for.
  const float radius = thickness / std::numbers::sqrt2_v<float>;
  return Limb(from, to, radius, radius, color, 4);
}

FaceSet Model::Prism(std::vector<Vec2> outline, float depth, Color color) {
  // Triangulate and the walls below both need a counterclockwise outline, so callers may give
  // either direction.
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  const float z = depth / 2;
  return Group([&] {
    for (const auto& [a, b, c] : Triangulate(outline)) {
      Polygon({{a, z}, {b, z}, {c, z}}, color);
      Polygon({{c, -z}, {b, -z}, {a, -z}}, color);
    }
    // Triangulate cut up its own copy, so the outline still has all its corners for the walls.
    for (size_t i = 0; i < outline.size(); ++i) {
      const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      Polygon({{a, -z}, {b, -z}, {b, z}, {a, z}}, color);
    }
  });
}

FaceSet Model::Arch(Vec3 size, Color color) {
  constexpr int kSegments = 5;
  const float radius = size.x / 2;
  std::vector<Vec2> outline = {{-radius, 0}, {radius, 0}};
  for (int i = 0; i <= kSegments; ++i) {
    const float angle = pi_v<float> * i / kSegments;
    // The height includes the round top: an arch 0.5 wide and 0.6 high goes straight up to 0.35
    // and then curves with radius 0.25.
    outline.emplace_back(std::cos(angle) * radius, size.y - radius + std::sin(angle) * radius);
  }
  return Prism(outline, size.z, color);
}

FaceSet Model::Panel(Vec2 size, Color color) {
  const float x = size.x / 2;
  return Polygon({{-x, 0, 0}, {x, 0, 0}, {x, size.y, 0}, {-x, size.y, 0}}, color);
}

FaceSet Model::Disc(float radius, Color color, int sides) { return Polygon(Circle(radius, 0, Sides(sides)), color); }

// Lies flat at y = 0 facing up, with the second coordinate of the points as z.
FaceSet Model::Ribbon(const std::vector<Vec2>& points, float width, Color color) {
  const std::vector<Vec2> curve = CurveThrough(points);
  const int last = curve.size() - 1;
  const auto edge = [&](int i, float side) {
    // The direction at a point comes from its neighbours on both sides, or from the one it has at
    // an end. Faces that meet there share the same edge, so bends leave no gaps.
    const Vec2 along = glm::normalize(curve[std::min(i + 1, last)] - curve[std::max(i - 1, 0)]) * (side * width / 2);
    return Vec3(curve[i].x + along.y, 0, curve[i].y - along.x);
  };
  return Group([&] {
    for (int i = 0; i < last; ++i) Polygon({edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1)}, color);
  });
}

FaceSet Model::Terrain(engine::Box2 area, float cell, const std::function<float(Vec2)>& height,
                       const std::function<Color(Vec3, Vec3)>& color) {
  // The cell size gives way to the area: 10 units in cells of 3 become 3 cells of 3.33, so the
  // terrain ends exactly at the border.
  const glm::ivec2 cells = glm::round(area.Size() / cell);
  const auto point = [&](int x, int z) {
    const Vec2 place = area.min + Vec2(x, z) / Vec2(cells) * area.Size();
    return Vec3(place.x, height(place), place.y);
  };
  const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
    Polygon({a, b, c}, color((a + b + c) / 3.f, glm::normalize(glm::cross(b - a, c - a))));
  };
  return Group([&] {
    for (int z = 0; z < cells.y; ++z) {
      for (int x = 0; x < cells.x; ++x) {
        std::array corners = {point(x, z), point(x, z + 1), point(x + 1, z + 1), point(x + 1, z)};
        // Rotating by one keeps the corners in order, so the faces still point up and only the
        // diagonal changes.
        std::ranges::rotate(corners, corners.begin() + (x + z) % 2);  // alternate diagonals hide the grid
        add(corners[0], corners[1], corners[2]);
        add(corners[0], corners[2], corners[3]);
      }
    }
  });
}

}  // namespace art
