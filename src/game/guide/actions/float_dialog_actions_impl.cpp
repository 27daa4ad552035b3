// The floating dialog, the black side bars and the particle trail round a control.
#include "engine/scene/time.h"
#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/actions/pointer_actions.h"
#include "game/story/windows/dialog/uui_floatdialog.h"
#include "game/ui/effects/run_effects.h"
#include "game/ui/input/masks.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_small_popups.h"

namespace game::guide {

// Plays a conversation in the floating bubble, over a control when the script names one, until it has been read.
// Input is held from the start until the bubble shows, and again from its end until the step moves on.
class ShowGuideFloadDialogActionImpl : public GuildRunActionCompoiste<ShowGuideFloatDialogAction> {
  void Start() override {
    m_bFinish = false;
    GuideRunAction::Start();
    Mask();
  }

  void Stop() override {
    GuideRunAction::Stop();
    Unmask();
    if (Action().DelayDestory < 0) UUIManager::S().TryToHideWindow<UUIFloatdialog>();
  }

  GuideSequence Execute() override {
    co_yield GuideRunState::Running;
    const std::string& anchor_path = Action().ObjNameAndSpecArg;
    Ref<Node> anchor;
    if (!anchor_path.empty()) {
      const size_t slash = anchor_path.find('/');
      const std::string name = anchor_path.substr(0, slash);
      const std::string path = slash == std::string::npos ? std::string() : anchor_path.substr(slash + 1);
      anchor = UUIManager::S().GetTranByNamePath(name, path, true, false);
    }
    const bool anchored = bool(anchor);
    Ref<UUIFloatdialog> dialog = UUIManager::S().GetUIWindow<UUIFloatdialog>();
    // An anchored conversation does not talk over one that is open.
    if (!anchored || !dialog) {
      if (!dialog) dialog = UUIManager::S().TryToCreateWindow<UUIFloatdialog>();
      if (!dialog) throw std::runtime_error("No floating dialog for the tutorial");
      const Shared<bool> finished = finished_ = MakeShared<bool>(false);
      dialog->ShowDailogById(Action().DialogId, anchor, [finished](auto&&...) { *finished = true; });
      dialog->ShowAsConfirm(true);
    }
    co_yield GuideRunState::Running;
    Unmask();
    while (true) {
      if (finished_ && *finished_) {
        OnCallBack();
        co_yield GuideRunState::Success;
        co_return;
      }
      const bool gone = anchored ? !anchor || !anchor->IsActive() : !UUIManager::S().GetUIWindow<UUIFloatdialog>();
      if (gone) {
        co_yield GuideRunState::Failure;
        co_return;
      }
      co_yield GuideRunState::Running;
    }
  }

  // The conversation has been read: input waits for the next step.
  void OnCallBack() {
    m_bFinish = true;
    Mask();
  }

  void Mask() {
    if (std::exchange(masked, true)) return;
    UUIManager::S().MaskGuide();
  }

  void Unmask() {
    if (std::exchange(masked, false)) UUIManager::S().UnMaskGuide(false);
  }

  bool m_bFinish = false;
  bool masked = false;
  // Set by the bubble, which may call back after this action has gone.
  Shared<bool> finished_;
};
HANDLE_ACTION(ShowGuideFloadDialogActionImpl);

// Black bars above and below, for a while or until somebody hides them.
class ShowBlackSideActionImpl : public GuildRunActionCompoiste<ShowBlackSideAction> {
  void Stop() override {
    if (running_) Hide();
    GuideRunAction::Stop();
  }

  GuideSequence Execute() override {
    running_ = true;
    bars_ = UUIManager::S().TryToCreateWindow<UIBlackSide>();
    if (!bars_) throw std::runtime_error("No black side bars for the tutorial");
    bars_->ShowAsConfirm(false);
    if (Action().ContainPlayerInfo) UITools::SetTopInfoStyle(TopInfoStyle::None);
    const bool timed = Action().autoHide > 0;
    const float end = engine::Time::Now() + Action().autoHide / 1000;
    while (true) {
      if (timed && engine::Time::Now() >= end) {
        Hide();
        co_yield GuideRunState::Success;
        co_return;
      }
      co_yield GuideRunState::Running;
      if (!bars_ || !bars_->IsVisable()) {
        // Somebody else hid them, and the bar's style is theirs now.
        running_ = false;
        co_yield GuideRunState::Failure;
        co_return;
      }
    }
  }

  void Hide() {
    running_ = false;
    if (bars_) bars_->HideWindow();
    if (Action().ContainPlayerInfo) UITools::SetTopInfoStyle(TopInfoStyle::StorageAndBaseInfo);
  }

  Ref<UIBlackSide> bars_;
  bool running_ = false;
};
HANDLE_ACTION(ShowBlackSideActionImpl);

// Runs sparks round a control and waits for its tap, or for a time.
class ParticleRangeActionImpl : public GuildRunActionCompoiste<ParticleRangeAction> {
  using ShowRangeType = ParticleRangeAction::ShowRangeType;
  static constexpr float kSearchSeconds = 2;
  static constexpr int kFramesBetweenSearches = 3;
  // No end to speak of.
  static constexpr float kForever = 9999999;

  void Stop() override {
    if (eff) eff->Destroy();
    if (Action().model && blocked_) UUIManager::S().SetEnableRect(nullptr);
    if (overrider_) overrider_->Destroy();
    blocked_ = false;
    GuideRunAction::Stop();
  }

  GuideSequence Execute() override {
    const auto& act = Action();
    clicked = false;
    trans = nullptr;
    const float search_end = engine::Time::Now() + kSearchSeconds;
    // A trail of a quest has nothing to look for, and gives up when the search would.
    while (!trans && engine::Time::Now() <= search_end) {
      if (act.type != ShowRangeType::Quest)
        trans = UUIManager::S().GetTranByNamePath(act.uiName, act.path, false, false);
      if (trans) break;
      for (int frame = 0; frame < kFramesBetweenSearches; ++frame) co_yield GuideRunState::Running;
    }
    if (!trans) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    SetUp();
    const float seconds = act.duration >= 1 ? static_cast<float>(act.duration) / 1000 : kForever;
    const float end = engine::Time::Now() + seconds;
    while (true) {
      if (engine::Time::Now() >= end) break;
      if (!trans || !trans->IsActive()) {
        co_yield GuideRunState::Failure;
        co_return;
      }
      if (clicked) break;
      co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }

  void SetUp() {
    const auto& act = Action();
    if (act.model) {
      UUIManager::S().SetEnableRect(trans->Get<UiRect>());
      blocked_ = true;
    }
    if (act.bUseClickHandler) {
      // The control's own handlers hear the tap only when the script lets them.
      overrider_ = trans->GetOrAdd<PointerEventOverrider>();
      overrider_->EnableInvoke = act.callAction;
      overrider_->onPointerClick.Connect(*this, [this] { clicked = true; });
    }
    const float seconds = act.duration >= 1 ? static_cast<float>(act.duration) / 1000 : kForever;
    const auto speed = static_cast<float>(act.speed);
    eff = act.type == ShowRangeType::Circle
              ? UIRunEffect::CreateRectEffect(trans, static_cast<float>(act.size), speed, {}, seconds)
              : UIRunEffect::CreateRectEffect(trans, static_cast<float>(act.size), static_cast<float>(act.size1), speed,
                                              {}, seconds);
  }

  Ref<UIRunEffect> eff;
  bool clicked = false;
  Ref<Node> trans;
  Ref<PointerEventOverrider> overrider_;
  bool blocked_ = false;
};
HANDLE_ACTION(ParticleRangeActionImpl);

}  // namespace game::guide
