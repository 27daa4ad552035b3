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

}  // namespace

void AddModel(const std::string& path, std::function<void(Model&)> describe) {
  Catalogue::Add(path + ".glb", {[=] {
                   Model model(SeedOf(path));
                   describe(model);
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
