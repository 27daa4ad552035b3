/*
 * Builds the parts that buildings are put together from, mostly as groups that a caller can move,
 * turn or copy as one piece. Most stand on height 0, centred on the origin, with their details
 * facing +Z. Counts of tiles, posts and stripes come from the size asked for, and the spacing is
 * then stretched to fill it exactly. Flat details lie slightly in front of the surface behind
 * them, because two faces in one plane would flicker.
 */
#include "art/parts/architecture.h"

namespace art {
namespace {

constexpr float kBeam = 0.16f;
// How far a flat detail stands off its wall.
constexpr float kProud = 0.02f;

// Describes something for each of the four sides of a block, given the side's width, facing +Z at the origin.
void OnEachSide(Model& m, Vec3 size, const std::function<void(float)>& describe) {
  for (int side = 0; side < 4; ++side) {
    // Odd sides swap the two measures: a block 3.3 wide and 3.5 deep has a side 1 that is 3.5 wide
    // and stands 1.65 from the middle.
    const float width = side % 2 ? size.z : size.x, depth = side % 2 ? size.x : size.z;
    m.Group([&] { describe(width); }).At(0, 0, depth / 2).Yaw(90.f * side);
  }
}

// One side of a roof, falling from the origin along +X: courses of tiles.
FaceSet RoofSlope(Model& m, float length, float depth, Color tiles) {
  // The counts are rounded down and the tiles stretched to fit: a slope 2.76 long gets 5 courses
  // of 0.55. At least two of each keep a tiny roof from dividing by zero.
  const int courses = std::max(2, int(length / 0.55f)), columns = std::max(2, int(depth / 0.7f));
  const float course = length / courses, column = depth / columns;
  constexpr float kThickness = 0.1f, kTop = kThickness + kProud;
  return m.Group([&] {
    m.Box({length, kThickness, depth}, Shade(tiles, 0.75f)).At(length / 2, 0, 0);
    for (int i = 0; i < courses; ++i) {
      const float x = i * course, end = x + course, z = column / 2;
      m.Polygon({{x, kTop, -z}, {x, kTop, z}, {end, kTop, z}, {end, kTop, -z}}, Shade(tiles, i % 2 ? 0.95f : 1.03f))
          .Row(columns, {0, 0, column})
          .Mottle(0.06f);
    }
    // The edge boards reach from -0.04 to 0.2, which covers the ends of both the base and the
    // tiles.
    m.Box({length + 0.04f, 0.24f, 0.12f}, kTimber).At(length / 2, -0.04f, 0).Row(2, {0, 0, depth});
  });
}

}  // namespace

FaceSet TimberWalls(Model& m, Vec3 size) {
  return m.Group([&] {
    m.Box(size, kCream);
    // The posts stand 0.04 proud of the walls, since each is centred 0.04 inside the corner and is
    // 0.08 to either side.
    m.Box({kBeam, size.y, kBeam}, kTimber).Row(2, {size.x - 0.08f, 0, 0}).Row(2, {0, 0, size.z - 0.08f});
    OnEachSide(m, size, [&](float width) {
      m.Panel({width, kBeam}, kTimber).At(0, (size.y - kBeam) / 2, kProud).Row(2, {0, size.y - kBeam, 0});
      // The brace leans inwards from the corner post, and its tip ends behind the top beam, about
      // 0.09 below the wall's top.
      m.Panel({0.1f, 0.75f}, kTimber).Turn(0, 0, 45).At(width / 2 - 0.05f, size.y - 0.62f, kProud).Mirror();
    });
  });
}

FaceSet StoneWalls(Model& m, Vec3 size, Color color) {
  return m.Group([&] {
    m.Box(size, color);
    OnEachSide(m, size, [&](float width) {
      // A course is laid only if it fits below the top: a wall 0.4 high gets one, at 0.08, as the
      // next would start at 0.42.
      for (float y = 0.08f; y + 0.25f < size.y; y += 0.34f) {
        // Steps of at least 0.9 keep stones 0.46 wide from overlapping, and the margin of 0.3
        // keeps them off the corners.
        for (float x = m.Between(0.3f, 1.2f); x < width - 0.3f; x += m.Between(0.9f, 2.2f)) {
          m.Panel({0.46f, 0.22f}, Shade(color, 0.92f)).At(x - width / 2, y, kProud / 2).Mottle(0.06f);
        }
      }
    });
  });
}

// The ridge runs along Z and size.x is the span across it, so a building that is longer in X
// passes its measures swapped and turns the roof by 90 degrees.
FaceSet Roof(Model& m, Vec3 size, Color tiles, Color gable) {
  constexpr float kOverhang = 0.3f;
  const float half = size.x / 2, depth = size.z + 2 * kOverhang;
  // The slope is the hypotenuse from ridge to eaves and a little more to overhang the wall. A span
  // of 3.3 and a height of 1.7 give 2.37 + 0.39 at a pitch of about 46 degrees.
  const float length = std::hypot(half, size.y) + kOverhang * 1.3f, pitch = glm::degrees(std::atan2(size.y, half));
  return m.Group([&] {
    m.Prism({{-half, 0}, {half, 0}, {0, size.y}}, size.z, gable);
    RoofSlope(m, length, depth, tiles).Turn(0, 0, -pitch).At(0, size.y, 0).Mirror();
    m.Box({0.26f, 0.24f, depth + 0.2f}, Shade(tiles, 0.8f)).At(0, size.y - 0.02f, 0);
  });
}

FaceSet Spire(Model& m, float radius, float height, Color tiles) {
  return m.Group([&] {
    // The profile has a radius and height of 1 and is scaled to size. The ball is added apart from
    // it so that it stays round.
    m.Lathe({{1, 0}, {0.7, 0.2}, {0.74, 0.2}, {0.42, 0.5}, {0.46, 0.5}, {0, 1}}, tiles, 10)
        .Scale(radius, height, radius)
        .Mottle(0.04f);
    m.Ball(0.13f, kGold, 0).At(0, height, 0);
  });
}

FaceSet Tower(Model& m, float radius, float height) {
  const float top = radius * 1.18f;
  return m.Group([&] {
    m.Lathe({{radius * 1.15f, 0}, {radius * 1.03f, 0.7f}}, kDarkStone, 10).Mottle();
    // The top flares over the 0.3 above height - 1, so a tower needs to be taller than about 1.7
    // for these rings to rise in order.
    m.Lathe({{radius, 0}, {radius, height * 0.4f}, {radius, height - 1}, {top, height - 0.7f}, {top, height}}, kStone,
            10)
        .Mottle(0.03f);
    // Five slits go evenly into ten sides: each is two sides on from the last, so all of them sit
    // alike on the wall.
    Slit(m).At(0, height * 0.55f, radius * 0.95f).Around(5);
  });
}

FaceSet Battlements(Model& m, float length) {
  // At least two, because the spacing divides by count - 1. A length of 7 gives 8 blocks 0.93
  // apart, the outer ones flush with its ends.
  const int count = std::max(2, int(length / 0.85f));
  return m.Box({0.5f, 0.45f, 0.3f}, kStone).Row(count, {(length - 0.5f) / (count - 1), 0, 0}).Mottle(0.03f);
}

FaceSet Door(Model& m, float width, float height) {
  return m.Group([&] {
    // Each layer comes further forward than the one before: the frame to 0.07, the leaf to 0.1,
    // then the planks' lines, the iron bands and the knob.
    m.Arch({width + 0.28f, height + 0.14f, 0.14f}, kDarkStone);
    m.Arch({width, height, 0.2f}, kWood);
    m.Panel({0.03f, height - width * 0.12f}, kTimber).At(0, 0, 0.11f).Row(3, {width / 4, 0, 0});
    m.Panel({width, 0.07f}, kIron).At(0, height * 0.42f, 0.115f).Row(2, {0, height * 0.42f, 0});
    m.Box({0.09f, 0.09f, 0.09f}, kGold).At(width * 0.33f, height * 0.4f, 0.13f);
  });
}

FaceSet Window(Model& m, Color shutters) {
  return m.Group([&] {
    m.Box({0.62f, 0.7f, 0.12f}, kTimber);
    m.Panel({0.21f, 0.25f}, kPane).At(0, 0.225f, 0.07f).Row(2, {0.26f, 0, 0}).Row(2, {0, 0.3f, 0});
    m.Panel({0.2f, 0.66f}, shutters).At(0.42f, 0.02f, 0.04f).Mirror();
  });
}

FaceSet Slit(Model& m) { return m.Prism({{-0.12, 0}, {0.12, 0}, {0.12, 0.5}, {0, 0.66}, {-0.12, 0.5}}, 0.08f, kIron); }

// Takes the same position as the window it belongs to, and hangs below that sill by itself.
FaceSet FlowerBox(Model& m, Color flowers) {
  return m.Group([&] {
    m.Box({0.76f, 0.16f, 0.22f}, kWood).At(0, -0.16f, 0.14f);
    m.Taper({0.7f, 0.1f, 0.2f}, {0.6f, 0.1f}, kLeaf).At(0, 0, 0.14f);
    m.Cone(0.1f, 0.1f, flowers, 4).At(0, 0.07f, 0.18f).Row(3, {0.24f, 0, 0});
  });
}

FaceSet Banner(Model& m, Color color) {
  return m.Group([&] {
    m.Prism({{-0.35, 0}, {0.35, 0}, {0.35, -1.5}, {0, -1.2}, {-0.35, -1.5}}, 0.08f, color);
    // A panel turns about the middle of its lower edge, which carries its centre 0.1 to the left.
    // The x of 0.1 brings it back.
    m.Panel({0.28f, 0.28f}, kGold).Turn(0, 0, 45).At(0.1f, -0.7f, 0.05f);
    m.Box({0.9f, 0.08f, 0.14f}, kGold);
  });
}

FaceSet Awning(Model& m, Vec2 size, Color stripes) {
  // The count is odd so that both edges have the striped colour: a width of 2.4 gives 7 stripes.
  // size.y is how far the awning reaches out, not its height.
  const int count = int(size.x / 0.7f) * 2 + 1;
  const float width = size.x / count;
  return m.Group([&] {
    for (int i = 0; i < count; ++i) {
      const Color color = i % 2 ? kCream : stripes;
      const float x = (i + 0.5f) * width - size.x / 2, drop = size.y * 0.35f;
      m.Prism({{0, 0}, {size.y, -drop}, {size.y, -drop - 0.2f}, {size.y - 0.04f, -drop - 0.04f}, {0, -0.05f}}, width,
              color)
          .Yaw(-90)
          .At(x, 0, 0);
    }
  });
}

FaceSet Chimney(Model& m, float height) {
  return m.Group([&] {
    m.Box({0.5f, height, 0.5f}, kStone).Mottle();
    m.Box({0.64f, 0.16f, 0.64f}, kDarkStone).At(0, height, 0);
    m.Disc(0.26f, kInk, 4).At(0, height + 0.17f, 0);
  });
}

FaceSet Flag(Model& m, float height, Color color) {
  return m.Group([&] {
    m.Cylinder(0.04f, height, kTimber, 4);
    // The ripple is 0 at x 0, which keeps the cloth on its pole.
    m.Prism({{0, 0}, {0.5, -0.04}, {1.1, -0.28}, {0.5, -0.46}, {0, -0.52}}, 0.03f, color)
        .Bend([](Vec3 p) { return p + Vec3(0, 0, std::sin(p.x * 4) * 0.1f); })
        .At(0, height, 0);
  });
}

FaceSet Fence(Model& m, float length) {
  // A length of 6.6 gives 7 posts 1.1 apart, and even a very short fence has one at each end.
  const int posts = std::max(2, int(length) + 1);
  return m.Group([&] {
    m.Taper({0.15f, 0.75f, 0.15f}, {0.11f, 0.11f}, kWood).Row(posts, {length / (posts - 1), 0, 0}).Mottle();
    m.Box({length, 0.09f, 0.06f}, Shade(kWood, 1.1f)).At(0, 0.38f, 0).Row(2, {0, 0.28f, 0});
  });
}

FaceSet Barrel(Model& m) {
  return m.Group([&] {
    m.Lathe({{0.25, 0}, {0.32, 0.22}, {0.32, 0.48}, {0.25, 0.7}}, kWood).Mottle();
    // The hoops are 0.01 wider than the belly, or the wood would hide them.
    m.Cylinder(0.33f, 0.05f, kIron).At(0, 0.33f, 0).Row(2, {0, 0.28f, 0});
  });
}

FaceSet Crate(Model& m) {
  return m.Group([&] {
    m.Box({0.6f, 0.6f, 0.6f}, Shade(kWood, 1.15f));
    m.Panel({0.44f, 0.13f}, Shade(kWood, 0.9f)).At(0, 0.235f, 0.31f).Row(3, {0, 0.16f, 0}).Around(4);
  });
}

FaceSet LampPost(Model& m) {
  return m.Group([&] {
    m.Lathe({{0.16, 0}, {0.06, 0.3}, {0.05, 1.9}}, kIron, 4);
    m.Taper({0.22f, 0.42f, 0.22f}, {0.36f, 0.36f}, kLamplight).At(0, 1.8f, 0);
    m.Cone(0.3f, 0.2f, kIron, 4).At(0, 2.22f, 0);
  });
}

}  // namespace art
