/*
 * Binds the fixed parts of the interface's root by name, so that one `BindControls` call either
 * finds them all or throws.
 */
#pragma once

#include "engine/render/camera/camera.h"
#include "game/ui/base/control_owner.h"
#include "game/ui/base/count_ref.h"
#include "game/ui/input/masks.h"
#include "game/ui/input/tap_guard.h"

namespace game {

// The cameras, layers and masks of the template UIRoot.
struct UIRoot : ControlOwner {
  Control<Camera> camera{this, "UICamera"};
  Control<Camera> camera_3d{this, "UI3DCamera"};
  Control<UiRect> normal{this, "CanvasTip"};
  Control<UiRect> top{this, "Top"};
  Control<Image> back_image{this, "BackImage"};
  Control<Node> event_mask{this, "EventMask"};
  Control<Node> ui_mask{this, "UIMask"};
  Control<Node> guide_mask{this, "GuideMask"};
  Control<TapGuard> tap_guard{this, "TapGuard"};
  Control<OverEventHandler> handler{this, "Handler"};
  Control<UIMaskRect> mask_rect_view{this, "MaskRectView"};

  // The mask goes on with the first user and off with the last: two `Inc` and one `Dec` leave it
  // on. Use it only after binding, as the callback dereferences `guide_mask`.
  CountRef guide_mask_count{[this](bool is_on) { guide_mask->SetActive(is_on); }};
};

}  // namespace game
