#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/records/fields.h"

namespace engine {

// An asset: a .wav file.
struct SoundClip {
  std::string bytes;
  float seconds = 0;
};

// What plays under one path.
struct SoundEvent {
  // A clip that is heard while a parameter lies between two values, or always if it names none.
  struct Layer {
    Shared<SoundClip> clip;
    float volume = 1;
    std::string parameter;
    float from = std::numeric_limits<float>::lowest();
    float to = std::numeric_limits<float>::max();
    FIELDS(volume, parameter, from, to)
  };

  std::string path;
  std::vector<Layer> layers;
  bool loop = false;
  float volume = 1;
  float fade_in = 0;
  float fade_out = 0.1f;
  // The distance at which it can no longer be heard; 0 for one that sounds the same everywhere.
  float range = 0;
  FIELDS(path, loop, volume, fade_in, fade_out, range)
};

// The event of that path in the content's Sounds/*.xml, or else the clip of that path as a one-shot, or else none.
// Throws a ContentError for a faulty event.
Shared<SoundEvent> FindSoundEvent(std::string_view path);

}  // namespace engine
