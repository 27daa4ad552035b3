#pragma once

#include <any>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/story/cutscene/cutscene.h"
#include "game/ui/base/window_types.h"

namespace game {

class UUIWindow;

// The windows that cutscene items open and hide.
enum class WindowName {
  UIRiskerTalkTip = 0,
  UIStorySelect = 1,
  UIMovieOnTouch = 2,
  UIMovieSkip = 3,
  UIMovieDialogeFixed = 4,
  UiMovieDialogeCommon = 5,
  UiBlackSide = 6,
  UICastle = 7,
  UIPlayerInfo = 8,
  ALL = 9,
};
BOOST_DESCRIBE_ENUM(WindowName, UIRiskerTalkTip, UIStorySelect, UIMovieOnTouch, UIMovieSkip, UIMovieDialogeFixed,
                    UiMovieDialogeCommon, UiBlackSide, UICastle, UIPlayerInfo, ALL)

// Opens a window for the cutscene, which hides it again when the cutscene stops.
class ShowWindow : public TimelineGlobalEvent {
 public:
  void Trigger() override;
  void Stop() override;
  // The dialog that the window plays has ended: the cutscene goes on, whatever was chosen.
  void OnQuestFinish(Ptr<const row::DialogSequence> sequence, int32_t option, const std::any& user_state);

  WindowName WinName = WindowName::UIRiskerTalkTip;
  WindowType WinType = WindowType::Window;
  float param = 0;
  float param1 = 0;
  FIELDS_AFTER(TimelineItem, WinName, WinType, param, param1)

 private:
  Ref<UUIWindow> Create();
  void Show(UUIWindow& window) const;

  Ref<UUIWindow> ui_;
};

class HideWindow : public TimelineGlobalEvent {
 public:
  void Trigger() override;

  WindowName WinName = WindowName::UIRiskerTalkTip;
  FIELDS_AFTER(TimelineItem, WinName)
};

// Clears the way for the cutscene: every window but the resource-gain and the character-creation ones goes.
class HideAllWindowExceptSpecial : public TimelineGlobalEvent {
 public:
  void Trigger() override;
};

// Brings the castle's main screen back, in the castle.
class ShowUICastle : public TimelineGlobalEvent {
 public:
  void Trigger() override;
};

// Fades the interface's back image to black (`Active`) or from it.
class EndCutsceneBlack : public TimelineGlobalAction {
 public:
  static constexpr float kOpaque = 255;
  static constexpr float kGoneAlpha = 5;

  void Trigger() override;
  void UpdateTime(float time, float delta) override;

  float transitionTime = 0.1f;
  float from = 0;
  float to = 1;
  bool Active = false;
  FIELDS_AFTER(TimelineItem, transitionTime, from, to, Active)
};

}  // namespace game
