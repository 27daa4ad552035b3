// Each description puts itself into the catalogue, under the path by which the game loads it.
#pragma once

#include <functional>
#include <string>

#include "engine/base/registry.h"

namespace art {

class Model;
class Sound;

struct Recipe {
  std::function<std::string()> make;  // gives the file's bytes
};
using Catalogue = engine::Registry<Recipe>;

void AddModel(const std::string& path, std::function<void(Model&)> describe);
void AddSound(const std::string& path, std::function<void(Sound&)> describe);

}  // namespace art

#define ART_DESCRIPTION(add, path, function, parameter) \
  static void function(parameter);                      \
  AT_STARTUP(add(path, function));                      \
  static void function(parameter)

// MODEL("Models/Crate") { m.Box({1, 1, 1}, kWood); }
#define MODEL(path) ART_DESCRIPTION(::art::AddModel, path, ENGINE_JOIN(DescribeModel, __LINE__), ::art::Model& m)

// SOUND("Sounds/Beep") { s.Tone(kBell, "A5", 0.2); }
#define SOUND(path) ART_DESCRIPTION(::art::AddSound, path, ENGINE_JOIN(DescribeSound, __LINE__), ::art::Sound& s)

// A block that calls AddModel, AddSound or AddPicture for each member of a family.
#define FAMILY                                    \
  static void ENGINE_JOIN(AddFamily, __LINE__)(); \
  AT_STARTUP(ENGINE_JOIN(AddFamily, __LINE__)()); \
  static void ENGINE_JOIN(AddFamily, __LINE__)()
