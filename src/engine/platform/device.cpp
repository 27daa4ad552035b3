/*
 * Gathers facts about the machine from SDL, uname and /proc/cpuinfo when a Device is built, and
 * keeps a random id for this installation among the preferences. The graphics name is filled in
 * from elsewhere, once there is a context to ask.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>

#include "engine/base/math.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"

namespace engine {
namespace {

constexpr std::string_view kInstallIdKey = "InstallId";
// What the names of rasterisers that draw on the processor hold, in lower case.
constexpr std::array<std::string_view, 5> kSoftwareRenderers = {"llvmpipe", "softpipe", "swiftshader", "swrast",
                                                                "software rasterizer"};

std::string ProcessorFact(std::string_view name) {
  std::ifstream facts("/proc/cpuinfo");
  for (std::string line; std::getline(facts, line);) {
    // The first match wins, so with several processors the facts are those of the first. "cpu MHz
    // : 2400.5" gives "2400.5"; a missing file or name gives an empty text, which the constructor
    // turns into 0 megahertz.
    if (line.starts_with(name)) return std::string(Trim(std::string_view(line).substr(line.find(':') + 1)));
  }
  return {};
}

std::string PreferredLanguage() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  // SDL lists the locales by preference and ends the list with an empty entry, so both no list and
  // an empty one give "en".
  return locales && locales->language ? locales->language : "en";
}

}  // namespace

Device::Device()
    : processor(ProcessorFact("model name")),
      processor_count(SDL_GetCPUCount()),
      processor_megahertz(ToInt(ParseNumber<float>(ProcessorFact("cpu MHz")).value_or(0))),
      memory_megabytes(SDL_GetSystemRAM()),
      language(PreferredLanguage()) {
  utsname system{};
  uname(&system);
  model = fmt::format("Desktop {}", system.machine);
  operating_system = fmt::format("{} {}", system.sysname, system.release);
}

bool Device::IsSoftwareRenderer() const {
  const std::string name = ToLower(graphics);
  return std::ranges::any_of(kSoftwareRenderers,
                             [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

// The id serves as a credential, so it does not come from the game's seeded random source.
std::string InstallId() {
  if (Preferences::GetText(kInstallIdKey).empty()) {
    std::random_device random;
    Preferences::SetText(kInstallIdKey,
                         fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    // Saved at once, so that the next run finds this id instead of making another.
    Preferences::Save();
  }
  return Preferences::GetText(kInstallIdKey);
}

void ClearPreferencesButInstallId() {
  // Read before the clearing, which would wipe it; this also makes an id if there was none.
  const std::string id = InstallId();
  Preferences::Clear();
  Preferences::SetText(kInstallIdKey, id);
}

}  // namespace engine
