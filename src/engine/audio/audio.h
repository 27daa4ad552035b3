// Sound events by path. docs/services.md says how they are written. Sounds follow the engine's unscaled time, so
// they begin and end in the same frames whether or not there is a device to hear them on.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class SoundInstance;

enum class StopMode { kFadeOut, kAtOnce };

// One playing of an event. Dropping the handle does not stop it. An invalid handle ignores everything.
class SoundHandle {
 public:
  // Until the sound has ended or faded out.
  bool IsValid() const;
  // Ends by itself, unlike a loop.
  bool IsOneShot() const;
  bool IsPaused() const;

  void SetPaused(bool paused);
  float Volume() const;
  void SetVolume(float volume);
  // Matters only to an event that has a range.
  void SetPosition(Vec3 position);
  // A parameter that was never set is 0.
  void SetParameter(std::string_view name, float value);
  // Also 0 once the sound has ended.
  float Parameter(std::string_view name) const;
  void Stop(StopMode mode = StopMode::kFadeOut);

  friend bool operator==(const SoundHandle&, const SoundHandle&) = default;

 private:
  friend class Audio;
  std::shared_ptr<SoundInstance> instance_;
};

class Audio {
 public:
  struct Meter {
    uint64_t blocks = 0;  // mixed so far
    Vec2 peak;            // left and right, from 0 to 1, in the last of them
  };

  // It is heard from the end of this frame, so it can be set up first. An unknown event is logged, and gives an
  // invalid handle.
  static SoundHandle Play(std::string_view event_path);
  // How many sounds are under way, of one event or of all.
  static int PlayingCount(std::string_view event_path = {});

  // The engine calls this when it has a window. Without a device all is silent.
  static bool OpenDevice();
  static Meter Output();
};

// Sounds with a range are heard from this component's node; without one, from the origin.
class SoundListener : public Component {
 public:
  void OnEnabled() override;
};

}  // namespace engine
