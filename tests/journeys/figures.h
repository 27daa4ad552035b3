// What the figures of adventurers in a window show of themselves.
#pragma once

#include <string_view>

#include "engine/platform/picture.h"
#include "game/avatar/figure/avatar_ui.h"
#include "support/game/journey.h"

namespace test {

// How many pixels of a part of the screen change when the figures below the node are hidden, as they stay: none, where
// the part is covered by what is drawn over them. Its edges are left out, for the rounded corners of a tip.
inline int PixelsOfFiguresIn(Journey& journey, std::string_view holder, engine::Box2 part) {
  constexpr float kEdge = 12;
  const engine::Picture shown = journey.Capture();
  for (const engine::Ref<game::AvatarUI>& figure : journey.player.Find(holder).GetAllInTree<game::AvatarUI>()) {
    figure->GetNode().SetActive(false);
  }
  const engine::Picture hidden = journey.Capture();
  int changed = 0;
  for (int y = int(part.min.y + kEdge); y < int(part.max.y - kEdge); ++y) {
    for (int x = int(part.min.x + kEdge); x < int(part.max.x - kEdge); ++x) {
      changed += glm::distance(shown.At({x, y}).ToVec4(), hidden.At({x, y}).ToVec4()) > 0.05f;
    }
  }
  return changed;
}

}  // namespace test
