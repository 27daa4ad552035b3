/*
 * Declares a window that draws from a prize pool and then shows the result, either as one large
 * figure or item or as a table of cells. A request can be checked against room and cost first,
 * with the shortfall expressed as a CostError for ShowMsg. The selected pool in _CurHarp is state
 * that the steps share, and cost_ has to live as long as its tips may call back. The timed parts
 * of the reveal are coroutines, whose handles the window keeps.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/coroutine.h"
#include "game/data/assets_not_enough_procedure.h"
#include "game/ui/window.h"

namespace game {

// Both types appear below only as the argument of a Ref, so a declaration is enough here; code
// that uses their members has to include their headers.
class AvatarUI;
class CastlePrizePoolCfg;

// What a client check before a draw found short.
enum class CostError { LackRoom = 0, LackSpace = 1, LackDiamond = 2, NoLack = 3 };

// One cell of the result of ten draws: an adventurer or a stack of items.
struct TenShowItem {
  // IsRisker decides how this is read. An adventurer id is 64-bit, as ShowSingleRisker takes it,
  // while ShowSingleItem takes a 32-bit item id, so passing this on as an item narrows it.
  int64_t ValueID = 0;
  bool IsRisker = false;
  int32_t ItemCount = 0;
};

// The harp's window over its room: the player picks a prize pool, draws once or ten times, plays the harp, and sees
// the adventurers and items that the server drew.
class UISummon : public UUIAutoGenWindow {
 public:
  static constexpr float kRevealWait = 3.2f, kTenCellsWait = 0.2f, kTenCellGap = 0.1f;
  static constexpr float kCheerWait = 3, kWaveEvery = 6, kBadgeTurn = 0.4f, kBadgePulse = 0.2f, kBadgePause = 0.2f;
  static constexpr float kRefreshEvery = 1;
  static constexpr int32_t kSingleDraws = 1, kTenDraws = 10;

  // Back to the castle from whatever the window shows.
  void BackToMain();
  // The bool only says whether there is enough; which shortage it was leaves through error, in the
  // form that ShowMsg accepts.
  bool IsSpaceEnough(int32_t count, CostError& error) const;
  static void ShowMsg(CostError error);
  void CheckCostAndGetSingle();
  void CheckCostAndGetMul();
  void SelectGuZheng(const proto::PrizePoolInfo& info, bool refresh);
  void OnClickSureBtn();
  void OnClickTenValue(bool is_risker, bool is_ten, int64_t id, Vec3 target_pos);

  // Returns a reference into the window, so the contents change with the window's own pool and the
  // reference dies with the window. Copy the value to keep it. The same goes for RiskerIds, whose
  // iterators also break when the vector grows.
  const proto::PrizePoolInfo& CurHarp() const { return _CurHarp; }
  const std::vector<int64_t>& RiskerIds() const { return riskerIds; }

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnUpdateLanaguage() override;
  void OnDestory() override;

 private:
  struct JeanTableModel : UITableItem {
    void OnCreate() override;
    void Show(const proto::PrizePoolInfo& info);
    // Takes no argument, so whatever pool it works from must already be in the cell; info holds a
    // copy for that reason, not a reference to the caller's data.
    void RefreshTime();

    Control<Button> choose{this, "."};
    Control<Image> icon{this, "Icon"};
    Control<Node> check{this, "Check"};
    Control<Text> time{this, "TimeText"};
    Control<Text> name{this, "Name"};
    Control<Node> free_tip{this, "FreeTip"};
    proto::PrizePoolInfo info;
    // Empty until the owner sets it, and calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(const proto::PrizePoolInfo&)> callback;
  };
  struct InfoContentTableModel : UITableItem {
    Control<Text> name{this, "Name"};
    Control<Text> desc{this, "Desc"};
  };
  struct ShowListTableModel : UITableItem {
    void OnCreate() override;
    void Show(const TenShowItem& item);

    Control<Node> root{this, "Root"};
    // Bound to the same node as root: one control reaches the node, the other its Button, so
    // deactivating root takes the button away too.
    Control<Button> button{this, "Root"};
    Control<Image> icon{this, "Icon"};
    Control<Image> quality{this, "Quality"};
    Control<Text> name{this, "Name"};
    Control<Text> count{this, "Count"};
    Control<Node> new_mark{this, "New"};
    TenShowItem item;
    std::function<void(const TenShowItem&, Vec3)> callback;
  };

  void RefreshPoolInfo();
  void SetSingleButton();
  void SetCostCount(Text& count, int32_t needed) const;
  void UpdateFreeTime();
  // Only a code arrives here and in MultiGet, not the prizes, so the result that ShowPrizeResult
  // needs has to come from somewhere else.
  void SingleGet(int code);
  void MultiGet(int code);
  void BeginAction();
  void EndSingleAction();
  void EndMutlAction();
  void Extract(int32_t type);
  void ShowPrizeResult(const proto::ExtractPrizeResult& result, bool isShowOne);
  void DestoryShow();
  // These give what spins, if anything.
  Ref<Node> ShowSingleRisker(int64_t risker_id);
  Ref<Node> ShowSingleItem(int32_t item_id, int32_t count);
  void PlaceEndPlayButton();
  void ToggleInfo(bool show);
  Ptr<const row::PeopleRecruitPay> CurPool() const;
  // The result is taken by value, unlike in ShowPrizeResult, because a coroutine copies its
  // parameters into its frame, where they last across waits. A reference could dangle once the
  // caller has returned. Being static, it has no implicit this and reaches the window through the
  // Ref.
  static Coroutine ShowPrizeResultDelay(Ref<UISummon> window, proto::ExtractPrizeResult result, bool isShowOne);
  static Coroutine PlayerRiskerAni(Ref<UISummon> window);

  // Controls are tied to the layout by these strings, so a node renamed on one side only still
  // compiles and shows up as a broken link at run time.
  Control<Button> close_{this, "Close"};
  Control<Text> title_{this, "Title"};
  Control<Node> summon_root_{this, "SummonRoot"};
  Control<Button> single_{this, "BtnSingle"};
  Control<Text> single_text_{this, "SingleText"};
  Control<Image> single_cost_icon_{this, "SingleCostIcon"};
  Control<Text> single_count_{this, "SingleCount"};
  Control<Node> single_dot_{this, "SingleDot"};
  Control<Button> ten_{this, "BtnTen"};
  Control<Text> ten_text_{this, "TenText"};
  Control<Image> ten_cost_icon_{this, "TenCostIcon"};
  Control<Text> ten_count_{this, "TenCount"};
  Control<Text> free_time_{this, "FreeTime"};
  Control<Button> info_open_{this, "BtnInfo"};
  Control<Button> pool_detail_{this, "BtnPoolDetail"};
  UITableManager<JeanTableModel> pools_{this, "Pools"};

  Control<Node> info_root_{this, "InfoRoot"};
  Control<Text> info_title_{this, "InfoTitle"};
  Control<Text> info_desc_{this, "InfoDesc"};
  Control<Button> info_close_{this, "BtnInfoClose"};
  UITableManager<InfoContentTableModel> infos_{this, "Infos"};

  Control<Node> play_root_{this, "PlayRoot"};
  Control<Text> play_tips_{this, "PlayTips"};
  Control<Button> end_play_{this, "BtnEndPlay"};

  Control<Node> single_root_{this, "SingleResultRoot"};
  Control<Node> model_area_{this, "ModelArea"};
  Control<Node> name_panel_{this, "NamePanel"};
  Control<Image> single_profession_{this, "SingleProfession"};
  Control<Text> single_name_{this, "SingleName"};
  Control<Node> best_{this, "Best"};
  Control<Text> best_text_{this, "BestText"};
  Control<Text> nature_{this, "NatureLine"};
  Control<Text> good_at_{this, "GoodAtLine"};
  Control<Button> detail_{this, "BtnDetail"};
  Control<Node> single_item_{this, "SingleItem"};
  Control<Image> single_item_icon_{this, "SingleItemIcon"};
  Control<Image> single_item_quality_{this, "SingleItemQuality"};
  Control<Text> single_item_count_{this, "SingleItemCount"};
  Control<Node> single_sure_row_{this, "SingleSureRow"};
  Control<Button> single_sure_{this, "BtnSingleSure"};
  Control<Button> share_{this, "BtnShare"};
  Control<Button> again_{this, "BtnAgain"};
  Control<Image> again_cost_icon_{this, "AgainCostIcon"};
  Control<Text> again_count_{this, "AgainCount"};

  Control<Node> ten_root_{this, "TenResultRoot"};
  Control<Button> ten_sure_{this, "BtnTenSure"};
  UITableManager<ShowListTableModel> cells_{this, "Cells"};

  Ref<CastlePrizePoolCfg> PrizeCfg;
  proto::PrizePoolInfo _CurHarp;
  // _CurHarp is held by value and so can't be null; a separate flag is needed to tell a chosen
  // pool from a default one.
  bool has_harp_ = false;
  // Starts at a whole refresh interval, not at zero, so a change of kRefreshEvery also changes the
  // starting value.
  float time = kRefreshEvery;
  std::vector<int64_t> riskerIds;
  bool PlayerSpeakAni = false;
  Ref<AvatarUI> characterModel;
  float _playerMoveX = 0;
  CoroutineHandle reveal_, speaking_;
  // What a tune costs, checked and its shortfall asked about; kept while its tips may still call back.
  std::unique_ptr<AssetsNotEnoughProcedure> cost_;
};

}  // namespace game
