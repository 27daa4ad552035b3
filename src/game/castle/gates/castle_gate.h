#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/ai/ai_debuger.h"
#include "game/castle/gates/castle_gate_event.h"
#include "game/castle/gates/scene_gate.h"
#include "game/castle/windows/building_show_type.h"
#include "game/core/math/rects.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class AreaGroundInspector;
class LongPressSequence;
struct Function;
class BuildingInfoData;
class CastleBuildingView;
class CastleCameraControllor;
struct RiskerTalkValue;
struct RiskerEventData;
struct TalkSceneData;
class CastlePrizePoolCfg;
class CastleRegionView;
class CastleRiskerView;
class CharacterView;
class CityPromoteCom;
class ExploreBoxView;
class ExplorePointView;
class LevelPointView;
class MonsterView;
class NPCView;
class SpawnData;
class UIBuildingFunction;
class VisableElementView;
enum class SpawnType;
struct ReginInfoData;

// Where a building's least corner goes for its middle to come under the cell.
CellPoint PlacementCell(const CastleBuildingView& build, CellPoint cell);

// What a drag over the castle edits.
enum class CastleDragType {
  None,
  ConstructDrag,
  MoveBuildingDrag,
  ConstructRoadDrag,
  ConstructDecorateDrag,
  VidozUnLockLineEnd
};

// Pans the camera of the castle or of a map with a one-finger drag, gliding on when the drag is let go in motion.
void OnDragCamera(CastleCameraControllor& camera, const Gesture& drag);
// Tilts it with two fingers dragged up or down.
void OnTiltCamera(CastleCameraControllor& camera, const Gesture& drag);

// The castle: the player's own, or the one being visited. Each entry makes a new gate. Each of its jobs has a
// castle_gate_*.cpp of its own.
class CastleGate : public SceneGate, public ai::IAIDebuger {
 public:
  static constexpr std::string_view POS_FILE = "CASTLE_GATE_PRESIT_FILE";
  static constexpr std::string_view BUILD_TAG = "Building";
  static constexpr std::string_view kSpriteScene = "Castle_jl";

  CastleGate();
  ~CastleGate() override;

  // From the scene's load to a castle that is ready, and out again.

  void JoinGate() override;
  void ExitGate() override;
  void Tick() override;
  bool InitCompleted() const override { return init_completed_; }

  // Asks for that player's city, 0 being one's own, and for all else that the castle shows. Without `fill`, as after a
  // reconnection, only the store is refreshed.
  void LoadServerData(int64_t player_id, bool fill);
  // Whether a castle has finished loading in this run of the game.
  static bool& IsLoadingFinish();
  // The scene of a castle of that race, and none for a race that has no castle.
  static std::optional<std::string> SceneOf(proto::RaceType race);

  // Called once, when the castle is ready.
  std::function<void(CastleGate&)> OnCompleted;
  Vec3 CameraInitPos{26, -1.4f, 152};

  // The scene.

  static Ref<CastleCameraControllor> CameraControllor();
  Vec3 GetSpawnPointByType(SpawnType type, int32_t param) const;
  void RemoveMonster(const proto::Task_Fresh_Spawn& spawn);
  // Puts the harp into its room.
  void UpdatePrize();
  const Shared<CityPromoteCom>& cityPromoteCom() const { return city_promote_com_; }
  void SetMailBoxEffect(bool show_focus, bool show_mail);
  void FadeScreen();
  void ShowUICastleBottom();
  static Coroutine DelayDestroy(Ref<Node> node, float seconds);
  static void AFEvent(std::string_view name);

  Ref<AreaGroundInspector> AreaGround;
  Ref<SpawnData> spawnData;
  Ref<CastlePrizePoolCfg> PrizeCfg;

  // Events. A listener that is added twice is called twice.

  void AddListener(CastleGateEvent event, ICastleGateEventListener& listener);
  // Once from every event.
  void RemoveListener(ICastleGateEventListener& listener);
  void FireEvent(CastleGateEvent event, const CastleGateEventArgs& args = {});
  // Stages the talk with an adventurer, unless another is showing.
  void OpenTalk(const RiskerTalkValue& talk);
  static Coroutine StartTalk(RiskerTalkValue talk);
  // The two adventurers on their marks, or none if the event has no stage in the scene.
  std::optional<TalkSceneData> BeginTalk(const RiskerEventData& event);
  void EndTalk(const TalkSceneData& scene);

