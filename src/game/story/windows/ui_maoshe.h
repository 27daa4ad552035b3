#pragma once

#include <deque>
#include <functional>

#include "game/ui/window.h"

namespace engine {
class Animator;
struct Gesture;
}  // namespace engine

namespace game {

class MaosheCfg;

// Lies over the cat house: its close button and backdrop, the taps in the room, and the cat, which falls asleep when
// it is left alone.
class UIMaoshe : public UUIAutoGenWindow {
 public:
  static constexpr float kSleepAfter = 180, kActionPause = 3, kSleepPause = 5, kStandEffectTime = 1.2f;
  static constexpr float kMaskFade = 3.5f, kTapReach = 1000;
  static constexpr int32_t kCatNpc = 11;
  static constexpr int kCatActions = 3;

  struct TimedAction {
    float time = 0;
    std::function<void()> callBack;
  };

  // While the window exists.
  static bool InMaoShe();

  void onTap(const Gesture& gesture);
  // Back to the castle.
  void BackToMain();
  void AddAction(float time, std::function<void()> callBack) { actionList.push_back({time, std::move(callBack)}); }

  std::deque<TimedAction> actionList;
  bool skip = false;
  float tapSleep = kSleepAfter;
  float lastTap = kSleepAfter;
  Ref<MaosheCfg> maoCfg;
  Ref<Animator> catAnimator;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnHide() override;
  void OnDestory() override;

 private:
  void CreateCat();
  void OnTapCat(Node& cat);
  void OnTapAnimated(Node& node, Animator& animator);

  Control<Node> panel_{this, "Panel"};
  Control<Button> close_{this, "Close"};
  Control<Image> back_mask_{this, "BackMask"};
  Ref<Node> cat_;
};

}  // namespace game
