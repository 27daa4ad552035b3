#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

// Lets a figure fade: makes every material of its skinned renderers see-through, and takes away its shadows.
class ShaderAlphaController : public Component {
 public:
  // What one material was before it was made see-through.
  class MaterialData {
   public:
    explicit MaterialData(Shared<Material> material);

    const Shared<Material>& mat() const { return mat_; }
    bool HasTransparency() const { return has_transparency_; }

    static void EnableTransparency(Material& material, bool enable);

   private:
    Shared<Material> mat_;
    bool has_transparency_ = false;
  };

  struct RendererData {
    Ref<Renderer> _renderer;
    bool _receiveShadow = true;
    bool _shadowCastMode = true;
    std::vector<MaterialData> _materialDatas;
  };

  void OnCreated() override;
  void OnUpdate() override;

  void OpenShadow(bool open);
  void OpenAlpha(bool open);

  // How much of the figure shows while transparency is open.
  float alpha = 1;

 private:
  void OpenAlpha(RendererData& data, bool open);

  std::vector<RendererData> renderer_datas_;
  bool open_ = false;
  // Above any alpha, so that the first one after opening is always pushed.
  float old_alpha_ = 1.1f;
};

}  // namespace game
