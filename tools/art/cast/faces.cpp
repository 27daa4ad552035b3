// Heads, with the blend shapes of the table MorpherKey and those that Animators/Face plays.
#include "art/cast/cast.h"

namespace art {
namespace {

// The shader "Game/Face" lays the eye texture over this place.
constexpr Vec3 kEye{-0.135f, 1.285f, 0.314f};
constexpr float kFront = 0.312f;
constexpr Color kBlush{1, 0.74f, 0.72f, kSkinDye.a};
constexpr Color kMouth = Color::Hex(0x9C3B3B);

auto Shifted(float x, float y, float z) {
  return [=](Vec3 p) { return p + Vec3(x, y, z); };
}
auto Scaled(float x, float y, float z) {
  return [=](Vec3 p) { return p * Vec3(x, y, z); };
}

FaceSet Oval(Model& m, Vec2 radii, Color color, int sides) {
  return m.Disc(1, color, sides).Turn(90, 0, 0).Scale(radii.x, radii.y, 1);
}

void AddSkull(Model& m) {
  const auto lower_half = [](Vec3 p) { return engine::InverseLerp(0.4f, 0.1f, p.y); };
  m.Rounded({0.72f, 0.62f, 0.62f}, 0.11f, kSkinDye)
      .Morph("face_cheek", [=](Vec3 p) { return p * Vec3(1 + 0.1f * lower_half(p), 1, 1); })
      .Morph("face_jaw", [](Vec3 p) { return p.y > 0.05f ? p : Vec3(p.x * 0.6f, -0.04f, p.z); })
      .At(0, kChin, 0);
  Oval(m, {0.046f, 0.026f}, kBlush, 6).At(-0.2f, 1.165f, kFront).Mirror();
}

// A shape that closes the eye bends it into an arc, and folds its gleams away.
void AddEye(Model& m, bool lashes) {
  const auto closed = [](float arch) {
    return [=](Vec3 p) { return Vec3(p.x, p.y * 0.14f + arch * (0.02f - p.x * p.x * 8) - 0.01f, p.z); };
  };
  m.Group([&] {
     m.Group([&] {
        Oval(m, {0.066f, 0.088f}, kInk, 10);
        if (lashes) m.Polygon({{-0.03, 0.078, 0}, {-0.105, 0.082, 0}, {-0.058, 0.03, 0}}, kInk);
      })
         .Morph("Blink", closed(-1))
         .Morph("Beam", closed(1));
     m.Group([&] {
        Oval(m, {0.052f, 0.068f}, kIrisDye, 8).At(0, -0.008f, 0.003f);
        Oval(m, {0.022f, 0.024f}, kWhite, 6).At(0.018f, 0.036f, 0.006f);
      })
         .Morph("Blink", Scaled(0, 0, 1))
         .Morph("Beam", Scaled(0, 0, 1));
   })
      .Morph("face_eye_scale", Scaled(1.14f, 1.14f, 1))
      .Morph("face_eye_pos_x", Shifted(-0.014f, 0, 0))
      .Morph("face_eye_pos_y", Shifted(0, 0.014f, 0))
      .At(kEye)
      .Mirror();
}

void AddBrows(Model& m, float thickness) {
  m.Material({"toufa"});
  m.Panel({0.115f, thickness}, Shade(kHairDye, 0.8f))
      .Morph("face_eyebrow", [](Vec3 p) { return p + Vec3(0, p.y * 0.6f - p.x * 0.15f, 0); })
      .Morph("Frown", [](Vec3 p) { return p + Vec3(0, -p.x * 0.5f - 0.025f, 0.006f); })
      .Morph("Worry", [](Vec3 p) { return p + Vec3(0, p.x * 0.45f, 0); })
      .At(kEye + Vec3(0, 0.112f, 0))
      .Material("toufa")
      .Mirror();
}

void AddNose(Model& m) {
  m.Cone(0.03f, 0.035f, Shade(kSkinDye, 0.93f), 4)
      .Turn(90, 0, 0)
      .Morph("face_nose_scale", Scaled(1.7f, 1.5f, 1.3f))
      .Morph("face_nose_pos_y", Shifted(0, 0.025f, 0))
      .Morph("face_nose_pos_z", Scaled(1, 1, 2))
      .At(0, 1.22f, 0.308f);
}

void AddLips(Model& m) {
  constexpr float kCurve = 9, kThinness = 0.24f;
  const auto curve = [=](Vec3 p) { return p.x * p.x * kCurve; };
  Oval(m, {0.05f, 0.05f * kThinness}, kMouth, 10)
      .Bend([=](Vec3 p) { return p + Vec3(0, curve(p), 0); })
      .Morph("Smile", [=](Vec3 p) { return Vec3(p.x * 1.3f, p.y < curve(p) ? p.y * 2.4f - 0.008f : 0.024f, p.z); })
      .Morph("Gasp", [=](Vec3 p) { return Vec3(p.x * 0.65f, (p.y - curve(p)) * 2.8f, p.z); })
      .Morph("Worry", [=](Vec3 p) { return p + Vec3(0, 0.015f - 2 * curve(p), 0); })
      .Morph("face_mouth_scale", Scaled(1.45f, 1.2f, 1))
      .Morph("face_mouth_pos_y", Shifted(0, 0.018f, 0))
      .At(0, 1.148f, kFront + 0.002f);
}

void AddEars(Model& m, bool pointed) {
  const Color color = Shade(kSkinDye, 0.96f);
  (pointed ? m.Cone(0.08f, 0.3f, color, 4).Scale(1, 1, 0.6f).Turn(0, 0, 68)
           : m.Ball(0.075f, color, 0).Scale(0.7f, 1, 0.7f).At(-0.03f, 0, 0))
      .Morph("face_ear_scale", Scaled(1.35f, 1.35f, 1.35f))
      .Morph("face_ear_rotate", [](Vec3 p) { return p + Vec3(0, p.x * 0.5f, 0); })
      .Morph("face_ear_pos_y", Shifted(0, 0.04f, 0))
      .At(-0.35f, 1.24f, 0.1f)
      .Mirror();
}

}  // namespace

FaceSet CastHead(Model& m, FaceStyle style) {
  return m.Group([&] {
    AddSkull(m);
    AddEye(m, style.lashes);
    AddBrows(m, style.lashes ? 0.018f : 0.03f);
    AddNose(m);
    AddLips(m);
    AddEars(m, style.pointed_ears);
  });
}

FAMILY {
  const std::pair<std::string, FaceStyle> kFaces[] = {{"HumanMale", {}},
                                                      {"HumanFemale", {.lashes = true}},
                                                      {"SpriteMale", {.pointed_ears = true}},
                                                      {"SpriteFemale", {.lashes = true, .pointed_ears = true}}};
  for (const auto& [body, style] : kFaces) {
    AddHungPart("Face/" + body, [style](Model& m) {
      CastHead(m, style).At(0, -kChin, 0);
      m.animator = "Animators/Face";
    });
  }
}

}  // namespace art
