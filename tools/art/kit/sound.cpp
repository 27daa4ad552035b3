/*
 * Turns a list of voices into the bytes of a 16-bit mono WAV file. Tone and Tune add voices, which
 * the caller adjusts through the returned reference. ToWav then sums them into one buffer of
 * floats, adds the echo, folds the end over the start for a loop and encodes the result. Hiss
 * draws from the sound's own seeded generator, so the order of the voices affects the samples.
 */
#include "art/kit/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

namespace art {
namespace {

constexpr int kSampleRate = 22050;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kLoudest = 0.95f;
constexpr int kEchoes = 4;

using Samples = std::vector<float>;

// Times before the start count as 0.
size_t SampleAt(float seconds) { return std::lround(std::max(0.f, seconds) * kSampleRate); }

// The sine of a number of turns, from a table: music needs many millions of them.
float Sine(double turns) {
  constexpr size_t kSteps = 8192;
  static const Samples kTable = [] {
    Samples table(kSteps);
    for (size_t i = 0; i < kSteps; ++i) table[i] = std::sin(kFullTurn * i / kSteps);
    return table;
  }();
  // The remainder drops whole turns: 1.25 turns is step 10240, which wraps to 2048, a quarter of
  // the table. Turns must not be negative.
  return kTable[size_t(turns * kSteps) % kSteps];
}

float Loudness(const Voice& voice, float time) {
  const float rising = time / voice.instrument.attack;
  // Falls from 1 at the end of the note to 0 after the release. With a release of 0.03 it is at
  // one half 0.015 seconds after the end.
  const float falling = 1 - (time - voice.length) / voice.instrument.release;
  return voice.gain * std::clamp(std::min(rising, falling), 0.f, 1.f);
}

void Mix(const Voice& voice, engine::Random& random, Samples& samples) {
  const Instrument& instrument = voice.instrument;
  const size_t first = SampleAt(voice.start), count = SampleAt(voice.length + instrument.release);
  // Only ever grows the buffer, so voices may come in any order of time and overlap.
  samples.resize(std::max(samples.size(), first + count));
  const auto fade_per_sample = [&](float ratio) {
    // Multiplied in once per sample. The root makes a partial at four times the pitch die twice as
    // fast as the pitch itself.
    return std::exp(-instrument.decay * std::sqrt(ratio) / kSampleRate);
  };
  const auto add = [&](float level, float ratio, auto wave) {
    // Skips unused partials, and draws no random numbers for an instrument without noise.
    if (level == 0) return;
    const float fade = fade_per_sample(ratio);
    for (size_t i = 0; i < count; ++i, level *= fade) {
      const float time = float(i) / kSampleRate;
      // Slides evenly over the note's length and then holds the end pitch through the release.
      const float pitch = std::lerp(voice.pitch, voice.end_pitch, std::min(time / voice.length, 1.f)) *
                          (1 + voice.vibrato_depth * Sine(time * voice.vibrato_hertz));
      samples[first + i] += wave(pitch * ratio / kSampleRate) * level * Loudness(voice, time);
    }
  };
  for (const auto [ratio, level] : instrument.partials) {
    // Adding up the phase keeps the wave unbroken while the pitch moves. A partial at or above
    // half the sample rate is silent, as it would sound as a false lower tone.
    add(level, ratio, [phase = 0.0](float step) mutable { return step < 0.5f ? Sine(phase += step) : 0; });
  }
  add(instrument.noise, 1, [&random, smooth = 0.f](float step) mutable {
    const float openness = std::min(step * kFullTurn, 1.f);
    // A low-pass filter: the smaller the step, the more slowly the output follows the random
    // values. From about 3509 Hz upwards openness is 1 and the hiss is unfiltered.
    smooth += (random.Range(-1.f, 1.f) - smooth) * openness;
    return smooth / std::sqrt(openness);  // about as loud at any pitch
  });
}

void AddEcho(size_t delay, float level, Samples& samples) {
  samples.resize(samples.size() + delay * kEchoes);
  // Works in place from front to back, so echoes are themselves echoed: at level 0.5 they come at
  // 0.5, 0.25, 0.125 and so on.
  for (size_t i = delay; i < samples.size(); ++i) samples[i] += samples[i - delay] * level;
}

void Wrap(size_t length, Samples& samples) {
  // The remainder lets a tail longer than the loop go round more than once. A sound shorter than
  // the loop is filled up with silence.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

std::string LittleEndian(uint32_t value, int size) {
  std::string bytes;
  // Lowest byte first: 22050 is 0x5622 and gives 22 56 00 00.
  for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
  return bytes;
}

std::string Chunk(const std::string& name, const std::string& body) {
  return name + LittleEndian(body.size(), 4) + body;
}

std::string Encode(const Samples& samples) {
  constexpr int kPcm = 1, kChannels = 1, kBytesPerSample = 2;
  // Starting at kLoudest means that quiet sounds keep their level, and only louder ones are scaled
  // down to it.
  float peak = kLoudest;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  std::string data;
  for (const float sample : samples) data += LittleEndian(int(sample * kLoudest / peak * INT16_MAX), kBytesPerSample);
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(kSampleRate, 4) +
                             LittleEndian(kSampleRate * kBytesPerSample, 4) + LittleEndian(kBytesPerSample, 2) +
                             LittleEndian(kBytesPerSample * 8, 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

Pitch::Pitch(const char* note) {
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  const std::string_view name = note;
  if (name.size() < 2 || kOctave.find(name[0]) == kOctave.npos || !std::isdigit(name.back())) {
    throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
  }
  // The position in kOctave is the number of semitones above C. In "Bb3", B is 2 above A and the
  // flat makes it 1, so the result is 440 * 2^(-1 + 1/12), about 233 Hz.
  const int above_a = int(kOctave.find(name[0])) - int(kOctave.find('A')) + (name[1] == '#') - (name[1] == 'b');
  hertz = 440 * std::exp2(name.back() - '4' + above_a / 12.f);
}

Voice& Voice::At(float seconds) {
  start = seconds;
  return *this;
}

Voice& Voice::Gain(float factor) {
  gain = factor;
  return *this;
}

Voice& Voice::SlideTo(Pitch end) {
  end_pitch = end.hertz;
  return *this;
}

Voice& Voice::Fade(float in_seconds, float out_seconds) {
  constexpr float kShortest = 0.001f;  // any shorter would click
  // Changes only this voice's copy of the instrument. The minimum also keeps Loudness from
  // dividing by 0.
  instrument.attack = std::max(in_seconds, kShortest);
  instrument.release = std::max(out_seconds, kShortest);
  return *this;
}

Voice& Voice::Vibrato(float hertz, float depth) {
  vibrato_hertz = hertz;
  vibrato_depth = depth;
  return *this;
}

Voice& Sound::Tone(const Instrument& instrument, Pitch pitch, float seconds) {
  if (!(seconds > 0 && pitch.hertz > 0)) throw std::runtime_error("a tone needs a pitch and a length");
  // A deque keeps earlier references valid when voices are added at its end.
  return voices_.emplace_back(Voice{instrument, pitch.hertz, pitch.hertz, seconds});
}

float Sound::Tune(const Instrument& instrument, float beats_per_minute, const std::string& notes, float gain,
                  float start) {
  std::istringstream words(notes);
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const size_t colon = word.find(':');
    // At 120 beats per minute "E4:2" lasts 1 second; without a colon a note lasts one beat.
    const float seconds = (colon == word.npos ? 1 : std::stof(word.substr(colon + 1))) * 60 / beats_per_minute;
    std::istringstream chord(word.substr(0, colon));
    for (std::string note; std::getline(chord, note, '+');) {
      if (note != "-") Tone(instrument, note.c_str(), seconds).At(start).Gain(gain);
    }
    start += seconds;
  }
  return start;
}

void Sound::Echo(float delay_seconds, float level) {
  echo_delay_ = delay_seconds;
  echo_level_ = level;
}

std::string Sound::ToWav() {
  Samples samples;
  for (const Voice& voice : voices_) Mix(voice, random, samples);
  if (samples.empty()) throw std::runtime_error("the sound is empty");
  // The echo has to come before the wrap, so that echoes past the loop's end are laid over its
  // start too.
  if (echo_level_ > 0) AddEcho(SampleAt(echo_delay_), echo_level_, samples);
  if (loop_seconds_ > 0) Wrap(SampleAt(loop_seconds_), samples);
  return Encode(samples);
}

}  // namespace art
