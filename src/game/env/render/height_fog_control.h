#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace engine {
class Renderer;
}

namespace game {

// A scene's height fog in three colours, handed to every shader each frame while it is enabled.
class HeightFogControl : public Component {
 public:
  static constexpr std::string_view FOG_INFO = "FogInfo", FOG_COLOR = "FogColor", FOG_COLOR2 = "FogColor2",
                                    FOG_COLOR3 = "FogColor3", FOG_INOF2 = "FogInfo2";
  static constexpr std::string_view kKeyword = "HEIGHT_FOG_ON";

  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;

  float FogStart = 30;
  float FogDensity = 0.01f;
  float FogHeightRange = 5000;
  float FogBaseHeightCoef = 0.85f;
  Color FogColor{0.03f, 0.06f, 0.44f, 0.32f};
  Color FogColor2{0.13f, 0.15f, 0.5f, 0.33f};
  Color FogColor3{0.83f, 0.23f, 0.5f, 0.36f};
  float HeightWeight = 5;
  float HeightOffset = 1;
  float FogWeight = 1;
  bool ShowFogInStartDistance = true;
  FIELDS(FogStart, FogDensity, FogHeightRange, FogBaseHeightCoef, FogColor, FogColor2, FogColor3, HeightWeight,
         HeightOffset, FogWeight, ShowFogInStartDistance)

  // As the shaders last received them.
  Vec4 VolFogParam{0};
  Vec4 VolFogParam2{0};
};

// Makes sure that a fog's own object is drawn.
class FieldFogDisplay : public Component {
 public:
  void OnCreated() override;

 private:
  Ref<Renderer> renderer_;
};

}  // namespace game
