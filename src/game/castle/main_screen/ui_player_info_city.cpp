#include <algorithm>

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/layout/layout.h"
#include "engine/platform/screen.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/production/castle_exp_increaser.h"
#include "game/castle/windows/city/ui_city_level_up.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/core/res/resources_manager.h"
#include "game/data/level_up_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/canvas_units.h"
#include "game/ui/input/gestures.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kExpFillPerSecond = 0.6f;
// The role's application process, once the player has named the city.
constexpr int32_t kCityIsNamed = 2;
constexpr float kGlowSeconds = 0.85f, kHiddenSeconds = 1.82f, kShownSeconds = 1.68f;

Ptr<const row::CityLevel> CityLevelRow(int32_t level) { return PlayerDataManager::S().GetCityLevelConfig(level); }
Ptr<const row::CityLevel> NextRow(int32_t level) { return PlayerDataManager::S().GetNextCityLevelConfig(level); }

Tween FillExpBar(Slider& bar, float from, float to) {
  const auto show = [&bar](float ratio) { bar.SetValue(ratio); };
  return TweenNumber(bar, from, to, std::abs(to - from) / kExpFillPerSecond, show).SetEase(Ease::kLinear);
}

}  // namespace

int32_t UIPlayerInfo::CalcExp(int32_t level, int64_t exp, int32_t& span) {
  const auto current = CityLevelRow(level), next = NextRow(level);
  const int64_t base = current ? current->Exp : 0;
  span = next ? static_cast<int32_t>(next->Exp - base) : 0;
  return static_cast<int32_t>(exp - base);
}

int32_t UIPlayerInfo::CalculateLevel(int32_t start_level, int64_t exp) {
  if (!NextRow(start_level)) return 0;
  int32_t level = start_level;
  for (auto next = NextRow(level); next && next->Exp <= exp; next = NextRow(level)) ++level;
  return level;
}

float UIPlayerInfo::ExpRatio(int32_t level, int64_t exp) {
  int32_t span = 0;
  const int32_t gained = CalcExp(level, exp, span);
  if (span == 0) return 1;
  return span < 0 ? 0 : std::clamp(float(gained) / float(span), 0.f, 1.f);
}

void UIPlayerInfo::RefreshLevelAndExp() {
  SetLevelAndExp(PlayerDataManager::S().RoleLevel(), PlayerDataManager::S().CityExp());
}

void UIPlayerInfo::SetLevelAndExp(int32_t level, int64_t exp) {
  exp_fill_.Kill();
  city_exp_ = exp;
  level_->SetText(std::to_string(level));
  exp_bar_->SetValue(ExpRatio(level, exp));
  SetCityExpLabel(level, exp);
  SetCityName();
  // The top level has nothing left to unlock.
  const bool has_next = bool(NextRow(level));
  unlocks_.Show(
      has_next ? InstituteLevelUpChangeDataGenerator::GenerateChangeData(level, level + 1) : std::vector<LevelUpData>{},
      [this](UnlockRow& row, const LevelUpData& change) {
        row.SetBuildingData(change);
        // A tap on the icon says what it is, in a tip over the bar.
        UUISimpleItemInfo::Builder tip = UUISimpleItemInfo::Builder().SetParent(Root());
        if (UICityLevelUp::DescribeChange(change, tip)) {
          UUISimpleItemInfo::Show(row.icon, tip, {}, true);
        } else if (const Ref<OnClickPressEvent> press = row.icon->GetNode().Get<OnClickPressEvent>()) {
          press->Destroy();
        }
      });
  all_unlocked_->SetActive(unlocks_.Count() == 0);
}

void UIPlayerInfo::SetCityExpLabel(int32_t level, int64_t exp) {
  internship_->SetActive(exp == 0);
  auto goal = NextRow(level);
  if (!goal) goal = CityLevelRow(level);
  SetWord(exp_text_, "UI_Castle_Num_Dot", exp, goal ? int64_t{goal->Exp} : exp);
}

void UIPlayerInfo::RefreshCityExpLabel() {
  SetCityExpLabel(PlayerDataManager::S().RoleLevel(), PlayerDataManager::S().CityExp());
}

