#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "game/ui/window.h"

namespace game::guide {

// Moves a hand that presses at a start point, slides to an end point, lifts, vanishes, and after a pause does it again.
// The hand's animator presses and lifts it, with its clips "dianji_down" and "dianji_up", whose ends lead on.
class GuideAnimatorFunctions : public Component {
 public:
  // On the animator's node, where the clips' events arrive.
  class AnimReceiver : public Component {
   public:
    void OnDianJiComplete() {
      if (onDianJiComplete) onDianJiComplete();
    }
    void OnDianJiUpComplete() {
      if (onDianjiUpComplete) onDianjiUpComplete();
    }
    void OnMessage(std::string_view name, std::string_view text) override;

    std::function<void()> onDianJiComplete;
    std::function<void()> onDianjiUpComplete;
  };

  void Init();
  // Points local to the holder's parent.
  void Show(Vec3 srcPos, Vec3 descPos, float lastTime, float interval);
  // Screen points, placed at the hand's next update, once its window is up again.
  void Show(Vec2 screenStartPos, Vec2 screenDestPos, float lastTime, float interval);
  Vec2 ScreenPointToArrowLocalPos(Vec2 screen);
  static void AddEventToClip(AnimationClip& clip, std::string_view function_name);

  void OnDianJiComplete();
  void OnDragFinish();
  void OnDianJiUpComplete();
  void OnUpdate() override;

  Ref<Animator> m_ArrowAni;
  Vec3 m_DefaultPos{0, 0, -500};
  Vec3 m_TargetPos{0, 0, -500};
  float m_lastTime = 0;
  float m_interval = 0;
  float m_remainTime = 0;
  bool m_nextShow = false;
  Ref<Node> m_moveTrans;

 private:
  void PlayDown();

  struct ScreenGesture {
    Vec2 start, end;
    float lastTime = 0, interval = 0;
  };
  std::optional<ScreenGesture> pending_screen_;
};

// The hand that shows the player a drag.
class UIGuideDragArrow : public UUIAutoGenWindow {
 public:
  void ShowDragGesture(int guideId, Vec3 srcPos, Vec3 descPos, float duration, int count);
  void ShowDragGesture(Vec3 srcPos, Vec3 destPos, float lastTime, float interval);
  void ShowScreenDragGesture(Vec2 srcScreen, Vec2 dstScreen, float lastTime, float interval);

  Ref<GuideAnimatorFunctions> AniFuns() const { return m_AniFuns; }

 protected:
  void InitModel() override;
  bool NeedMaskTip() const override { return false; }

 private:
  void Open();

  Ref<GuideAnimatorFunctions> m_AniFuns;
  Control<UiRect> arrow_parent_{this, "ArrowParent0"};
  Control<Node> hand_{this, "UI_dianji"};
};

}  // namespace game::guide
