#pragma once

#include <deque>
#include <map>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/net/wire/schema.h"
#include "game/ui/ui_tools.h"
#include "game/ui/window.h"

namespace game {

class CastleExpIncreaser;
struct LevelUpData;

// The bar along the top of the screen: the city's level, the player's wealth and the time of day.
class EltCollectGoldEff;

class UIPlayerInfo : public UUIAutoGenWindow {
 public:
  // The city's name, or the default one until the letter is signed.
  void SetCityName();
  UIPlayerInfo& ShowStyle(TopInfoStyle style);
  TopInfoStyle CurStyle() const { return style_; }
  void ForceSetOrder(int order) { GetRootCanvas()->SetSortingOrder(order); }
  bool IsUIPlayerInfoVisible() const { return IsVisable() && root_panel_->IsSelfActive(); }
  bool NeedMaskTip() const override { return false; }
  bool CloseOpenTip() override;
  // While that window shows, the corners of the bar (the city and the time of day) give way to its frame, which
  // reaches up under them.
  void GiveWayTo(UUIWindow& window, bool gives_way);

  // A number counts up only if its icon also shakes.
  void RefreshProperties(bool coin_changed, bool diamond_changed, bool animate);
  void RefreshReputation(bool shake, bool animate);
  void RefreshProsperity(bool shake, bool animate);
  void RefreshWarehouse(bool shake, bool animate);
  void UpdateRewardNum();
  // The banner that the day's count of double rewards has changed, over the castle.
  void UpdateRewardEffect();
  // Counts the stock up by that many, as they arrive.
  void StartIncNumAnim(int32_t delta);
  // Where gains of that item fly to.
  Vec2 GetImgScreenPoint(int32_t item_id) const;
  // Coins that burst over the target and fly to the gold; seen by the castle's camera, or else by the interface's.
  Ref<EltCollectGoldEff> InitCollectGoldEff(Ref<Node> target, bool use_main_camera);
  Vec3 GetImageStoreLocalPos() const { return stock_.icon->GetNode().LocalPosition(); }

  // Lets the increaser play its gains on this bar's experience and level.
  void AttachUI(CastleExpIncreaser& increaser) const;
  void RefreshLevelAndExp();
  void SetLevelAndExp(int32_t level, int64_t exp);
  // The experience gained within the level, and in `span` all that the level holds, which at the top is 0.
  static int32_t CalcExp(int32_t level, int64_t exp, int32_t& span);
  static int32_t CalculateLevel(int32_t start_level, int64_t exp);
  // How full the bar is: a full bar at the top level, where there is no next level to fill towards.
  static float ExpRatio(int32_t level, int64_t exp);
  // Fills the bar up to the new total, twice if that crosses a level.
  void UpdateExp(int64_t gain, int64_t total, bool animate, bool level_up_handled = false);
  void SetCityExpLabel(int32_t level, int64_t exp);
  void RefreshCityExpLabel();
  // The city has no experience yet.
  bool IsIntership() const { return internship_->IsSelfActive(); }

 private:
  using ShowNumber = std::function<void(int64_t)>;

  void ShowCorners();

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
    void OnCreate() override;

    Figure amount{this, "Image", "Text"};
    Control<Button> show_tips{this, "BtnShowTips"}, add{this, "BtnAdd"};
    Control<Node> tips{this, "ObjTips"};
    Control<Text> tips_name{this, "TextTipsName"}, tips_desc{this, "TextTipsDesc"};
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
  void OnHide() override;
  void OnUpdate() override;
  void OnUpdateUIData() override;
  void OnUpdateLanaguage() override;

  void ShowCityLevelUp(int32_t from_level, int32_t to_level);

  void ShowFigure(Figure& figure, int64_t value, bool shake, bool animate, ShowNumber show = {});
  void ShowCurrency(CurrencyRow& row, int32_t item_id, bool shake, bool animate);
  // Counts up to whatever the store holds and the bar does not show yet.
  void ShowGains();
  void ShakeImg(Node& icon);
  // The stock's count rises by `delta` to what the store holds.
  Coroutine CountStockUp(int32_t delta);
  void RefreshSatisfaction();
  void RefreshRooms();

  void ShowCityInfoTip(bool show);
  void PlaceCityInfoTip();

  void RefTimeOfDay(proto::DaySubType stage);
  void UpdateTimeOfDay();
  void SetWeatherInfo();
  void InitDayTimeTips();
  // The icons follow at once, so that the bar never shows sunshine in the rain.
  void OnWeatherChanged(int32_t) { SetWeatherInfo(); }
  void HideTipsOnPress(Ref<Node> pressed);
  void ShowRoomTip(proto::RaceType race);
  void KeepTheBannerOffPages();
  void ShowRewardBanner();
  void PlayInternship(int32_t level, int64_t exp);
  Coroutine Internship(int32_t level, int64_t exp);

  // A step of the banner of multiple rewards, after the one before it.
  struct ActiveNode {
    float time = 0;
    std::function<void()> callBack;
  };
  // The descriptions of a part of the day, each shown once before any comes again.
  struct TODDescData {
    std::vector<std::string> desc, tempDesc;
  };

