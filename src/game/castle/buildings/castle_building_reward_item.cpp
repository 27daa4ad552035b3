#include "game/castle/buildings/castle_building_reward_item.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/render/camera/seen_box.h"
#include "engine/scene/component_type.h"
#include "engine/scene/frame.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/net/call.h"
#include "game/ui/canvas_units.h"
#include "game/ui/effects/run_effects.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_COMPONENT(CastleBuildingRewardItem);

namespace {}  // namespace

void CastleBuildingRewardItem::OnCreated() {
  // Once the camera has moved for this frame.
  OnPhase(Phase::kEffects).Connect(*this, [this] {
    KeepItsSizeBesideTheInterface();
    FaceTheView();
    KeepClearOfTheBar();
  });
}

// The coin and the token are flat discs, with their faces towards -Z: they turn about the upright with the view, so
// that whichever way the building stands and the player has turned the view, they show their face and not their edge.
void CastleBuildingRewardItem::FaceTheView() {
  const Ref<Camera> camera = CastleCameraControllor::MainCamera();
  if (!camera || !GetNode().IsActive()) return;
  const Vec3 ahead = camera->GetNode().Forward();
  if (ahead.x == 0 && ahead.z == 0) return;  // looking straight down, every turn shows the face alike
  GetNode().SetRotation(AngleAxis(glm::degrees(std::atan2(ahead.x, ahead.z)), kUp));
}

// The castle's view keeps its angle from the top of the screen to the foot, so that on a taller screen the world is
// drawn larger against the interface, which keeps to the screen's width: the icon shrinks by as much, and stands as
// large beside the portraits and buttons as on the screen held sideways.
void CastleBuildingRewardItem::KeepItsSizeBesideTheInterface() {
  const float canvas_height = UUIManager::S().Size().y;
  if (canvas_height <= 0) return;
  GetNode().SetLocalScale(kScale * std::min(1.f, kReferenceSize.y / canvas_height));
}

// Over a building near the top of the screen the icon would stand under the top bar, out of sight and out of reach:
// it comes down the screen, as the tips over buildings do, just clear of the bar, at the same distance from the camera.
void CastleBuildingRewardItem::KeepClearOfTheBar() {
  // The corners of the icon lie at other distances than its centre, so that a drop of its centre moves them a little
  // less or more: the drop is made good as often.
  constexpr int kTries = 3;
  const Ref<Collider> body = GetNode().Get<Collider>();
  const Ref<Camera> camera = CastleCameraControllor::MainCamera();
  if (!body || !camera || !GetNode().IsActive()) return;
  const Box3 bounds = body->Bounds();
  const Vec3 centre = bounds.Center() - drop_;
  // How far the icon, moved by `by` from where the building puts it, must come down the screen, in pixels.
  const auto drop_at = [&](Vec3 by) -> std::optional<float> {
    const std::optional<Box2> seen = ViewportBoxOf(*camera, {bounds.min - drop_ + by, bounds.max - drop_ + by});
    if (!seen) return std::nullopt;
    const Vec2 pixels(camera->PixelSize());
    return UUIManager::S().DropClearOfTheBar(PixelsToCanvasUnits({seen->min * pixels, seen->max * pixels})) /
           CanvasUnitsPerPixel().y;
  };
  std::optional<float> drop = drop_at(Vec3(0));
  if (!drop) return;
  const Vec3 at = camera->WorldToScreen(centre);
  Vec3 drop_to(0);
  for (int tries = 0; tries < kTries && *drop > 0; ++tries) {
    drop_to = camera->ScreenToWorld({at.x, at.y - *drop, at.z}) - centre;
    const std::optional<float> more = drop_at(drop_to);
    if (!more || *more <= 0) break;
    *drop += *more;
  }
  GetNode().SetPosition(GetNode().Position() - drop_ + drop_to);
  drop_ = drop_to;
}

void CastleBuildingRewardItem::SetGoldReward(bool full) {
  type = kGold;
  ActiveSelfObject(completePart, false);
  ActiveSelfObject(rewardPart, true);
  ActiveSelfObject(iconSmallFx, !full);
  ActiveSelfObject(iconBigFx, full);
  AudioMgr::S().PlaySound(SoundID::S_Jianzhu_Shengchanjinbi);
}

void CastleBuildingRewardItem::SetCompletedReward() {
  type = kComplete;
  ActiveSelfObject(completePart, true);
  ActiveSelfObject(rewardPart, false);
}

void CastleBuildingRewardItem::HideGoldEff() {
  ActiveSelfObject(iconSmallFx, false);
  ActiveSelfObject(iconBigFx, false);
}

void CastleBuildingRewardItem::SetRewardModelActive(bool show) { GetNode().SetActive(show); }

void CastleBuildingRewardItem::StandAt(Vec3 place) {
  GetNode().SetLocalPosition(place);
  drop_ = Vec3(0);  // the next frame brings it clear of the bar again
}

// The coins fly from the icon in the world up to the top bar, while the bar is shown.
void CastleBuildingRewardItem::FlyGoldToTheBar() {
  const Ref<UIPlayerInfo> bar = UUIManager::S().GetUIWindow<UIPlayerInfo>();
  const Ref<EltCollectGoldEff> coins =
      bar && bar->IsUIPlayerInfoVisible() ? bar->InitCollectGoldEff(GetNode(), /*use_main_camera=*/true) : nullptr;
  HideGoldEff();
  if (coins) coins->StartEffect();
}

// The icon is told of its record once a second, and collecting all gold clicks every icon at once: gold that has been
// collected, or whose collection is on its way, is not asked for again.
bool CastleBuildingRewardItem::HasGoldToCollect() const {
  const int64_t id = building->BuildID();
  const Shared<BuildingInfoData> record = PlayerDataManager::S().GetBuildingById(id);
  return record && record->HaveGold() && !IsAsking<proto::C2S_BuildingReceiveGold>(id);
}

void CastleBuildingRewardItem::ClickItem() {
  std::string_view sound = SoundID::EClick;
  if (type == kComplete && building) {
    sound = SoundID::EBuildingComplete;
    if (const auto castle = UAppliaction::Get<CastleGate>()) {
      castle->RequestCompleteBuilding(building, building->BuildID(), /*show_wait=*/true);
    }
  } else if (type == kGold && building) {
    if (!HasGoldToCollect()) return SetRewardModelActive(false);
    sound = SoundID::ECollectGold;
    FlyGoldToTheBar();
    proto::C2S_BuildingReceiveGold request;
    request.set_building_id(building->BuildID());
    // A refusal, or an answer after which the record still has the gold waiting, shows the icon again, so that the
    // player may try once more. The server's news of the collected building comes before its answer.
    CallOnce(building->BuildID(), request,
             [icon = Ref(this), id = building->BuildID()](const proto::S2C_BuildingReceiveGold& reply) {
               const Shared<BuildingInfoData> record = PlayerDataManager::S().GetBuildingById(id);
               if (!IsOk(reply.code()) || (record && record->HaveGold())) {
                 if (icon) icon->SetRewardModelActive(true);
                 return;
               }
               if (const auto bar = UUIManager::S().GetUIWindow<UIPlayerInfo>())
                 bar->RefreshProperties(true, false, true);
             });
  }
  AudioMgr::S().PlaySound(sound);
  SetRewardModelActive(false);
}

}  // namespace game
