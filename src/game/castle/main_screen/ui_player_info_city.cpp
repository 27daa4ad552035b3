#include "game/castle/main_screen/ui_player_info.h"
#include "game/config/tables/city_rows.h"
#include "game/core/res/resources_manager.h"
#include "game/data/level_up_data.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

constexpr float kExpFillPerSecond = 0.6f;
// The role's application process, once the player has named the city.
constexpr int32_t kCityIsNamed = 2;

Ptr<const row::CityLevel> CityLevelRow(int32_t level) { return PlayerDataManager::S().GetCityLevelConfig(level); }

float ExpRatio(int32_t level, int64_t exp) {
  int32_t span = 0;
  const int32_t gained = UIPlayerInfo::CalcExp(level, exp, span);
  return span == 0 ? 1 : std::clamp(float(gained) / float(span), 0.f, 1.f);
}

Tween FillExpBar(Slider& bar, float from, float to) {
  const auto show = [&bar](float ratio) { bar.SetValue(ratio); };
  return TweenNumber(bar, from, to, std::abs(to - from) / kExpFillPerSecond, show).SetEase(Ease::kLinear);
}

}  // namespace

int32_t UIPlayerInfo::CalcExp(int32_t level, int64_t exp, int32_t& span) {
  const auto current = CityLevelRow(level), next = CityLevelRow(level + 1);
  const int64_t base = current ? current->Exp : 0;
  span = next ? static_cast<int32_t>(next->Exp - base) : 0;
  return static_cast<int32_t>(exp - base);
}

int32_t UIPlayerInfo::CalculateLevel(int32_t start_level, int64_t exp) {
  if (!CityLevelRow(start_level + 1)) return 0;
  int32_t level = start_level;
  while (CityLevelRow(level + 1) && CityLevelRow(level + 1)->Exp <= exp) ++level;
  return level;
}

void UIPlayerInfo::RefreshLevelAndExp() {
  SetLevelAndExp(PlayerDataManager::S().RoleLevel(), PlayerDataManager::S().CityExp());
}

void UIPlayerInfo::SetLevelAndExp(int32_t level, int64_t exp) {
  exp_fill_.Kill();
  city_exp_ = exp;
  level_->SetText(std::to_string(level));
  exp_bar_->SetValue(ExpRatio(level, exp));
  internship_->SetActive(exp == 0);
  const auto goal = CityLevelRow(level + 1) ? CityLevelRow(level + 1) : CityLevelRow(level);
  SetWord(exp_text_, "UI_Castle_Num_Dot", exp, goal ? int64_t{goal->Exp} : exp);
  SetCityName();
  unlocks_.Show(InstituteLevelUpChangeDataGenerator::GenerateChangeData(level, level + 1), &UnlockRow::SetBuildingData);
  all_unlocked_->SetActive(unlocks_.Count() == 0);
}

void UIPlayerInfo::UpdateExp(int64_t gain, int64_t total, bool animate) {
  if (gain < 0) return RefreshLevelAndExp();
  const int32_t old_level = CalculateLevel(0, total - gain), level = CalculateLevel(0, total);
  const float from = ExpRatio(old_level, total - gain), to = ExpRatio(level, total);
  exp_fill_.Kill();
  city_exp_ = total;
  Sequence fill(*this);
  if (level > old_level) {
    level_->SetText(std::to_string(old_level));
    fill.Append(FillExpBar(*exp_bar_, from, 1))
        .AppendCallback([this, level] { level_->SetText(std::to_string(level)); })
        .Append(FillExpBar(*exp_bar_, 0, to));
  } else {
    fill.Append(FillExpBar(*exp_bar_, from, to));
    ShakeImg(exp_bar_->GetNode());
    if (animate) ShakeImg(level_->GetNode());
  }
  exp_fill_ = fill.OnComplete([this, level, total] { SetLevelAndExp(level, total); });
}

void UIPlayerInfo::ShowCityInfoTip(bool show) {
  city_tip_->SetActive(show);
  SetCityName();
}

void UIPlayerInfo::SetCityName() {
  const Shared<proto::Role> role = PlayerDataManager::S().RoleInfo();
  if (role && role->application_process() == kCityIsNamed) return city_name_->SetText(role->city_name());
  SetWord(city_name_, "UI_DefaultCityName");
}

void UIPlayerInfo::UnlockRow::SetBuildingData(const LevelUpData& change) {
  const bool is_building = change.eShowType == ShowChangeType::EBuildingState;
  is_new->SetActive(!is_building || change.IsNewGet());
  levels_plate->SetActive(is_building && change.IsLevelIncrease());
  ActiveSelfObject(more, is_building && change.IsNewNum());
  levels->SetText(fmt::format("{}>{}", change.LastLevel, change.CurLevel));
  more->SetText(fmt::format("+{}", change.CurNum - change.LastNum));
  if (change.buildingData) SetBuildIconRes(icon, *change.buildingData);
  if (change.itemData) icon->SetSprite(ResourcesManager::S().LoadIcon(*change.itemData));
}

}  // namespace game
