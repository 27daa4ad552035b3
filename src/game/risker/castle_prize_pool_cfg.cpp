/*
 * Switches the view between the castle and the summoning room, and times the play of the harp to
 * the room's animations. CamToRoom saves the time of day it overrides and CamToMainCastle puts it
 * back, so the two belong in pairs, entry first. BeginPlay and EndPlay each set off an animation
 * and leave the rest to a timer, which looks at the harp again when it fires.
 */
#include "game/risker/castle_prize_pool_cfg.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/time/simple_time_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/risker/castle_gu_zheng_view.h"

namespace game {

REGISTER_COMPONENT(CastlePrizePoolCfg);

namespace {

constexpr const char* kRoomScene = "zhaohuanzhiqin";
constexpr const char* kRoomLight = "Directional Light";

}  // namespace

void CastlePrizePoolCfg::OnCreated() {
  if (!RoomCamera) return;
  const Int2 size = Screen::Size();
  // The height is raised to at least 1 so that the division holds. A 1920 by 1080 screen has an
  // aspect of about 1.78 and gets a field of view of about 54.3; at 1.3 or narrower it is 40, at
  // 1.8 or wider 55.
  const float aspect =
      std::clamp(static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)), kNarrowAspect, kWideAspect);
  RoomCamera->field_of_view = kNarrowFov + kFovPerAspect * (aspect - kNarrowAspect);
}

Ref<CastleCameraControllor> CastlePrizePoolCfg::CameraControllor() { return CastleGate::CameraControllor(); }

void CastlePrizePoolCfg::SetCastleCameraActive(bool active) {
  if (const Ref<CastleCameraControllor> camera = CameraControllor()) camera->GetNode().SetActive(active);
}

void CastlePrizePoolCfg::CamToRoom() {
  SetCastleCameraActive(false);
  if (RoomCamera) {
    RoomCamera->GetNode().SetActive(true);
    RoomCamPos = RoomCamera->GetNode().Position();
    RoomCamRot = RoomCamera->GetNode().Rotation();
  }
  if (AttachEffect) AttachEffect->SetActive(false);
  if (const Ref<Node> light = GetNode().Find(kRoomLight)) light->SetActive(false);
  m_CamState = CamState::RoomBeinCam;
  TODManager& day = TODManager::S();
  // Both values have to be read before the night is set below, or the castle would get the room's
  // night back on the way out.
  _CurDS = day.GetDSType();
  tod_was_stopped_ = day.StopTOD();
  day.SetStopTOD(true);
  day.SetTODDaySub(proto::DST_NIGHT);
  AudioMgr::S().PauseBGM(true);
  eventSummon = AudioMgr::S().PlaySound(SoundID::S_BGSummon);
  Scenes::SetActive(kRoomScene);
}

void CastlePrizePoolCfg::CamToPlay() {
  m_CamState = CamState::RoomBeinCam;
  if (BottomEffect) BottomEffect->SetActive(false);
}

void CastlePrizePoolCfg::PlayEnd() { m_CamState = CamState::PlayCam; }

void CastlePrizePoolCfg::CamToMainCastle() {
  // The harp leaves the member first, so a timer or Select that comes later finds none and passes
  // it by; its node is destroyed at the end.
  const Ref<CastleGuZhengView> harp = std::exchange(guZheng, nullptr);
  Scenes::Unload(kRoomScene);
  Scenes::SetActive(UAppliaction::S().GetMySceneName());
  TODManager& day = TODManager::S();
  day.SetTODDaySub(_CurDS);
  day.SetStopTOD(tod_was_stopped_);
  AudioMgr::S().PauseBGM(false);
  eventSummon.Stop(StopMode::kFadeOut);
  SetCastleCameraActive(true);
  if (RoomCamera) RoomCamera->GetNode().SetActive(false);
  m_CamState = CamState::MainCastleCam;
  if (harp) harp->GetNode().Destroy();
}

bool CastlePrizePoolCfg::IsInBeinRoom() const {
  return m_CamState == CamState::RoomBeinCam || m_CamState == CamState::PlayCam;
}

void CastlePrizePoolCfg::TriggerRoom(std::string_view trigger) {
  // Without an animator the trigger is dropped, but the timers of BeginPlay and EndPlay still run,
  // so a play does not hang on the animation.
  if (const Ref<Animator> animator = roomPoint ? roomPoint->Get<Animator>() : nullptr) animator->SetTrigger(trigger);
}

void CastlePrizePoolCfg::BeginPlay(std::function<void()> begin_action, std::function<void()> end_action) {
  m_BeginAction = std::move(begin_action);
  m_EndAction = std::move(end_action);
  // Emptied before the call, so the callback runs once.
  if (auto begin = std::exchange(m_BeginAction, {})) begin();
  if (guZheng) guZheng->StopMove();
  TriggerRoom("show");
  // The timer ends with the room, so a room that closes meanwhile starts no play.
  SimpleTimeManager::S().CreateTimer(*this, kAnimationMs, 1, [this](uint32_t, const std::any&) {
    if (guZheng) guZheng->BeginPlay();
  });
}

void CastlePrizePoolCfg::EndPlay() {
  TriggerRoom("back");
  SimpleTimeManager::S().CreateTimer(*this, kAnimationMs, 1, [this](uint32_t, const std::any&) {
    // An empty end callback means that this play has already been ended, so a second EndPlay
    // changes nothing here.
    if (!m_EndAction) return;
    if (guZheng) guZheng->PlayMove();
    m_CamState = CamState::PlayCam;
    if (auto end = std::exchange(m_EndAction, {})) end();
  });
}

void CastlePrizePoolCfg::Select(const proto::PrizePoolInfo& info) {
  if (!guZheng) return;
  guZheng->SetInfo(info);
}

}  // namespace game
