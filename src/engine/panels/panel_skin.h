// How the panels look, as a small file of its own kind ("*.skin"):
//
//   <PanelSkin text="#FFF4DC" window="#3A2A20F0" button="#5A4030" rounding="6"/>
//
// An attribute left out keeps the look that the panels have without a skin.
#pragma once

#include "engine/base/math.h"
#include "engine/base/records/fields.h"

namespace engine {

struct PanelSkin {
  Color text{1, 1, 1, 1};
  Color window{0.06f, 0.06f, 0.06f, 0.94f};
  Color title{0.16f, 0.29f, 0.48f, 1};
  Color button{0.2f, 0.27f, 0.38f, 0.92f};
  Color button_hovered{0.26f, 0.59f, 0.98f, 1};
  Color button_active{0.06f, 0.53f, 0.98f, 1};
  Color field{0.1f, 0.13f, 0.18f, 0.88f};
  float rounding = 4;

  FIELDS(text, window, title, button, button_hovered, button_active, field, rounding)
};

}  // namespace engine
