// Durations and numbers as the player sees them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/math/time_span.h"

namespace game {

// So many of a unit, whose text is found under the key.
struct UnitCount {
  std::string_view key;
  int count;

  friend bool operator==(const UnitCount&, const UnitCount&) = default;
};

// The units that the texts below show, the largest first.
std::vector<UnitCount> SplitDuration(float seconds, bool with_seconds);
UnitCount ChatAge(double age_seconds);

// Every unit from days to seconds that is not 0, in the player's language. Less than a second is no seconds, "0s";
// none is empty.
std::string ToSecondTimeString(float seconds);
// No seconds at all, "0s", in the player's language.
std::string NoSecondsText();
std::string ToTimeString(TimeSpan span);
std::string ToTicksTimeString(int64_t ticks);
// The same without seconds.
std::string ToMinuteTimeString(float seconds);
std::string ToTimeString2(TimeSpan span);
// The largest unit alone, and at least 0 minutes.
std::string ToTimeStringForChat(double age_seconds);

// "999,999", "1,500.0k", "10.5m".
std::string ToNumberStr(int64_t value);
// "owned/needed", with the first in red when it is short.
std::string ToNeedNumString(int64_t needed, int64_t owned);
// A text without "{0}" stays as it is.
std::string FormatWord(std::string_view format, std::string_view argument);

}  // namespace game
