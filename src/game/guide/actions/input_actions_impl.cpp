// The input locks and the guided inputs: what they switch on lasts until their step is left.
#include "engine/animation/animator.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image.h"
#include "engine/scene/time.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/core/app/u_appliaction.h"
#include "game/guide/actions/risker_property.h"
#include "game/guide/drag_gesture_action_impl.h"
#include "game/guide/visuals/ui_guide_drag_arrow.h"
#include "game/risker/windows/recruit/ui_recruit_risker.h"
#include "game/ui/effects/run_effects.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/input/gestures.h"
#include "game/ui/ui_utils.h"
#include "game/ui/uui_manager.h"

namespace game::guide {
namespace {

constexpr float kForever = 9999999;

Ref<UiRect> RectOf(const Ref<Node>& node) { return node ? node->Get<UiRect>() : nullptr; }
bool IsThere(const Ref<Node>& node) { return node && node->IsActive(); }

// "Window/path", looked up without a warning for a control that is not there yet.
Ref<Node> FindQuietly(std::string_view whole) {
  // Only the first slash divides: "UICastle/Root_Panel/BtnCommissior" gives the window UICastle
  // and the path Root_Panel/BtnCommissior. Without a slash the path is empty and the whole text
  // names the window.
  const size_t cut = whole.find('/');
  const std::string_view path = cut == std::string_view::npos ? std::string_view{} : whole.substr(cut + 1);
  return UUIManager::S().GetTranByNamePath(whole.substr(0, cut), path, false, false);
}

// A control that the hand starts or ends at may come a few frames after its step begins, as a menu's entries come
// after the menu; the hand waits that long for it rather than sliding between the fallback points.
constexpr float kPatienceForHintControls = 2;

}  // namespace

// Execute sets the lock and then only waits. The unlocking is left to Stop, so one place undoes
// the lock whether its time ran out or the step was left early.
class LockOperaterActionImpl : public GuildRunActionCompoiste<LockOperaterAction> {
  using Lock = LockOperaterAction::LockOpType;

  void Start() override { GuideRunAction::Start(); }

  GuideSequence Execute() override {
    Apply(true);
    const float revert = Action().revertTime;
    // The script counts in milliseconds: 1500 holds the lock for 1.5 seconds. Zero or less means
    // no limit to speak of, so the step stays until something else leaves it.
    const float end = Time::Now() + (revert > 0 ? revert / 1000 : kForever);
    while (Time::Now() < end) co_yield GuideRunState::Running;
    co_yield GuideRunState::Success;
  }

  void Stop() override {
    GuideRunAction::Stop();
    // A step stopped before its first frame has locked nothing, and must not switch on input that
    // it did not switch off.
    if (applied_) Apply(false);
  }

  // Serves both ways, so that each kind of lock is undone through the same switches that set it.
  // Unlocking writes fixed values and does not bring back what stood there before.
  void Apply(bool lock) {
    applied_ = lock;
    UAppliaction& app = UAppliaction::S();
    switch (Action().lockType) {
      case Lock::ALL:
        app.EnableOnTap = !lock;
        app.EnableGestureEvent = !lock;
        UUIManager::S().MaskUI(lock ? kForever : 0, false);
        break;
      case Lock::TapEvent:
        app.EnableOnTap = !lock;
        if (lock) {
          const Ref<UIPlayerInfo> bar = UUIManager::S().GetUIWindow<UIPlayerInfo>();
          mUIPlayerInfo = bar;
          // The canvas is remembered because the bar may close or be replaced before the unlock;
          // what gets its hits back is the very canvas that lost them.
          gra = bar ? bar->GetRootCanvas() : nullptr;
          if (gra) gra->SetTakesHits(false);
        } else if (gra) {
          gra->SetTakesHits(true);
          gra = nullptr;
        }
        break;
      case Lock::GestureEvent:
        app.EnableGestureEvent = !lock;
        break;
      case Lock::OnlyEnableDragEvent:
        app.OnlyEnableDragGestureEvent = lock;
        break;
      case Lock::MaskUI:
        UUIManager::S().MaskUI(lock ? kForever : 0, false);
        break;
      case Lock::DragGestureEvent:
        app.IsDragEnable = !lock;
        break;
    }
  }

