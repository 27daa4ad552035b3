/*
 * Describes the village's background: birdsong over a faint wind-like hiss, and a tune for harp
 * and flute, both looping.
 */
#include "art/kit/sound.h"

namespace art {

SOUND("Sounds/Village/Birds") {
  s.Tone(kHiss, 300, 8).Gain(0.03f).Fade(2, 2).Vibrato(0.25f, 0.4f);
  for (const float call : {0.6f, 3.1f, 5.2f}) {
    // Drawn once for each call, so that its three chirps match.
    const float pitch = s.random.Range(2200.f, 3200.f);
    for (int i = 0; i < 3; ++i) s.Tone(kPure, pitch, 0.06f).SlideTo(pitch * 1.3f).At(call + 0.13f * i).Gain(0.1f);
  }
  s.LoopAt(8);
}

SOUND("Sounds/Village/Tune") {
  s.Tune(
      kHarp, 200,
      "C3 G3 E4 G3 | A2 E3 C4 E3 | F2 C3 A3 C3 | G2 D3 B3 D3 | C3 G3 E4 G3 | F2 C3 A3 C3 | G2 D3 B3 D3 | C3 G3 C4:2");
  // The flute's two beats a bar at 100 last as long as the harp's four at 200, so both end after
  // 9.6 seconds.
  s.LoopAt(s.Tune(kFlute, 100, "E5 G5 | A5:1.5 G5:0.5 | F5 A5 | G5:2 | E5 C5 | F5:1.5 E5:0.5 | D5 B4 | C5:2", 0.22f));
  s.Echo(0.3f, 0.2f);
}

}  // namespace art
