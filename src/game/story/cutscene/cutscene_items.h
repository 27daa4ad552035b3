#pragma once

#include "game/env/render/image_effect/effect_settings.h"
#include "game/env/render/image_effect/motion_blur_common.h"
#include "game/story/cutscene/cutscene.h"

namespace game {

// Switches the castle camera away (true) or back (false); also in a preview.
class MainCameraVisibleEvent : public TimelineGlobalEvent {
 public:
  void Trigger() override;

  bool Visible = false;
  FIELDS_AFTER(TimelineItem, Visible)
};

// Freezes or resumes the day cycle.
class PauseTODEvent : public TimelineGlobalEvent {
 public:
  void Trigger() override;

  bool Pause = true;
  FIELDS_AFTER(TimelineItem, Pause)
};

// A screen effect of its own on the actor's camera for the span, where the device shows late effects.
template <class Setting, class Effect>
class ScreenEffectAction : public TimelineActorAction {
 public:
  void Trigger(Node& actor) override;
  void End(Node& actor) override;

  Shared<Setting> setting;
  FIELDS_AFTER(TimelineItem, setting)

 private:
  Ref<Effect> effect_;
};

class BloomEvent : public ScreenEffectAction<image_effect::BloomSetting, engine::BloomEffect> {};
class DOFEvent : public ScreenEffectAction<image_effect::DOFSetting, engine::DepthOfField> {};
class MotionBlurEvent : public ScreenEffectAction<image_effect::MotionBlurSetting, image_effect::MotionBlurCommon> {};

}  // namespace game