void UIPlayerInfo::UpdateExp(int64_t gain, int64_t total, bool animate, bool level_up_handled) {
  // A gain reaches the bar twice, when the bar comes back and when its icon has flown in, and icons may land after
  // later gains: the bar counts each gain up, and opens the ceremony, once, and never goes back.
  if (total <= city_exp_) return;
  const int64_t old_total = total - gain;
  const int32_t old_level = CalculateLevel(0, old_total), level = CalculateLevel(0, total);
  if (level < old_level || (level == old_level && total < old_total)) return RefreshLevelAndExp();
  const int32_t start_level = old_level == 0 ? level : old_level;
  exp_fill_.Kill();
  city_exp_ = total;
  if (IsIntership() && total > 0) {
    PlayInternship(level, total);
  } else {
    Sequence fill(*this);
    if (level > start_level) {
      level_->SetText(std::to_string(start_level));
      fill.Append(FillExpBar(*exp_bar_, ExpRatio(start_level, old_total), 1))
          .AppendCallback([this, level] { level_->SetText(std::to_string(level)); })
          .Append(FillExpBar(*exp_bar_, 0, ExpRatio(level, total)));
    } else {
      fill.Append(FillExpBar(*exp_bar_, ExpRatio(start_level, old_total), ExpRatio(level, total)));
    }
    exp_fill_ = fill.OnComplete([this, start_level, level, total, level_up_handled] {
      if (level > start_level && !level_up_handled) ShowCityLevelUp(start_level, level);
      SetLevelAndExp(level, total);
    });
  }
  if (start_level == level) {
    ShakeImg(exp_bar_->GetNode());
    if (animate) ShakeImg(level_->GetNode());
  }
}

void UIPlayerInfo::AttachUI(CastleExpIncreaser& increaser) const {
  increaser.sliderExp = exp_bar_;
  increaser.lbLevel = level_;
}

void UIPlayerInfo::ShowCityLevelUp(int32_t from_level, int32_t to_level) {
  const auto set_level = [from_level, to_level](UICityLevelUp& ceremony) { ceremony.SetLevel(from_level, to_level); };
  UUIManager::S().ShowWindowsAsync<UICityLevelUp>(set_level, {.WType = WindowType::Notify});
}

void UIPlayerInfo::PlayInternship(int32_t level, int64_t exp) {
  internship_play_.Stop();
  internship_play_ = StartCoroutine(*this, Internship(level, exp));
}

// The apprentice's badge gives way to the bar when the city earns its first experience.
Coroutine UIPlayerInfo::Internship(int32_t level, int64_t exp) {
  internship_glow_->SetActive(true);
  co_await Seconds(kGlowSeconds);
  internship_->SetActive(false);
  exp_bar_->GetNode().SetActive(false);
  level_->GetNode().SetActive(false);
  co_await Seconds(kHiddenSeconds);
  exp_bar_->GetNode().SetActive(true);
  level_->GetNode().SetActive(true);
  co_await Seconds(kShownSeconds);
  internship_glow_->SetActive(false);
  SetLevelAndExp(level, exp);
}

void UIPlayerInfo::ShowCityInfoTip(bool show) {
  city_tip_->SetActive(show);
  SetCityName();
  if (show) PlaceCityInfoTip();
}

// The tip hangs from the city's plate. Where it would hide a button of the page beneath, as the build menu's Back
// button, it moves along to the right, the least that leaves every button to be seen, as far as the screen allows.
void UIPlayerInfo::PlaceCityInfoTip() {
  constexpr float kGap = 8;
  city_tip_panel_->SetAnchoredPosition(city_tip_home_);
  const Ref<UUIWindow> page = UUIManager::S().GetCurrentNavigationWindow();
  if (!page || page.get() == this || !page->IsVisable() || !page->Root()) return;
  RebuildLayoutNow(city_tip_panel_->GetNode());
  const Box2 tip = PixelsToCanvasUnits(city_tip_panel_->ScreenBox());
  std::vector<Box2> buttons;
  for (const Ref<Selectable>& button : page->Root()->GetAllInTree<Selectable>(Search::kActive)) {
    const Box2 box = button->Rect().ScreenBox();
    // A catcher of taps that covers the screen is none of the buttons that are seen.
    if (box.Size().y < Screen::Size().y / 3.f) buttons.push_back(PixelsToCanvasUnits(box));
  }
  // Past the nearest end of the buttons that it covers, and again past those that it then covers.
  const float width = UUIManager::S().Size().x;
  for (float shift = 0;;) {
    const Box2 moved{tip.min + Vec2(shift, 0), tip.max + Vec2(shift, 0)};
    if (std::ranges::none_of(buttons, [&](const Box2& button) { return moved.Overlaps(button); })) {
      return city_tip_panel_->SetAnchoredPosition(city_tip_home_ + Vec2(shift, 0));
    }
    const std::vector<float> steps = UUIManager::SidewaysClearOf(moved, buttons, kGap, kGap, width);
    const auto ahead = std::ranges::find_if(steps, [](float step) { return step > 0; });
    if (ahead == steps.end()) return;  // no room to the right: it hangs where it did
    shift += *ahead;
  }
}

void UIPlayerInfo::SetCityName() {
  const Shared<proto::Role> role = PlayerDataManager::S().RoleInfo();
  const bool is_named = role && role->application_process() == kCityIsNamed;
  ActiveSelfObject(rename_, is_named);
  const std::string name = is_named ? role->city_name() : UAppliaction::S().Item("UI_DefaultCityName");
  city_name_->SetText(name);
  SetTextWithin(city_title_, name);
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
