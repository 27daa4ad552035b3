#pragma once

#include <map>

#include "game/config/tables/rows_fwd.h"
#include "game/net/wire/schema.h"
#include "game/ui/ui_tools.h"
#include "game/ui/window.h"

namespace game {

struct LevelUpData;

// The bar along the top of the screen: the city's level, the player's wealth and the time of day.
class UIPlayerInfo : public UUIAutoGenWindow {
 public:
  UIPlayerInfo& ShowStyle(TopInfoStyle style);
  TopInfoStyle CurStyle() const { return style_; }
  void ForceSetOrder(int order) { GetRootCanvas()->SetSortingOrder(order); }
  bool IsUIPlayerInfoVisible() const { return IsVisable() && root_panel_->IsSelfActive(); }
  bool NeedMaskTip() const override { return false; }

  // A number counts up only if its icon also shakes.
  void RefreshProperties(bool coin_changed, bool diamond_changed, bool animate);
  void RefreshReputation(bool shake, bool animate);
  void RefreshProsperity(bool shake, bool animate);
  void RefreshWarehouse(bool shake, bool animate);
  void UpdateRewardNum();
  void UpdateRewardEffect();
  // Where gains of that item fly to.
  Vec2 GetImgScreenPoint(int32_t item_id) const;

  void RefreshLevelAndExp();
  void SetLevelAndExp(int32_t level, int64_t exp);
  // The experience gained within the level, and in `span` all that the level holds, which at the top is 0.
  static int32_t CalcExp(int32_t level, int64_t exp, int32_t& span);
  static int32_t CalculateLevel(int32_t start_level, int64_t exp);
  // Fills the bar up to the new total, twice if that crosses a level.
  void UpdateExp(int64_t gain, int64_t total, bool animate);
  // The city has no experience yet.
  bool IsIntership() const { return internship_->IsSelfActive(); }

 private:
  using ShowNumber = std::function<void(int64_t)>;

  // An icon and the number beside it.
  struct Figure {
    Figure(ControlOwner* owner, std::string_view icon_name, std::string_view label_name)
        : icon(owner, icon_name), label(owner, label_name) {}

    Control<Image> icon;
    Control<Text> label;
    int64_t value = 0;
    Tween count_up;
  };

  struct CurrencyRow : UITableItem {
    Figure amount{this, "Image", "Text"};
    int32_t item_id = 0;
  };

  struct UnlockRow : UITableItem {
    void SetBuildingData(const LevelUpData& change);

    Control<Image> icon{this, "ImgBuilding"};
    Control<Text> more{this, "TextFuncNum"}, levels{this, "TextFuncDeseNum"};
    Control<Node> levels_plate{this, "BgFuncDesc"}, is_new{this, "ImgNewFunc"};
  };

  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnUpdateUIData() override;
  void OnUpdateLanaguage() override;

  void ShowFigure(Figure& figure, int64_t value, bool shake, bool animate, ShowNumber show = {});
  void ShowCurrency(CurrencyRow& row, int32_t item_id, bool shake, bool animate);
  // Counts up to whatever the store holds and the bar does not show yet.
  void ShowGains();
  void ShakeImg(Node& icon);
  void RefreshSatisfaction();
  void RefreshRooms();

  void ShowCityInfoTip(bool show);
  void SetCityName();

  void RefTimeOfDay(proto::DaySubType stage);
  void SetWeatherInfo();

  TopInfoStyle style_ = TopInfoStyle::None;
  int64_t city_exp_ = 0;
  Tween slide_, exp_fill_, stage_change_;
  proto::DaySubType day_stage_ = proto::DST_MORNING;

  Control<Node> root_panel_{this, "Root_Panel"}, player_block_{this, "ObjPlayerInfo"};
  Control<UiRect> base_info_{this, "PlayerBaseInfo"}, wealth_{this, "Wealth"};
  UITableManager<CurrencyRow> currencies_{this, "PropertyPanel"};
  Figure reputation_{this, "ImgReputation", "TextReputation"};
  Figure prosperity_{this, "ImgProsperous", "TextProsperity"};
  Figure stock_{this, "ImgStore", "TextStore"};
  Control<Node> store_{this, "BtnStore"}, full_{this, "Full"}, rooms_{this, "BtnPeople_rl"};
  Control<Text> satisfaction_{this, "TextSatisfaction"}, room_count_{this, "TextRLRC"};
  Control<Image> mood_{this, "Mood"};
  Control<Button> open_base_tip_{this, "BtnProsperityTip"};
  Control<Node> base_tip_{this, "ObjProspeityTip"};

  Control<Text> level_{this, "TextLv"}, exp_text_{this, "TextCityExp"}, city_name_{this, "TxtCityName"};
  Control<Slider> exp_bar_{this, "SliderExp"};
  Control<Button> open_city_tip_{this, "BtnShowCityInfoTip"}, close_city_tip_{this, "BtnHideCityInfoTip"};
  Control<Node> internship_{this, "Internship"}, city_tip_{this, "CityInfoTip"};
  Control<Node> all_unlocked_{this, "TextUnLockAllBuilding"};
  UITableManager<UnlockRow> unlocks_{this, "UnLockBuildingContent"};

  Control<Node> day_time_{this, "ObjDayTime"}, weather_tip_{this, "ObjWeatherTips"};
  Control<Button> open_weather_tip_{this, "BtnDayTime"};
  Control<Text> stage_name_{this, "TextDayStage"};
  std::array<Control<Image>, proto::DST_MAX> stage_pictures_{
      {{this, "ImgDay1"}, {this, "ImgDay2"}, {this, "ImgDay3"}, {this, "ImgDay4"}}};
  Control<Text> weather_name_{this, "TextWeatherName"}, weather_desc_{this, "TextDesc"};
};

}  // namespace game
