// Points the hand at one control, lets taps reach only it, and waits for the tap.
#include "game/core/ext/text_parsing.h"
#include "game/guide/actions/risker_property.h"
#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/actions/pointer_actions.h"
#include "game/guide/visuals/ui_guide_zhi_yin.h"
#include "game/risker/windows/recruit/ui_recruit_risker.h"
#include "game/ui/input/masks.h"
#include "game/ui/uui_manager.h"

namespace game::guide {

// Execute looks for the control through GetTrans, PointAt sets up the hand, the tap area and the
// click callback, and Stop takes them down again.
class ShowZhiYinActionImpl : public GuildRunActionCompoiste<ShowZhiYinAction> {
  using EZhiYinType = ShowZhiYinAction::EZhiYinType;

 public:
  bool BindingUI() const { return !Action().uiPath.empty(); }
  static bool IsTransformActive(const Ref<Node>& node) { return node && node->IsActive(); }

  // Gives an empty reference while the control cannot be found. Execute treats that as not there
  // yet and asks again on a later frame.
  Ref<Node> GetTrans() const {
    const auto& act = Action();
    switch (act.eZhiYingType) {
      case EZhiYinType::Normal:
        return UUIManager::S().GetTranByNamePath(act.uiPath);
      case EZhiYinType::RecruitRisker: {
        const Ref<UIRecruitRisker> shop = UUIManager::S().GetUIWindow<UIRecruitRisker>();
        const auto property = ToRiskerProperty(act.eRiskerPropertyType);
        if (!shop || !property) return {};
        // The script's extra text is read as a number to tell which row is wanted.
        return shop->GetFeatureRiskerLifeTag(*property, GetIntFromStr(act.extra));
      }
    }
    return {};
  }

 private:
  void Stop() override {
    GuideRunAction::Stop();
    if (overrider_) overrider_->Destroy();
    overrider_ = nullptr;
    UUIManager::S().TryToHideWindow<UIGuideZhiYin>();
    // The tap area is released only if this action had set it. The exchange clears the mark too,
    // so a second Stop does not lift a limit set by another step.
    if (std::exchange(blocking_, false)) UUIManager::S().SetEnableRect(nullptr);
  }

  GuideSequence Execute() override {
    const auto& act = Action();
    // A tap left from an earlier run must not count for this one.
    bClick = false;
    Ref<Node> target = GetTrans();
    while (true) {
      if (act.IsModal && target) {
        PointAt(target);
        // The tap is tested before the control's state, so a tap that makes its own control vanish
        // still gives Success. A control that goes inactive untapped gives Failure.
        while (!bClick) {
          if (!IsTransformActive(target)) {
            co_yield GuideRunState::Failure;
            co_return;
          }
          co_yield GuideRunState::Running;
        }
        co_yield GuideRunState::Success;
        co_return;
      }
      co_yield GuideRunState::Running;
      if (IsTransformActive(target)) {
        co_yield bClick ? GuideRunState::Success : GuideRunState::Failure;
        co_return;
      }
      target = GetTrans();
    }
  }

  void PointAt(const Ref<Node>& target) {
    const auto& act = Action();
    UUIManager::S().SetEnableRect(target->Get<UiRect>());
    // Set before the hand is created, so that if the throw below happens, Stop still knows there
    // is a limit to lift.
    blocking_ = true;
    const Ref<UIGuideZhiYin> hand = UUIManager::S().TryToCreateWindow<UIGuideZhiYin>();
    if (!hand) throw std::runtime_error("No pointing hand for the tutorial");
    hand->SetPosition(target, {act.Offset.x, act.Offset.y, act.Offset.z});
    hand->ShowAsConfirm(false);
    hand->SetRotation({act.rotation.x, act.rotation.y, act.rotation.z});
    overrider_ = target->GetOrAdd<PointerEventOverrider>();
    overrider_->EnableInvoke = act.InvokeTapEvent;
    // The callback just sets a flag, and Execute sees it when it is next resumed. It uses this
    // action, which is why Stop destroys the overrider.
    overrider_->onPointerClick.Connect(*this, [this] { bClick = true; });
  }

  bool bClick = false;
  bool blocking_ = false;
  Ref<PointerEventOverrider> overrider_;
};
HANDLE_ACTION(ShowZhiYinActionImpl);

}  // namespace game::guide
