#pragma once

#include <string>

namespace engine {

// Facts about the machine: `Global<Device>()`, which a test may change.
struct Device {
  Device();

  std::string model;
  std::string operating_system;
  std::string processor;
  int processor_count = 1;
  int processor_megahertz = 0;
  int memory_megabytes = 0;
  // Empty until a frame has been drawn.
  std::string graphics;
  std::string graphics_api = "OpenGLES3";
  // 0 where the driver does not tell.
  int graphics_megabytes = 0;
  // As in "en" or "zh".
  std::string language;

  // Whether the graphics device is a rasteriser that draws on the processor, as its name says. Such a one pays for
  // every pixel that a pass reads.
  bool IsSoftwareRenderer() const;
};

// A random text, made once for each home folder. It says nothing about the machine.
std::string InstallId();
// Forgets all other preferences. The id stays, since an account may hang on it.
void ClearPreferencesButInstallId();

}  // namespace engine
