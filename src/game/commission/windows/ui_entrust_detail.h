#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/audio/audio.h"
#include "game/commission/commission_manager.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/data/assets_not_enough_procedure.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;
class CommissionInfoData;
class RiskerInfoData;
class UUISimpleItemInfo;
class LevelSkillItem;

// One commission, with the team that the player chooses for it and the outcome to expect; it starts the commission.
// A commission that runs or has ended shows the team that the server recorded, and nothing can be changed.
class UIEntrustDetail : public UUIAutoGenWindow {
 public:
  static constexpr int MaxItemNum = 5;
  // The start's animation, in seconds.
  static constexpr float scaleTime = 0.35f, delayTime = 2.0f, rotateTime = 0.16f, moveTime = 1.6f;
  static constexpr float kNotifyDelay = 2.0f;
  // A commission that takes longer asks before it starts.
  static constexpr int32_t kLongCommissionSeconds = 300;

  void SetCommissionData(const Shared<CommissionInfoData>& commission);

  // For a startable commission the five places, empty ones none; otherwise the recorded team.
  std::vector<Shared<RiskerInfoData>> GetSelectedRiskers() const;
  int GetRiskerNum() const;
  // Refills the places that changed, then shows what to expect of the team.
  void UpdateSelectedRisker();
  void ShowRiskerList();
  void ClearRisker();
  // Into the first empty place for -1.
  void AddRisker(const Shared<RiskerInfoData>& risker, int slot = -1);
  void RemoveRisker(const Shared<RiskerInfoData>& risker);
  void CheckRisker(const Shared<RiskerInfoData>& risker, bool check);
  bool ContainRisker(int64_t risker_id) const;
  // Free, of the commission's level, and not chosen yet.
  bool IsAvailable(const RiskerInfoData& risker) const;
  // Negative when the left one comes first: the free ones, then by power falling and level rising.
  int SortBattle(const RiskerInfoData& left, const RiskerInfoData& right) const;
  // What one adventurer alone would bring to the level: its rate, and how many of its threats and pressures it meets.
  struct LevelOdds {
    int32_t rate = 0;
    int matches = 0;
  };
  LevelOdds CalcSuccessRate(const Shared<RiskerInfoData>& risker) const;
  int SortLevel(const RiskerInfoData& left, LevelOdds left_odds, const RiskerInfoData& right,
                LevelOdds right_odds) const;
  int SortLabour(const RiskerInfoData& left, const RiskerInfoData& right) const;
  // By the comparer of the commission's kind.
  void SortCandidates(std::vector<Shared<RiskerInfoData>>& riskers) const;

  // The text of a win rate in hundred-thousandths, with one decimal: "100.0%".
  static std::string RateText(int32_t rate);
  // Whether the chosen team is strong enough to start without asking.
  bool CheckPowerEnough() const;
  // Once the team has run off.
  void FinishDeparture(bool hide_after);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;

 private:
  // One monster of the commission, with the threats it poses, each lit while the team answers it.
  struct MonsterGroupTableModel : UITableItem {
    static constexpr int kMostThreatens = 3;

    void OnCreate() override;
    void SetThreatens(const ConfigMgrHelp::Rows<row::LevelThreaten>& rows, Ref<Node> tip_parent);
    // Marks the threats that the team counters. Each pressure counters one threat of one monster: the rows are
    // visited in order, and a pressure once taken is marked used.
    void MatchThreaten(google::protobuf::RepeatedPtrField<proto::LevelCommisionThreatenPressure>& pressures);

    Control<Image> icon{this, "Icon"};
    Control<Text> name{this, "TextName"}, power{this, "TextPower"};
    Control<Node> boss{this, "Boss"};
    UIEntrustDetail* window = nullptr;
    std::string name_key, desc_key;
    int32_t fight_power = 0;
    ConfigMgrHelp::Rows<row::LevelThreaten> threatens;
    std::array<Owned<LevelSkillItem>, kMostThreatens> threaten_items;
  };
  // One place of the team.
  struct RiskerTeamTableModel : UITableItem {
    void OnCreate() override;
    void SetRiskerInfo(const Shared<RiskerInfoData>& risker, bool can_change);
    void DropFigure();
    // The adventurer shows what it thinks of the team's chances with a gesture of that row.
    void SetCommissionShow(int32_t show_id);