  // Buildings and blocks: what the player asks for, and what the server says.

  void RequestCompleteBuilding(Ref<CastleBuildingView> build, int64_t building_id, bool show_wait);
  // Completes it if its time is up.
  void OnCompleteBuilding(CastleBuildingView& build);
  // At once, for diamonds.
  void RequestUpBuilding(const Shared<BuildingInfoData>& building);
  // The box that repairs a ruin for `items`, once its next level's condition is met; the first repair fades the screen.
  void OfferRepair(const BuildingInfoData& record, const std::vector<proto::Item>& items);
  // Swaps the view's model for that of the building's level.
  static void RefreshBuildRes(CastleBuildingView& build, const Shared<BuildingInfoData>& building);
  static void RefreshBuild(std::span<const proto::BuildingInfo> records);
  static void UpdateBuilding(const Shared<BuildingInfoData>& building, Ptr<const proto::BuildingInfo> old);
  // Marks the buildings on `rect` whose rows are among `effect_building_ids`, which are joined by "|".
  bool HadAddition(CellRect rect, int32_t zone, std::string_view effect_building_ids);
  void ClearAdditionalBuilding();

  static void RequestCompleteRegion(int64_t region_id);
  static bool CheckCastleRegionCondition(int32_t config_region_id, bool show_tips);
  // To be started on the gate.
  Coroutine ShowReginUnlockUI(Ref<CastleRegionView> region);
  static void RefreshRegionViewInfo(const Shared<ReginInfoData>& region);
  static void UpdateRegion(const Shared<ReginInfoData>& region);

  // The window that unlocks a block is on its way.
  bool IsOpenRegin = false;

  // The selection.

  Ref<VisableElementView> CurrentElementView() const { return current_element_view_; }
  void SetCurrentElementView(Ref<VisableElementView> view);
  Ref<CastleBuildingView> CurrentBuilding() const;
  Ref<CastleRiskerView> CurrentRiskerView() const;
  Ref<CastleRegionView> currentRegion() const;

  // Taps. Others call these too, to act as the player would.

  void OnClickEmpty();
  void OnTap(const Gesture& gesture) override;
  void OnTapBuilding(CastleBuildingView& build, bool focus);
  void SelectedBuilding(CastleBuildingView& build);
  void OnTapRisker(CharacterView& character);
  void OnTapMonster(MonsterView& monster);
  void OnTapRegion(Ref<CastleRegionView> region);
  void OnTapLevelPoint(Ref<LevelPointView> point);
  void OnTapExploreBox(Ref<ExploreBoxView> box);
  void OnTapExplorePoint(Ref<ExplorePointView> point);
  void ShowUIBuilding();
  void ShowUIBuildingView(CastleBuildingView& build);
  void ShowFightInfo(CharacterView& view);
  void ShowLevelPoint(LevelPointView& point);
  void ShowBuildingFunction(CastleBuildingView& build, std::vector<Function>& list);

  // While the player walks or visits, taps go to these.
  Signal<CharacterView&> TapRisker;
  Signal<CastleBuildingView&> TapBuilding;
  Signal<Node&> TapAction;
  Signal<> TapEmpty;
  // Of the adventurer or NPC tapped last; -1 after a building.
  int32_t lastRiskerIndex = -1;
  // The build menu is up.
  bool InBuilding = false;

  // Presses: a held building is lifted for moving.

