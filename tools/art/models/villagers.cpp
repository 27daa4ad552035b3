/*
 * Dresses the villagers over one shared body: AddPerson lays down the skeleton, clips, head and
 * hands, and each model adds hair or a hat and clothes. Pieces made here are placed by their
 * height above the floor and then tied to a bone by name, so that they follow it.
 */
#include "art/parts/figure.h"

namespace art {
namespace {

constexpr Color kBrownHair = Color::Hex(0x7A4A2A), kRedHair = Color::Hex(0xD0692F);

void AddPerson(Model& m, Color skin, Color hair) {
  HumanSkeleton(m);
  HumanClips(m);
  Head(m, skin, hair);
  Hands(m, skin);
}

}  // namespace

MODEL("Models/Village/Villager") {
  AddPerson(m, kSkin, kBrownHair);
  ShortHair(m, kBrownHair);
  Tunic(m, kBlue, kCream);
  Trousers(m, kTimber);
}

MODEL("Models/Village/Maid") {
  AddPerson(m, kSkin, kRedHair);
  LongHair(m, kRedHair);
  Tunic(m, kRed, kWhite);
  Skirt(m, kRed);
  Trousers(m, kCream);
}

MODEL("Models/Village/Farmer") {
  AddPerson(m, kTanSkin, kInk);
  ShortHair(m, kInk);
  // The hat is tipped about its own brim before it is lifted. Turned afterwards, it would swing
  // about the feet and land some 0.27 too far back.
  m.Lathe({{0.68, 0}, {0.46, 0.1}, {0.36, 0.3}, {0, 0.36}}, kStraw, 10)
      .Mottle()
      .Turn(-10, 0, 0)
      .At(0, 1.54f, 0)
      .Bone("Head");
  Tunic(m, kCream, kCream);
  Trousers(m, kBlue);
}

MODEL("Models/Village/Guard") {
  AddPerson(m, kSkin, kBrownHair);
  m.Lathe({{0.5, 0}, {0.41, 0.07}, {0.36, 0.24}, {0, 0.38}}, kSteel).At(0, 1.44f, 0).Bone("Head");
  m.Ball(0.13f, kRed, 0).Scale(0.6f, 1, 1.7f).At(0, 1.86f, -0.06f).Bone("Head");
  Tunic(m, kRed, kSteel);
  Trousers(m, kIron);
  // Shaft and point overlap by 0.05 and must share a bone to stay together.
  m.Cylinder(0.028f, 1.8f, kWood, 4).At(0.44f, 0.1f, 0.06f).Bone("Hand_R");
  m.Lathe({{0, 0}, {0.08, 0.08}, {0, 0.34}}, kSteel, 4).At(0.44f, 1.85f, 0.06f).Bone("Hand_R");
}

MODEL("Models/Village/Wizard") {
  AddPerson(m, kSkin, kSnow);
  ShortHair(m, kSnow);
  m.Prism({{-0.24, 1.1}, {0.24, 1.1}, {0, 0.72}}, 0.12f, kSnow).At(0, 0, 0.27f).Bone("Head");
  m.Lathe({{0.66, 0}, {0.49, 0.1}, {0.39, 0.26}, {0.13, 0.55}, {0, 0.9}}, kPurple)
      .Turn(-10, 0, 0)
      .At(0, 1.55f, 0)
      .Bone("Head");
  Tunic(m, kPurple, kPurple);
  Skirt(m, kPurple);
  Trousers(m, kIron);
}

}  // namespace art