    Control<UiRect> figure_place{this, "Figure"};
    Control<Node> empty{this, "Empty"};
    Control<Node> property{this, "Property"};
    Control<Text> power{this, "TextPower"};
    UIEntrustDetail* window = nullptr;
    int Index = 0;
    Shared<RiskerInfoData> RiskerData;
    Ref<AvatarUI> Character;
    Ptr<const row::CommissionShow> showData;
    bool draggable = false;
  };
  // One place of a commission whose places each ask for an ability of their own: what it asks, and how much of it the
  // adventurer there brings. The selected place takes the next adventurer.
  struct LifeMultiTeamTableModel : UITableItem {
    void OnCreate() override;
    void SetCapacity(const CommissionInfoData& commission);
    void SetRiskerInfo(const Shared<RiskerInfoData>& risker, bool can_change);
    void SetSelected(bool selected);
    void SetRatio(float ratio);
    void DropFigure();

    Control<UiRect> figure_place{this, "Figure"};
    Control<Node> empty{this, "Empty"}, check{this, "Check"}, effect_place{this, "EffectPlace"};
    Control<Image> capacity_icon{this, "IconCapacity"};
    Control<Text> capacity_num{this, "TextCapacity"};
    Control<Slider> bar{this, "CapacityBar"};
    UIEntrustDetail* window = nullptr;
    int Index = 0;
    Shared<RiskerInfoData> RiskerData;
    Ref<AvatarUI> character;
    Ref<Node> objChoseEffect;
    bool draggable = false, selected = false;
  };
  // One adventurer that may be chosen.
  struct RiskerListTableModel : UITableItem {
    static constexpr int kMostSkills = 3;

    void OnCreate() override;
    void SetData(const Shared<RiskerInfoData>& risker, int capacity_index);
    void SetCheck(bool check);
    void OnDrag(DragState state, PointerEvent& event);
    // Lights the skills of its adventurer that counter a threat of the preview; true when any does.
    bool MatchSkills(const proto::LevelCommissionResult& result);

    Control<UiRect> figure_place{this, "Figure"};
    Control<Text> level{this, "TextLv"}, power{this, "TextPower"}, state{this, "TextState"};
    Control<Node> state_mark{this, "StateMark"}, check_mark{this, "Check"};
    UIEntrustDetail* window = nullptr;
    Shared<RiskerInfoData> RiskerData;
    int capacityIndex = 0;
    Ref<AvatarUI> character;
    Ref<Node> copy;
    bool Check = false, disableRisker = false, grayRisker = false, matched = false;
    ConfigMgrHelp::Rows<row::LevelSkill> levelSkills;
    std::array<Owned<LevelSkillItem>, kMostSkills> skillItems;
    // To the window: a copy of the row was lifted; the adventurer was let go at a point of the screen.
    std::function<void(Node& copy)> OnDragStart;
    std::function<void(const Shared<RiskerInfoData>&, Vec2)> OnDragEnd;
  };
  // A skill of the team that takes effect on the level.
  struct TeamAdditionTableModel : UITableItem {
    void OnCreate() override;
    void SetSkill(Ptr<const row::LevelSkill> skill);

    Control<Text> name{this, "TextName"};
    UIEntrustDetail* window = nullptr;
    Ptr<const row::LevelSkill> Skill;
    Owned<LevelSkillItem> item;
  };

  // One place on the starting line of the departure.
  struct RiskerAnimPosTableModel : UITableItem {
    Ref<AvatarUI> figure;
  };

