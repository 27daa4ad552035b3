// Pictures of the scene behind windows, the black fade and the mark of a tap.
#include "engine/canvas/ui_tweens.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "engine/render/camera/screen_effect.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/env/quality/quality_setting_manager.h"
#include "game/ui/base/ui_root.h"
#include "game/ui/ext/panel_animations.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/behaviours.h"

namespace game {
namespace {

// Divides each side of the picture below the post-processing level: a 1920 by 1080 screen gives
// 240 by 135, one sixty-fourth of the pixels.
constexpr int kLowQualityDivisor = 8;
constexpr int kLowestPostProcessingLevel = 3;
constexpr float kHolePictureSeconds = 0.88f;
// Alpha gained and lost per second, so the screen takes about a third of a second to turn black
// and a fifth to clear.
constexpr float kFadeInRate = 3, kFadeOutRate = 5;
constexpr float kClickEffectSeconds = 1.5f;
constexpr float kClickEffectSpread = 2;
constexpr std::string_view kRenderProfile = "Post-Processing/rz_Post-Processing_For_Render";
constexpr std::string_view kHoleProfile = "Post-Processing/rz_zcsxjxg";

Shared<PostProfile> LoadProfile(std::string_view path) { return ResourcesManager::S().Load<PostProfile>(path); }

}  // namespace

// Decides the size of the picture and whether the whole picture loads a filter; the hole picture
// loads its own at every level.
bool UUIManager::IsPostProcessing() {
  return QualitySettingManager::GetInstance().CurQualityLevel >= kLowestPostProcessingLevel;
}

// Size and quality are read only here, so a later change of either reaches the picture only
// through another call. The lower bound of 1 keeps a side valid when the division rounds it down
// to 0.
void UUIManager::InitRenderCameraSnap() {
  const Int2 screen = Screen::Size();
  const Int2 size = IsPostProcessing() ? screen : screen / kLowQualityDivisor;
  main_snap_ = MakeShared<RenderTexture>(glm::max(size, Int2(1)));
}

// The callback waits in a single slot that both kinds of picture share. The coroutine that
// finishes its picture empties the slot and calls it.
void UUIManager::TryRendererCameraSnap(RTMaskType type, UIAction callback) {
  on_take_snap_finish_ = std::move(callback);
  if (type == RTMaskType::HoleType) {
    StartCoroutine(*this, TakeHolePicture());
  } else if (type == RTMaskType::WholeType) {
    StartCoroutine(*this, TakeWholePicture());
  } else {
    Debuger::LogErrorFormat("Error RendererTexture Type: {0}", type);
  }
}

// A copy of the scene's camera draws one frame into the picture.
Coroutine UUIManager::TakeWholePicture() {
  if (!CastleCameraControllor::MainCamera()) co_return;
  const Ref<Node> node = Node::Create("__SnapCamera", GetNode());
  const Ref<Camera> snap = node->Add<Camera>();
  // Kept disabled so that it does not draw by itself; the one picture comes from the explicit
  // `Render` below.
  snap->SetEnabled(false);
  const Ref<PostProcessing> effects = node->Add<PostProcessing>();
  if (IsPostProcessing()) effects->profile = LoadProfile(kRenderProfile);
  co_await NextFrame();
  // Fetched again, since the scene's camera may have gone or been replaced during the wait.
  // Settings and pose are copied only now, so the picture matches the view of the frame in which
  // it is drawn.
  const Ref<Camera> main = CastleCameraControllor::MainCamera();
  if (!snap || !main) co_return node->Destroy();
  snap->CopySettings(*main);
  node->SetPosition(main->GetNode().Position());
  node->SetRotation(main->GetNode().Rotation());
  snap->target = main_snap_;
  snap->Render();
  co_await NextFrame();
  // The slot is emptied before the call, so a callback that asks for another picture can store its
  // own callback without losing it here.
  if (on_take_snap_finish_) std::exchange(on_take_snap_finish_, {})();
  if (snap) snap->target = nullptr;
  node->Destroy();
}

// The scene's own camera draws into the picture for a moment, through its filter and without the characters.
Coroutine UUIManager::TakeHolePicture() {
  co_await NextFrame();
  const Ref<Camera> camera = CastleCameraControllor::MainCamera();
  if (!camera) co_return;
  if (const Ref<PostProcessing> effects = camera->GetNode().Get<PostProcessing>()) {
    effects->profile = LoadProfile(kHoleProfile);
  }
  const LayerMask avatars = LayerMask::Only(kAvatarLayer);
  // Takes out the characters' layer alone and leaves the other bits: a mask of 1111 without 0100
  // becomes 1011. The layer is put back after the last draw.
  camera->culling_mask = camera->culling_mask & ~avatars;
  camera->target = main_snap_;
  co_await Seconds(kHolePictureSeconds);
  // The camera may have been destroyed during the wait, as on a change of scene.
  if (!camera) co_return;
  // This last draw comes before the characters' layer returns, so the finished picture is without
  // them.
  camera->Render();
  camera->culling_mask = camera->culling_mask | avatars;
  if (on_take_snap_finish_) std::exchange(on_take_snap_finish_, {})();
  // Without a target the camera draws to the screen again. Until here, the callback included, it
  // draws into the picture.
  camera->target = nullptr;
}

void UUIManager::ShowBlackMask(float pre_dur, UIAction callback, float post_dur) {
  StartCoroutine(*this, FadeBlackMask(pre_dur, std::move(callback), post_dur));
}

// The callback is taken by value, so the coroutine keeps it alive through the waits. It runs while
// the screen is fully black, which hides whatever it changes.
Coroutine UUIManager::FadeBlackMask(float pre_dur, UIAction callback, float post_dur) {
  const Ref<Image> black = BackImage();
  float alpha = 0;
  black->GetNode().SetActive(true);
  // Running past 1 means at least one frame is shown fully black before the wait. At 0.05 a frame
  // the loop takes 21 steps and ends at 1.05, which is why the colour is capped at 1.
  while (alpha < 1.01f) {
    alpha += Time::Delta() * kFadeInRate;
    black->SetColor(Color(0, 0, 0, std::min(1.0f, alpha)));
    co_await NextFrame();
  }
  co_await Seconds(pre_dur);
  if (callback) callback();
  co_await Seconds(post_dur);
  while (alpha > 0) {
    alpha -= Time::Delta() * kFadeOutRate;
    black->SetColor(Color(0, 0, 0, std::max(0.0f, alpha)));
    co_await NextFrame();
  }
  black->GetNode().SetActive(false);
}

void UUIManager::AddClickEffect(Vec3 screen_position) {
  const Ref<UiRect> top = Top();
  const Vec2 size = top->SizeDelta();
  const Int2 screen = glm::max(Screen::Size(), Int2(1));
  // Turns pixels into an offset from the layer's centre, in its own units. On a 1000 by 500 screen
  // with a layer of 2000 by 1000, a tap at (750, 125) lands at (500, -250).
  const Vec3 local(size.x * (screen_position.x - static_cast<float>(screen.x / 2)) / static_cast<float>(screen.x),
                   size.y * (screen_position.y - static_cast<float>(screen.y / 2)) / static_cast<float>(screen.y),
                   screen_position.z);
  const Ref<Node> effect = ResourcesManager::S().LoadUIEffect("clickeff_ui_screen", top->GetNode(), local);
  if (!effect) return;
  effect->SetLocalScale(Vec3(1));
  // Growth, fade and removal share one duration, so the node goes just as its effect ends.
  TweenScale(*effect, Vec3(kClickEffectSpread), kClickEffectSeconds).SetEase(Ease::kOutQuad);
  DoFadeOneGroup(effect, kClickEffectSeconds);
  AutoDestory::BeginDestory(effect, kClickEffectSeconds);
}

}  // namespace game
