// One sky for all players, which follows the clock. The client works out the part of the day by itself.
#include "server/rule.h"

namespace server {
namespace {

enum WeatherKind { kSunshine, kRainfall, kSnowfall };

constexpr int32_t kKeepPartOfDay = -1;
constexpr int64_t kSpellMilliseconds = int64_t{5} * 60 * 1000;
// Each hour has one wet spell, and every third of those is snow.
constexpr int64_t kSpellsPerHour = 12, kWetSpell = 10, kHoursPerSnowfall = 3;

WeatherKind WeatherAt(int64_t now) {
  const int64_t spell = now / kSpellMilliseconds;
  if (spell % kSpellsPerHour != kWetSpell) return kSunshine;
  return spell / kSpellsPerHour % kHoursPerSnowfall == 0 ? kSnowfall : kRainfall;
}

void PushWeather(Context& context) {
  context.player.set_weather(WeatherAt(context.now));
  proto::Task_DayWeather push;
  push.set_day_sub_type(kKeepPartOfDay);
  push.set_weather_type(context.player.weather());
  context.Push(push);
}

void ChangeWeather(Context& context) {
  if (context.player.weather() != WeatherAt(context.now)) PushWeather(context);
}
ON_TIME_PASSING(ChangeWeather);

// A castle always loads in sunshine.
void ShowWeather(Context& context) {
  if (WeatherAt(context.now) != kSunshine) PushWeather(context);
}
AFTER(proto::C2S_CastleInitComplete, ShowWeather);

}  // namespace
}  // namespace server
