/*
 * Keeps the state of one run through the touches: buttons and hints bound by control name, effect
 * nodes found in the cutscene, the music's handle, and the flags for a run that is ending or was
 * given up. The steps hand over to one another through these fields, so their order matters.
 */
#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "game/ui/window.h"

namespace game {

// Asks the player to touch a circle before the cutscene goes on: the centre charges it, then its three points light
// one after another, and the cutscene resumes.
class UIMovieOnTouch : public UUIAutoGenWindow {
 public:
  // In seconds. ShowTime runs from the last touch to Finish, kPauseLitAfter from a point's touch
  // until its glow freezes.
  static constexpr float TouchTime = 2.0f, ShowTime = 0.8f, GuideTime = 1.0f, kPauseLitAfter = 0.5f;
  static constexpr int32_t kFloatDialog = 50065;
  static constexpr std::string_view S_CHONGNENG = "event:/Ambient/2d/fudaohudong_chongneng";
  static constexpr std::string_view S_KAISHIJIAOHU = "event:/Ambient/2d/fudaohudong_BGM";
  static constexpr std::string_view S_DIANJI = "event:/Ambient/2d/fudaochongneng_dianji";

  // Points still to be touched; the centre does not count.
  int32_t TouchCount = 3;
  float startTime = 0;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  bool NeedMaskTip() const override { return false; }

 private:
  void OnCentre();
  void OnPoint(int32_t point);
  void CountTouch();
  void Finish();
  Ref<Node> Effect(std::string_view path) const;
  // Static, with the window as a Ref, so that it can notice after a wait that the window has gone.
  static Coroutine Charge(Ref<UIMovieOnTouch> window);
  static void ShowButton(Button& button, Node& hint, bool show);

  Control<Button> centre_{this, "ClickCenter"};
  std::array<Control<Button>, 3> points_{Control<Button>{this, "ClickPoint1"}, Control<Button>{this, "ClickPoint2"},
                                         Control<Button>{this, "ClickPoint3"}};
  Control<Node> centre_hint_{this, "GuideClickCenter"};
  std::array<Control<Node>, 3> point_hints_{Control<Node>{this, "GuideClickPoint1"},
                                            Control<Node>{this, "GuideClickPoint2"},
                                            Control<Node>{this, "GuideClickPoint3"}};
  Ref<Node> root_, circle_, guide_, change_, rays_, trail_;
  // Entry k is filled when point k + 1 is touched.
  std::array<Ref<Node>, 3> lit_;
  SoundHandle music_;
  bool finishing_ = false;
  bool abandoned_ = false;
};

}  // namespace game
