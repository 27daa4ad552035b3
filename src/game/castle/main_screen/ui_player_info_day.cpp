#include "game/castle/main_screen/ui_player_info.h"

namespace game {
namespace {

constexpr float kStageStep = 30, kStageChangeSeconds = 1;

}  // namespace

void UIPlayerInfo::RefTimeOfDay(proto::DaySubType stage) {
  if (stage == day_stage_ || stage < 0 || stage >= proto::DST_MAX) return;
  stage_change_.Complete();
  Image& leaving = *stage_pictures_[std::exchange(day_stage_, stage)];
  Image& coming = *stage_pictures_[stage];
  ActiveSelfObject(coming, true);
  SetColorAlpha(coming, 0);
  coming.Rect().SetAnchoredPosition({kStageStep, 0});
  stage_change_ = Sequence(*this)
                      .Append(TweenAlpha(leaving, 0, kStageChangeSeconds))
                      .Join(TweenAnchoredPosition(leaving.Rect(), Axis::kX, -kStageStep, kStageChangeSeconds))
                      .Join(TweenAlpha(coming, 1, kStageChangeSeconds))
                      .Join(TweenAnchoredPosition(coming.Rect(), Axis::kX, 0, kStageChangeSeconds))
                      .OnComplete([&leaving] { ActiveSelfObject(leaving, false); });
  SetWeatherInfo();
}

void UIPlayerInfo::SetWeatherInfo() {
  const std::string key = fmt::format("UI_PlayerInfo_DayStage{}", int{day_stage_});
  SetWord(stage_name_, key);
  SetWord(weather_name_, key);
  SetWord(weather_desc_, key + "_Desc");
}

}  // namespace game
