/*
 * Grows plants and rocks from a few simple solids, which random bumps, mottling and placing make
 * differ from call to call. Sizes are in the model's units, with the ground at zero.
 */
#include "art/parts/nature.h"

namespace art {

FaceSet Oak(Model& m, Color leaves) {
  return m.Group([&] {
    m.Lathe({{0.4, 0}, {0.24, 0.4}, {0.18, 2}}, kBark, 5);
    m.Ball(1.3f, leaves).Rough(0.13f).Scale(1, 0.88f, 1).At(0, 2.7f, 0).Mottle();
    // Roughened after Around, so that each of the three copies gets its own bumps.
    m.Ball(0.85f, Shade(leaves, 0.93f), 0).At(0.85f, 2, 0).Around(3).Rough(0.14f).Mottle();
  });
}

FaceSet Pine(Model& m, Color needles) {
  return m.Group([&] {
    m.Lathe({{0.28, 0}, {0.17, 1}}, kBark, 5);
    for (int tier = 0; tier < 3; ++tier) {
      // Each tier starts inside the one below: the first spans 0.8 to 2.7, and the second begins
      // at 1.8. The yaw keeps their seven corners from lining up.
      m.Cone(1.4f - 0.34f * tier, 1.9f - 0.1f * tier, Shade(needles, 0.94f + 0.09f * tier), 7)
          .Rough(0.07f)
          .Yaw(25.f * tier)
          .At(0, 0.8f + 1.f * tier, 0)
          .Mottle(0.04f);
    }
  });
}

FaceSet Bush(Model& m, Color leaves) {
  return m.Group([&] {
    m.Ball(0.58f, leaves, 0).Rough(0.08f).At(0, 0.35f, 0).Mottle();
    m.Ball(0.4f, Shade(leaves, 1.1f), 0).Rough(0.06f).At(0.5f, 0.22f, 0.15f).Mottle();
  });
}

FaceSet Rock(Model& m, float radius, Color color) {
  // Scaled last, so that the bumps and the lift grow with the radius.
  return m.Ball(1, color, 0).Rough(0.22f).At(0, 0.35f, 0).Scale(radius, radius * 0.75f, radius * 0.85f).Mottle();
}

FaceSet Flowers(Model& m, Color petals) {
  return Scatter(m, 5, 0.1f, 0.6f, [&] {
    m.Cone(0.05f, 0.24f, kLeaf, 3);
    m.Disc(0.11f, petals, 5).At(0, 0.24f, 0);
    m.Disc(0.045f, kGold, 3).At(0, 0.25f, 0);
  });
}

FaceSet Tuft(Model& m, Color color) { return m.Cone(0.07f, 0.38f, color, 3).Turn(20, 0, 0).At(0, 0, 0.05f).Around(3); }

FaceSet Scatter(Model& m, int count, float nearest, float farthest, const std::function<void()>& describe) {
  return m.Group([&] {
    for (int i = 0; i < count; ++i) {
      FaceSet piece = m.Group(describe);
      piece.Scale(m.Between(0.8f, 1.25f));
      piece.Yaw(m.Between(0, 360));
      piece.At(0, 0, m.Between(nearest, farthest));
      // Now off-centre, the piece swings round the origin within its own sector: with five, each
      // has 72 degrees and uses at most 57.6, which keeps neighbours apart.
      piece.Yaw(360 * (i + m.Between(0, 0.8f)) / count);
    }
  });
}

}  // namespace art