  void OnPress(const Gesture& gesture) override;
  void On3DTouch(const Gesture& gesture) override;
  void OnLongPress(const Gesture& gesture) override {}
  // Steps of a long press on the building; its end lifts it.
  std::unique_ptr<LongPressSequence> GetPressBuildingEnumerator(Ref<CastleBuildingView> build, Vec3 touch);
  static std::unique_ptr<LongPressSequence> GetLongPressBuildingEnumerable(Vec3 touch,
                                                                           std::function<void(bool)> completed);
  // The same, stepped by the frames rather than by the press.
  static CoroutineHandle ShowBuildingPressCircle(Vec3 touch, std::function<void(bool)> completed);
  void StartPressBuildingCoroutine(Ref<CastleBuildingView> build, Vec3 touch);
  void StopPressBuildingCoroutine();
  // Lets go of a building held under the finger before it is lifted, as the back key does; false when none is held.
  bool CancelLongPress();
  void LongPressBuilding(Vec3 touch);
  void OnPressBuildingSucceeded(CastleBuildingView& build, Vec3 touch);
  bool HitGround(Vec2 screen_position, proto::PVector2& cell) const;
  bool IsInCruiseMode() const;
  // Whether two movements head the same way, give or take some 37 degrees.
  static bool IsSameDirection(Vec2 a, Vec2 b);

  // Placing and moving buildings, and drawing roads.

  CastleDragType DragType() const { return drag_state_; }
  bool IsEditorBuilding() const { return drag_state_ != CastleDragType::None; }
  bool BuildingEditedNow(int64_t building_id) const;
  void EndConstruct();
  void CancelMove();
  // Whatever is being placed, moved or drawn goes back as its ring's cancel would take it.
  void PutAwayWhatIsPlaced();
  // The grid under a building that is placed or moved, for the cell under the finger.
  void ShowDrawBuildingGrid(const proto::PVector2& cell, CastleBuildingView& build);
  void CancelConstructRoad(int editor);
  void ClearConstructRoadData();
  // Hands a placed road piece or fence to its editor, which draws on from it.
  void BeginDrawing(int editor, CastleBuildingView& first_piece);
  // A drag while drawing; false leaves it to the camera.
  bool ProcessConstructRoad(const Gesture& gesture, int type);
  bool OnDragingRoad(int type, CellPoint cell, int32_t zone);
  // A drag while placing or moving a building.
  bool ProcessConstructDrag(const Gesture& gesture);
  Ref<CastleCameraControllor> FocusBuildingWhenBuildOrDrag(int64_t building_id, bool is_constuct_building);

  // Puts a new building of that kind under the pointer, if there is ground there, and opens its ring.
  bool BeginConstruct(int32_t build_id, Vec2 mouse_position, BuildingShowType show_type, bool is_draging, bool is_drop);
  void EndContructDrag();
  // A flat piece that was dropped behind a building moves to the nearest free cell in sight.
  void BringIntoSight(CastleBuildingView& piece);
  void SendConstruct(int32_t build_id, bool use_diamonds, BuildingShowType show_type);
  void MixCheckAndSendConstruct(int32_t build_id, bool use_diamonds, BuildingShowType show_type) {
    SendConstruct(build_id, use_diamonds, show_type);
  }
  // Shows the blocked cells of `current` on that cell, and greys the ring's confirm if there are any.
  bool CanBuildByCurPos(const proto::PVector2& cell, CastleBuildingView& current);
  static std::vector<Ref<NPCView>> CheckCoverNpc(const CellRect& rect, int32_t zone);

  // The placing began with a drag out of the build menu.
  bool DragEditorMode = false;
  bool isDraging = false;
  // The drag that is drawing has laid a piece.
  bool firstDragRoad = false;
  float timeOfHit = -1;

  // The camera.

  void OnDrag(const Gesture& gesture) override;
  void OnPinch(const Gesture& gesture) override;
  void OnPinchEnd() override;
  void OnTwist(const Gesture& gesture) override;
  void OnTwoFingerDrag(const Gesture& gesture) override;

  // For a moment after two fingers have moved it, one finger does not.
  bool IsBlock() const { return block_drag_camera_ > 0; }
  void SetIsBlock();
  void TraceRisker(int64_t risker_id);
  void TraceRiskerInSameScene(int64_t risker_id);
  void MoveCameraToRisker(CharacterView& character);
  Ref<CastleCameraControllor> LookAt(Vec3 position, float distance);
  Ref<CastleCameraControllor> LookAtBuilding(int64_t building_id);
  Ref<CastleCameraControllor> LookAtRegion(int64_t block_id);

  // A talk between two adventurers is being shown.
  bool ShowRiskerEvent = false;

  // The tree debugger. From its first use on, trees and skills are read anew each time.

