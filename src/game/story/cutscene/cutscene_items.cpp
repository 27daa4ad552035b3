/*
 * Lets a cutscene's time line act on the game: camera, time of day, weather, sound, fog, tips and
 * screen effects. The cutscene calls `Trigger` when the play head reaches an item, `UpdateTime`
 * inside a span, and `Reverse` or `End` when it is undone or over. Items that check `PlayedByPlay`
 * leave the game alone unless a cutscene started by `Play` runs them. Sounds and screen effects
 * keep what they started in a member, so that the later calls can reach it.
 */
#include "game/story/cutscene/cutscene_items.h"

#include "engine/render/camera/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/castle_area_inspector.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/render/image_effect/image_effect_control.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

REGISTER_COMPONENT(MainCameraVisibleEvent);
REGISTER_COMPONENT(PauseTODEvent);
REGISTER_COMPONENT(DaySubControlEvent);
REGISTER_COMPONENT(TODControlLight);
REGISTER_COMPONENT(TODLightDataEvent);
REGISTER_COMPONENT(WeatherControlEvent);
REGISTER_COMPONENT(PauseBGMEvent);
REGISTER_COMPONENT(PlaySoundAtPointEvent);
REGISTER_COMPONENT(PlaySoundEvent);
REGISTER_COMPONENT(VisibleGameFog);
REGISTER_COMPONENT(AddTipWords);
REGISTER_COMPONENT(BloomEvent);
REGISTER_COMPONENT(DOFEvent);
REGISTER_COMPONENT(MotionBlurEvent);

void MainCameraVisibleEvent::Trigger() {
  // Without a castle gate the event does nothing.
  if (!UAppliaction::Get<CastleGate>()) return;
  if (const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor()) camera->CameraActive(Visible);
}

void PauseTODEvent::Trigger() {
  if (PlayedByPlay()) TODManager::S().SetStopTOD(Pause);
}

void DaySubControlEvent::Trigger() {
  if (PlayedByPlay()) TODManager::S().SetTODDaySub(static_cast<proto::DaySubType>(DSType));
}

void TODControlLight::Trigger() {
  if (PlayedByPlay()) TODManager::S().SetLightActive(LightActive);
}

void TODLightDataEvent::Trigger() {
  if (!PlayedByPlay()) return;
  // The same event switches both ways: with `Use` it sets the cutscene's light for `DSType`,
  // without it the main light data comes back.
  Use ? TODManager::S().SetCutsceneTOD(DSType) : TODManager::S().RevertMainLightData();
}

void WeatherControlEvent::Trigger() { Begin ? TODManager::S().WeatherBegin(WType) : TODManager::S().WeatherStop(); }

void PauseBGMEvent::Trigger() {
  if (!PlayedByPlay()) return;
  // When `PauseBGM` returns false, the castle's music is started, whichever way `Pause` is set.
  if (!AudioMgr::S().PauseBGM(Pause)) AudioMgr::S().PlayCastleBGM();
}

void PlaySoundAtPointEvent::Trigger() {
  if (PlayedByPlay()) sound_ = AudioMgr::S().PlaySound(EventPath, Position);
}

void PlaySoundAtPointEvent::Reverse() {
  if (sound_.IsValid()) sound_.Stop();
}

void PlaySoundEvent::Trigger(Node& actor) {
  if (!PlayedByPlay()) return;
  // The actor's position is read once, at the trigger.
  sound_ = AudioMgr::S().PlaySound(EventPath, actor.Position());
  if (sound_.IsValid()) sound_.SetVolume(1);
}

void PlaySoundEvent::Reverse(Node&) {
  if (sound_.IsValid()) AudioMgr::S().Stop(sound_);
}

void PlaySoundEvent::Pause() {
  if (sound_.IsValid()) sound_.SetPaused(true);
}

void PlaySoundEvent::Resume() {
  if (sound_.IsValid()) sound_.SetPaused(false);
}

void PlaySoundEvent::Stop() {
  if (sound_.IsValid()) sound_.SetPaused(true);
}

