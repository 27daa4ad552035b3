// The short sounds of the interface and of what happens in the game.
#include "art/kit/sound.h"

namespace art {

SOUND("Sounds/UI/Click") { s.Tone(kKnock, 880, 0.06f); }
SOUND("Sounds/UI/Tick") { s.Tone(kKnock, 1400, 0.04f).Gain(0.35f); }
// A colon gives a note's length in beats, and a plus joins notes into a chord. At 900 beats a
// minute these three beats last 0.2 seconds.
SOUND("Sounds/UI/Confirm") { s.Tune(kHarp, 900, "G5 C6:2", 0.4f); }
SOUND("Sounds/UI/Cancel") { s.Tune(kHarp, 900, "E5 C5:2", 0.35f); }
SOUND("Sounds/UI/Open") { s.Tone(kPure, 380, 0.11f).SlideTo(720).Gain(0.25f); }
SOUND("Sounds/UI/Close") { s.Tone(kPure, 640, 0.11f).SlideTo(330).Gain(0.25f); }
SOUND("Sounds/UI/Page") { s.Tone(kHiss, 2400, 0.1f).SlideTo(5000).Gain(0.2f); }
SOUND("Sounds/UI/Swish") { s.Tone(kHiss, 900, 0.25f).SlideTo(3600).Gain(0.25f).Fade(0.12f, 0.15f); }
SOUND("Sounds/UI/Thud") { s.Tone(kDrum, 130, 0.25f).SlideTo(60).Gain(0.8f); }
SOUND("Sounds/UI/Pop") { s.Tone(kPure, 500, 0.06f).SlideTo(1100).Gain(0.3f); }
SOUND("Sounds/UI/Coin") { s.Tune(kBell, 850, "B5 E6:3", 0.35f); }
SOUND("Sounds/UI/Gem") { s.Tune(kBell, 1100, "E6 G#6 B6 E7:2", 0.22f); }
SOUND("Sounds/UI/Chime") { s.Tune(kBell, 420, "G5 D6:2", 0.35f); }
SOUND("Sounds/UI/Reward") { s.Tune(kBell, 700, "C5 E5 G5 C6+E6:3", 0.3f); }
SOUND("Sounds/UI/Failure") { s.Tune(kHorn, 220, "G4 F#4 F4 E4:3", 0.3f); }

SOUND("Sounds/UI/Fanfare") {
  s.Tune(kHorn, 480, "G4 G4 G4 C5+E4:3 G4 C5+E5+G4:5", 0.25f);
  s.Echo(0.16f, 0.2f);
}

SOUND("Sounds/UI/Magic") {
  s.Tune(kHarp, 1000, "C5 D5 E5 G5 A5 C6 D6 E6 G6:4", 0.25f);
  s.Echo(0.14f, 0.35f);
}

SOUND("Sounds/UI/Clink") {
  s.Tone(kKnock, 320, 0.08f);
  s.Tone(kBell, 1900, 0.05f).At(0.03f).Gain(0.15f);
}

SOUND("Sounds/UI/Hammer") {
  // Each blow is a little higher than the last: 420, 460, then 500.
  for (int blow = 0; blow < 3; ++blow) s.Tone(kKnock, 420 + 40 * blow, 0.1f).At(0.16f * blow).Gain(0.6f);
}

SOUND("Sounds/UI/Patter") {
  for (int step = 0; step < 6; ++step) s.Tone(kKnock, s.random.Range(200.f, 320.f), 0.05f).At(0.09f * step).Gain(0.35f);
}

SOUND("Sounds/Ambient/Crickets") {
  for (int chirp = 0; chirp < 15; ++chirp) {
    // Whole division puts the chirps in five groups of three. Chirp 7 is in group 2, second place:
    // 1.8 + 0.06 = 1.86 seconds. The last starts at 3.72, which leaves a pause before the loop
    // point.
    s.Tone(kPure, 4300, 0.02f).At(0.9f * (chirp / 3) + 0.06f * (chirp % 3)).Gain(0.04f);
  }
  s.LoopAt(6);
}

SOUND("Sounds/Ambient/Fire") {
  // Lasts a second longer than the loop, so that its fade-out starts just at the loop point, 4.
  // The cracks are drawn from the same 4 seconds, so none starts after it.
  s.Tone(kHiss, 260, 5).Gain(0.12f).Fade(1, 1);
  for (int crack = 0; crack < 18; ++crack) {
    s.Tone(kKnock, s.random.Range(900.f, 2600.f), 0.02f).At(s.random.Range(0.f, 4.f)).Gain(0.08f);
  }
  s.LoopAt(4);
}

SOUND("Sounds/Ambient/Rain") {
  s.Tone(kHiss, 5000, 5).Gain(0.07f).Fade(1, 1);
  s.LoopAt(4);
}

SOUND("Sounds/Ambient/Waves") {
  // The slow vibrato makes the swell: 0.17 * 6 is about 1, one swing for each loop.
  s.Tone(kHiss, 700, 8).Gain(0.12f).Fade(3, 3).Vibrato(0.17f, 0.5f);
  s.LoopAt(6);
}

SOUND("Sounds/Ambient/Whale") {
  s.Tone(kFlute, 170, 1.6f).SlideTo(290).Gain(0.2f).Fade(0.5f, 0.8f).Vibrato(5, 0.02f);
  s.Echo(0.4f, 0.4f);
}

SOUND("Sounds/Music/Night") {
  s.Tune(kStrings, 60, "A2+E3:4 | F2+C3:4 | C3+G3:4 | E2+B2:4", 0.12f);
  // The loop point comes from the harp's tune. Both parts have four bars of four beats at the same
  // tempo, and must stay equally long to repeat together.
  s.LoopAt(s.Tune(kHarp, 60, "E5 C5 A4:2 | F4 A4 C5:2 | E5 D5 C5 G4 | B4:2 G#4:2", 0.22f));
  s.Echo(0.5f, 0.25f);
}

}  // namespace art
