#pragma once

#include "engine/audio/audio.h"
#include "engine/render/camera/camera.h"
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

// Jumps the time of day to a stage, by the number of its `DaySubType`.
class DaySubControlEvent : public TimelineGlobalEvent {
 public:
  void Trigger() override;

  int32_t DSType = 0;
  FIELDS_AFTER(TimelineItem, DSType)
};

class TODControlLight : public TimelineGlobalEvent {
 public:
  void Trigger() override;

  bool LightActive = false;
  FIELDS_AFTER(TimelineItem, LightActive)
};

// Lights the cutscene as that stage of the day (`Use`), or gives the day its own light back.
class TODLightDataEvent : public TimelineGlobalEvent {
 public:
  void Trigger() override;

  bool Use = true;
  int32_t DSType = 0;
  FIELDS_AFTER(TimelineItem, Use, DSType)
};

// Brings on a weather, by the number of its type, or sunshine; also in a preview.
class WeatherControlEvent : public TimelineGlobalEvent {
 public:
  void Trigger() override;

  int32_t WType = 0;
  bool Begin = true;
  FIELDS_AFTER(TimelineItem, WType, Begin)
};

// Pauses or resumes the music; with none to resume, the castle's starts.
class PauseBGMEvent : public TimelineGlobalEvent {
 public:
  void Trigger() override;

  bool Pause = false;
  FIELDS_AFTER(TimelineItem, Pause)
};

class PlaySoundAtPointEvent : public TimelineGlobalEvent {
 public:
  void Trigger() override;
  void Reverse() override;

  std::string EventPath;
  Vec3 Position{0};
  FIELDS_AFTER(TimelineItem, EventPath, Position)

 private:
  SoundHandle sound_;
};

// A sound at the actor, which pauses and resumes with the cutscene.
class PlaySoundEvent : public TimelineActorEvent {
 public:
  void Trigger(Node& actor) override;
  void Reverse(Node& actor) override;
  void Pause() override;
  void Resume() override;
  void Stop() override;

  std::string EventPath;
  FIELDS_AFTER(TimelineItem, EventPath)

 private:
  SoundHandle sound_;
};

// Shows or hides the castle's fog of the areas with that index, or the whole inspector for -1; also in a preview.
class VisibleGameFog : public TimelineGlobalEvent {
 public:
  void Trigger() override;

  int32_t index = -1;
  bool Visible = false;
  FIELDS_AFTER(TimelineItem, index, Visible)
};

// Words over the actor, seen through the cutscene's camera, for the span.
class AddTipWords : public TimelineActorAction {
 public:
  static constexpr std::string_view kCameraTag = "Cutscene";

  void Trigger(Node& actor) override;
  void UpdateTime(Node& actor, float time, float delta) override;

  std::string Words;
  Vec3 Offset{0};
  Vec4 rect{0, 0, 1, 1};
  int32_t tipID = 0;
  FIELDS_AFTER(TimelineItem, Words, Offset, rect, tipID)

 private:
  Ref<Camera> camera_;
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