void VisibleGameFog::Trigger() {
  const Ref<CastleAreaInspector> inspector = CastleAreaInspector::Current();
  if (!inspector) return;
  // An index of -1 means the whole fog, switched through the inspector's own node; any other index
  // switches every area that carries it, and an area without a root is logged and passed over.
  if (index == -1) return inspector->GetNode().SetActive(Visible);
  for (const CastleAreaInspector::Area& area : inspector->areas) {
    if (area.index != index) continue;
    if (!area.root) {
      engine::LogWarning("CastleAreaInspector root is null!");
      continue;
    }
    area.root->SetActive(Visible);
  }
}

void AddTipWords::Trigger(Node&) {
  // While a camera is held, a further trigger returns here, so `Words`, by then perhaps already
  // replaced by its text, is not looked up as a key again.
  if (!PlayedByPlay() || camera_) return;
  Global<Graphics>().cameras.ForEachRunning([&](Camera& camera) {
    // If several running cameras carry the tag, the last one visited is kept.
    if (camera.GetNode().Tag() == kCameraTag) camera_ = camera;
  });
  if (camera_) {
    const std::string text = UAppliaction::S().Item(Words);
    // With no text found, `Words` itself is shown.
    if (!text.empty()) Words = text;
  }
}

void AddTipWords::UpdateTime(Node& actor, float time, float) {
  // `Enter` also updates once at the very end of the span; that call draws nothing.
  if (!camera_ || time >= Duration || !PlayerDataManager::S().RoleInfo()) return;
  const Vec3 point = camera_->WorldToViewport(actor.Position() + Offset);
  const bool inside =
      point.x >= rect.x && point.x <= rect.x + rect.z && point.y >= rect.y && point.y <= rect.y + rect.w;
  // `rect` is x, y, width and height in viewport units: x 0.1 with width 0.8 accepts 0.1 to 0.9. A
  // point behind the camera can also project into it, hence the test on z. The id returned goes
  // into the next call, which ties the frames' calls to one tip.
  if (point.z > 0 && inside) tipID = UUITipDrawer::S().DrawWords(tipID, Words, point);
}

namespace {

void Configure(const image_effect::BloomSetting& setting, engine::BloomEffect& effect, Node&) {
  image_effect::Apply(setting, effect);
}
void Configure(const image_effect::DOFSetting& setting, engine::DepthOfField& effect, Node& actor) {
  image_effect::Apply(setting, effect, actor.Get<Camera>().get());
}
// The effect shares the setting instead of having it applied once, so later changes to the setting
// reach it.
void Configure(const Shared<image_effect::MotionBlurSetting>& setting, image_effect::MotionBlurCommon& effect) {
  effect.setting = setting;
}

}  // namespace

// When this returns early, `effect_` stays unset and `End` has nothing to undo. An item without a
// setting gets a default one.
template <class Setting, class Effect>
void ScreenEffectAction<Setting, Effect>::Trigger(Node& actor) {
  if (!PlayedByPlay() || !image_effect::ImageEffectControl::isShowLateEffect()) return;
  if (!setting) setting = MakeShared<Setting>();
  effect_ = actor.GetOrAdd<Effect>();
  // Decided at compile time, because motion blur's `Configure` takes the shared pointer and no
  // actor, and the other branch would not compile for it.
  if constexpr (std::is_same_v<Setting, image_effect::MotionBlurSetting>) {
    Configure(setting, *effect_);
  } else {
    Configure(*setting, *effect_, actor);
  }
  effect_->SetEnabled(true);
}

template <class Setting, class Effect>
void ScreenEffectAction<Setting, Effect>::End(Node&) {
  if (!effect_) return;
  effect_->SetEnabled(false);
  effect_->DestroyNow();
  // Cleared so that another `End` does not touch the destroyed effect.
  effect_ = nullptr;
}

// The template's bodies are in this source file, so each pair of setting and effect used elsewhere
// must be instantiated here, or linking fails.
template class ScreenEffectAction<image_effect::BloomSetting, engine::BloomEffect>;
template class ScreenEffectAction<image_effect::DOFSetting, engine::DepthOfField>;
template class ScreenEffectAction<image_effect::MotionBlurSetting, image_effect::MotionBlurCommon>;

}  // namespace game
