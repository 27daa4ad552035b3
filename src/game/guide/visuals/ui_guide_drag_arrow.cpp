/*
 * Plays a drag gesture in a loop that is driven by animation events. The press clip's end starts
 * the slide, the slide's end plays the lift clip, and the lift clip's end hides the hand and
 * starts the pause, after which OnUpdate begins again from the start point. The window opens
 * itself if needed and passes gestures on to the component on the hand's parent. Points given in
 * local space start at once, while screen points wait for the next update.
 */
#include "game/guide/visuals/ui_guide_drag_arrow.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"

namespace game::guide {

namespace {

constexpr std::string_view kDown = "dianji_down", kUp = "dianji_up";
constexpr std::string_view kDownEnd = "OnDianJiComplete", kUpEnd = "OnDianJiUpComplete";

}  // namespace

void GuideAnimatorFunctions::AnimReceiver::OnMessage(std::string_view name, std::string_view) {
  if (name == kDownEnd) OnDianJiComplete();
  if (name == kUpEnd) OnDianJiUpComplete();
}

void GuideAnimatorFunctions::Init() {
  m_moveTrans = Ref(&GetNode());
  m_ArrowAni = GetNode().GetInTree<Animator>();
  m_DefaultPos = GetNode().LocalPosition();
  if (!m_ArrowAni) return;
  Node& hand = m_ArrowAni->GetNode();
  // The hand stays hidden until PlayDown shows it for a gesture.
  hand.SetActive(false);
  const Ref<AnimReceiver> receiver = hand.GetOrAdd<AnimReceiver>();
  receiver->onDianjiUpComplete = [this] { OnDianJiUpComplete(); };
  receiver->onDianJiComplete = [this] { OnDianJiComplete(); };
  if (!m_ArrowAni->Controller()) return;
  for (const Shared<AnimationClip>& clip : m_ArrowAni->Controller()->Clips()) {
    // The clips carry the loop: without these end events the press would never lead to the slide,
    // nor the lift to the pause.
    if (clip->name == kDown) AddEventToClip(*clip, kDownEnd);
    if (clip->name == kUp) AddEventToClip(*clip, kUpEnd);
  }
}

void GuideAnimatorFunctions::AddEventToClip(AnimationClip& clip, std::string_view function_name) {
  clip.AddEvent({.time = clip.Length(), .name = std::string(function_name)});
}

void GuideAnimatorFunctions::Show(Vec3 srcPos, Vec3 descPos, float lastTime, float interval) {
  // A slide still under way would keep pulling the hand to the old end point, and its completion
  // would play the lift in the middle of the new gesture.
  KillTweens(*m_moveTrans);
  m_moveTrans->SetLocalPosition(srcPos);
  m_DefaultPos = {srcPos.x, srcPos.y, -500};
  m_TargetPos = {descPos.x, descPos.y, -500};
  m_lastTime = lastTime;
  m_interval = interval;
  m_remainTime = 0;
  PlayDown();
  m_nextShow = false;
}

// A coroutine started here while the hand's window was still hidden from an earlier gesture would end at once, and
// the hand would go on with the earlier gesture's points: the update, which runs once the window is up, places them.
void GuideAnimatorFunctions::Show(Vec2 screenStartPos, Vec2 screenDestPos, float lastTime, float interval) {
  KillTweens(*m_moveTrans);
  // Clearing the flag and the pause keeps the earlier gesture from starting another round.
  m_nextShow = false;
  m_remainTime = 0;
  pending_screen_ = ScreenGesture{screenStartPos, screenDestPos, lastTime, interval};
}

Vec2 GuideAnimatorFunctions::ScreenPointToArrowLocalPos(Vec2 screen) {
  const Ref<Node> parent = GetNode().Parent();
  const Ref<UiRect> plane = parent ? parent->Get<UiRect>() : nullptr;
  // Without a parent rectangle, or when the screen point cannot be mapped onto it, the parent's
  // origin is used.
  const Vec2 local = plane ? plane->ScreenToLocal(screen).value_or(Vec2(0)) : Vec2(0);
  // Converting also moves the hand, so a caller that only wants the point has to place the hand
  // again afterwards.
  GetNode().SetLocalPosition({local, 0});
  return local;
}

void GuideAnimatorFunctions::PlayDown() {
  if (!m_ArrowAni) return;
  m_ArrowAni->GetNode().SetActive(true);
  m_ArrowAni->Play(kDown);
}

// The slide ends with the tween, which ends with the hand's own node.
void GuideAnimatorFunctions::OnDianJiComplete() {
  TweenLocalPosition(*m_moveTrans, m_TargetPos, m_lastTime).OnComplete([this] { OnDragFinish(); });
}

void GuideAnimatorFunctions::OnDragFinish() {
  if (m_ArrowAni) m_ArrowAni->Play(kUp);
}

void GuideAnimatorFunctions::OnDianJiUpComplete() {
  // The flag asks for another round, but OnUpdate acts on it only once the pause has run out.
  m_nextShow = true;
  if (m_ArrowAni) m_ArrowAni->GetNode().SetActive(false);
  m_remainTime = m_interval;
}

void GuideAnimatorFunctions::OnUpdate() {
  // Taking the gesture out of the member makes sure it is placed once. Converting the end point
  // leaves the hand there, and Show puts it back at the start.
  if (const std::optional<ScreenGesture> gesture = std::exchange(pending_screen_, std::nullopt)) {
    const Vec2 src = ScreenPointToArrowLocalPos(gesture->start);
    const Vec2 dst = ScreenPointToArrowLocalPos(gesture->end);
    Show(Vec3{src, 0}, Vec3{dst, 0}, gesture->lastTime, gesture->interval);
    return;
  }
  // With a pause of 0.1 and frames of 0.04, three updates use it up and the fourth starts the next
  // round.
  if (m_remainTime > 0) {
    m_remainTime -= Time::Delta();
  } else if (m_nextShow) {
    m_moveTrans->SetLocalPosition(m_DefaultPos);
    PlayDown();
    m_nextShow = false;
  }
}
REGISTER_COMPONENT(GuideAnimatorFunctions);
AT_STARTUP(AddComponentType<GuideAnimatorFunctions::AnimReceiver>("AnimReceiver"));

void UIGuideDragArrow::InitModel() {
  CanDestoryWhenHidden = false;
  // The component sits on the hand's parent, so moving that node carries the hand along, and Init
  // finds the animator in the tree below it.
  const Ref<Node> holder = hand_->Parent();
  m_AniFuns = holder->GetOrAdd<GuideAnimatorFunctions>();
  m_AniFuns->Init();
}

void UIGuideDragArrow::Open() {
  // A window that is already up is not shown a second time; only its gesture changes.
  if (!IsVisable()) ShowAsConfirm(/*auto_close=*/false);
}

// The first and last arguments are ignored: the gesture repeats until another replaces it, with a
// pause of 0.1.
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