  void ShowDetails();
  void ShowMonsters();
  void ShowExpectation();
  void UpdateBattleResult();
  void UpdateLevelResult();
  void UpdateLabourResult();
  // The ground and the kind of foe of a level, each a badge that lights up when the team answers it.
  void SetExtraThreaten();
  void SetSuccessNum(int32_t rate);
  void SetCommissionShow(int32_t show_id);
  // The colour index and sound of the win-rate row of a rate.
  std::pair<int32_t, std::string> RateBand(int32_t rate) const;
  // The gestures' row of the win-rate row of a rate.
  int32_t RateShow(int32_t rate) const;
  static Coroutine PlaySliderAnim(Ref<UIEntrustDetail> window, float value);
  void SetFillColor(float value);
  void PlaySliderEffect(float value);
  void OnStartClick();
  void BuyGold();
  void TryToFight();
  void DoCommission();
  // Also when the window has gone.
  static void OnStarted(Ref<UIEntrustDetail> window, const proto::CommissionInfo& started,
                        Shared<CommissionInfoData> sent, std::vector<int64_t> ids);
  static Coroutine NotifyLater(std::string name_key);
  static Coroutine FireBeginLater(int32_t config_id);
  void PlayRiskerAnim();
  void StopRiskerAnim();
  void BackWindow(bool hide);
  void ShowMonsterTip(const MonsterGroupTableModel& row);
  void ShowTimeTip();
  void ShowRiskerTip(Ref<UiRect> place, const RiskerInfoData& risker);
  void ShowSkillTip(Ref<Node> place, const row::LevelSkill& skill);
  void ShowTeamAddition(const proto::LevelCommissionResult& result);
  // The checked candidates that do not show their answers yet look for them a frame later.
  static Coroutine MatchCandidates(Ref<UIEntrustDetail> window, proto::LevelCommissionResult result);
  // The place of the team under a point of the screen, -1 for none.
  int SlotAt(Vec2 screen_point) const;
  void StartDragRisker(Node& copy);
  void EndDragRisker(const Shared<RiskerInfoData>& risker, Vec2 screen_point);
  void UncheckRisker(const Shared<RiskerInfoData>& risker);
  void OnLifeMultiItemSelected(int slot);
  // Whether anybody free and of the level is left for a place, of its profession where it asks one.
  bool HasRisker(int slot) const;
  // The central panel stands higher while the candidates show below it.
  void PlaceCentralPanel(bool startable);
  bool IsStartable() const;

  Shared<CommissionInfoData> commissionData;
  std::array<Shared<RiskerInfoData>, MaxItemNum> selectedRisker;
  int IndexAddRisker = 0;
  int itemIndex = -1;
  std::unique_ptr<AssetsNotEnoughProcedure> _unlockprocedure;
  bool departing = false;
  CoroutineHandle departure_task_;
  Vec2 places_home_{0};
  bool stopSliderAnim = false;
  Owned<LevelSkillItem> TerrainItem, RaceItem;
  Ref<Node> objLowEffect, objFullEffect;
  SoundHandle sound;
  Ref<UUISimpleItemInfo> item_tip_;

  Control<Button> close_{this, "Close"}, mask_{this, "Bg"}, start_{this, "BtnStart"};
  Control<Text> level_{this, "TextLevel"}, name_{this, "TextName"}, type_{this, "TextType"}, desc_{this, "TextDesc"};
  Control<Image> quality_{this, "ImgQuality"}, priority_{this, "ImgPriority"};
  Control<Text> time_title_{this, "TextTimeTitle"}, time_{this, "TextTime"}, gold_{this, "TextGold"};
  Control<Text> power_{this, "TextPower"};
  Control<Node> central_{this, "CenterPanel"}, bottom_{this, "BottomPanel"};
  Control<Node> expect_tip_{this, "ExpectTip"}, level_panel_{this, "LevelPanel"};
  Control<Image> expect_image_{this, "ExpectTip/Image"};
  Control<Text> expect_text_{this, "TextExpect"};
  Control<Node> success_panel_{this, "SuccessPanel"};
  Control<Slider> success_bar_{this, "SuccessBar"};
  Control<Image> full_rate_{this, "ImgFullRate"};
  Control<Text> success_text_{this, "TextSuccess"};
  Control<Text> list_hint_{this, "TextListHint"};
  Control<Node> departure_{this, "Departure"};
  Control<Text> departure_text_{this, "TextDeparture"};
  Control<Node> addition_panel_{this, "AdditionPanel"}, addition_title_{this, "TextAdditionTitle"};
  Control<Node> total_panel_{this, "TotalPanel"}, celebration_panel_{this, "CelebrationPanel"};
  Control<Image> total_icon_{this, "ImgTotalCapacity"}, celebration_icon_{this, "ImgCelebration"};
  Control<Text> total_num_{this, "TextTotalCapacity"};
  Control<Slider> total_bar_{this, "TotalBar"};
  Control<UiRect> obj_pos1_{this, "ObjPos1"}, obj_pos2_{this, "ObjPos2"};
  UITableManager<MonsterGroupTableModel> monsters_{this, "Monsters"};
  UITableManager<RiskerTeamTableModel> team_{this, "Team"};
  UITableManager<LifeMultiTeamTableModel> capacities_{this, "LifeMultiTeam"};
  UITableManager<RiskerListTableModel> candidates_{this, "Riskers"};
  UITableManager<TeamAdditionTableModel> additions_{this, "TeamAddition"};
  UITableManager<RiskerAnimPosTableModel> start_places_{this, "StartPlaces"};
};

}  // namespace game
