// A talk with an adventurer, played on a stage of its own in the castle, filmed by the stage's camera.
#include "engine/render/camera/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/risker_talk_value.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/talk_position_inspector.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/models/equip_data.h"
#include "game/data/models/risker_event_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/story/windows/dialog/ui_risker_talk_tip.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// Joined with the Scene of the event's row to find the stage: a scene named "a" is looked up as
// "shijian/a".
constexpr std::string_view kStages = "shijian/";
constexpr float kTalkFigureSize = 0.5f;
// A figure that is only a body is made smaller, to stand as tall as the others.
constexpr float kBodyOnlyScale = 0.84f;
constexpr float kMaskSeconds = 0.1f;
constexpr float kDistanceAfterTalk = 30;

// Makes one figure of the talk from an adventurer's record and sets it on the mark's position and
// rotation. Returns null when the view made is not a CastleRiskerView.
Ref<CastleRiskerView> Stage(const RiskerInfoData& record, Node& mark) {
  std::vector<proto::EquipmentInfo> equipment;
  for (const Shared<EquipData>& piece : record.Equip()) {
    // Empty slots and pieces without EquipInfo are left out, so the list can be shorter than the
    // record's.
    if (piece && piece->EquipInfo) equipment.push_back(*piece->EquipInfo);
  }
  const Ref<sim::IRiskerView> made =
      CastlePerceptionView::S().CreateRisherView(proto::CT_Risker, record.Info(), equipment, kTalkFigureSize);
  const Ref<CastleRiskerView> view = made.As<CastleRiskerView>();
  if (!view) return view;
  const Ref<Node> root = view->GetBone(BoneType::ROOT);
  const std::vector<Ref<AvatarScene>> figures = view->GetNode().GetAllInTree<AvatarScene>();
  // The first AvatarScene in the tree speaks for the whole figure. The factor multiplies the scale
  // the root already has, so a root at 1 ends at 0.84.
  if (!figures.empty() && figures.front()->IsOnlyBody() && root) {
    root->SetLocalScale(root->LocalScale() * kBodyOnlyScale);
  }
  view->WarpPos(mark.Position(), /*igrone_warp=*/true);
  view->GetNode().SetRotation(mark.Rotation());
  if (root) root->SetRotation(mark.Rotation());
  // SingleAvatar is among the layers that BeginTalk lets the stage's camera draw; a figure keeps
  // its own layer if that name is not found.
  if (const auto layer = LayerNamed("SingleAvatar")) view->GetNode().SetLayerOfTree(*layer);
  return view;
}

}  // namespace

// ShowRiskerEvent is the lock on talks. It is set before the coroutine starts, so a second tap
// during the fade is refused, and it is released by EndTalk or by StartTalk when there is no
// stage.
void CastleGate::OpenTalk(const RiskerTalkValue& talk) {
  if (ShowRiskerEvent) return;
  ShowRiskerEvent = true;
  StartCoroutine(*this, StartTalk(talk));
}

// A talk whose stage cannot be set leaves the way open for the next one.
Coroutine CastleGate::StartTalk(RiskerTalkValue talk) {
  const auto gate = UAppliaction::Get<CastleGate>();
  const std::optional<TalkSceneData> scene = gate && talk.Data ? gate->BeginTalk(*talk.Data) : std::nullopt;
  if (!scene) {
    Debuger::LogError("talkScene is null");
    if (gate) gate->ShowRiskerEvent = false;
    co_return;
  }
  // The fade starts with the tap, so that nothing else is pressed while the talk is set up.
  auto masked = std::make_shared<bool>(false);
  // The callback and the waiting coroutine share the flag through the shared pointer, so it lives
  // as long as either of them needs it.
  UUIManager::S().ShowBlackMask(kMaskSeconds, [masked] { *masked = true; }, kMaskSeconds);
  co_await NextFrame();
  // The cameras may change places only once the mask reports that it is drawn, or the jump to the
  // stage would be seen.
  co_await Until([masked] { return *masked; });
  // The stage's camera goes on and the castle's goes off with no wait in between, so no frame
  // passes without one of them or with both.
  if (scene->Insperctor && scene->Insperctor->setCamera) scene->Insperctor->setCamera->SetEnabled(true);
  if (const Ref<CastleCameraControllor> camera = CameraControllor(); camera && camera->CastleCamera) {
    camera->CastleCamera->SetEnabled(false);
  }
  co_await NextFrame();
  if (const Ref<UIRiskerTalkTip> window = UUIManager::S().TryToCreateWindow<UIRiskerTalkTip>()) {
    // The window gets the talk and the stage before it is shown.
    window->SetTalkData(talk, *scene);
    window->ShowAsNavigationWindow();
  }
}

// Everything that can be missing is checked before the first figure is made: the stage, its
// inspector, both marks, the player's role and both adventurers. A failed start therefore leaves
// no figure behind.
std::optional<TalkSceneData> CastleGate::BeginTalk(const RiskerEventData& event) {
  const Ptr<const row::RiskerEvent> config = FindRow<row::RiskerEvent>(event.EventID);
  const std::string scene_name = config ? config->Scene : "";
  const Ref<Node> stage = FindNode(std::string(kStages) + scene_name);
  const Ref<TalkPositionInspector> inspector = stage ? stage->Get<TalkPositionInspector>() : nullptr;
  if (!inspector || !inspector->owner || !inspector->npc) {
    Debuger::LogError("Can't Find ShiJian Scene :" + scene_name);
    return std::nullopt;
  }
  PlayerDataManager& store = PlayerDataManager::S();
  const Shared<proto::Role> role = store.RoleInfo();
  // The owner's side is played by the adventurer that the player's role names, the npc's side by
  // the one the event names.
  const Shared<RiskerInfoData> lead = role ? store.GetRiskerInfoById(role->risker_id()) : nullptr;
  const Shared<RiskerInfoData> other = store.GetRiskerInfoById(event.RiskerID);
  if (!lead || !other) return std::nullopt;
  TalkSceneData scene{Stage(*lead, *inspector->owner), Stage(*other, *inspector->npc), inspector};
  // With the land, which lies in the layer that the water's depth map is drawn from.
  if (inspector->setCamera)
    inspector->setCamera->culling_mask =
        LayerMask::Of({"Default", "SingleAvatar", "S", "M", "L", "XL", "RenderDepth", "Water"});
  return scene;
}

// Undoes what StartTalk and BeginTalk set up: the figures leave, the cameras change back and the
// lock is released. Each part is checked on its own, so a missing one does not keep the others
// from being restored.
void CastleGate::EndTalk(const TalkSceneData& scene) {
  if (scene.npc) scene.npc->ExitState();
  if (scene.owner) scene.owner->ExitState();
  if (scene.Insperctor && scene.Insperctor->setCamera) scene.Insperctor->setCamera->SetEnabled(false);
  if (const Ref<CastleCameraControllor> camera = CameraControllor()) {
    if (camera->CastleCamera) camera->CastleCamera->SetEnabled(true);
    // The castle's camera is given a fixed distance of 30, not the one it had before the talk.
    camera->TargetDistance = kDistanceAfterTalk;
  }
  ShowRiskerEvent = false;
}

}  // namespace game