  void Attach(const Shared<sim::Character>& character) override;
  Shared<ai::ITreeRoot> RunAI(const Shared<ai::TreeNode>& root, std::string_view path) override;
  void Pause() override {}
  void Resume() override {}

 private:
  Coroutine LoadLevel(std::string scene);
  void Init();
  Coroutine InitState(proto::S2C_QueryCityInfo city);
  void RestorePositions();
  void SavePositions();
  void AimCamera();
  void InitCityPromotionCom();
  // Goes back to the explore window where the world map was open.
  Coroutine ResumeExploring();
  // Shows the explore boxes, and the fog and the boxes again after each reconnection.
  void ShowExploreBoxes();
  void OnCastleInitComplete();
  void PlaceFunctionRing();
  // Drops a long press of which no report has come since the last frame.
  void TickPress();
  Ref<UIBuildingFunction> OpenMoveRing(CastleBuildingView& build);
  void RotateLifted(CastleBuildingView& build, UIBuildingFunction& ring);
  void ConfirmMove(CastleBuildingView& build, bool enable);
  static void OnMoveBuilding(Ref<CastleBuildingView> build, const proto::S2C_MoveBuilding& reply);
  // Whether the tap is to show its effect.
  bool OnTapScene(CastleCameraControllor& camera, const Gesture& gesture);
  void OnTapWalking(CastleCameraControllor& camera, const Gesture& gesture);
  void ShowCruiseHead(CastleRiskerView& view);
  void ShowCruisePlayerInfo(CastleRiskerView& view);
  bool OnTapEditing(const Gesture& gesture);
  // A tap while a road or a row of decorations is drawn. False leaves the tap without its effect.
  bool ConstructRoadDrag(const Gesture& gesture, int editor);
  void OpenBuilt(CastleBuildingView& build, const BuildingInfoData& record);
  bool OpenBuiltWindow(CastleBuildingView& build, const BuildingInfoData& record);
  void ShowDecoratorTips(CastleBuildingView& build);
  void FocusOnBuilding(const CastleBuildingView& build);
  void OnClickFog(Node& fog);
  // Places a building or draws a road. False leaves the drag to the camera.
  bool OnDragEditing(const Gesture& gesture);

  bool in_press_ = false;
  // The interface held all input back at the last tick, as it does for a moment when a window comes.
  bool input_was_held_back_ = false;
  std::unique_ptr<LongPressSequence> long_press_;
  // Where a lifted building stood, to put it back.
  proto::Position recorded_pos_;

  // Of this gate: a visit begins and ends while the gate before it is still there.
  bool is_visit_ = false;
  bool fill_is_due_ = false;
  bool init_completed_ = false;
  std::map<CastleGateEvent, std::vector<Ref<ICastleGateEventListener>>> listeners_;
  // After the listeners, so that it goes first and can still take its own conditions off them.
  Shared<CityPromoteCom> city_promote_com_;
  std::vector<Ref<CastleBuildingView>> additional_buildings_;
  std::weak_ptr<sim::Character> debugged_character_;

  Ref<VisableElementView> current_element_view_;
  // The monster whose name bar shows.
  Ref<Node> monster_tip_node_;
  CastleDragType drag_state_ = CastleDragType::None;
  Ref<UIBuildingFunction> OpenRing();
  void ConfirmConstruct(int32_t build_id, BuildingShowType show_type, bool enable);
  // Offers what the player lacks for a building: diamonds alone, or the other assets with diamonds for them.
  void OfferMissing(int32_t build_id, BuildingShowType show_type, const std::vector<proto::Item>& missing);
  void OnConstructReply(const proto::S2C_ConstructBuilding& reply, const Ref<CastleBuildingView>& build,
                        int32_t build_id, int32_t free_before, BuildingShowType show_type);
  void StandNewBuilding(const Ref<CastleBuildingView>& build, const Shared<BuildingInfoData>& record,
                        const proto::BuildingInfo& building);
  void OfferNextDecoration(CastleBuildingView& last, int32_t build_id, int32_t free_before, BuildingShowType show_type);
  bool RotateAndTest(CastleBuildingView& build, UIBuildingFunction& ring);
  float block_drag_camera_ = -1;
  CoroutineHandle show_building_press_coroutine_;
};

}  // namespace game
