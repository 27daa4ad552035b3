// The elements that do nothing on their own. Their views carry their data.
#pragma once

#include <string>

#include "game/sim/elements/visable_element.h"

namespace game::sim {

class CastleBuilding final : public VisableElement<IBuildingView> {
 public:
  using VisableElement::VisableElement;

  // The server's id; 0 once the view is gone.
  int64_t BuildID() const { return ElementView() ? ElementView()->BuildID() : 0; }
  std::string ToString() const { return fmt::format("Build ID:{}", BuildID()); }
};

// A block of a zone.
class CastleRegion final : public VisableElement<IReginView> {
 public:
  using VisableElement::VisableElement;
};

class CollectionElement final : public VisableElement<ICollectionElement> {
 public:
  using VisableElement::VisableElement;
};

class LevelPointElement final : public VisableElement<ILevelPointView> {
 public:
  using VisableElement::VisableElement;
};

class MineralMountainElement final : public VisableElement<IMineralMountainElement> {
 public:
  using VisableElement::VisableElement;
};

}  // namespace game::sim
