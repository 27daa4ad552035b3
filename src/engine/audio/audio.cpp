/*
 * Plays sound events. `Audio::Play` makes a `SoundInstance` that the `SoundPlayer` and the
 * returned handle share: the handle sets its public fields, and at the end of each frame the
 * player advances its fades and passes the gains to the mixer. An instance that has ended gives
 * back its channels in that same update and is then dropped from the list, while handles to it
 * stay harmless, as they test `IsValid` first. Without a mixer instances still advance and end.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/base/global.h"
#include "engine/base/records/xml.h"
#include "engine/scene/component_type.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {

class SoundInstance {
 public:
  // `event` is declared before `voices_` and so is set first; `played` has been moved from by
  // then. The event must not be none.
  explicit SoundInstance(Shared<SoundEvent> played) : event(std::move(played)), voices_(event->layers.size()) {}

  void Update(float step, Mixer* mixer, const Node* listener) {
    // A paused instance does not advance, so its fade-out would never finish.
    if (stopping && paused) ended = true;
    if (!ended && !paused) Advance(step);
    if (mixer) ended ? Release(*mixer) : Sound(*mixer, listener);
  }

  const Shared<SoundEvent> event;
  std::map<std::string, float, std::less<>> parameters;
  Vec3 position;
  float volume = 1;
  bool paused = false;
  bool stopping = false;
  bool ended = false;

 private:
  struct Voice {
    float level = 0;
    std::optional<int> channel;
  };

  static float Faded(float level, bool up, float step, float seconds) {
    // Levels run from 0 to 1, so a step of 1 gets there at once when there is no fade time. With a
    // step of 0.1 and 0.5 seconds, the level moves by 0.2.
    return MoveTowards(level, up ? 1 : 0, seconds > 0 ? step / seconds : 1);
  }

  bool IsChosen(const SoundEvent::Layer& layer) const {
    const auto found = parameters.find(layer.parameter);
    const float value = found == parameters.end() ? 0 : found->second;
    // Both ends count: at 1, layers from 0 to 1 and from 1 to 2 are both chosen. A parameter that
    // was never set is 0.
    return value >= layer.from && value <= layer.to;
  }

  void Advance(float step) {
    constexpr float kCrossFadeSeconds = 1.5f;
    level_ = Faded(level_, !stopping, step, stopping ? event->fade_out : event->fade_in);
    float length = 0;
    for (size_t i = 0; i < voices_.size(); ++i) {
      const SoundEvent::Layer& layer = event->layers[i];
      // In the first frame there is no age yet and the chosen layers start at their full level,
      // leaving the fade-in to `level_`. Later changes of a parameter cross-fade.
      voices_[i].level = Faded(voices_[i].level, IsChosen(layer), step, age_ ? kCrossFadeSeconds : 0);
      length = std::max(length, layer.clip->seconds);
    }
    // The first frame has age 0 whatever its step, which `Sound` relies on to start one-shots.
    age_ = age_ ? *age_ + step : 0;
    // The length is that of the longest layer, chosen or not.
    ran_out_ = !event->loop && *age_ > length;
    // An instance stopped before its first frame still has level 0 and ends here unheard.
    ended = ran_out_ || (stopping && level_ == 0);
  }

  // Left and right.
  Vec2 Placement(const Node* listener) const {
    constexpr float kWidth = 0.7f;
    if (event->range <= 0) return Vec2(1);
    // Without a listener the position counts as already relative to the ear.
    const Vec3 offset = listener ? glm::inverse(listener->Rotation()) * (position - listener->Position()) : position;
    const float side = Normalized(offset).x * kWidth;
    // Fully to the right at half the range, `side` is 0.7: left gets 0.3 * 0.5 = 0.15 and right
    // gets 1 * 0.5 = 0.5.
    return Vec2(Clamp01(1 - side), Clamp01(1 + side)) * Clamp01(1 - glm::length(offset) / event->range);
  }

  void Sound(Mixer& mixer, const Node* listener) {
    const Vec2 placement = Placement(listener);
    for (size_t i = 0; i < voices_.size(); ++i) {
      Voice& voice = voices_[i];
      const SoundEvent::Layer& layer = event->layers[i];
      const Vec2 gain = placement * (volume * event->volume * level_ * layer.volume * voice.level);
      if (voice.channel) {
        // A voice keeps its channel at level 0, so a looping layer that is chosen again goes on
        // rather than starting over.
        mixer.Adjust(*voice.channel, gain, paused);
      } else if (!paused && voice.level > 0 && (event->loop || age_ == 0)) {
        // A looping layer starts when it is first chosen. A layer of a one-shot starts in the
        // first frame or not at all, so it cannot come in late.
        voice.channel = mixer.Start(layer.clip, event->loop, gain);
      }
    }
  }

  void Release(Mixer& mixer) {
    for (Voice& voice : voices_) {
      // The exchange empties the channel, so it is released only once. The flag is true for a
      // sound that was cut short and false for one that ran out.
      if (voice.channel) mixer.Release(*std::exchange(voice.channel, std::nullopt), !ran_out_);
    }
  }

  std::vector<Voice> voices_;
  std::optional<float> age_;  // none before its first frame
  float level_ = 0;
  bool ran_out_ = false;
};

namespace {

struct SoundPlayer : Object {
  SoundPlayer() {
    OnPhase(Phase::kFrameEnd).Connect(*this, [this] { Update(); });
  }

  void Update() {
    const Node* ear = listener && listener->IsRunning() ? &listener->GetNode() : nullptr;
    // Fades and ages follow unscaled time, so slowing the game does not stretch them.
    for (const auto& instance : instances) instance->Update(Time::UnscaledDelta(), mixer.get(), ear);
    // Only after the updates, in which an instance stopped through its handle still has to release
    // its channels.
    std::erase_if(instances, [](const auto& instance) { return instance->ended; });
  }

  std::unique_ptr<Mixer> mixer;
  std::vector<std::shared_ptr<SoundInstance>> instances;
  std::map<std::string, Shared<SoundEvent>, std::less<>> events;  // none for those that have been reported
  Ref<SoundListener> listener;
};

Shared<SoundEvent> LoadEvent(std::string_view path) {
  try {
    const Shared<SoundEvent> event = FindSoundEvent(path);
    if (!event) LogError("there is no sound event \"{}\"", path);
    return event;
  } catch (const ContentError& error) {
    LogError("{}", error.what());
    return nullptr;
  }
}

}  // namespace

bool SoundHandle::IsValid() const { return instance_ && !instance_->ended; }

bool SoundHandle::IsOneShot() const { return IsValid() && !instance_->event->loop; }

bool SoundHandle::IsPaused() const { return IsValid() && instance_->paused; }

void SoundHandle::SetPaused(bool paused) {
  if (IsValid()) instance_->paused = paused;
}

float SoundHandle::Volume() const { return IsValid() ? instance_->volume : 0; }

void SoundHandle::SetVolume(float volume) {
  if (IsValid()) instance_->volume = Clamp01(volume);
}

void SoundHandle::SetPosition(Vec3 position) {
  if (IsValid()) instance_->position = position;
}

void SoundHandle::SetParameter(std::string_view name, float value) {
  if (IsValid()) instance_->parameters[std::string(name)] = value;
}

float SoundHandle::Parameter(std::string_view name) const {
  if (!IsValid()) return 0;
  const auto found = instance_->parameters.find(name);
  return found == instance_->parameters.end() ? 0 : found->second;
}

void SoundHandle::Stop(StopMode mode) {
  // Picks which flag to set. `ended` makes the handle invalid immediately, though the channels go
  // at the next frame end; `stopping` starts the fade-out.
  if (IsValid()) (mode == StopMode::kAtOnce ? instance_->ended : instance_->stopping) = true;
}

SoundHandle Audio::Play(std::string_view event_path) {
  SoundPlayer& player = Global<SoundPlayer>();
  auto known = player.events.find(event_path);
  // A failed load is kept as none, so it is logged once for each spelling of the path and not at
  // every call.
  if (known == player.events.end()) known = player.events.emplace(event_path, LoadEvent(event_path)).first;
  SoundHandle handle;
  // For an event that could not be loaded the handle stays empty, and its methods do nothing.
  if (known->second) handle.instance_ = player.instances.emplace_back(std::make_shared<SoundInstance>(known->second));
  return handle;
}

int Audio::PlayingCount(std::string_view event_path) {
  return std::ranges::count_if(Global<SoundPlayer>().instances, [&](const auto& instance) {
    // An instance stopped at once may still be in the list but no longer counts. An empty path
    // counts all events.
    return !instance->ended && (event_path.empty() || EqualsIgnoringCase(instance->event->path, event_path));
  });
}

bool Audio::OpenDevice() {
  std::unique_ptr<Mixer>& mixer = Global<SoundPlayer>().mixer;
  try {
    if (!mixer) mixer = std::make_unique<Mixer>();
  } catch (const std::runtime_error& error) {
    // Having no device is no error: the mixer stays none, and a later call tries again.
    LogInfo("running without sound: {}", error.what());
  }
  return mixer != nullptr;
}

Audio::Meter Audio::Output() {
  const std::unique_ptr<Mixer>& mixer = Global<SoundPlayer>().mixer;
  return mixer ? mixer->Output() : Meter();
}

// The listener enabled last takes the place of the one before.
void SoundListener::OnEnabled() { Global<SoundPlayer>().listener = this; }
REGISTER_COMPONENT(SoundListener);

}  // namespace engine
