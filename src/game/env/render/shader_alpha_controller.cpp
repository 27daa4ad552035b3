/*
 * Fades a figure by switching its materials to see-through ones and feeding them one alpha value.
 * OnCreated records the active skinned renderers with their shadow flags and materials, and
 * OpenShadow and OpenAlpha later work from that record and go back to it. OpenAlpha sets a keyword
 * on a material that has the transparency property and otherwise swaps in a copy of a fade
 * material. OnUpdate pushes alpha into the materials the renderers then hold, but only while
 * transparency is open.
 */
#include "game/env/render/shader_alpha_controller.h"

#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/component_type.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"

namespace game {
namespace {

constexpr std::string_view kTransparency = "_Transparency";
constexpr std::string_view kTransparencyOn = "TRANSPARENCY_ON";
constexpr std::string_view kFadeOutMaterial = "Materials/guaiwu_death_fadeout";

}  // namespace

REGISTER_COMPONENT(ShaderAlphaController);

// Tests mat_ rather than the parameter, which has been moved from by then, so mat_ must stay
// declared before has_transparency_. A null material counts as having no transparency.
ShaderAlphaController::MaterialData::MaterialData(Shared<Material> material)
    : mat_(std::move(material)), has_transparency_(mat_ && mat_->HasProperty(kTransparency)) {}

void ShaderAlphaController::MaterialData::EnableTransparency(Material& material, bool enable) {
  material.SetKeyword(kTransparencyOn, enable);
}

void ShaderAlphaController::OnCreated() {
  for (const Ref<SkinnedMeshRenderer>& renderer : GetNode().GetAllInTree<SkinnedMeshRenderer>(Search::kActive)) {
    RendererData& data = renderer_datas_.emplace_back(RendererData{
        ._renderer = renderer, ._receiveShadow = renderer->receive_shadows, ._shadowCastMode = renderer->cast_shadows});
    for (const Shared<Material>& material : renderer->OwnMaterials()) data._materialDatas.emplace_back(material);
  }
}

void ShaderAlphaController::OpenShadow(bool open) {
  for (const RendererData& data : renderer_datas_) {
    if (!data._renderer) continue;
    // A flag comes back on only if it was on at creation, so a renderer that cast no shadow does
    // not start to.
    data._renderer->receive_shadows = open && data._receiveShadow;
    data._renderer->cast_shadows = open && data._shadowCastMode;
  }
}

void ShaderAlphaController::OpenAlpha(bool open) {
  for (RendererData& data : renderer_datas_) OpenAlpha(data, open);
  open_ = open;
}

void ShaderAlphaController::OpenAlpha(RendererData& data, bool open) {
  if (!data._renderer || data._materialDatas.empty()) return;
  Renderer::Materials materials = data._renderer->OwnMaterials();
  if (materials.empty()) return;
  // A renderer may have been given fewer materials since it was first seen.
  const size_t count = std::min(materials.size(), data._materialDatas.size());
  for (size_t i = 0; i < count; ++i) {
    // Records are matched to slots by position, so the order of a renderer's materials must stay
    // as it was at creation.
    const MaterialData& remembered = data._materialDatas[i];
    if (remembered.HasTransparency()) {
      MaterialData::EnableTransparency(*materials[i], open);
    } else if (open) {
      const auto fade = ResourcesManager::S().Load<Material>(kFadeOutMaterial);
      if (!fade) continue;
      // Each slot gets its own copy, so the colour and texture set below reach neither the loaded
      // fade material nor another slot.
      auto copy = MakeShared<Material>(*fade);
      if (remembered.mat() && remembered.mat()->HasProperty(kMainColor)) {
        copy->SetMainColor(remembered.mat()->MainColor());
      }
      if (remembered.mat() && remembered.mat()->HasProperty(kMainTexture)) {
        copy->SetMainTexture(remembered.mat()->MainTexture());
      }
      materials[i] = std::move(copy);
    } else {
      // The swapped-in copy is dropped and the material recorded at creation takes its slot again.
      materials[i] = remembered.mat();
    }
  }
  data._renderer->SetOwnMaterials(std::move(materials));
}

void ShaderAlphaController::OnUpdate() {
  if (!open_ || alpha == old_alpha_) return;
  for (const RendererData& data : renderer_datas_) {
    if (!data._renderer) continue;
    for (const Shared<Material>& material : data._renderer->OwnMaterials()) {
      if (material->HasProperty(kTransparency)) {
        material->SetFloat(kTransparency, alpha);
      } else {
        Debuger::LogErrorFormat("material {0} doesn't have Transparency property", material->name);
      }
    }
  }
  old_alpha_ = alpha;
}

}  // namespace game
