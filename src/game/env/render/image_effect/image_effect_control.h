#pragma once

#include "engine/render/camera/standard_effects.h"
#include "game/env/render/image_effect/event_system.h"
#include "game/env/render/image_effect/lightning_flash.h"
#include "game/env/render/image_effect/motion_blur_common.h"

namespace game::image_effect {

// On a camera: its five screen effects, switched by the scene data's choices and by "OpenEffect" and "CloseEffect".
class ImageEffectControl : public Component {
 public:
  void OnCreated() override;
  void OnDestroyed() override { Unsubscribe(); }
  // Keeps the depth of field on the object that it focuses on.
  void OnLateUpdate() override;

  void settingFlash(const Shared<LigthFlashSetting>& setting);
  void settingBloom(const Shared<BloomSetting>& setting);
  void settingBlur(const Shared<BlurSetting>& setting);
  void settingDOF(const Shared<DOFSetting>& setting);
  // Without one, the control's own.
  void settingMotionBlur(const Shared<MotionBlurSetting>& setting);
  // Takes the other's effects and settings.
  void RuntimeConfig(const ImageEffectControl& other);
  void OpenEvent(const EventData& data);
  void CloseEvent(const EventData& data);
  void DestroyMy();

  static bool isShowLateEffect();
  static void SetShowLateEffects(bool show);

  bool isConfig = false;
  bool StartUseBloom = false, StartUseBlur = false, StartUseDOF = false, StartUseFlash = false,
       StartUseMotionBlur = false;
  Shared<BloomSetting> bloomSettings;
  Shared<BlurSetting> blurSetting;
  Shared<DOFSetting> dofSetting;
  Shared<LigthFlashSetting> flashSetting;
  Shared<MotionBlurSetting> motionBlurSetting;
  Ref<LightningFlash> flash;
  Ref<engine::BloomEffect> bloom;
  Ref<engine::BlurEffect> blur;
  Ref<engine::DepthOfField> dof;
  Ref<MotionBlurCommon> motionBlur;
  FIELDS(isConfig, StartUseBloom, StartUseBlur, StartUseDOF, StartUseFlash, StartUseMotionBlur, bloomSettings,
         blurSetting, dofSetting, flashSetting, motionBlurSetting, motionBlur)

 private:
  enum Operation { kOpen, kClose };

  void Unsubscribe();
  // Another control's choice of one effect: its setting, applied, when it starts with the effect; else none.
  template <class Setting, class Effect>
  void Take(bool used, Shared<Setting>& mine, const Shared<Setting>& theirs,
            void (ImageEffectControl::*apply)(const Shared<Setting>&), const Ref<Effect>& effect) {
    if (!used) {
      if (effect) effect->SetEnabled(false);
      return;
    }
    mine = theirs;
    (this->*apply)(mine);
  }
};

}  // namespace game::image_effect
