/*
 * Describes a fire's sounds: a hiss that rises as it is lit, a looping one with random crackles,
 * and one that sinks as it goes out.
 */
#include "art/kit/sound.h"

namespace art {

SOUND("Sounds/Fire/Light") { s.Tone(kHiss, 300, 0.5f).SlideTo(1500).Gain(0.3f).Fade(0.1f, 0.3f); }

SOUND("Sounds/Fire/Burn") {
  s.Tone(kHiss, 220, 4).Gain(0.08f);
  for (int i = 0; i < 24; ++i)
    s.Tone(kKnock, s.random.Range(900.f, 2600.f), 0.02f).At(s.random.Range(0.f, 4.f)).Gain(0.08f);
  s.LoopAt(4);
}

SOUND("Sounds/Fire/Out") { s.Tone(kHiss, 4000, 0.6f).SlideTo(900).Gain(0.2f).Fade(0.02f, 0.5f); }

}  // namespace art