  Ref<UIPlayerInfo> mUIPlayerInfo;
  Ref<Canvas> gra;
  bool applied_ = false;
};
HANDLE_ACTION(LockOperaterActionImpl);

// Lets the player drag one control, and waits for the drag's end.
class SetUIModalDragableActionImpl : public GuildRunActionCompoiste<SetUIModalDragableAction> {
 public:
  // Hands a node's drag events to the tutorial, in place of its own handlers.
  class OnDragHandler : public Component, public DragHandler {
   public:
    void OnBeginDrag(PointerEvent& event) override {
      if (onBegDrag) onBegDrag(event);
    }
    void OnDrag(PointerEvent& event) override {
      if (onDrag) onDrag(event);
    }
    void OnEndDrag(PointerEvent& event) override {
      if (onEndDrag) onEndDrag(event);
    }

    // Each may be empty: Stop clears them before the component is destroyed, so an event that
    // still arrives calls nothing.
    std::function<void(PointerEvent&)> onBegDrag, onDrag, onEndDrag;
  };

 private:
  void Start() override {
    GuideRunAction::Start();
    behaviours.clear();
    tempDragHandler = nullptr;
  }

  // Waits for the source, and for the target if one is named, with no time limit. Then it puts its
  // own handler in place of the source's handlers and relays each event to them, so the drag still
  // does its work while the step learns of its end.
  GuideSequence Execute() override {
    const auto& act = Action();
    UUIManager& ui = UUIManager::S();
    Ref<Node> source = ui.GetTranByNamePath(act.uiname, act.compath, true, false);
    co_yield GuideRunState::Running;
    while (!IsThere(source)) {
      source = ui.GetTranByNamePath(act.uiname, act.compath, true, false);
      if (!IsThere(source)) co_yield GuideRunState::Running;
    }
    if (act.IsModal) ui.SetEnableRect(RectOf(source));
    if (!act.uiname2.empty()) {
      Ref<Node> target = ui.GetTranByNamePath(act.uiname2, act.compath2, true, false);
      co_yield GuideRunState::Running;
      while (!IsThere(target)) {
        target = ui.GetTranByNamePath(act.uiname2, act.compath2, true, false);
        if (!IsThere(target)) co_yield GuideRunState::Running;
      }
      if (act.IsModal) ui.SetEnableRect(RectOf(target));
    }
    // The list is taken before the tutorial's own handler is added. Were that one in it, the relay
    // would call itself without end. Handlers that are not components are left out, as they cannot
    // be switched off.
    for (const Ref<DragHandler>& handler : source->GetAll<DragHandler>()) {
      if (auto* component = dynamic_cast<Component*>(handler.get())) behaviours.emplace_back(component);
    }
    if (behaviours.empty()) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    bool done = false;
    // Switched off so that an event reaches them through the relay alone, and not a second time
    // directly.
    for (const Ref<Component>& component : behaviours) component->SetEnabled(false);
    tempDragHandler = source->Add<OnDragHandler>();
    const auto relay = [this](void (DragHandler::*hook)(PointerEvent&), PointerEvent& event) {
      for (const Ref<Component>& component : behaviours) {
        if (auto* handler = dynamic_cast<DragHandler*>(component.get())) (handler->*hook)(event);
      }
    };
    tempDragHandler->onBegDrag = [relay](PointerEvent& event) { relay(&DragHandler::OnBeginDrag, event); };
    tempDragHandler->onDrag = [relay](PointerEvent& event) { relay(&DragHandler::OnDrag, event); };
    // The flag goes up before the handlers see the end of the drag, so they can tell a guided drop
    // from an ordinary one. done is set last, when they have finished; it lives in the sequence's
    // frame, so this hook must not outlast it.
    tempDragHandler->onEndDrag = [this, relay, &done](PointerEvent& event) {
      for (const Ref<Component>& component : behaviours) {
        if (const Ref<OnDragEvent> drag = component.As<OnDragEvent>()) drag->IsForGuide = true;
      }
      relay(&DragHandler::OnEndDrag, event);
      done = true;
    };
    while (!done) {
      if (!IsThere(source)) {
        co_yield GuideRunState::Failure;
        co_return;
      }
      co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }

  void Stop() override {
    GuideRunAction::Stop();
    if (Action().IsModal) UUIManager::S().SetEnableRect(nullptr);
    // The source may have been destroyed with its window, so each handler is tested before it is
    // switched on again.
    for (const Ref<Component>& component : behaviours) {
      if (component) component->SetEnabled(true);
    }
    behaviours.clear();
    if (tempDragHandler) {
      tempDragHandler->onBegDrag = tempDragHandler->onDrag = tempDragHandler->onEndDrag = nullptr;
      std::exchange(tempDragHandler, nullptr)->Destroy();
    }
  }

  std::vector<Ref<Component>> behaviours;
  Ref<OnDragHandler> tempDragHandler;
};
HANDLE_ACTION(SetUIModalDragableActionImpl);

// Pulses an image, and waits for a press on a control of the same window.
class SetImageEffectActionImpl : public GuildRunActionCompoiste<SetImageEffectAction> {
  // Waits without limit for the window, then needs both the picture and the control within it. A
  // press reported by the control's button, click or toggle component clears isRunning, and the
  // loop ends when it is next resumed.
  GuideSequence Execute() override {
    const auto& act = Action();
    UUIManager& ui = UUIManager::S();
    Ref<UUIWindow> window = ui.GetUIWindowByName(act.uiName);
    co_yield GuideRunState::Running;
    while (!window) {
      window = ui.GetUIWindowByName(act.uiName);
      co_yield GuideRunState::Running;
    }
    // The window gets three more frames before its picture and control are looked up, as that
    // lookup is done once and a miss means Failure.
    for (int frame = 0; frame < 3; ++frame) co_yield GuideRunState::Running;
    const Ref<Node> picture = ui.GetTranByNamePath(act.uiName, act.path, false, false);
    const Ref<Node> control = ui.GetTranByNamePath(act.uiName, act.btpath, false, false);
    if (!picture || !control) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    image = picture->Get<Image>();
    btn = control->Get<Button>();
    click = control->Get<OnSingleClick>();
    toggle = control->Get<Toggle>();
    if (btn) {
      an = control->Get<Animator>();
      if (an) an->SetEnabled(false);
      btn->clicked.Connect(*this, [this] { OnClick(); });
    }
    if (click) click->Watch(*this, [this, pressed = control] { OnSClick(pressed); });
    if (toggle) toggle->changed.Connect(*this, [this](bool on) { OnValueChange(on); });
    // A node without an Image has nothing to pulse, so the loop is passed over and the step
    // succeeds at once.
    isRunning = bool(image);
    if (image) UIUtils::SetImageLightAndBig(image, sq, {});
    if (act.model) ui.SetEnableRect(RectOf(control));
    while (isRunning) {
      if (IsDisable(*picture) || !window->IsVisable()) {
        co_yield GuideRunState::Failure;
        co_return;
      }
      co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }

  void OnClick() { isRunning = false; }
  void OnSClick(const Ref<Node>&) { isRunning = false; }
  void OnValueChange(bool) { isRunning = false; }

  // The references are tested one by one, since the step may be left before Execute has found its
  // controls. The image is put back before the animator runs again, and clearing the references
  // keeps a second call from undoing anything twice.
  void Stop() override {
    GuideRunAction::Stop();
    if (Action().model) UUIManager::S().SetEnableRect(nullptr);
    if (btn) btn->clicked.Disconnect(*this);
    if (click) click->StopWatching(*this);
    if (toggle) toggle->changed.Disconnect(*this);
    if (image) UIUtils::ResetImageLightAndBig(image, sq);
    if (btn && an) an->SetEnabled(true);
    btn = nullptr, click = nullptr, toggle = nullptr, image = nullptr, an = nullptr;
  }

  Ref<Button> btn;
  Ref<Image> image;
  Ref<Animator> an;
  bool isRunning = false;
  Ref<OnSingleClick> click;
  Ref<Toggle> toggle;
  std::optional<Sequence> sq;
};
HANDLE_ACTION(SetImageEffectActionImpl);

void DragGestureActionImpl::Start() {
  GuideRunAction::Start();
  current_ = this;
  m_bIsUnLockEnd = false;
  if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) {
    for (const CastleGateEvent event :
         {CastleGateEvent::VidozUnLockLineEnd, CastleGateEvent::StartConstruct, CastleGateEvent::HarpFirstPlay}) {
      gate->AddListener(event, *this);
    }
  }
}

void DragGestureActionImpl::Stop() {
  GuideRunAction::Stop();
  // A later action may already have taken the place; only the present holder clears it.
  if (current_ == this) current_ = nullptr;
  if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) gate->RemoveListener(*this);
  if (const Ref<UIGuideDragArrow> hand = UUIManager::S().GetUIWindow<UIGuideDragArrow>()) hand->HideWindow();
}

// Any of the three events ends the wait, as the arguments are not looked at. The assignment is
// also the returned value, so the answer is true each time.
bool DragGestureActionImpl::OnEvent(const CastleGateEventArgs&) { return m_bIsUnLockEnd = true; }

// Gives the screen position of a control shifted by an offset in its parent's space. Under a
// parent with a world scale of 2 and no rotation, an offset of 10 to the right moves the point 20
// in the world. On false the position is zero, and ShowHint falls back to the script's point.
bool DragGestureActionImpl::GetBindingPos(std::string_view uicom, Vec3 offset, Vec2& screen) {
  screen = {0, 0};
  const Ref<Node> element = UUIManager::S().GetTranByNamePath(uicom);
  if (!element) return false;
  const Ref<Node> parent = element->Parent();
  const Vec3 world = element->Position() + (parent ? parent->Rotation() * (parent->WorldScale() * offset) : offset);
  Ref<Canvas> outermost;
  // Walks to the root and overwrites as it goes, so the canvas nearest the root wins. A nested
  // canvas that neither overrides sorting nor is a root is passed over.
  for (Ref<Node> node = element; node; node = node->Parent()) {
    const Ref<Canvas> canvas = node->Get<Canvas>();
    if (canvas && (canvas->OverridesSorting() || canvas->IsRoot())) outermost = canvas;
  }
  if (!outermost) return false;
  screen = outermost->WorldToScreen(world);
  return true;
}

void DragGestureActionImpl::ShowHint() const {
  const auto& act = Action();
  Vec2 start, end;
  const bool start_bound = !act.startUIComponent.empty() &&
                           GetBindingPos(act.startUIComponent, {act.startOffset.x, act.startOffset.y, 0}, start);
  const bool end_bound =
      !act.endUIComponent.empty() && GetBindingPos(act.endUIComponent, {act.endOffset.x, act.endOffset.y, 0}, end);
  if (!start_bound) start = {act.startPos.x, act.startPos.y};
  if (!end_bound) end = {act.endPos.x, act.endPos.y};
  const Ref<UIGuideDragArrow> hand = UUIManager::S().TryToCreateWindow<UIGuideDragArrow>();
  if (!hand) return;
  // One bound end is enough for both to be passed as screen positions, a fallback point for the
  // other end included.
  if (start_bound || end_bound) {
    hand->ShowScreenDragGesture(start, end, act.lastTime, act.interval);
  } else {
    hand->ShowDragGesture(Vec3{start, 0}, Vec3{end, 0}, act.lastTime, act.interval);
  }
}

// Without a binding path the step only shows the hand and succeeds. With one it waits for that
// control, shows the hand, and goes on until a castle event arrives or the control disappears.
GuideSequence DragGestureActionImpl::Execute() {
  const auto& act = Action();
  if (act.uiBindingComponentPath.empty()) {
    const auto there = [](std::string_view control) { return control.empty() || IsThere(FindQuietly(control)); };
    const float give_up = Time::Now() + kPatienceForHintControls;
    while (!(there(act.startUIComponent) && there(act.endUIComponent)) && Time::Now() < give_up) {
      co_yield GuideRunState::Running;
    }
    ShowHint();
    co_yield GuideRunState::Success;
    co_return;
  }
  Ref<Node> binding = FindQuietly(act.uiBindingComponentPath);
  co_yield GuideRunState::Running;
  while (!IsThere(binding)) {
    binding = FindQuietly(act.uiBindingComponentPath);
    if (!IsThere(binding)) co_yield GuideRunState::Running;
  }
  ShowHint();
  while (!m_bIsUnLockEnd) {
    if (!IsThere(binding)) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    co_yield GuideRunState::Running;
  }
  co_yield GuideRunState::Success;
}
HANDLE_ACTION(DragGestureActionImpl);

// Lets only the hire button of one adventurer be pressed, with a notice for a press elsewhere.
class OverEventUIWithNotifyMessageActionImpl : public GuildRunActionCompoiste<OverEventUIWithNotifyMessageAction> {
  Ref<Node> FindButton() const {
    const Ref<UIRecruitRisker> shop = UUIManager::S().GetUIWindow<UIRecruitRisker>();
    const auto property = ToRiskerProperty(Action().eRiskerProperty);
    return shop && property ? shop->GetFeatureRiskerLifeTag(*property, 1) : nullptr;
  }

