// Cameras, sizes and coordinates.
#include "engine/platform/screen.h"
#include "game/ui/base/ui_root.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// How quickly a screen that is wider than the reference comes to be matched by its height.
constexpr float kMatchSlope = 2.5f;

}  // namespace

Ref<Camera> UUIManager::UICamera() const { return root_->camera; }
Ref<Camera> UUIManager::UI3DCamera() const { return root_->camera_3d; }
Ref<UiRect> UUIManager::Top() const { return root_->top; }
Ref<Image> UUIManager::BackImage() const { return root_->back_image; }

// The black picture's node stays active through both fades and the waits between them, so this
// holds for the whole of `FadeBlackMask`.
bool UUIManager::IsFading() const { return root_->back_image->GetNode().IsActive(); }

float UUIManager::ResolutionRatio() { return Vec2(Screen::Size()).y / kReferenceSize.y; }

Box2 UUIManager::GetSafeArea() { return {Vec2(0), Screen::Size()}; }

float UUIManager::GetScreenMatchParam(const CanvasScaler& scaler) {
  const Vec2 screen = glm::max(Screen::Size(), Int2(1));
  const Vec2 reference = scaler.ReferenceSize();
  // A screen of the reference's proportions gives 0.5, an even mix. One 20 percent wider gives 0.2
  // * 2.5 + 0.5 = 1, height alone; one 20 percent narrower gives 0, width alone. Beyond that the
  // value is clamped.
  return Clamp01(((screen.x / screen.y) / (reference.x / reference.y) - 1) * kMatchSlope + 0.5f);
}

void UUIManager::MatchScreen(Node& window_root) {
  // The root must carry a `CanvasScaler`; it is used without a test.
  CanvasScaler& scaler = *window_root.Get<CanvasScaler>();
  scaler.SetMatch(GetScreenMatchParam(scaler));
}

std::optional<float> UUIManager::IsNeedChangeUIParticleSystemScale() {
  const Vec2 ratio = kReferenceSize / GetSafeArea().Size();
  // With a reference of 2000 by 1000, a screen of 1000 by 1000 has the ratios 2 and 1 and gives 2.
  // Equal proportions give none.
  return ratio.y < ratio.x ? std::optional(ratio.x) : std::nullopt;
}

Vec2 UUIManager::OffsetInUI(Vec3 position) { return Camera::Main()->WorldToScreen(position); }

Vec2 UUIManager::GetScreenPointByWorld(const UiRect& canvas, Vec3 position, AnchorType anchor) {
  // The point becomes a share of the screen, then an offset from the anchor in canvas units. On a
  // canvas 1000 wide, a point three quarters across lies at 250 from the centre and at -250 from
  // the right edge.
  const auto from = [&](Vec2 origin) { return (OffsetInUI(position) / Vec2(Screen::Size()) - origin) * canvas.Size(); };
  switch (anchor) {
    case AnchorType::Anchor_MiddleCenter:
      return from({0.5f, 0.5f});
    case AnchorType::Anchor_MiddleRight:
      return from({1, 0.5f});
    case AnchorType::Anchor_BottomLeft:
      return from({0, 0});
    case AnchorType::Anchor_BottomCenter:
      return from({0.5f, 0});
    default:
      return Vec2(0);
  }
}

}  // namespace game
