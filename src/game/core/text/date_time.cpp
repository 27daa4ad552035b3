/*
 * Converts between tick counts, calendar dates and text. Parse checks the parts and turns them
 * into ticks from Epoch; ToString goes the other way, cutting the pattern into runs that FormatRun
 * fills in from Calendar and TimeOfDay.
 */
#include "game/core/text/date_time.h"

#include <fmt/format.h>

#include <array>

#include "engine/base/clock.h"
#include "engine/base/text.h"

namespace game {

DateTime DateTime::LocalNow(const engine::Clock& clock) {
  // The offset is added before conversion, so the fields read as local time.
  return FromEpochMilliseconds(clock.WallMilliseconds() + std::chrono::milliseconds(clock.UtcOffset()).count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  static constexpr std::array kLargest = {9999, 12, 31, 23, 59, 59};
  const std::vector<std::string_view> pieces = engine::SplitAny(text, "-/ T:");
  // Date alone, with hour and minute, or with seconds too. Four pieces would be an hour without
  // minutes and are refused.
  if (pieces.size() != 3 && pieces.size() != 5 && pieces.size() != 6) return std::nullopt;

  std::array<int, kLargest.size()> parts{};
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::optional<int> part = engine::ParseNumber<int>(pieces[i]);
    // Only the upper bound is needed here: "-" is a separator, so no piece carries a minus sign.
    if (!part || *part > kLargest[i]) return std::nullopt;
    parts[i] = *part;
  }
  const auto [year, month, day, hour, minute, second] = parts;
  const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
  // Catches what the table lets through, such as February 30 or month 0.
  if (year < 1 || !date.ok()) return std::nullopt;
  return Epoch() + TimeSpan{std::chrono::sys_days(date).time_since_epoch().count() * TimeSpan::kTicksPerDay +
                            hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                            second * TimeSpan::kTicksPerSecond};
}

TimeSpan DateTime::TimeOfDay() const {
  // The remainder takes the sign of Ticks. For -1 tick, adding a day gives the last tick of the
  // day before, so Date rounds down.
  const int64_t rest = Ticks % TimeSpan::kTicksPerDay;
  return {rest < 0 ? rest + TimeSpan::kTicksPerDay : rest};
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // A run is one repeated character: "HH:mm" gives "HH", ":" and "mm".
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    text += FormatRun(run);
    pattern.remove_prefix(run.size());
  }
  return text;
}

std::chrono::year_month_day DateTime::Calendar() const {
  // Date has no time part, so the difference is whole days, also before 1970.
  return std::chrono::sys_days(std::chrono::days((Date() - Epoch()).Days()));
}

std::string DateTime::FormatRun(std::string_view run) const {
  const auto padded = [&](int part) { return fmt::format("{:0{}}", part, run.size()); };
  switch (run[0]) {
    case 'y':
      return padded(run.size() <= 2 ? Year() % 100 : Year());
    case 'M':
      return padded(Month());
    case 'd':
      return padded(Day());
    case 'H':
      return padded(Hour());
    case 'h':
      // Maps 0 to 12 and 13 to 1.
      return padded((Hour() + 11) % 12 + 1);
    case 'm':
      return padded(Minute());
    case 's':
      return padded(Second());
    case 'f':
      // The fraction is cut, not rounded: 1239999 under "fff" gives "123".
      return fmt::format("{:07}", TimeOfDay().Ticks % TimeSpan::kTicksPerSecond).substr(0, run.size());
    default:
      return std::string(run);
  }
}

}  // namespace game
