/*
 * Keeps one camera, one texture and one target for the whole program, so each `Init` takes the
 * place of the one before. The camera and texture are made on first use and outlast
 * `ClearAllTarget`; only `Destroy` drops them.
 */
#include "game/ui/effects/ui_render_texture_helper.h"

#include "engine/render/camera/camera.h"
#include "engine/render/texture.h"

namespace game {
namespace {

struct RenderTextureState {
  Ref<Camera> bufferCamera;
  Shared<RenderTexture> renderTexture;
  Ref<RawImage> targetRawImage;
  Ref<Camera> targetCamera;
  Ref<Node> target;
};

RenderTextureState& State() { return Global<RenderTextureState>(); }

}  // namespace

void UIRenderTextureHelper::Init(Ref<Camera> camera, Ref<RawImage> targetRawImage, Ref<Node> target) {
  if (!camera || !targetRawImage || !target) return;
  RenderTextureState& state = State();
  state.targetCamera = camera;
  state.targetRawImage = targetRawImage;
  state.target = target;
  // The camera below draws this layer alone, so the whole tree has to be on it to be seen, and
  // what is on other layers stays out of the picture.
  target->SetLayerOfTree(renderLayer);
  if (!state.renderTexture) state.renderTexture = MakeShared<RenderTexture>(Int2(RenderTextureSize));
  if (!state.bufferCamera) {
    const Ref<Node> eye = Node::Create("UIRenderTextureHelperCamera");
    eye->SetLayer(renderLayer);
    state.bufferCamera = eye->Add<Camera>();
  }
  Camera& own = *state.bufferCamera;
  // The copy has to come first, as the three settings after it replace what was copied.
  own.CopySettings(*camera);
  own.clear = ClearMode::kColor;
  own.culling_mask = LayerMask::Only(renderLayer);
  own.target = state.renderTexture;
  // The view is taken over once; if the given camera moves later, `Init` must be called again.
  own.GetNode().SetPosition(camera->GetNode().Position());
  own.GetNode().SetRotation(camera->GetNode().Rotation());
  // After `ClearAllTarget` the camera's node is off too; a new target needs both on.
  own.GetNode().SetActive(true);
  if (!own.IsEnabled()) own.SetEnabled(true);
  targetRawImage->SetTexture(state.renderTexture);
}

void UIRenderTextureHelper::ClearAllTarget() {
  RenderTextureState& state = State();
  if (state.bufferCamera) state.bufferCamera->GetNode().SetActive(false);
  state.target = nullptr;
  state.targetRawImage = nullptr;
  state.targetCamera = nullptr;
}

void UIRenderTextureHelper::Destroy() {
  RenderTextureState& state = State();
  if (state.bufferCamera) state.bufferCamera->GetNode().Destroy();
  // Emptying the state makes the next `Init` build a new camera and texture.
  state = {};
}

Ref<Camera> UIRenderTextureHelper::BufferCamera() { return State().bufferCamera; }

Shared<RenderTexture> UIRenderTextureHelper::Texture() { return State().renderTexture; }

}  // namespace game
