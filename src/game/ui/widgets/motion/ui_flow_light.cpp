/*
 * Moves one image across a width and fades it by the share of the sweep that has passed. Init
 * makes the image and must come first, since the update does nothing without it. The update then
 * adds up the time and starts a new sweep once totalTime is exceeded.
 */
#include "game/ui/widgets/motion/ui_flow_light.h"

#include "engine/canvas/graphics/image.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/core/res/resources_manager.h"

namespace game {
namespace {

constexpr float kGlintHeight = 0.9f, kFaintAlpha = 0.25f;

}  // namespace

REGISTER_COMPONENT(UIFlowLight);

void UIFlowLight::Init(float height, float width, UiRect& root, float y_offset, float widht_ratio) {
  const Ref<UiRect> rect = UiRect::Create("FlowLight", root.GetNode());
  rect->GetNode().SetLocalTransform(Vec3(0), Quat(), Vec3(1));
  light = rect->GetNode().Add<Image>();
  light->SetTakesHits(false);
  light->SetSprite(ResourcesManager::S().LoadIcon(kSprite));
  rect->SetSize(Vec2(kGlintHeight * height));
  m_width = width * widht_ratio;
  originColor = light->GetColor();
  startColor = originColor.WithAlpha(kFaintAlpha);
  yOff = y_offset;
  Reset();
}

void UIFlowLight::Reset() {
  if (!light) return;
  light->SetColor(startColor);
  light->GetNode().SetLocalPosition({-m_width / 2, yOff, 0});
  currentTime = 0;
}

void UIFlowLight::OnUpdate() {
  if (!light) return;
  currentTime += Time::Delta();
  if (currentTime > totalTime) Reset();
  const float p = currentTime / totalTime;
  if (p < gap1) {
    light->SetColor(Lerp(startColor, originColor, p / gap1));
  } else if (p > gap2) {
    light->SetColor(Lerp(originColor, startColor, (p - gap2) / (1 - gap2)));
  }
  const float w = m_width;
  // Two parabolas that meet at w / 2 in the middle: a width of 200 gives an x of 25 at p = 0.25,
  // 100 at 0.5 and 175 at 0.75.
  const float x = p <= 0.5f ? 2 * w * p * p : w - 2 * w * (1 - p) * (1 - p);
  light->GetNode().SetLocalPosition({x - w / 2, yOff, 0});
}

void UIFlowLight::OnDestroyed() {
  // The image was made under the root given to Init, which need not be this node, so it is
  // destroyed by hand.
  if (light) light->GetNode().Destroy();
}

}  // namespace game
