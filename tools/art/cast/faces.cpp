// Heads, with the blend shapes of the table MorpherKey and those that Animators/Face plays. The keys of the table go
// both ways from the face as made, which they hold at half weight; the expressions start from none.
#include "art/cast/cast.h"

namespace art {
namespace {

// The shader "Game/Face" lays the eye texture over this place.
constexpr Vec3 kEye{-0.135f, 1.285f, 0.314f};
// Just ahead of the skull's front at 0.31, so that flat pieces such as the blush and the lips are
// not buried in it or level with it.
constexpr float kFront = 0.312f;
// It borrows the alpha of the skin dye, so the blush is a tint over the wearer's own skin and not
// a fixed pink.
constexpr Color kBlush{1, 0.74f, 0.72f, kSkinDye.a};
constexpr Color kMouth = Color::Hex(0x9C3B3B);
constexpr float kSkullHeight = 0.62f, kSkullHalfWidth = 0.36f, kSkullHalfDepth = 0.31f;
// The lid and corner keys in AddEye also measure by these, so they peak at the very edge of the
// ink oval.
constexpr float kEyeHalfWidth = 0.066f, kEyeHalfHeight = 0.088f;
constexpr float kBrowHalfLength = 0.0575f;
constexpr float kLipHalfWidth = 0.05f, kLipCurve = 9;

using Place = std::function<Vec3(Vec3)>;

Place Shifted(float x, float y, float z) {
  return [=](Vec3 p) { return p + Vec3(x, y, z); };
}
// Scales about the origin, so a part must take it before `At` moves it into place; afterwards it
// would also slide towards or away from the origin.
Place Scaled(float x, float y, float z) {
  return [=](Vec3 p) { return p * Vec3(x, y, z); };
}
// Moves each corner by `shift`, as much as `weight` says for it.
Place Weighted(std::function<float(Vec3)> weight, Vec3 shift) {
  // The weight is read at the place before the shift, so the size of the shift does not change
  // which corners it affects.
  return [=](Vec3 p) { return p + shift * weight(p); };
}
// 1 at `centre`, falling to 0 at `reach` from it.
float Near(float value, float centre, float reach) { return engine::Clamp01(1 - std::abs(value - centre) / reach); }
// Zero counts as the right side, so this never gives 0.
float Side(float x) { return x < 0 ? -1.f : 1.f; }

// The disc is stood up to face +Z before it is scaled; that is why the two radii act as half width
// and half height.
FaceSet Oval(Model& m, Vec2 radii, Color color, int sides) {
  return m.Disc(1, color, sides).Turn(90, 0, 0).Scale(radii.x, radii.y, 1);
}

// The skull stands on its lowest point; its front is at +Z.
void AddSkull(Model& m) {
  constexpr int kBands = 5;
  // These weights read places in the skull's own space, with y measured up from its lowest point.
  // They hold only because the sliders come before the `At` that lifts the skull to kChin.
  const auto front = [](Vec3 p) { return engine::InverseLerp(0.05f, kSkullHalfDepth, p.z); };
  // The range runs downwards: 0 at height 0.2 and 1 at the lowest point. There the jaw slider
  // widens x by 16 percent, so a corner at 0.3 would go to 0.348.
  const auto low = [](Vec3 p) { return engine::InverseLerp(0.2f, 0, p.y); };
  const auto chin = [](Vec3 p) { return engine::InverseLerp(0.15f, 0, p.y); };
  // Taken from the distance to the middle plane, so both cheeks get the same weight; Side then
  // gives each its outward direction.
  const auto outer = [](Vec3 p) { return engine::InverseLerp(0.12f, kSkullHalfWidth, std::abs(p.x)); };
  m.Rounded({2 * kSkullHalfWidth, kSkullHeight, 2 * kSkullHalfDepth}, 0.11f, kSkinDye, kBands)
      .Slider("lian_et_aotu", Weighted([=](Vec3 p) { return engine::InverseLerp(0.4f, kSkullHeight, p.y) * front(p); },
                                       {0, 0.03f, 0.06f}))
      .Slider("lian_qg_aotu",
              [=](Vec3 p) { return p + Vec3(Side(p.x) * 0.05f, 0, 0.02f) * (Near(p.y, 0.26f, 0.14f) * outer(p)); })
      .Slider("lian_pgji_aotu", Weighted([=](Vec3 p) { return Near(p.y, 0.18f, 0.12f) * front(p); }, {0, 0.01f, 0.05f}))
      .Slider("lian_lianjia_aotu",
              [=](Vec3 p) { return p + Vec3(Side(p.x) * 0.06f, 0, 0) * (Near(p.y, 0.14f, 0.16f) * outer(p)); })
      .Slider("lian_xiae_aotu", [=](Vec3 p) { return p * Vec3(1 + 0.16f * low(p), 1, 1); })
      .Slider("lian_xiaba_aotu", Weighted([=](Vec3 p) { return chin(p) * front(p); }, {0, 0, 0.07f}))
      .Slider("lian_xiaba_qiao", Weighted([=](Vec3 p) { return chin(p) * (1 - outer(p)); }, {0, -0.06f, 0.03f}))
      .At(0, kChin, 0);
  Oval(m, {0.046f, 0.026f}, kBlush, 6).At(-0.2f, 1.165f, kFront).Mirror();
}

// A shape that closes the eye bends it into an arc, and folds its gleams away. The corners of each eye have keys of
// their own side, "zuo" the left (-X) and "you" the right.
void AddEye(Model& m, bool lashes) {
  // Height shrinks to 14 percent and the middle line becomes a parabola. With arch -1 the middle
  // goes to y = -0.03 and the ends, at x = 0.066, to about 0.005, a curve that sags. With arch 1
  // they go to 0.01 and about -0.025, a curve that rises.
  const auto closed = [](float arch) {
    return [=](Vec3 p) { return Vec3(p.x, p.y * 0.14f + arch * (0.02f - p.x * p.x * 8) - 0.01f, p.z); };
  };
  const auto upper = [](Vec3 p) { return engine::InverseLerp(0, kEyeHalfHeight, p.y); };
  // Both ends of the range are negative, so the weight grows downwards, to 1 at the bottom of the
  // oval.
  const auto lower = [](Vec3 p) { return engine::InverseLerp(0, -kEyeHalfHeight, p.y); };
  // Weighs the outer corner of one eye and gives 0 for the other eye. It reads head coordinates,
  // so its sliders must follow `At` and `Mirror`, when both eyes are in place.
  const auto corner_of = [](float side) {
    return [=](Vec3 p) {
      // Distance outwards from that eye's middle. For the left eye, x = -0.201 gives (-0.201 +
      // 0.135) * -1 = 0.066, which is full weight.
      const float from_middle = (p.x - Side(side) * -kEye.x) * Side(side);
      return Side(p.x) == side ? engine::InverseLerp(0.01f, kEyeHalfWidth, from_middle) : 0.f;
    };
  };
  // Sliders on this outer group move ink, lashes and gleams together. The two inner groups are
  // apart because the same "Blink" and "Beam" must bend one and collapse the other.
  m.Group([&] {
     m.Group([&] {
        Oval(m, {kEyeHalfWidth, kEyeHalfHeight}, kInk, 10);
        // The left eye is the one modelled, so negative x is its outer side, and the lash sticks
        // out past the oval's edge at -0.066. Being in this group, it bends with the closing eye.
        if (lashes) m.Polygon({{-0.03, 0.078, 0}, {-0.105, 0.082, 0}, {-0.058, 0.03, 0}}, kInk);
      })
         .Morph("Blink", closed(-1))
         .Morph("Beam", closed(1));
     // Iris and gleam lie at small steps in z ahead of the ink, so that they show in front of it.
     // Closing scales x and y to 0, which shrinks them to nothing at the eye's middle.
     m.Group([&] {
        Oval(m, {0.052f, 0.068f}, kIrisDye, 8).At(0, -0.008f, 0.003f);
        Oval(m, {0.022f, 0.024f}, kWhite, 6).At(0.018f, 0.036f, 0.006f);
      })
         .Morph("Blink", Scaled(0, 0, 1))
         .Morph("Beam", Scaled(0, 0, 1))
         .Slider("yan_tk_dx", Scaled(1.25f, 1.25f, 1));
   })
      .Slider("yan_zt_dx", Scaled(1.22f, 1.22f, 1))
      .Slider("yan_zt_zy", Shifted(-0.018f, 0, 0))
      .Slider("yan_zt_sx", Shifted(0, 0.02f, 0))
      .Slider("yan_shang_yp_sx", Weighted(upper, {0, 0.022f, 0}))
      .Slider("yan_xia_yp_sx", Weighted(lower, {0, -0.02f, 0}))
      .Slider("yan_zt_aotu", Shifted(0, 0, 0.014f))
      .At(kEye)
      .Mirror()
      .Slider("yan_zuo_yj_sx", Weighted(corner_of(-1), {0, 0.025f, 0}))
      .Slider("yan_zuo_yj_zy", Weighted(corner_of(-1), {-0.02f, 0, 0}))
      .Slider("yan_you_yj_sx", Weighted(corner_of(1), {0, 0.025f, 0}))
      .Slider("yan_you_yj_zy", Weighted(corner_of(1), {0.02f, 0, 0}));
}

// A brow runs from its head at +X, by the nose, to its tail; "mp" and "mf" are the two stretches between.
void AddBrows(Model& m, float thickness) {
  // The outline has corners at x = -3, -1, 1 and 3 thirds, and each of the four weights below
  // peaks at one of these. Move the columns and the weights together, or a key will no longer act
  // on its own stretch.
  constexpr float kThird = kBrowHalfLength / 3;
  const auto head = [](Vec3 p) { return engine::InverseLerp(kThird, kBrowHalfLength, p.x); };
  const auto inner = [](Vec3 p) { return Near(p.x, kThird, 2 * kThird); };
  const auto outer = [](Vec3 p) { return Near(p.x, -kThird, 2 * kThird); };
  const auto tail = [](Vec3 p) { return engine::InverseLerp(-kThird, -kBrowHalfLength, p.x); };
  // Thicker about its middle line, or higher.
  const auto thick = [=](std::function<float(Vec3)> where) {
    // At full weight the brow becomes 1.9 times as thick: with thickness 0.03, the lower edge goes
    // from 0 to -0.0135 and the upper from 0.03 to 0.0435.
    return [=](Vec3 p) { return p + Vec3(0, (p.y - thickness / 2) * 0.9f * where(p), 0); };
  };
  std::vector<Vec3> outline;
  // The lower edge runs towards +X and the upper edge comes back, so that the outline goes round
  // once without crossing itself.
  for (const float x : {-kBrowHalfLength, -kThird, kThird, kBrowHalfLength}) outline.push_back({x, 0, 0});
  for (const float x : {kBrowHalfLength, kThird, -kThird, -kBrowHalfLength}) outline.push_back({x, thickness, 0});
  m.Material({"toufa"});
  // The keys read x along the brow, before `At`. "Frown" lowers the head, at x = 0.0575, by about
  // 0.054 and raises the tail by about 0.004; "Worry" lifts the head and lowers the tail.
  m.Polygon(outline, Shade(kHairDye, 0.8f))
      .Morph("Frown", [](Vec3 p) { return p + Vec3(0, -p.x * 0.5f - 0.025f, 0.006f); })
      .Morph("Worry", [](Vec3 p) { return p + Vec3(0, p.x * 0.45f, 0); })
      .Slider("mei_zt_cd", Scaled(1.3f, 1, 1))
      .Slider("mei_zt_zy", Shifted(-0.02f, 0, 0))
      .Slider("mei_zt_sx", Shifted(0, 0.025f, 0))
      .Slider("mei_zt_xz", [](Vec3 p) { return p + Vec3(0, p.x * 0.35f, 0); })
      .Slider("mei_shao_kz", thick(head))
      .Slider("mei_shao_sx", Weighted(head, {0, 0.02f, 0}))
      .Slider("mei_mp_kz", thick(inner))
      .Slider("mei_mp_sx", Weighted(inner, {0, 0.02f, 0}))
      .Slider("mei_mf_kz", thick(outer))
      .Slider("mei_mf_sx", Weighted(outer, {0, 0.02f, 0}))
      .Slider("mei_wei_kz", thick(tail))
      .Slider("mei_wei_sx", Weighted(tail, {0, 0.02f, 0}))
      .At(kEye + Vec3(0, 0.112f, 0))
      .Material("toufa")
      .Mirror();
}

// The nose points along +Z from its root on the face.
void AddNose(Model& m) {
  // Reads z as the distance out from the face, which is true only once the cone has been turned to
  // point along +Z.
  const auto tip = [](Vec3 p) { return engine::InverseLerp(0.01f, 0.035f, p.z); };
  const auto root = [](Vec3 p) { return engine::InverseLerp(0, 0.03f, p.y); };
  // The base is set at z = 0.308, slightly behind the skull's front at 0.31, so that no gap shows
  // around it.
  m.Cone(0.03f, 0.035f, Shade(kSkinDye, 0.93f), 4)
      .Turn(90, 0, 0)
      .Slider("bizi_zt_sx", Shifted(0, 0.025f, 0))
      .Slider("bizi_sg_aotu", Weighted(root, {0, 0, 0.02f}))
      .Slider("bizi_bl_aotu", Weighted([=](Vec3 p) { return 0.6f * root(p) + 0.4f * tip(p); }, {0, 0.004f, 0.016f}))
      .Slider("bizi_bj_sx", Weighted(tip, {0, 0.016f, 0}))
      .Slider("bizi_bj_aotu", Weighted(tip, {0, 0, 0.022f}))
      .Slider("bizi_by_kz", [=](Vec3 p) { return p * Vec3(1 + 0.6f * (1 - tip(p)) * (1 - root(p)), 1, 1); })
      .At(0, 1.22f, 0.308f);
}

void AddLips(Model& m) {
  constexpr float kThinness = 0.24f;
  // How far the mouth's middle line is raised at x: nothing in the middle, 0.0225 at the corners,
  // where x is 0.05.
  const auto curve = [](Vec3 p) { return p.x * p.x * kLipCurve; };
  const auto middle = [](Vec3 p) { return engine::Clamp01(1 - std::abs(p.x) / kLipHalfWidth); };
  const auto corners = [](Vec3 p) { return engine::InverseLerp(0.02f, kLipHalfWidth, std::abs(p.x)); };
  // The bend comes first, so the shapes after it tell upper lip from lower by comparing y with the
  // curve, not with 0. "Smile" sets the upper edge level at 0.024 and pulls the lower one down;
  // "Gasp" takes the curve out, for a nearly round mouth; "Worry" subtracts it twice, which turns
  // the corners down.
  Oval(m, {kLipHalfWidth, kLipHalfWidth * kThinness}, kMouth, 10)
      .Bend([=](Vec3 p) { return p + Vec3(0, curve(p), 0); })
      .Morph("Smile", [=](Vec3 p) { return Vec3(p.x * 1.3f, p.y < curve(p) ? p.y * 2.4f - 0.008f : 0.024f, p.z); })
      .Morph("Gasp", [=](Vec3 p) { return Vec3(p.x * 0.65f, (p.y - curve(p)) * 2.8f, p.z); })
      .Morph("Worry", [=](Vec3 p) { return p + Vec3(0, 0.015f - 2 * curve(p), 0); })
      .Slider("zui_zt_aotu", Shifted(0, 0, 0.012f))
      .Slider("zui_zt_sx", Shifted(0, 0.02f, 0))
      .Slider("zui_zt_cd", Scaled(1.35f, 1, 1))
      .Slider("zui_x_zc_bh", Weighted([=](Vec3 p) { return p.y < curve(p) ? middle(p) : 0.f; }, {0, -0.012f, 0}))
      .Slider("zui_s_zc_bh", Weighted([=](Vec3 p) { return p.y > curve(p) ? middle(p) : 0.f; }, {0, 0.012f, 0}))
      .Slider("zui_zj_sx", Weighted(corners, {0, 0.016f, 0}))
      .At(0, 1.148f, kFront + 0.002f);
}

// Sizes of an ear's top, middle and lobe swell it away from the head, and from front to back.
void AddEars(Model& m, bool pointed) {
  const Color color = Shade(kSkinDye, 0.96f);
  // The ear is modelled on the left, where x is negative, so both terms in x push it outwards: a
  // corner at -0.05 moves by -0.032 at full weight. Mirroring makes the right ear match.
  const auto swell = [](std::function<float(Vec3)> where, float lift) {
    return [=](Vec3 p) { return p + Vec3(p.x * 0.4f - 0.012f, lift, p.z * 0.4f) * where(p); };
  };
  // The ranges for top and lobe end at 0.075, the radius of the round ear.
  const auto top = [](Vec3 p) { return engine::InverseLerp(0.01f, 0.075f, p.y); };
  const auto middle = [](Vec3 p) { return Near(p.y, 0, 0.06f); };
  const auto lobe = [](Vec3 p) { return engine::InverseLerp(-0.01f, -0.075f, p.y); };
  (pointed ? m.Cone(0.08f, 0.3f, color, 4).Scale(1, 1, 0.6f).Turn(0, 0, 68)
           : m.Ball(0.075f, color, 0).Scale(0.7f, 1, 0.7f).At(-0.03f, 0, 0))
      .Slider("er_zt_dx", Scaled(1.3f, 1.3f, 1.3f))
      .Slider("er_shang_dx", swell(top, 0.025f))
      .Slider("er_zhong_dx", swell(middle, 0))
      .Slider("er_erchui_dx", swell(lobe, -0.025f))
      .Slider("er_zt_sx", Shifted(0, 0.04f, 0))
      .Slider("er_ergen_sx", [](Vec3 p) { return p + Vec3(0, p.x * 0.5f, 0); })
      .At(-0.35f, 1.24f, 0.1f)
      .Mirror();
}

}  // namespace

// The parts place themselves in the figure's coordinates; the group gathers them so that a caller
// can move the whole head at once.
FaceSet CastHead(Model& m, FaceStyle style) {
  return m.Group([&] {
    AddSkull(m);
    AddEye(m, style.lashes);
    // Faces with lashes get thinner brows. The thickness also sets the middle line about which the
    // brow keys swell.
    AddBrows(m, style.lashes ? 0.018f : 0.03f);
    AddNose(m);
    AddLips(m);
    AddEars(m, style.pointed_ears);
  });
}

// Makes one face for each body. Fields of the style that are not named stay false, so "HumanMale"
// has neither lashes nor pointed ears.
FAMILY {
  const std::pair<std::string, FaceStyle> kFaces[] = {{"HumanMale", {}},
                                                      {"HumanFemale", {.lashes = true}},
                                                      {"SpriteMale", {.pointed_ears = true}},
                                                      {"SpriteFemale", {.lashes = true, .pointed_ears = true}}};
  for (const auto& [body, style] : kFaces) {
    AddHungPart("Face/" + body, [style](Model& m) {
      // Brings the chin down to the origin, since a hung part has its bone there.
      CastHead(m, style).At(0, -kChin, 0);
      m.animator = "Animators/Face";
    });
  }
}

}  // namespace art
