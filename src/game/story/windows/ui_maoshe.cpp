/*
 * Runs a room with a cat, books and things to tap, seen through the room's own camera. Showing the
 * window hides the main camera and creates the cat; a tap is cast as a ray into the room and
 * handed to whatever it hits. Timed effects wait in actionList, which OnUpdate works off, and the
 * skip flag they clear holds back the cat's next action. Hiding the window removes the cat and
 * leaves the room.
 */
#include "game/story/windows/ui_maoshe.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/random.h"
#include "engine/canvas/ui_tweens.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/core/res/resources_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/story/maoshe_cfg.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

REGISTER_WINDOW(UIMaoshe);

namespace {

constexpr const char* kCatName = "CatDummy";
constexpr const char* kStandName = "maoshe_gushi";
constexpr const char* kCatController = "AnimatorPrefab/NPC_maoshe_mao";
constexpr Vec3 kCatColliderCentre{0, 0.38f, 0};

}  // namespace

bool UIMaoshe::InMaoShe() { return bool(UUIManager::S().GetUIWindow<UIMaoshe>()); }

void UIMaoshe::InitModel() {
  OnClick(close_, SoundID::EQuit, [this] { BackToMain(); });
}

void UIMaoshe::OnShow() {
  UUIAutoGenWindow::OnShow();
  SetHideMainCam(true);
  UITools::SetTopInfoStyle(TopInfoStyle::None);
  CreateCat();
  // The mask starts opaque and fades, so the cat is already in place when the room comes into
  // view.
  back_mask_->SetAlpha(1);
  TweenAlpha(*back_mask_, 0, kMaskFade);
}

void UIMaoshe::CreateCat() {
  // Removes a cat left from an earlier call, so there is never a second one in the room.
  if (cat_) cat_->DestroyNow();
  catAnimator = nullptr;
  // The figure's own node holds its collider; the model hangs below it.
  const Ref<Node> model = CastlePerceptionView::S().CreateDummyNcp(kCatNpc);
  cat_ = model ? model->Parent() : nullptr;
  if (!cat_) return;
  // onTap recognises the cat by this name.
  cat_->SetName(kCatName);
  if (maoCfg && maoCfg->CatPos) {
    cat_->SetParent(maoCfg->CatPos);
    cat_->SetLocalPosition(Vec3(0));
    cat_->SetLocalRotation(Quat(1, 0, 0, 0));
  }
  if (const Ref<CapsuleCollider> collider = cat_->Get<CapsuleCollider>()) collider->center = kCatColliderCentre;
  const Ref<Animator> animator = cat_->GetInTree<Animator>();
  if (const Shared<AnimatorController> controller = ResourcesManager::S().TryLoad<AnimatorController>(kCatController);
      controller && animator) {
    animator->SetController(controller);
    // Set only once the controller is loaded. Without it the cat just stands there, and the sleep
    // timer and taps leave it alone.
    catAnimator = animator;
  }
}

void UIMaoshe::OnUpdate() {
  if (!actionList.empty()) {
    // Only the front entry counts down, so waits follow one another: entries of 2 and 1 seconds
    // fire after about 2 and 3.
    actionList.front().time -= Time::Delta();
    if (actionList.front().time < 0) {
      // Taken out and popped before the call, since a callback may itself change the list.
      const std::function<void()> callBack = std::move(actionList.front().callBack);
      actionList.pop_front();
      if (callBack) callBack();
    }
  }
  lastTap -= Time::Delta();
  // Despite its name, lastTap is the time left until sleep, refilled by a tap on the cat.
  if (lastTap < 0) {
    lastTap = tapSleep;
    if (catAnimator) {
      catAnimator->SetInt("sleep", 1);
      skip = true;
      AddAction(kSleepPause, [this] { skip = false; });
    }
  }
}

void UIMaoshe::onTap(const Gesture& gesture) {
  if (!maoCfg || !maoCfg->RoomCamera) return;
  const std::optional<RayHit> hit = Physics::Raycast(maoCfg->RoomCamera->ScreenRay(gesture.position), kTapReach,
                                                     LayerMask::Of({"Default", "Avatar"}));
  if (!hit || !hit->node) return;
  Node& node = *hit->node;
  // The order matters: books are matched through their parents, so a hit on any part counts, and
  // the cat must come before the animator test or it would be treated as furniture.
  if (const Ref<MaoSheBoxView> book = node.GetInParents<MaoSheBoxView>()) return book->OnTap();
  if (node.Name() == kCatName) return OnTapCat(node);
  if (const Ref<Animator> animator = node.Get<Animator>()) return OnTapAnimated(node, *animator);
  if (maoCfg->AllBooksIdle()) {
    AudioMgr::S().PlaySound(SoundID::STORY_CLOSE);
    maoCfg->closeAllBooks();
  }
}

void UIMaoshe::OnTapCat(Node&) {
  if (!catAnimator) return;
  lastTap = tapSleep;
  // A tap on a sleeping cat only wakes it, even while skip is set; an action needs another tap.
  if (catAnimator->GetInt("sleep") != 0) {
    catAnimator->SetInt("sleep", 0);
    return;
  }
  if (skip) return;
  catAnimator->SetTrigger("action" + std::to_string(Global<Random>().Range(0, kCatActions)));
  skip = true;
  AddAction(kActionPause, [this] { skip = false; });
}

void UIMaoshe::OnTapAnimated(Node& node, Animator& animator) {
  animator.SetBool("click", true);
  maoCfg->animList.push_back(Ref(&animator));
  // Other animated things play their click and show a notice; only the stand opens the books.
  if (node.Name() != kStandName) {
    AudioMgr::S().PlaySound(SoundID::EClickCancel);
    UUITipDrawer::S().ShowNotifyWord("NoopenTips01");
    return;
  }
  AudioMgr::S().PlaySound(SoundID::OPEN_STORY);
  maoCfg->OpenBooks();
  // The node is captured by itself, so hiding the effect later does not go through maoCfg.
  const Ref<Node> effect = maoCfg->DianJiEffect;
  AddAction(kStandEffectTime, [effect] {
    if (effect) effect->SetActive(false);
  });
  if (effect) effect->SetActive(true);
}

void UIMaoshe::BackToMain() {
  if (const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor(); camera && camera->CastleCamera) {
    // The castle's camera is switched on before the window goes, so the view has a camera to
    // return to.
    camera->CastleCamera->GetNode().SetActive(true);
  }
  HideWindow();
}

void UIMaoshe::OnHide() {
  UUIAutoGenWindow::OnHide();
  if (cat_) cat_->DestroyNow();
  // Cleared so that OnDestory does not destroy the cat again; that call is for a window destroyed
  // with its cat still present.
  cat_ = nullptr;
  catAnimator = nullptr;
  if (maoCfg) maoCfg->CamToMainCastle();
  // The room goes with the window, also when a page or another gate covers it: none can come back to the window, and
  // the castle takes its taps again.
  GoBack();
}

void UIMaoshe::OnDestory() {
  if (cat_) cat_->DestroyNow();
  UUIAutoGenWindow::OnDestory();
}

}  // namespace game
