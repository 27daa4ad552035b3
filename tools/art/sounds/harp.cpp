// The seven notes of the summoning harp, from the lowest string to the highest.
#include "art/kit/sound.h"

namespace art {

SOUND("Sounds/Harp/Note1") { s.Tune(kHarp, 120, "C5:3", 0.35f); }
SOUND("Sounds/Harp/Note2") { s.Tune(kHarp, 120, "D5:3", 0.35f); }
SOUND("Sounds/Harp/Note3") { s.Tune(kHarp, 120, "E5:3", 0.35f); }
SOUND("Sounds/Harp/Note4") { s.Tune(kHarp, 120, "G5:3", 0.35f); }
SOUND("Sounds/Harp/Note5") { s.Tune(kHarp, 120, "A5:3", 0.35f); }
SOUND("Sounds/Harp/Note6") { s.Tune(kHarp, 120, "C6:3", 0.35f); }
SOUND("Sounds/Harp/Note7") { s.Tune(kHarp, 120, "D6:3", 0.35f); }

}  // namespace art
