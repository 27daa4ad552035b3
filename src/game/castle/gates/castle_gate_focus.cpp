// Where the castle camera looks when the player asks to see something.
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/camera_facing.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/character_view.h"
#include "game/castle/views/characters/npc_tracer.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/level_point_view.h"
#include "game/commission/windows/world/ui_level_point.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/text_parsing.h"
#include "game/core/text/text_utility.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

// A close-up of a figure.
constexpr float kNearestCloseUp = 16, kFarthestCloseUp = 18;
// TargetRotaionX is only clamped to these limits, so a camera that is already between them keeps
// its angle, while one at 60 comes down to 40.
constexpr float kLowestCloseUpPitch = 15, kHighestCloseUpPitch = 40;
constexpr float kCloseUpDamping = 15;
// A glide to a point.
constexpr float kKeepDistance = -1;
// These two apply only to a look made with kKeepDistance; a distance that the caller gives is used
// as it is.
constexpr float kNearestLook = 12, kFarthestLook = 22;
constexpr float kLowestLookPitch = 15, kHighestLookPitch = 70;
constexpr float kLookDamping = 4;
constexpr float kLookSeconds = 2;
// A look at the level where a traced adventurer fights.
constexpr float kLevelPointDamping = 10, kLevelPointSeconds = 2;

// Must run before the caller writes new targets, or the Last values would hold the new view
// instead of the one being left.
void SaveAngles(CastleCameraControllor& camera) {
  camera.LastTargetRotaionX = camera.TargetRotaionX;
  camera.LastTargetRotaionY = camera.TargetRotaionY;
  camera.LastTargetRotaionZ = camera.TargetRotaionZ;
  camera.LastTargetDistance = camera.TargetDistance;
}

}  // namespace

// The target is a bone, not a fixed position as in LookAt. TargetRotaionY is left alone, so the
// figure is seen from the side the camera already faced.
void CastleGate::MoveCameraToRisker(CharacterView& character) {
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera) return;
  SaveAngles(*camera);
  // A distance of 30 becomes 18, 10 becomes 16, and 17 stays.
  camera->TargetDistance = glm::clamp(camera->TargetDistance, kNearestCloseUp, kFarthestCloseUp);
  camera->TargetRotaionX = glm::clamp(camera->TargetRotaionX, kLowestCloseUpPitch, kHighestCloseUpPitch);
  camera->SetMoveDamping(kCloseUpDamping);
  camera->SetTarget(character.GetBone(BoneType::BODY));
}

// Across scenes when the adventurer is elsewhere: back to the castle at once, to a map once the player agrees.
void CastleGate::TraceRisker(int64_t risker_id) {
  const Shared<RiskerInfoData> record = PlayerDataManager::S().GetRiskerInfoById(risker_id);
  if (!record) return;
  UAppliaction& root = UAppliaction::S();
  const int32_t scene = record->Info().scene_id();
  if (root.IsSameScene(scene)) return TraceRiskerInSameScene(risker_id);
  // Scene ids below 1 mean the castle. Only the race type is handed on here, so unlike the map
  // branch nothing looks for the adventurer after the change of scene.
  if (scene < 1) {
    UUIManager::S().HideAllWindow();
    root.GoToCastle(root.MyRaceType);
    return;
  }
  const Ptr<const row::MapData> map = FindRow<row::MapData>(scene);
  // A scene without a row in the map table still gets the question, with an empty name in it.
  UUIMessageBox::ShowConfirmBox(
      TextUtility::Format(root.Item("UI_RiskerTrack_Desc"), map ? root.Item(map->MapName) : ""),
      root.Item("UI_MessageBox_BtnSureText_AssetsNotEnough"),
      [scene, risker_id] {
        // Both ids are captured by value because the box is answered after this method has
        // returned. The gate to use is the one handed to the callback, not this one.
        UAppliaction::S().GoToMap(scene, [risker_id](OutLandGate& gate) { gate.LookAtRisker(risker_id); });
      },
      root.Item("UI_MessageBox_BtnCancel"));
}

