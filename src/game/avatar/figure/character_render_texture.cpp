/*
 * Builds a small stage for one model, with a camera that draws it into a texture. `Create` places
 * the stage, moves the model onto it and points the camera's output at the texture; `Release`
 * takes it all down again.
 */
#include "game/avatar/figure/character_render_texture.h"

namespace game {
namespace {

constexpr std::string_view kStageLayer = "UI3D";
constexpr Vec3 kFirstStage{0, 0, -3000}, kStageStep{0, 100, 0};
constexpr float kPortraitHalfHeight = 0.64f;

struct PortraitStages {
  int count = 0;
};

}  // namespace

Ref<CharacterRenderTexture> CharacterRenderTexture::Create(Node& look_at, Vec3 forward, float distance, int width,
                                                           int height) {
  // The count only grows, so a released stage's place isn't used again: index 2 stands at (0, 200,
  // -3000).
  const int index = Global<PortraitStages>().count++;
  const Ref<Node> stage = Node::Create(fmt::format("RT:{}", index));
  stage->SetPosition(kFirstStage + kStageStep * float(index));
  const Ref<Node> eye = Node::Create("camare", stage);
  // The rotation is fixed and doesn't follow `forward`, which moves only the camera's position.
  eye->SetLocalTransform(forward * distance + cameraLocalPosition, FromEuler(cameraLocalRotation), Vec3(1));
  look_at.SetParent(stage);
  look_at.SetLocalTransform(Vec3(0), Quat(), Vec3(1));
  const int layer = LayerNamed(kStageLayer).value();
  // Done after the model has joined the stage, so that its nodes get the one layer the camera
  // draws.
  stage->SetLayerOfTree(layer);

  const auto portrait = stage->Add<CharacterRenderTexture>();
  portrait->texture = MakeShared<RenderTexture>(Int2(width, height));
  portrait->rtCamera = eye->Add<Camera>();
  portrait->rtCamera->CopySettings({.orthographic = true,
                                    .orthographic_size = kPortraitHalfHeight,
                                    .culling_mask = LayerMask::Only(layer),
                                    .clear = ClearMode::kColor,
                                    .background = colors::kWhite.WithAlpha(0),
                                    .shadows = false,
                                    .target = portrait->texture});
  return portrait;
}

void CharacterRenderTexture::Release() {
  texture = nullptr;
  // This component sits on the stage too, so it goes with it.
  GetNode().Destroy();
}

}  // namespace game