  void Start() override {
    GuideRunAction::Start();
    bOnClick = false;
  }

  GuideSequence Execute() override {
    Ref<Node> button = FindButton();
    if (!button) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    UUIManager::S().SetEnableRect(RectOf(button), UAppliaction::S().Item(Action().notifyMessage));
    if ((observedButton = button->Get<Button>())) observedButton->clicked.Connect(*this, [this] { bOnClick = true; });
    // The button is looked up anew after each frame, so closing the shop gives null and ends the
    // loop.
    while (IsThere(button) && button->IsSelfActive() && !bOnClick) {
      co_yield GuideRunState::Running;
      button = FindButton();
    }
    // A press counts even if the button went away with it: the flag decides, not the reason why
    // the loop ended.
    co_yield bOnClick ? GuideRunState::Success : GuideRunState::Failure;
  }

  void Stop() override {
    GuideRunAction::Stop();
    UUIManager::S().SetEnableRect(nullptr);
    if (observedButton) std::exchange(observedButton, nullptr)->clicked.Disconnect(*this);
  }

  Ref<Button> observedButton;
  bool bOnClick = false;
};
HANDLE_ACTION(OverEventUIWithNotifyMessageActionImpl);

// Runs a light round the commission button of the main screen, and waits for a press on it.
class ShowCommissionFailNotifyActionImpl : public GuildRunActionCompoiste<ShowCommissionFailNotifyAction> {
  static constexpr std::string_view kButton = "Root_Panel/BtnCommissior/BtnFuncCommissior";

