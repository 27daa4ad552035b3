#include "game/guide/visuals/ui_guide_drag_arrow.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace game::guide {

void GuideAnimatorFunctions::Init() {
  m_moveTrans = Ref(&GetNode());
  m_ArrowAni = GetNode().ChildCount() > 0 ? GetNode().Child(0) : nullptr;
  if (m_ArrowAni) m_ArrowAni->SetActive(false);
  m_DefaultPos = GetNode().LocalPosition();
}

void GuideAnimatorFunctions::Show(Vec3 srcPos, Vec3 descPos, float lastTime, float interval) {
  m_moveTrans->SetLocalPosition(srcPos);
  m_DefaultPos = {srcPos.x, srcPos.y, -500};
  m_TargetPos = {descPos.x, descPos.y, -500};
  m_lastTime = lastTime;
  m_interval = interval;
  m_remainTime = 0;
  Press();
  m_nextShow = false;
}

void GuideAnimatorFunctions::Show(Vec2 screenStartPos, Vec2 screenDestPos, float lastTime, float interval) {
  StartCoroutine(*this, ShowOnScreen(screenStartPos, screenDestPos, lastTime, interval));
}

Coroutine GuideAnimatorFunctions::ShowOnScreen(Vec2 start, Vec2 end, float lastTime, float interval) {
  co_await NextFrame();
  const Vec2 src = ScreenPointToArrowLocalPos(start);
  const Vec2 dst = ScreenPointToArrowLocalPos(end);
  Show(Vec3{src, 0}, Vec3{dst, 0}, lastTime, interval);
}

Vec2 GuideAnimatorFunctions::ScreenPointToArrowLocalPos(Vec2 screen) {
  const Ref<Node> parent = GetNode().Parent();
  const Ref<UiRect> plane = parent ? parent->Get<UiRect>() : nullptr;
  const Vec2 local = plane ? plane->ScreenToLocal(screen).value_or(Vec2(0)) : Vec2(0);
  GetNode().SetLocalPosition({local, 0});
  return local;
}

void GuideAnimatorFunctions::Press() {
  if (!m_ArrowAni) return;
  m_ArrowAni->SetActive(true);
  m_ArrowAni->SetLocalScale(Vec3(1));
  phase_ = Phase::kDown;
  phase_time_ = 0;
}

void GuideAnimatorFunctions::OnDianJiComplete() {
  phase_ = Phase::kSlide;
  phase_time_ = 0;
}

void GuideAnimatorFunctions::OnDragFinish() {
  phase_ = Phase::kUp;
  phase_time_ = 0;
}

void GuideAnimatorFunctions::OnDianJiUpComplete() {
  phase_ = Phase::kIdle;
  m_nextShow = true;
  if (m_ArrowAni) m_ArrowAni->SetActive(false);
  m_remainTime = m_interval;
}

void GuideAnimatorFunctions::OnUpdate() {
  const float delta = Time::Delta();
  phase_time_ += delta;
  const auto scale_hand = [&](float scale) {
    if (m_ArrowAni) m_ArrowAni->SetLocalScale(Vec3(scale));
  };
  switch (phase_) {
    case Phase::kDown:
      scale_hand(Lerp(1.0f, kPressedScale, std::min(phase_time_ / kPressSeconds, 1.0f)));
      if (phase_time_ >= kPressSeconds) OnDianJiComplete();
      return;
    case Phase::kSlide: {
      const float t = m_lastTime > 0 ? std::min(phase_time_ / m_lastTime, 1.0f) : 1.0f;
      const float eased = t * t * (3 - 2 * t);
      m_moveTrans->SetLocalPosition(m_DefaultPos + (m_TargetPos - m_DefaultPos) * eased);
      if (t >= 1) OnDragFinish();
      return;
    }
    case Phase::kUp:
      scale_hand(Lerp(kPressedScale, 1.0f, std::min(phase_time_ / kLiftSeconds, 1.0f)));
      if (phase_time_ >= kLiftSeconds) OnDianJiUpComplete();
      return;
    case Phase::kIdle:
      break;
  }
  if (m_remainTime > 0) {
    m_remainTime -= delta;
  } else if (m_nextShow) {
    m_moveTrans->SetLocalPosition(m_DefaultPos);
    Press();
    m_nextShow = false;
  }
}
REGISTER_COMPONENT(GuideAnimatorFunctions);

void UIGuideDragArrow::InitModel() {
  CanDestoryWhenHidden = false;
  const Ref<Node> holder = hand_->Parent();
  m_AniFuns = holder->GetOrAdd<GuideAnimatorFunctions>();
  m_AniFuns->Init();
}

void UIGuideDragArrow::Open() {
  if (!IsVisable()) ShowAsConfirm(/*auto_close=*/false);
}

void UIGuideDragArrow::ShowDragGesture(int, Vec3 srcPos, Vec3 descPos, float duration, int) {
  Open();
  m_AniFuns->Show(srcPos, descPos, duration, 0.1f);
}

void UIGuideDragArrow::ShowDragGesture(Vec3 srcPos, Vec3 destPos, float lastTime, float interval) {
  Open();
  m_AniFuns->Show(srcPos, destPos, lastTime, interval);
}

void UIGuideDragArrow::ShowScreenDragGesture(Vec2 srcScreen, Vec2 dstScreen, float lastTime, float interval) {
  Open();
  m_AniFuns->Show(srcScreen, dstScreen, lastTime, interval);
}
REGISTER_WINDOW(UIGuideDragArrow);

}  // namespace game::guide
