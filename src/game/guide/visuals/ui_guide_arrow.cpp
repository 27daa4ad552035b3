/*
 * Shows one reusable window over the target described by m_Data. OnShow applies that data from
 * scratch, since the window outlives each arrow, and OnUpdate then moves the arrow and circle
 * after the target and runs the two timers. A tap on the circle, or the click timer, hides the
 * window and runs the callback once, while a tap on the panel plays the closing ring. If
 * particleInfo is set, a frame of light on the target takes the place of the arrow and halo.
 */
#include "game/guide/visuals/ui_guide_arrow.h"

#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/guide/visuals/guide_hole_effect.h"
#include "game/ui/effects/run_effects.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/motion/ui_particles.h"

namespace game::guide {
namespace {

// The picture that a frame of light runs round: the button's, the toggle's, or that of a press-and-click control.
Ref<Image> FramedImage(const Ref<Node>& target) {
  // A button or toggle whose target graphic is missing or is no Image does not end the search; the
  // next kind of control is tried.
  if (const Ref<Button> button = target->Get<Button>()) {
    if (const Ref<Image> image = button->TargetGraphic().As<Image>()) return image;
  }
  if (const Ref<Toggle> toggle = target->Get<Toggle>()) {
    if (const Ref<Image> image = toggle->TargetGraphic().As<Image>()) return image;
  }
  if (target->Get<OnClickPressEvent>()) return target->Get<Image>();
  return nullptr;
}

}  // namespace

bool UIGuideArrow::HoldsTheScreen() {
  const Ref<UIGuideArrow> arrow = UUIManager::S().GetUIWindow<UIGuideArrow>();
  return UAppliaction::S().IsInGuide() || (arrow && arrow->IsVisable());
}

void UIGuideArrow::LiftOver(UUIWindow& window, int rank) {
  constexpr int kRankStep = 10;
  // Ranks are ten orders apart: rank 2 gives 4600 + 2 * 10 = 4620.
  window.GetRootCanvas()->SetSortingOrder(kSortingOrder + rank * kRankStep);
}

void UIGuideArrow::InitModel() {
  IgnoreLayer = true;
  // Made once and shown again for every arrow, also while the last one is still going.
  CanDestoryWhenHidden = false;
  // Old connections go first, so that each button has one handler even if this runs again.
  circle_->clicked.DisconnectAll();
  bg_panel_->clicked.DisconnectAll();
  circle_->clicked.Connect(*this, [this] { OnCircleBtnClick(); });
  bg_panel_->clicked.Connect(*this, [this] { OnBgPanel(); });
}

void UIGuideArrow::OnShow() {
  UUIAutoGenWindow::OnShow();
  // Undoes a CancelButtonClick from an earlier arrow. It also turns the panel on, so SetModal has
  // to come later to set the panel by IsModal.
  ResetButtonClick();
  // Must come before SetArrowPos, which hands the mask its origin only while the mask is active.
  SetMask(m_Data.IsMask);
  if (const auto scale = ParseScriptNumber<float>(m_Data.ScaleX)) {
    const Vec3 old = arrow_parent_->GetNode().LocalScale();
    arrow_parent_->GetNode().SetLocalScale({*scale, old.y, old.z});
  }
  const Vec2 target = m_Data.GetPosCallBack ? m_Data.GetPosCallBack() : m_Data.ObjPos;
  SetArrowPos(target + m_Data.ArrowDeltaPos);
  SetArrowRotation(m_Data.ArrowAngle);
  SetCirclePos(m_Data.ObjPos + m_Data.CircleDeltaPos);
  SetCircleScale(m_Data.CircleScale);
  m_Follow = m_Data.IsFollow;
  GetRootCanvas()->SetSortingOrder(kSortingOrder);
  CreateEffect();
  SetModal();
}

void UIGuideArrow::OnHide() {
  UUIAutoGenWindow::OnHide();
  m_Follow = false;
}

void UIGuideArrow::OnDestory() {
  if (guideHoleEffect) std::exchange(guideHoleEffect, nullptr)->GetNode().Destroy();
  UUIAutoGenWindow::OnDestory();
}

void UIGuideArrow::CancelButtonClick() {
  // The circle stops reacting, its picture stops taking hits and the panel goes away;
  // ResetButtonClick reverses all three.
  circle_->SetInteractable(false);
  if (const Ref<Graphic> image = circle_->TargetGraphic()) image->SetTakesHits(false);
  ActiveSelfObject(bg_panel_, false);
}

void UIGuideArrow::ResetButtonClick() {
  circle_->SetInteractable(true);
  if (const Ref<Graphic> image = circle_->TargetGraphic()) image->SetTakesHits(true);
  ActiveSelfObject(bg_panel_, true);
}

void UIGuideArrow::SetMask(bool mask) {
  m_Mask = mask;
  ActiveSelfObject(mask_, mask);
}

void UIGuideArrow::SetArrowRotation(float angle) {
  arrow_parent_->GetNode().SetLocalRotation(FromEuler({0, 0, angle}));
}

void UIGuideArrow::SetModal() {
  UUIAutoGenWindow::SetModal();
  ActiveSelfObject(bg_panel_, m_Data.IsModal);
}

void UIGuideArrow::SetArrowPos(Vec2 position) {
  arrow_parent_->SetAnchoredPosition(position);
  // The depth is written after the anchored position and changes only z, so x and y stay where the
  // anchoring put them.
  Vec3 local = arrow_parent_->GetNode().LocalPosition();
  local.z = -10000;
  arrow_parent_->GetNode().SetLocalPosition(local);
  if (mask_->GetNode().IsActive()) {
    if (const Shared<Material>& material = mask_->GetMaterial()) material->SetVector("_Origin", {position, 204.4f, 0});
  }
}

void UIGuideArrow::SetCircleScale(Vec3 scale) {
  circle_parent_->GetNode().SetLocalScale(scale);
  bool any = false;
  for (const Ref<UIParticlesSystem>& particles : circle_parent_->GetNode().GetAllInTree<UIParticlesSystem>()) {
    particles->GetNode().SetLocalScale(scale);
    any = true;
  }
  if (any) circle_parent_->GetNode().SetLocalScale(scale);
}

void UIGuideArrow::ShowPointer(bool arrow, bool circle) {
  ActiveSelfObject(arrow_parent_, arrow);
  ActiveSelfObject(circle_parent_, circle);
}

void UIGuideArrow::OnUpdate() {
  // Until there is a target, each update asks the callback for one and does nothing else, so
  // neither timer counts down. Placing starts in the update after it is found.
  if (!m_Data.m_Target) {
    if (m_Data.GetObjTranCallBack) m_Data.m_Target = m_Data.GetObjTranCallBack();
    return;
  }
  const Vec2 target = m_Data.GetPosCallBack ? m_Data.GetPosCallBack() : m_Data.ObjPos;
  SetArrowPos(target + m_Data.ArrowDeltaPos);
  SetCirclePos(target + m_Data.CircleDeltaPos);
  if (m_Data.particleInfo.empty()) {
    ActiveSelfObject(halo_, true);
    // A greyed control takes no tap, so nothing points at it until it is enabled.
    const Ref<Selectable> control = m_Data.m_Target->Get<Selectable>();
    const bool shown = !control || control->IsInteractable();
    ShowPointer(shown, shown);
  } else {
    ActiveSelfObject(arrow_parent_, false);
    ActiveSelfObject(halo_, false);
  }
  const float delta = Time::Delta();
  // Zero means no timer. With 0.5 left and frames of 0.2, the third update brings it below zero
  // and hides the window; resetting it to zero keeps it from firing again.
  if (m_Data.HideTime > 0 && (m_Data.HideTime -= delta) <= 0) {
    m_Data.HideTime = 0;
    HideWindow();
  }
  // Takes the same path as a real tap, so the callback runs at most once, whichever comes first.
  if (m_Data.ClickTime > 0 && (m_Data.ClickTime -= delta) <= 0) {
    m_Data.ClickTime = 0;
    OnCircleBtnClick();
  }
}

void UIGuideArrow::OnCircleBtnClick() {
  HideWindow();
  // The callback is moved out before it runs, so it can set new data or show the next arrow
  // without destroying itself. The window is hidden and the effect removed beforehand, because
  // afterwards m_Data may name another target.
  if (const auto callback = std::exchange(m_Data.BtnClickCallBack, nullptr)) {
    DestoryEffect();
    callback();
  }
}

void UIGuideArrow::OnBgPanel() {
  // The ring is made at the first tap that needs it, and again if the last one has gone after
  // playing.
  if (!guideHoleEffect) guideHoleEffect = GuideHoleEffect::Create();
  if (!guideHoleEffect) return;
  // The ring closes on the circle while that is shown, and otherwise on the target itself.
  if (circle_parent_->GetNode().IsActive()) {
    guideHoleEffect->GetNode().SetParent(Root());
    guideHoleEffect->GetNode().SetLocalScale(Vec3(1));
    guideHoleEffect->StartTweenUIScale(circle_parent_->GetNode());
  } else if (m_Data.m_Target) {
    guideHoleEffect->StartTween(*m_Data.m_Target);
  }
}

void UIGuideArrow::CreateEffect() {
  // The text is a command, then a bar and its argument: "0|10,20" splits into "0" and "10,20".
  // Without a bar the whole text is the command and the argument is empty.
  const std::string_view info = m_Data.particleInfo;
  ActiveSelfObject(arrow_parent_, info.empty());
  ActiveSelfObject(halo_, info.empty());
  const Ref<Node> target = m_Data.m_Target;
  if (info.empty() || !target) return;
  const Ref<Image> image = FramedImage(target);
  if (!image) return;
  const Vec2 size = image->Rect().Size();
  const size_t bar = info.find('|');
  const std::string_view command = info.substr(0, bar);
  const std::string_view argument = bar == std::string_view::npos ? std::string_view{} : info.substr(bar + 1);
  if (command == "0") {
    std::vector<float> numbers;
    for (const auto part : std::views::split(argument, ',')) {
      // Parts that are not plain numbers are skipped: "10,x,20" still gives two, but "10, 20"
      // gives one, as the space spoils the second, and ends in the error below.
      if (const auto number = ParseScriptNumber<float>(std::string_view(part.begin(), part.end())))
        numbers.push_back(*number);
    }
    if (numbers.size() < 2) {
      Debuger::LogError(fmt::format("GuideParticleRange:Execute arg4 is error!arg4 is {}", argument));
      return;
    }
    // For "0|10,20" on a picture of 100 by 50 this passes 110, 70 and 75, the last being half the
    // width plus half the height.
    UIRunEffect::CreateRectEffect(target, size.x + numbers[0], size.y + numbers[1], size.x / 2 + size.y / 2, {}, 0);
  } else if (command == "1") {
    const auto radius = ParseScriptNumber<float>(argument);
    if (!radius) {
      Debuger::LogError(fmt::format("GuideParticleRange:Execute arg4 is error!r is {}", argument));
      return;
    }
    // Only the width counts here: "1|5" on a picture 100 wide passes 55.
    UIRunEffect::CreateRectEffect(target, size.x / 2 + *radius, 180, {}, 0);
  } else if (command == "-1") {
    DestoryEffect();
  }
}

void UIGuideArrow::DestoryEffect() {
  // Looks only at the current target, so it has to run before m_Data is replaced.
  if (!m_Data.m_Target) return;
  if (const Ref<UIRunEffect> effect = m_Data.m_Target->Get<UIRunEffect>()) effect->Destroy();
}
REGISTER_WINDOW(UIGuideArrow);

}  // namespace game::guide