  // Follows the main screen as it closes and opens. Each time it is there the button is looked up
  // afresh and, if found, watched and lit; when the screen goes, that is undone. Only a press
  // completes the step, and there is no Failure.
  GuideSequence Execute() override {
    bEnd = false;
    while (true) {
      if (UUIManager::S().GetUIWindow<UICastle>()) {
        trBtn = UUIManager::S().GetTranByNamePath("UICastle", kButton, false, false);
        if (trBtn) {
          if ((button_ = trBtn->Get<Button>())) button_->clicked.Connect(*this, [this] { bEnd = true; });
          ShowCommissionParticleRange(true);
        }
        while (UUIManager::S().GetUIWindow<UICastle>() && !bEnd) co_yield GuideRunState::Running;
      }
      ShowCommissionParticleRange(false);
      ForgetButton();
      if (bEnd) break;
      // Gives the frame back while the main screen is absent; without it the outer loop would spin
      // inside a single frame.
      co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }

 public:
  // Can be called with the same value repeatedly: a light is made only when none is held, and
  // destroyed only when one is. Execute and Stop both rely on this.
  void ShowCommissionParticleRange(bool bShow) {
    if (bShow && !_eff && trBtn) {
      _eff = UIRunEffect::CreateRectEffect(trBtn, static_cast<float>(Action().size), static_cast<float>(Action().speed),
                                           {}, kForever);
    } else if (!bShow && _eff) {
      std::exchange(_eff, nullptr)->Destroy();
    }
  }

 private:
  void ForgetButton() {
    if (button_) std::exchange(button_, nullptr)->clicked.Disconnect(*this);
    trBtn = nullptr;
  }

  void Stop() override {
    GuideRunAction::Stop();
    ShowCommissionParticleRange(false);
    ForgetButton();
  }

  bool bEnd = false;
  Ref<Node> trBtn;
  Ref<Button> button_;
  Ref<UIRunEffect> _eff;
};
HANDLE_ACTION(ShowCommissionFailNotifyActionImpl);

}  // namespace game::guide
