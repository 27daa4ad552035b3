/*
 * Owns the switching of a camera's screen effects. On creation it finds or adds the effect
 * components, applies the scene data's choices and then subscribes to the open and close events.
 * Opening goes through the setting methods, which hand a setting to the component and enable it;
 * closing only disables the component. The depth of field is also applied again in the late update
 * while it follows an object.
 */
#include "game/env/render/image_effect/image_effect_control.h"

#include "engine/render/camera/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

namespace game::image_effect {

REGISTER_COMPONENT(ImageEffectControl);

namespace {

// Held once for the process through Global, so the choice is shared by all controls and starts as
// true.
struct LateEffects {
  bool _isShowLateEffects = true;
};

template <class Effect>
void SwitchOff(const Ref<Effect>& effect) {
  if (effect) effect->SetEnabled(false);
}

template <class Setting>
Shared<Setting> AsKind(const Shared<EffectSetting>& config) {
  return config ? config.As<Setting>() : Shared<Setting>();
}

}  // namespace

void ImageEffectControl::OnCreated() {
  Node& node = GetNode();
  flash = node.GetOrAdd<LightningFlash>();
  bloom = node.GetOrAdd<engine::BloomEffect>();
  blur = node.GetOrAdd<engine::BlurEffect>();
  dof = node.GetOrAdd<engine::DepthOfField>();
  // Scene data can already name this component, so one is added only when the field is empty.
  if (!motionBlur) motionBlur = node.Add<MotionBlurCommon>();

  StartUseFlash ? settingFlash(flashSetting) : SwitchOff(flash);
  StartUseBloom ? settingBloom(bloomSettings) : SwitchOff(bloom);
  StartUseBlur ? settingBlur(blurSetting) : SwitchOff(blur);
  StartUseDOF ? settingDOF(dofSetting) : SwitchOff(dof);
  StartUseMotionBlur ? settingMotionBlur(motionBlurSetting) : SwitchOff(motionBlur);

  EventSystem& events = EventSystem::Instance();
  // `this` serves as the key for RemoveEvent; the call itself goes through the Ref, which is
  // tested first in case the control is gone.
  events.AddEvent(std::string(EventProxy::kOpenEffect), {this, kOpen, [control = Ref(this)](const EventData& data) {
                                                           if (control) control->OpenEvent(data);
                                                         }});
  events.AddEvent(std::string(EventProxy::kCloseEffect), {this, kClose, [control = Ref(this)](const EventData& data) {
                                                            if (control) control->CloseEvent(data);
                                                          }});
}

// Can run twice, from DestroyMy and from OnDestroyed; the second time RemoveEvent finds no entry
// and changes nothing.
void ImageEffectControl::Unsubscribe() {
  EventSystem& events = EventSystem::Instance();
  events.RemoveEvent(std::string(EventProxy::kOpenEffect), this, kOpen);
  events.RemoveEvent(std::string(EventProxy::kCloseEffect), this, kClose);
}

// An empty setting changes nothing, not even whether the effect is on. The flash keeps the shared
// setting and reads it as it draws, whereas bloom and blur are given theirs once through Apply.
void ImageEffectControl::settingFlash(const Shared<LigthFlashSetting>& setting) {
  if (!setting || !flash) return;
  flash->ligthFlashSetting = setting;
  flash->SetEnabled(true);
}

void ImageEffectControl::settingBloom(const Shared<BloomSetting>& setting) {
  if (!setting || !bloom) return;
  Apply(*setting, *bloom);
  bloom->SetEnabled(true);
}

void ImageEffectControl::settingBlur(const Shared<BlurSetting>& setting) {
  if (!setting || !blur) return;
  Apply(*setting, *blur);
  blur->SetEnabled(true);
}

void ImageEffectControl::settingDOF(const Shared<DOFSetting>& setting) {
  if (!setting || !dof) return;
  // Kept because OnLateUpdate applies it again; a setting opened by an event thus replaces the
  // scene data's own.
  dofSetting = setting;
  Apply(*setting, *dof, GetNode().Get<Camera>().get());
  dof->SetEnabled(true);
}

void ImageEffectControl::OnLateUpdate() {
  // A fixed focal point needs applying only once, but the distance to an object changes as it or
  // the camera moves. Without the enabled test, a closed effect would still be updated.
  if (dof && dof->IsEnabled() && dofSetting && dofSetting->objectFocus) {
    Apply(*dofSetting, *dof, GetNode().Get<Camera>().get());
  }
}

void ImageEffectControl::settingMotionBlur(const Shared<MotionBlurSetting>& setting) {
  // The given setting is not stored in the control, so after an event with its own setting, a
  // later one without any goes back to `motionBlurSetting`.
  const Shared<MotionBlurSetting> chosen = setting ? setting : motionBlurSetting;
  if (!chosen || !motionBlur) return;
  motionBlur->setting = chosen;
  motionBlur->SetEnabled(true);
}

// The other's start flags decide for each effect: when set, its setting replaces this control's
// and is shared, not copied; when clear, the effect goes off and this control's setting stays.
// This control's own flags are left as they were.
void ImageEffectControl::RuntimeConfig(const ImageEffectControl& other) {
  Take(other.StartUseFlash, flashSetting, other.flashSetting, &ImageEffectControl::settingFlash, flash);
  Take(other.StartUseBloom, bloomSettings, other.bloomSettings, &ImageEffectControl::settingBloom, bloom);
  Take(other.StartUseBlur, blurSetting, other.blurSetting, &ImageEffectControl::settingBlur, blur);
  Take(other.StartUseDOF, dofSetting, other.dofSetting, &ImageEffectControl::settingDOF, dof);
  Take(other.StartUseMotionBlur, motionBlurSetting, other.motionBlurSetting, &ImageEffectControl::settingMotionBlur,
       motionBlur);
}

void ImageEffectControl::OpenEvent(const EventData& data) {
  switch (data.gfxType) {
    case GFXType::BLUR:
      return settingBlur(AsKind<BlurSetting>(data.config));
    case GFXType::BLOOM:
      return settingBloom(AsKind<BloomSetting>(data.config));
    case GFXType::DOF:
      return settingDOF(AsKind<DOFSetting>(data.config));
    case GFXType::LIGHTFLASH:
      return settingFlash(AsKind<LigthFlashSetting>(data.config));
    case GFXType::MOTIONBLUR:
      return settingMotionBlur(AsKind<MotionBlurSetting>(data.config));
  }
}

// Components and settings stay in place, so a later open event only has to enable the effect
// again.
void ImageEffectControl::CloseEvent(const EventData& data) {
  switch (data.gfxType) {
    case GFXType::BLUR:
      return SwitchOff(blur);
    case GFXType::BLOOM:
      return SwitchOff(bloom);
    case GFXType::DOF:
      return SwitchOff(dof);
    case GFXType::LIGHTFLASH:
      return SwitchOff(flash);
    case GFXType::MOTIONBLUR:
      return SwitchOff(motionBlur);
  }
}

// Unlike plain destruction, this takes the effect components away too. The control's own
// DestroyNow comes last, because members are still used before it.
void ImageEffectControl::DestroyMy() {
  if (flash) flash->DestroyNow();
  if (bloom) bloom->DestroyNow();
  if (blur) blur->DestroyNow();
  if (dof) dof->DestroyNow();
  if (motionBlur) motionBlur->DestroyNow();
  Unsubscribe();
  DestroyNow();
}

bool ImageEffectControl::isShowLateEffect() { return Global<LateEffects>()._isShowLateEffects; }
void ImageEffectControl::SetShowLateEffects(bool show) { Global<LateEffects>()._isShowLateEffects = show; }

}  // namespace game::image_effect
