#pragma once

#include <vector>

#include "game/ui/ext/nodes.h"

namespace game {

// Gives the graphic on its node a material that fades it out softly at the edges of the mask around it.
class UISoftMaterial : public Component {
 public:
  static constexpr std::string_view kShader = "Game/UI Soft Mask";

  // Once; windows may call it themselves right after adding the component.
  void OnStart() override;

  // Width of the soft edge, in pixels.
  float ClipX = 30;
  FIELDS(ClipX)

 private:
  bool init_ = false;
};

// Gives every graphic on its node and below it, inactive ones too, a material that fades it out softly at the edges
// of the mask around them. The edge is kept in the space of the mask's parent, so the graphics may move inside it; a
// graphic added later keeps its own material.
class UISoftMaterialHierarchy : public Component {
 public:
  static constexpr std::string_view kShader = "Game/UI Soft Mask WorldPos";

  void OnStart() override;
  // Passes a changed width of the edge on to the materials.
  void OnUpdate() override;

  float ClipX = 30;
  FIELDS(ClipX)

 private:
  bool init_ = false;
  std::vector<Ref<Graphic>> graphics_arr_;
  Vec4 min_max_{0}, origin_min_max_{0};
  float origin_clicp_x_ = 0;
};

}  // namespace game
