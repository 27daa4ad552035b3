#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/sound_event.h"

struct Mix_Chunk;

namespace engine {

// The sound device, with channels that each play one clip.
class Mixer {
 public:
  // Throws a std::runtime_error if there is no device.
  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  // The channel is the caller's until it is released; none if all are taken. `gain` is that of left and right.
  std::optional<int> Start(const Shared<SoundClip>& clip, bool loops, Vec2 gain);
  void Adjust(int channel, Vec2 gain, bool paused);
  // Unless it is cut, the clip plays to its end.
  void Release(int channel, bool cut);

  Audio::Meter Output() const;

 private:
  static void Measure(void* mixer, uint8_t* block, int size);

  std::map<Shared<SoundClip>, Mix_Chunk*> converted_;
  std::vector<bool> taken_;
  mutable std::mutex meter_mutex_;
  Audio::Meter meter_;
};

}  // namespace engine
