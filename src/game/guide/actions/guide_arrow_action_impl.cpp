// Points at a target with the arrow window, and waits for the tap on its circle.
#include "engine/scene/time.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/commission/explore_views.h"
#include "game/core/app/u_appliaction.h"
#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/actions/pointer_actions.h"
#include "game/guide/visuals/guide_arrow_to_obj.h"
#include "game/story/cutscene_mgr.h"
#include "game/ui/uui_manager.h"

namespace game::guide {

// Start masks input, Execute finds the target and shows the arrow, and Stop hides the window and
// drops the finder. The mask ends one frame after the arrow shows, earlier if another screen needs
// the taps, or at the latest in Stop. A step on boxes ends when they are gone; other steps succeed
// with the tap.
class ShowGuideArrowActionImpl : public GuildRunActionCompoiste<ShowGuideArrowAction> {
 public:
  class GuideArrowActionGenerator : public IGuideArrowArgsGenerator {
   public:
    explicit GuideArrowActionGenerator(const ShowGuideArrowAction& data) : m_ActData(data) {}

    GuideArrowArgs Generate() override {
      GuideArrowArgs args;
      args.ArrowDeltaPos = {m_ActData.ArrowDeltaPos.x, m_ActData.ArrowDeltaPos.y};
      args.ArrowAngle = m_ActData.ArrowAngle;
      args.CircleDeltaPos = {m_ActData.CircleDeltaPos.x, m_ActData.CircleDeltaPos.y};
      args.IsModal = m_ActData.IsModal;
      args.HideTime = m_ActData.HideTime;
      args.ScaleX = m_ActData.ScaleX;
      args.IsFollow = m_ActData.IsFollow;
      args.IsMask = m_ActData.IsMask;
      args.CircleScale = {m_ActData.CircleScale.x, m_ActData.CircleScale.y, m_ActData.CircleScale.z};
      args.targetPath = m_ActData.UserToken;
      args.particleInfo = m_ActData.ParticleInfo;
      args.ClickTime = m_ActData.ClickTime;
      args.InvokeClickEvent = m_ActData.InvokeTapEvent;
      return args;
    }

    // Held by reference, so the generator must not outlive the action's data; Stop drops the
    // finder that was given it.
    const ShowGuideArrowAction& m_ActData;
  };

 private:
  using Kind = GuideArrowToObjType;

  void Start() override {
    GuideRunAction::Start();
    m_onClick = false;
    finder_.reset();
    UUIManager::S().MaskGuide();
    masked_ = true;
  }

  void Stop() override {
    GuideRunAction::Stop();
    if (const Ref<UIGuideArrow> window = UUIManager::S().GetUIWindow<UIGuideArrow>()) window->HideWindow();
    ReleaseMask();
    finder_.reset();
  }

  // The hold taken at the start goes once, whether the arrow showed or the step was left before.
  void ReleaseMask() {
    if (std::exchange(masked_, false)) UUIManager::S().UnMaskGuide(false);
  }

  // A root that has gone counts as empty, so the step can end even if the whole box layer is taken
  // away.
  bool BoxesGone() const { return !rootExploreBoxView || rootExploreBoxView->ChildCount() == 0; }

  GuideSequence Execute() override {
    const auto& act = Action();
    co_yield GuideRunState::Running;
    co_yield GuideRunState::Running;
    mGuideArrowToObjType = static_cast<Kind>(act.ArrowToObjType);
    finder_ = GuideArrowToObj::CreateGuideArrowToObj(mGuideArrowToObjType);
    if (!finder_) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    finder_->Init(std::make_unique<GuideArrowActionGenerator>(act));
    finder_->SetArrowInfo();
    finder_->OnClickCallback = [this] { OnClick(); };
    const bool is_box = mGuideArrowToObjType == Kind::GuideArrowToBox;
    if (is_box) {
      rootExploreBoxView = CastlePerceptionView::S().GetRoot<ExploreBoxView>();
      if (const Ref<UIGuideArrow> window = UUIManager::S().GetUIWindow<UIGuideArrow>()) window->CancelButtonClick();
    }
    const bool is_ui = mGuideArrowToObjType == Kind::GuideArrowToUI;
    if (is_ui && act.WaitForUIComponentInSeconds > 0) {
      float left = act.WaitForUIComponentInSeconds;
      // The window's name is the part before the first slash; a token without one is taken whole,
      // since npos as a length reaches to the end.
      const std::string host = act.UserToken.substr(0, act.UserToken.find('/'));
      while (!(finder_->ObjTran && finder_->ObjTran->IsActive())) {
        // Hidden or covered since it was made, or taken down by a cutscene such as a story's, the lesson's window
        // leaves the taps to what shows; one still on its way keeps them from the screen that it replaces.
        const bool made = UUIManager::S().GetUIWindowByName(host) != nullptr;
        if ((made || CutsceneMgr::S().InCutscene()) && !UUIManager::S().IsNoCovered(host)) ReleaseMask();
        finder_->SetArrowInfo();
        // The target is looked for once more before the time is tested. With 1 second to wait and
        // frames of 0.25, the loop looks five times and yields four times, and the test after it
        // decides between showing the arrow and Failure.
        if (left <= 0) break;
        left -= Time::Delta();
        co_yield GuideRunState::Running;
      }
      if (!finder_->ObjTran || !finder_->ObjTran->IsActive()) {
        co_yield GuideRunState::Failure;
        co_return;
      }
    }
    finder_->Show();
    // Without a target path there is no control to keep an eye on, so such an arrow waits for the
    // tap alone.
    const bool watched = !finder_->m_Args.targetPath.empty();
    co_yield GuideRunState::Running;
    ReleaseMask();
    while (true) {
      // For boxes the tap flag does not end the step, as a tap is passed on for one box and there
      // may be several; the step lasts until the root has no children.
      if (is_box) {
        if (BoxesGone()) break;
      } else if (m_onClick) {
        break;
      } else if (is_ui && watched) {
        const Ref<Node> target = finder_->ObjTran;
        // The tap is tested before this, so a control that closes because it was tapped still
        // gives Success.
        if (!target || !target->IsActive()) {
          if (const Ref<UIGuideArrow> window = UUIManager::S().GetUIWindow<UIGuideArrow>()) window->HideWindow();
          co_yield GuideRunState::Failure;
          co_return;
        }
      }
      co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }

  // For a box, the tap on the arrow is passed to the castle as a tap on the first child that
  // carries a box view, one box for each tap. For other kinds of target it only sets the flag that
  // the loop in Execute reads.
  void OnClick() {
    if (mGuideArrowToObjType != Kind::GuideArrowToBox) {
      m_onClick = true;
      return;
    }
    Ref<ExploreBoxView> box;
    if (rootExploreBoxView) {
      for (const Ref<Node>& child : rootExploreBoxView->Children()) {
        if ((box = child->Get<ExploreBoxView>())) break;
      }
    }
    // With no box left there is nothing to open.
    if (!box) {
      m_onClick = true;
      return;
    }
    if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) gate->OnTapExploreBox(box);
  }

  bool m_onClick = false;
  bool masked_ = false;
  Kind mGuideArrowToObjType = Kind::GuideArrowInvalid;
  Ref<Node> rootExploreBoxView;
  std::unique_ptr<GuideArrowToObj> finder_;
};
HANDLE_ACTION(ShowGuideArrowActionImpl);

}  // namespace game::guide
