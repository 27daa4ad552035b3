/*
 * Keeps the bar's clock, part-of-day picture and scrolling weather strip in step with the time of
 * day manager. UpdateTimeOfDay moves the strip by elapsed time, while RefTimeOfDay changes the
 * picture when a new part of the day comes. Both end up in SetWeatherInfo, which reads the current
 * part of the day and the strip's position, so these must be up to date before it runs.
 */
#include <span>

#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/env/time_of_day/tod_manager.h"

namespace game {
namespace {

constexpr float DayItemWith = 298, deltaTime = 3;
constexpr float dis = 30, duration = 1;
// By the kind of weather; the last stands for a weather that is not known yet.
constexpr std::array<std::string_view, 3> kWeatherIcons{"☀️", "🌧️", "❄️"};

// How far inside the ends of the strip an icon starts to fade, in units: it is gone before the edge cuts it.
constexpr float kWeatherFadeWidth = 12;

// An icon that scrolls towards an end of the strip fades out as it comes, and one that comes in fades in.
void FadeAtTheEnds(const Node& strip, std::span<const Control<Image>> icons) {
  const Ref<Node> holder = strip.Parent();
  const Ref<UiRect> clip = holder ? holder->Get<UiRect>() : nullptr;
  if (!clip) return;
  const Box2 seen = clip->ScreenBox();
  // Pixels per canvas unit: a holder 200 units wide that covers 400 pixels gives 2, so the fade
  // spans 24 pixels.
  const float pixels = clip->Size().x > 0 ? seen.Size().x / clip->Size().x : 1;
  for (const Control<Image>& icon : icons) {
    const Box2 box = icon->Rect().ScreenBox();
    const float inside = std::min(box.min.x - seen.min.x, seen.max.x - box.max.x);
    // Six units inside the nearer end gives half opacity; at the end or beyond it, zero.
    SetColorAlpha(&*icon, std::clamp(inside / (kWeatherFadeWidth * pixels), 0.f, 1.f));
  }
}

std::string_view WeatherIcon(int32_t kind) {
  // A negative kind takes the first icon, and a kind past the table takes the last: 7 gives index
  // 2.
  return kWeatherIcons[std::clamp<size_t>(static_cast<size_t>(std::max(kind, 0)), 0, kWeatherIcons.size() - 1)];
}

}  // namespace

void UIPlayerInfo::RefTimeOfDay(proto::DaySubType stage) {
  if (stage == cur_day_time_ || stage < 0 || stage >= proto::DST_MAX) return;
  // The clock would otherwise show the last part's hour until its next turn.
  clock_->SetText(TODManager::S().TimeOfDay());
  total_time_ = 0;
  // Comes before the search below, which takes the first active picture as the outgoing one and
  // could pick wrongly during an earlier fade.
  cur_tween_.Complete();
  if (stage == proto::DST_MORNING) SetLocalPosX(curve_, 0);
  const auto shown = std::ranges::find_if(
      img_day_time_, [](const Control<Image>& picture) { return picture->GetNode().IsSelfActive(); });
  // The stage is not recorded here, so a later call with the same stage tries again.
  if (shown == img_day_time_.end()) return;
  Image& current = **shown;
  Image& next = *img_day_time_[stage];
  if (&current != &next) {
    SetColorAlpha(&current, 1);
    SetColorAlpha(&next, 0);
    cur_tween_ = TweenAlpha(current, 0, duration).OnComplete([&current] { current.GetNode().SetActive(false); });
    next.GetNode().SetActive(true);
    TweenAlpha(next, 1, duration);
    current.Rect().SetAnchoredPosition({0, current.Rect().AnchoredPosition().y});
    next.Rect().SetAnchoredPosition({dis, next.Rect().AnchoredPosition().y});
    TweenAnchoredPosition(current.Rect(), Axis::kX, -dis, duration);
    TweenAnchoredPosition(next.Rect(), Axis::kX, 0, duration);
  } else {
    next.Rect().SetAnchoredPosition({0, next.Rect().AnchoredPosition().y});
    SetColorAlpha(&next, 1);
  }
  // Each stage lies 30 units further left: stage 2 ends at -90.
  curve_move_ = TweenLocalPosition(*curve_, Axis::kX, -(static_cast<float>(stage) + 1) * dis, duration);
  cur_day_time_ = stage;
  SetWeatherInfo();
}

void UIPlayerInfo::UpdateTimeOfDay() {
  const double day = TODManager::S().DayTime();
  if (day > 0) {
    float x = weather_strip_->LocalPosition().x + Time::Delta() * -DayItemWith / static_cast<float>(day);
    // After a full width the strip starts over, and at 0 every icon is loaded anew.
    if (x <= -DayItemWith) x = 0;
    SetLocalPosX(weather_strip_, x);
    FadeAtTheEnds(*weather_strip_, iconWeather);
    if (x == 0) SetWeatherInfo();
  }
  total_time_ += Time::Delta();
  if (total_time_ >= deltaTime) {
    total_time_ = 0;
    clock_->SetText(TODManager::S().TimeOfDay());
  }
}

void UIPlayerInfo::InitDayTimeTips() { SetLocalPosX(weather_strip_, TODManager::S().GetTimeRatio() * -DayItemWith); }

void UIPlayerInfo::SetWeatherInfo() {
  cur_weather_ = TODManager::S().GetWeatherType();
  if (const auto row = ConfigMgrHelp::GetTODDesc(cur_day_time_, static_cast<WeatherType>(cur_weather_))) {
    SetWord(weather_name_, row->Title);
    auto [pool, is_new] = desc_dic_.try_emplace(row->ID);
    // The full list stays in desc, while tempDesc shrinks with each pick and is refilled from it
    // once empty.
    if (is_new) pool->second.desc = pool->second.tempDesc = {row->Descs.begin(), row->Descs.end()};
    std::vector<std::string>& left = pool->second.tempDesc;
    if (!left.empty()) {
      const auto pick = left.begin() + Global<Random>().Range(0, static_cast<int>(left.size()));
      SetWord(weather_desc_, *pick);
      left.erase(pick);
      if (left.empty()) left = pool->second.desc;
    }
  }
  // Icons that have begun to scroll past keep their weather: at x = -100, 100 * 7 / 298 rounds up
  // to 3, so only icons 3 to 7 change.
  const int shown_past =
      CeilToInt(std::abs(weather_strip_->LocalPosition().x) * (iconWeather.size() - 1) / DayItemWith);
  for (size_t i = 0; i < iconWeather.size(); ++i) {
    if (static_cast<int>(i) >= shown_past) iconWeather[i]->LoadSprite(WeatherIcon(cur_weather_));
  }
}

}  // namespace game
