/*
 * Plays clips on SDL_mixer channels and measures what comes out. A clip is converted on its first
 * start, and the chunk is kept until the mixer goes. Start claims a channel, Adjust changes it
 * while it is held, and Release gives it back. The meter is written on the device's thread and
 * read by Output, so both take the mutex.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <span>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kSamplesPerBlock = 1024;
constexpr int kChannelCount = 48;

}  // namespace

Mixer::Mixer() : taken_(kChannelCount) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kSamplesPerBlock, nullptr, 0) != 0) {
    // Copied before SDL is shut down, which may change the error text. The destructor does not run
    // after a throw here, so the subsystem is quit by hand.
    const std::string problem = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error(problem);
  }
  Mix_AllocateChannels(kChannelCount);
  Mix_SetPostMix(Measure, this);
}

Mixer::~Mixer() {
  // The hook goes first, because it writes to members of this mixer.
  Mix_SetPostMix(nullptr, nullptr);
  for (const auto& [clip, chunk] : converted_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> Mixer::Start(const Shared<SoundClip>& clip, bool loops, Vec2 gain) {
  Mix_Chunk*& chunk = converted_[clip];
  // A failed conversion leaves null in the map, so the loop is skipped and the next start tries
  // again.
  if (!chunk) chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->bytes.data(), clip->bytes.size()), SDL_TRUE);
  for (int channel = 0; chunk && channel < kChannelCount; ++channel) {
    // A channel released without a cut is no longer taken but may still be playing out its clip.
    if (taken_[channel] || Mix_Playing(channel)) continue;
    taken_[channel] = true;
    // Set before the clip starts, so that no block is mixed with the gain of the channel's last
    // user.
    Adjust(channel, gain, false);
    Mix_PlayChannel(channel, chunk, loops ? -1 : 0);
    return channel;
  }
  return std::nullopt;
}

void Mixer::Adjust(int channel, Vec2 gain, bool paused) {
  Mix_SetPanning(channel, ToInt<Uint8>(Clamp01(gain.x) * UINT8_MAX), ToInt<Uint8>(Clamp01(gain.y) * UINT8_MAX));
  paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::Release(int channel, bool cut) {
  if (cut) Mix_HaltChannel(channel);
  taken_[channel] = false;
}

Audio::Meter Mixer::Output() const {
  const std::lock_guard lock(meter_mutex_);
  return meter_;
}

// On the device's thread.
void Mixer::Measure(void* mixer, uint8_t* block, int size) {
  const std::span samples(reinterpret_cast<const int16_t*>(block), size / sizeof(int16_t));
  int peaks[kStereo] = {};
  // Samples alternate left and right. `std::abs` works on an int, so -32768 becomes 32768 without
  // overflow, and the division below makes that exactly 1.
  for (size_t i = 0; i < samples.size(); ++i) peaks[i % kStereo] = std::max(peaks[i % kStereo], std::abs(samples[i]));
  Mixer& self = *static_cast<Mixer*>(mixer);
  const std::lock_guard lock(self.meter_mutex_);
  self.meter_ = {self.meter_.blocks + 1, Vec2(peaks[0], peaks[1]) / float(-INT16_MIN)};
}

}  // namespace engine
