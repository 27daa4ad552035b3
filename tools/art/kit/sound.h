#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "art/kit/catalogue.h"
#include "engine/base/random.h"

namespace art {

struct Instrument {
  struct Partial {
    float ratio = 0, level = 0;
  };

  std::array<Partial, 4> partials;  // sine waves at these multiples of the pitch
  float noise = 0;                  // the level of a hiss that reaches up to about the pitch
  float attack = 0.004f;            // seconds to full loudness
  float decay = 0;                  // the rate at which it dies while held; higher partials go sooner
  float release = 0.03f;            // seconds to silence after its end
};

inline constexpr Instrument kPure{.partials = {{{1, 1}}}};
inline constexpr Instrument kBell{
    .partials = {{{1, 0.7}, {2, 0.2}, {3.01, 0.1}, {4.2, 0.08}}}, .decay = 4, .release = 0.4};
inline constexpr Instrument kHarp{
    .partials = {{{1, 0.6}, {2, 0.25}, {3, 0.12}, {4, 0.05}}}, .decay = 3, .release = 0.2};
inline constexpr Instrument kFlute{.partials = {{{1, 0.8}, {2, 0.15}, {3, 0.05}}}, .attack = 0.05, .release = 0.1};
inline constexpr Instrument kHorn{
    .partials = {{{1, 0.4}, {2, 0.3}, {3, 0.2}, {4, 0.1}}}, .attack = 0.03, .release = 0.1};
inline constexpr Instrument kStrings{
    .partials = {{{1, 0.4}, {1.004, 0.3}, {2, 0.2}, {3, 0.1}}}, .attack = 0.3, .release = 0.5};
inline constexpr Instrument kKnock{.partials = {{{1, 0.7}, {2.4, 0.2}}}, .noise = 0.2, .attack = 0.001, .decay = 35};
inline constexpr Instrument kDrum{.partials = {{{1, 0.8}}}, .noise = 0.3, .attack = 0.001, .decay = 12};
inline constexpr Instrument kHiss{.noise = 1, .attack = 0.02, .release = 0.1};

// In hertz, or as a note: "A4", "C#5", "Bb3".
struct Pitch {
  Pitch(double hertz) : hertz(hertz) {}
  Pitch(const char* note);
  float hertz;
};

struct Voice {
  Voice& At(float seconds);
  Voice& Gain(float factor);
  Voice& SlideTo(Pitch end);
  Voice& Fade(float in_seconds, float out_seconds);
  // Wavers by that fraction of the pitch.
  Voice& Vibrato(float hertz, float depth);

  Instrument instrument;
  float pitch, end_pitch, length;
  float start = 0, gain = 0.5f, vibrato_hertz = 0, vibrato_depth = 0;
};

// A mono sound under construction.
class Sound {
 public:
  explicit Sound(uint64_t seed) : random(seed) {}

  Voice& Tone(const Instrument& instrument, Pitch pitch, float seconds);
  // Plays notes one after the other from `start`, and gives the time of their end. In "C4 E4:2 - | C4+G4:0.5" the
  // E lasts two beats, "-" is a rest, "+" makes a chord and "|" is only for the eye.
  float Tune(const Instrument& instrument, float beats_per_minute, const std::string& notes, float gain = 0.3f,
             float start = 0);
  void Echo(float delay_seconds, float level);
  // Cuts the sound to this length and lays what rings on over its start, so that it repeats without a seam.
  void LoopAt(float seconds) { loop_seconds_ = seconds; }

  std::string ToWav();

  engine::Random random;

 private:
  std::deque<Voice> voices_;
  float echo_delay_ = 0, echo_level_ = 0, loop_seconds_ = 0;
};

}  // namespace art