  TopInfoStyle style_ = TopInfoStyle::None;
  bool in_castle_ = false;
  std::vector<Ref<UUIWindow>> given_way_to_;
  int64_t city_exp_ = 0;
  int32_t role_level_ = -1;
  int64_t role_exp_ = -1;
  Tween slide_, exp_fill_, cur_tween_, curve_move_;
  CoroutineHandle internship_play_;
  proto::DaySubType cur_day_time_ = proto::DST_MORNING;
  int32_t cur_weather_ = 0;
  float total_time_ = 0;
  std::map<int32_t, TODDescData> desc_dic_;
  std::deque<ActiveNode> action_list_;
  Vec2 old_reward_pos_{0};
  bool reward_effect_due_ = false;

  Control<Node> root_panel_{this, "Root_Panel"}, player_block_{this, "ObjPlayerInfo"};
  Control<UiRect> base_info_{this, "PlayerBaseInfo"}, wealth_{this, "Wealth"};
  UITableManager<CurrencyRow> currencies_{this, "PropertyPanel"};
  Figure reputation_{this, "ImgReputation", "TextReputation"};
  Figure prosperity_{this, "ImgProsperous", "TextProsperity"};
  Figure stock_{this, "ImgStore", "TextStore"};
  Control<Node> store_{this, "BtnStore"}, full_{this, "Full"};
  Control<Node> gold_move_{this, "ObjGoldMoveEff"};
  Control<Button> rooms_{this, "BtnPeople_rl"};
  Control<Text> satisfaction_{this, "TextSatisfaction"}, room_count_{this, "TextRLRC"};
  Control<Image> mood_{this, "Mood"}, tip_mood_{this, "TipMood"};
  Control<Button> open_base_tip_{this, "BtnProsperityTip"};
  Control<Node> base_tip_{this, "ObjProspeityTip"};

  Control<Text> level_{this, "TextLv"}, exp_text_{this, "TextCityExp"}, city_name_{this, "TxtCityName"};
  Control<Slider> exp_bar_{this, "SliderExp"};
  Control<Button> open_city_tip_{this, "BtnShowCityInfoTip"}, close_city_tip_{this, "BtnHideCityInfoTip"};
  Control<Node> internship_{this, "Internship"}, city_tip_{this, "CityInfoTip"};
  Control<UiRect> city_tip_panel_{this, "CityInfoTipBG"};
  Vec2 city_tip_home_{0};
  Control<Node> all_unlocked_{this, "TextUnLockAllBuilding"};
  UITableManager<UnlockRow> unlocks_{this, "UnLockBuildingContent"};

  Control<Text> city_title_{this, "TextCityTitle"}, exp_title_{this, "TextCityExpTitle"};
  Control<Button> rename_{this, "BtnRename"}, internship_button_{this, "Internship"};
  Control<Button> city_report_{this, "BtnCityReport"};
  Control<Node> internship_tip_{this, "InternshipTip"}, internship_glow_{this, "EffectCityExp"};
  Control<Button> close_internship_tip_{this, "BtnHideInternshipTip"};

  Control<Node> day_time_{this, "ObjDayTime"}, weather_tip_{this, "ObjWeatherTips"};
  Control<Button> open_weather_tip_{this, "BtnDayTime"};
  Control<Text> clock_{this, "TextTime"};
  Control<Node> curve_{this, "ImgCurve"}, weather_strip_{this, "ObjTimeWeather"};
  std::array<Control<Image>, proto::DST_MAX> img_day_time_{
      {{this, "ImgDay1"}, {this, "ImgDay2"}, {this, "ImgDay3"}, {this, "ImgDay4"}}};
  std::array<Control<Image>, 8> iconWeather{{{this, "IconWeather0"},
                                             {this, "IconWeather1"},
                                             {this, "IconWeather2"},
                                             {this, "IconWeather3"},
                                             {this, "IconWeather4"},
                                             {this, "IconWeather5"},
                                             {this, "IconWeather6"},
                                             {this, "IconWeather7"}}};
  Control<Text> weather_name_{this, "TextWeatherName"}, weather_desc_{this, "TextDesc"};

  Control<Button> elf_rooms_{this, "BtnPeople_jl"}, multi_reward_{this, "BtnMultiReward"}, go_build_{this, "goBtn"};
  Control<Text> elf_room_count_{this, "TextJLRC"}, room_label_{this, "lableHouse"};
  Control<Node> elf_room_tip_{this, "BtnPeopleTips_jl"}, room_tip_{this, "BtnPeopleTips_rl"};
  Control<Text> elf_room_tip_desc_{this, "BtnPeopleTipsDesc_jl"};
  Control<Text> room_tip_name_{this, "BtnPeopleTipsName_rl"}, room_tip_desc_{this, "BtnPeopleTipsDesc_rl"};
  Control<Node> people_content_{this, "peopleContent"}, go_create_{this, "goCreate"};
  Control<Text> reward_num_{this, "RewardNum"}, reward_now_{this, "RewardNow"},
      reward_effect_text_{this, "RewardTextEffect"};
  Control<Node> reward_dot_{this, "RewardDot"}, reward_tip_{this, "RewardTip"}, reward_effect_glow_{this, "EffectRoot"};
  Control<UiRect> reward_effect_{this, "RewardEffectRoot"};
  CoroutineHandle stock_count_;
};

}  // namespace game