// Without a view of the adventurer nothing happens at all. With one, the camera goes to the figure
// first, and a level point found afterwards takes over as its target.
void CastleGate::TraceRiskerInSameScene(int64_t risker_id) {
  const Ref<CastleRiskerView> view = CastlePerceptionView::S().FindRisker(risker_id);
  if (!view) return;
  MoveCameraToRisker(*view);
  const Shared<RiskerInfoData> record = PlayerDataManager::S().GetRiskerInfoById(risker_id);
  if (!record) return;
  const Shared<CommissionInfoData> commission =
      CommissionManager::S().GetCommissionById(record->Info().commission_id());
  // Once the commission is a level one in progress, the method ends here even if no point offers
  // it, so the fight info is not shown instead.
  if (commission && commission->IsLevelCommission() && commission->Info().status() == proto::CST_Doing) {
    const Ref<LevelPointView> point =
        CastlePerceptionView::S().FindOne<LevelPointView>([&](const LevelPointView& each) {
          // Points are matched by the commission's config id, and a point that offers nothing is
          // passed over.
          const Shared<CommissionInfoData> offered = each.GetCommission(/*unlock=*/true);
          return offered && offered->ConfigId() == commission->ConfigId();
        });
    if (point) ShowLevelPoint(*point);
    return;
  }
  const Ref<CastleRiskerView> any = CastlePerceptionView::S().FindOne<CastleRiskerView>(
      [&](const CastleRiskerView& each) { return each.Id() == record->ID(); });
  if (any) ShowFightInfo(*any);
}

// The card of the level where the adventurer fights, while the camera looks at the point for a moment.
void CastleGate::ShowLevelPoint(LevelPointView& point) {
  // The camera still turns to the point when the card cannot be created.
  if (const auto card = UUIManager::S().TryToCreateWindowByName("UILevelPoint").As<UILevelPoint>()) {
    card->SetData(point);
    card->ShowAsNavigationWindow(/*auto_close=*/true);
  }
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera) return;
  // This replaces the bone set by MoveCameraToRisker. Angles and distance are neither changed nor
  // saved here, so the close-up's clamped values stay in force.
  camera->SetTarget(Ref<Node>(&point.GetNode()), LookAtMode::NONE);
  camera->SetMoveDamping(kLevelPointDamping, kLevelPointSeconds);
}

// Returns the camera so that the caller can adjust it further; the result is null when there is
// none.
Ref<CastleCameraControllor> CastleGate::LookAt(Vec3 position, float distance) {
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera) return camera;
  camera->SetTarget(nullptr);
  SaveAngles(*camera);
  // The current distance is kept within 12 to 22: 30 becomes 22, 5 becomes 12. The exact
  // comparison works because callers pass the constant itself.
  if (distance == kKeepDistance) distance = glm::clamp(camera->TargetDistance, kNearestLook, kFarthestLook);
  camera->SetMoveDamping(kLookDamping, kLookSeconds);
  camera->TargetDistance = distance;
  camera->TargetRotaionX = glm::clamp(camera->TargetRotaionX, kLowestLookPitch, kHighestLookPitch);
  camera->TargetLookAtPos = position;
  return camera;
}

// A building without a view or a config row leaves the camera where it is, but the camera is still
// returned.
Ref<CastleCameraControllor> CastleGate::LookAtBuilding(int64_t building_id) {
  const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindBuilding(building_id);
  if (!view || !view->Config()) return CameraControllor();
  // The distance comes from the building's row without clamping; a row that held -1 would be read
  // as kKeepDistance.
  return LookAt(view->WorldCenter(), static_cast<float>(view->Config()->CameraDistance));
}

Ref<CastleCameraControllor> CastleGate::LookAtRegion(int64_t block_id) {
  // Regions that have no DataInfo yet are skipped, as the id is read through it.
  const Ref<CastleRegionView> view = CastlePerceptionView::S().FindOne<CastleRegionView>(
      [&](const CastleRegionView& block) { return block.DataInfo && block.DataInfo->blockInfo.id() == block_id; });
  if (!view) return CameraControllor();
  return LookAt(view->WorldTop(), kKeepDistance);
}

}  // namespace game
