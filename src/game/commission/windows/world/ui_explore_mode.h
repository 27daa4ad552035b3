#pragma once

#include <array>
#include <vector>

#include "game/castle/tips/screen_tips.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/net/wire/schema.h"
#include "game/ui/window.h"

namespace game {

class CastleCameraControllor;
class ExploreBoxController;
class ExplorePointView;
class UUISimpleTips;

// The points of a map that are there to be explored.
class UIExploreMode : public UUIAutoGenWindow {
 public:
  // Whether the window is there, shown or not.
  static bool IsExploreModeEnable();
  // Those of the player's race.
  static std::vector<Ptr<const row::ExplorePointData>> GetDataCollection();
  static std::vector<Ptr<const row::ExplorePointData>> GetCurrentDataListByMap(int32_t map_id);
  static Ptr<const row::ExplorePointData> GetPointDataByCommissionID(int32_t config_id);
  static int32_t GetUnlockFog(int32_t map_id);
  // What the main screen's explore button shows: 2 a reward waits, 1 a point is ready to be taken on (with the power
  // it asks for), 0 neither.
  static int32_t StateCheck(int32_t& needed_power);
  // Sets the boxes and the buildings of the current map's points up anew, as the store has them.
  static void InitAllBoxs();
  // Leaves the reward box at the point, whose controller becomes the current one.
  static void DropBoxs(int32_t point_id);
  // The people of the building that the point has brought.
  static void DropBuilding(int32_t point_id);
  // The controller of the boxes dropped last, until they are all opened.
  static Ref<ExploreBoxController>& curController();
  // Before the window opens from the main screen: the camera sets off for the point that it will show.
  static void PreSetCamera();
  // Where the map opens: the first point of the current map that is still to be won, else the last one won, else
  // the origin.
  static Vec3 CalcCameraPos();
  // Frames a point as a tap on it does, a little aside so that its tag and the detail panel leave it in sight.
  static void SwitchCameraToPoint(Vec3 point);
  // Those of the current scene.
  static std::vector<Ptr<const row::ExplorePointData>> GetCurrentDataList();

  // The far view, and the view the camera is left with when the window is closed to go somewhere on the map.
  static constexpr float State_A_Distance = 80, State_A_RotationX = 45, State_A_RotationY = 35, State_A_Damping = 3;
  static constexpr float State_C_Distance = 17, State_C_RotationX = 35, State_C_RotationY = 35, State_C_Damping = 3;
  // How long a point's tag stays after the tap however far the camera is, and how far it may be after that.
  static constexpr float HideDetailDelay = 1;
  static constexpr float State_B_Distance = 40, HideDetailDistance = State_B_Distance + 1;
  // The view of a tapped point, and how far aside of it the camera looks, as parts of the distance.
  static constexpr float State_B_RotationX = 45, State_B_RotationY = 35, State_B_Damping = 3;
  static constexpr float State_B_Offset = 0.1f, State_B_YOffset = 0.1f;
  // The glide when the map opens from the main screen, until the usual one returns.
  static constexpr float kOpeningDamping = 15, kOpeningSeconds = 1;

  static void SwitchCameraFar();
  // The camera of the map in play: the out-land map's when one is, else the castle's.
  static Ref<CastleCameraControllor> MapCamera();
  // While the map is open the player may move over it, but not turn, tilt or zoom it; in the castle it looks only
  // within the explored part of the grounds.
  static void HoldCamera(bool held);
  // The part of the castle grounds that the explore map keeps the camera in.
  static constexpr int kExploreArea = 1;
  // The bars at the edges slide in when the map opens, and the detail of a point when it is tapped.
  static constexpr float kBarSlide = 40, kBarSlideSeconds = 0.2f, kDetailSlide = 100, kDetailSlideSeconds = 0.4f;

  void OnExplorePointByPointID(int32_t point_id, bool first_target);
  // Clears the choice of every point but this one; -1 clears them all.
  void UnChooseOtherPoint(int32_t point_id);
  // Leaves for the world map.
  void WorldMapClick();
  // Chooses the point: its detail, its rewards and the action its commission allows.
  void OnTapExplorePoint(ExplorePointView& view, bool first_target);
  void UpdateCommissionButtonState(int32_t commission_config_id, int32_t point_id);
  // Hides the window and leaves the camera close over the map.
  void ForceCloseWindow();
  // Shows the map again, its points as the store now has them.
  void refreshViews();
  // The map celebrates the success of the point in focus.
  void RewardAnim();
  void UpdatePinch(float delta);

  // The points of the map, in its order.
  std::vector<Ref<ExplorePointView>> pointViewList;
  // The point to go to when it opens.
  int32_t firstTarget = 0;
  static void UpdateAllNPCState();
  static void UpdateNpcState(int32_t config_id, proto::CommissionStatusType status);

  // The chosen point and its commission's configuration id; -1 for none.
  int32_t currentPointId = -1, currentCommisionId = -1;
  // The status that the action button was last made for; -1 for none.
  int32_t lastBtnStat = -1;
  Vec3 lastTapPos{0};

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

 private:
  void OnActionClick();
  // The path along the main chain of the points shown.
  void UpdateLines();
  // Far from the map, the chosen point's detail gives way.
  void HideDetail();
  void ShowRewardTip(int32_t item_id, Control<Image>& icon);

  // The flags have risen since the window was shown; the camera is in the far view; the window is shown.
  bool flagDropAnim = false, _farView = false, showDirty = false;
  // Real time of the last tap on a point, in seconds.
  double lastTapTime = 0;
  Ref<UUISimpleTips> curTip;
  // The tag over the chosen point.
  Ref<CommissionTag::TipUpdater> currentTag;
  std::array<int32_t, 2> reward_items_{};
  Control<UiRect> name_root_{this, "NameRoot"}, world_root_{this, "WorldRoot"};
  Control<Button> close_{this, "Close"};
  Control<Button> world_map_{this, "WorldMap"};
  Control<Text> world_menu_{this, "WorldMenu"};
  Control<Text> map_name_{this, "MapName"};
  Control<UiRect> detail_root_{this, "CommisionDetailRoot"};
  Control<Text> reward_text_{this, "RewardText"};
  Control<Text> condition_{this, "Condition"};
  Control<Button> start_{this, "StartLevel"};
  Control<Text> start_text_{this, "TextStartLevel"};
  Control<Text> detail_des_{this, "DetailDes"};
  Control<Text> point_name_{this, "PointName"};
  Control<Image> reward_icon_1_{this, "RewardIcon1"}, reward_icon_2_{this, "RewardIcon2"};
  Control<Text> reward_text_1_{this, "RewardText1"}, reward_text_2_{this, "RewardText2"};
  Control<Node> success_state_{this, "SuccessState"}, fail_state_{this, "FailState"}, boss_{this, "Boss"};
};

}  // namespace game
