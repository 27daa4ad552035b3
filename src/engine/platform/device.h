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
  // As in "en" or "zh".
  std::string language;
};

// A random text, made once for each home folder. It says nothing about the machine.
std::string InstallId();

}  // namespace engine
