#include "art/kit/catalogue.h"

#include "art/kit/glb.h"
#include "art/kit/model.h"
#include "art/kit/sound.h"

namespace art {
namespace {

// Each description has random numbers of its own, so that adding one changes no other.
uint64_t SeedOf(std::string_view path) {
  uint64_t seed = 0;
  for (const char letter : path) seed = Random(seed + letter).Next();
  return seed;
}

// A triangle that lies on or below the ground and looks down, as the bottom of all that stands on it does, is seen by
// no camera, for none goes below the ground. A skinned one may be turned into view. Faces are cut into triangles as the
// file will have them.
void DropFacesUnderfoot(Model& model) {
  constexpr float kGround = 1e-3f, kDown = -0.7f;
  const auto is_underfoot = [&](const Corner& a, const Corner& b, const Corner& c) {
    const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
    return std::ranges::all_of(
               std::array{&a, &b, &c},
               [&](const Corner* corner) { return corner->position.y <= kGround && corner->bone == kNone; }) &&
           (glm::length(front) == 0 || glm::normalize(front).y < kDown);  // one of no size shows nowhere
  };
  std::vector<Face> kept;
  for (Face& face : model.faces) {
    std::vector<size_t> seen;  // the last corner of each triangle that is left
    for (size_t i = 2; i < face.corners.size(); ++i) {
      if (!is_underfoot(face.corners[0], face.corners[i - 1], face.corners[i])) seen.push_back(i);
    }
    if (seen.size() + 2 == face.corners.size()) {
      kept.push_back(std::move(face));
      continue;
    }
    for (const size_t i : seen) {
      Face& part = kept.emplace_back(face);
      part.corners = {face.corners[0], face.corners[i - 1], face.corners[i]};
    }
  }
  model.faces = std::move(kept);
}

}  // namespace

void AddModel(const std::string& path, std::function<void(Model&)> describe) {
  Catalogue::Add(path + ".glb", {[=] {
                   Model model(SeedOf(path));
                   describe(model);
                   DropFacesUnderfoot(model);
                   return ToGlb(model);
                 }});
}

void AddSound(const std::string& path, std::function<void(Sound&)> describe) {
  Catalogue::Add(path + ".wav", {[=] {
                   Sound sound(SeedOf(path));
                   describe(sound);
                   return sound.ToWav();
                 }});
}

}  // namespace art
