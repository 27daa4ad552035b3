/*
 * Splits durations into counts of units and turns them into text, and shortens large numbers.
 * CountsAboveZero does the splitting for both durations and chat ages, and UnitText looks up each
 * unit's format by key and inserts the count. The TimeSpan and tick forms convert to float seconds
 * and then join the same path.
 */
#include "game/core/ext/display_text.h"

#include "game/core/app/u_appliaction.h"
#include "game/core/text/text_utility.h"

namespace game {
namespace {

struct TimeUnit {
  std::string_view key;
  int (TimeSpan::*count)() const;
};

constexpr std::array<TimeUnit, 4> kDurationUnits = {{{"UI_Building_Market_Time_Days", &TimeSpan::Days},
                                                     {"UI_Building_Market_Time_Hours", &TimeSpan::Hours},
                                                     {"UI_Building_Market_Time_Minutes", &TimeSpan::Minutes},
                                                     {"UI_Building_Market_Time_Seconds", &TimeSpan::Seconds}}};
constexpr std::array<TimeUnit, 3> kChatAgeUnits = {{{"UI_Chat_Time_Days", &TimeSpan::Days},
                                                    {"UI_Chat_Time_Hours", &TimeSpan::Hours},
                                                    {"UI_Chat_Time_Mins", &TimeSpan::Minutes}}};

constexpr int64_t kFirstInThousands = 1'000'000;
// So 10,000,000 still reads "10,000.0k", and "10.0m" starts at 10,000,100.
constexpr int64_t kFirstInMillions = 10'000'100;

std::vector<UnitCount> CountsAboveZero(double seconds, std::span<const TimeUnit> units) {
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  std::vector<UnitCount> counts;
  for (const TimeUnit& unit : units) {
    // Drops negative counts as well as zeros. 90,061 seconds give 1 day, 1 hour, 1 minute and 1
    // second; 3,600 give 1 hour alone.
    if (const int count = (span.*unit.count)(); count > 0) counts.push_back({unit.key, count});
  }
  return counts;
}

std::string UnitText(UnitCount part) { return TextUtility::Format(UAppliaction::S().Item(part.key), part.count); }

std::string DurationText(float seconds, bool with_seconds) {
  std::string text;
  for (const UnitCount part : SplitDuration(seconds, with_seconds)) text += UnitText(part);
  // Only a duration between 0 and 1 gets the zero text, even without seconds: 0.5 gives "0s" in
  // both forms, while 30 without seconds gives an empty text.
  return text.empty() && seconds > 0 && seconds < 1 ? NoSecondsText() : text;
}

}  // namespace

std::string NoSecondsText() { return UnitText({kDurationUnits.back().key, 0}); }

std::vector<UnitCount> SplitDuration(float seconds, bool with_seconds) {
  return CountsAboveZero(seconds, std::span(kDurationUnits).first(kDurationUnits.size() - (with_seconds ? 0 : 1)));
}

UnitCount ChatAge(double age_seconds) {
  const std::vector<UnitCount> counts = CountsAboveZero(age_seconds, kChatAgeUnits);
  // The first count is the largest unit: 7,300 seconds give 2 hours, and the minute left over is
  // not shown. An age of 59 seconds has no counts and gives 0 minutes.
  return counts.empty() ? UnitCount{kChatAgeUnits.back().key, 0} : counts.front();
}

std::string ToSecondTimeString(float seconds) { return DurationText(seconds, true); }

// A float holds whole seconds exactly up to 16,777,216, about 194 days; longer spans may be
// rounded.
std::string ToTimeString(TimeSpan span) { return ToSecondTimeString(static_cast<float>(span.TotalSeconds())); }

std::string ToTicksTimeString(int64_t ticks) { return ToTimeString({ticks}); }

std::string ToMinuteTimeString(float seconds) { return DurationText(seconds, false); }

std::string ToTimeString2(TimeSpan span) { return ToMinuteTimeString(static_cast<float>(span.TotalSeconds())); }

std::string ToTimeStringForChat(double age_seconds) { return UnitText(ChatAge(age_seconds)); }

std::string ToNumberStr(int64_t value) {
  // Negative values of whatever size also end here and are written in full.
  if (value < kFirstInThousands) return TextUtility::Format("{0:N0}", value);
  if (value < kFirstInMillions) return TextUtility::Format("{0:N1}k", static_cast<float>(value) / 1000);
  return TextUtility::Format("{0:N1}m", static_cast<float>(value) / 1'000'000);
}

std::string ToNeedNumString(int64_t needed, int64_t owned) {
  // The owned number is shown first although it is the second parameter: 5 needed and 3 owned give
  // a red 3, then "/5". Equal numbers are not red.
  return TextUtility::Format(owned < needed ? "<color=#ff3d6b>{0}</color>/{1}" : "{0}/{1}", owned, needed);
}

std::string FormatWord(std::string_view format, std::string_view argument) {
  // Without "{0}" the text skips formatting altogether, so other braces in it are left alone.
  return format.find("{0}") == std::string_view::npos ? std::string(format) : TextUtility::Format(format, argument);
}

}  // namespace game
