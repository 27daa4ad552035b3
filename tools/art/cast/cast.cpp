#include "art/cast/cast.h"

namespace art {
namespace {

constexpr char kPersonAnimator[] = "Animators/Person";

float AreaOf(const Face& face) {
  Vec3 sum{0};
  for (size_t i = 0; i < face.corners.size(); ++i) {
    sum += glm::cross(face.corners[i].position, face.corners[(i + 1) % face.corners.size()].position);
  }
  return glm::length(sum) / 2;
}

// What a face is known by, however small: the ink and the irises of its eyes.
bool IsFeature(const Face& face) { return face.color == kInk || face.color.a == kIrisDye.a; }

// Leaves out what covers about a pixel where that level is drawn, smallest first, but never more than that share of the
// whole, so that a thin thing, all of small faces, does not go missing; nor, if asked, the features of a face.
void DropSmallFaces(Model& m, float least_area, float most_dropped, bool keeps_features) {
  std::vector<std::pair<float, size_t>> by_area;
  float whole = 0;
  for (size_t i = 0; i < m.faces.size(); ++i) {
    if (!keeps_features || !IsFeature(m.faces[i])) by_area.emplace_back(AreaOf(m.faces[i]), i);
    whole += AreaOf(m.faces[i]);
  }
  std::ranges::stable_sort(by_area, {}, &std::pair<float, size_t>::first);
  std::vector<bool> is_dropped(m.faces.size());
  float dropped = 0;
  for (const auto& [area, i] : by_area) {
    if (area >= least_area || dropped + area > whole * most_dropped) break;
    dropped += area;
    is_dropped[i] = true;
  }
  size_t next = 0;
  std::erase_if(m.faces, [&](const Face&) { return is_dropped[next++]; });
}

// Each corner follows the one bone that moves it most, which spares the figures seen from afar half their skinning.
void FollowOneBone(Model& m) {
  for (Face& face : m.faces) {
    for (Corner& corner : face.corners) {
      if (corner.second_weight > 0.5f) corner.bone = corner.second_bone;
      corner.second_bone = kNone;
      corner.second_weight = 0;
    }
  }
}

struct Level {
  std::string_view suffix;
  // What covers about a pixel where it is drawn, and the most of the whole that may be left out for that.
  float least_area;
  float most_dropped;
  // Where the eyes would be dropped with the rest, and a face would look blank.
  bool keeps_features;
};
constexpr Level kLevels[] = {{"", 0, 0, false}, {"_Far", 0.0045f, 1, false}, {"_Least", 0.05f, 0.3f, true}};

Color WithDyeFixed(Color color, Color skin, Color hair) {
  if (color.a == kSkinDye.a) return (color * skin).WithAlpha(1);
  if (color.a == kHairDye.a) return (color * hair).WithAlpha(1);
  if (color.a == kStreakDye.a) return Shade(color * hair, 1.15f).WithAlpha(1);
  return color.a == kIrisDye.a ? kInk : color;
}

}  // namespace

void CastSkeleton(Model& m) {
  constexpr Vec3 kGrip{0.37f, 0.53f, 0.01f};
  HumanSkeleton(m);
  m.Socket("Weapon_R", kGrip, {68, 14, 0}, "Hand_R");
  m.Socket("Weapon_L", kGrip * Vec3(-1, 1, 1), {85, 0, 0}, "Hand_L");
  m.Socket("Weapon_Upright", kGrip + Vec3(0.03f, 0, 0.04f), {22, 0, -9}, "Hand_R");
  m.Socket("Weapon_Back", {0.36f, 1.02f, -0.36f}, {0, 0, 138}, "Spine");
  m.Socket("Weapon_Sling", {0, 0.8f, -0.36f}, {42, 90, 0}, "Spine");
}

void AddHungPart(const std::string& name, const Description& describe) {
  for (int coarseness = 0; coarseness < std::ssize(kLevels); ++coarseness) {
    const Level& level = kLevels[coarseness];
    AddModel("Models/Avatar/" + name + std::string(level.suffix), [=](Model& m) {
      m.coarseness = coarseness;
      describe(m);
      DropSmallFaces(m, level.least_area, level.most_dropped, level.keeps_features);
      if (coarseness == std::ssize(kLevels) - 1) FollowOneBone(m);
      m.Scale(kCastScale);
    });
  }
}

void AddWornPart(const std::string& name, const Description& describe) {
  AddHungPart(name, [=](Model& m) {
    HumanSkeleton(m);
    describe(m);
  });
}

void AddWholePerson(const std::string& path, Color skin, Color hair, const Description& describe) {
  AddModel(path, [=](Model& m) {
    CastSkeleton(m);
    describe(m);
    for (Face& face : m.faces) {
      face.color = WithDyeFixed(face.color, skin, hair);
      face.material = 0;
      for (Corner& corner : face.corners) corner.shifts.clear();
    }
    m.materials = {{"Figure"}};
    m.animator = kPersonAnimator;
    m.Scale(kCastScale);
  });
}

FAMILY {
  const std::pair<std::string, float> kShoulderWidths[] = {
      {"HumanMale", 1}, {"HumanFemale", 0.94f}, {"SpriteMale", 0.96f}, {"SpriteFemale", 0.92f}};
  for (const auto& [body, width] : kShoulderWidths) {
    AddModel("Models/Avatar/Skeleton/" + body, [width](Model& m) {
      CastSkeleton(m);
      for (ModelNode& node : m.nodes) node.position.x *= width;
      m.animator = kPersonAnimator;
      m.Scale(kCastScale);
    });
  }
}

}  // namespace art
