#pragma once

#include <array>

#include "game/core/singleton.h"

namespace game {

enum class RoadType { Straight, Corner, Cross, TCorner, End, Start };

// Sits on the model of a road or fence piece: shows the one of its six tiles that joins the neighbours of its own kind,
// and a door where it stands alone. At no turn, an end opens to the top (+y), a corner joins the top and the right, a
// straight runs top to bottom and a T joins right, bottom and left; each turn takes the top to the right.
class CastleRoad : public Component {
 public:
  // The neighbours in this order: top, right, bottom, left.
  using Sides = std::array<bool, 4>;
  struct Shape {
    RoadType type = RoadType::Start;
    int turns = 0;  // of 90 degrees
    bool operator==(const Shape&) const = default;
  };

  static Shape ShapeFor(const Sides& sides);

  CastleRoad& SetRoadType(RoadType shown);
  // Until its neighbours are known, a piece shows the one tile of its `type`, rather than all six on one another.
  void OnFieldsSet() override { SetRoadType(type); }
  // Shows the shape and gives its turns.
  CastleRoad& CalType(bool top, bool right, bool bottom, bool left, int& rotation);
  void OpenRoadDoor();
  void CloseRoadDoor();

  RoadType type = RoadType::Start;
  // One model for each `RoadType`, in its order.
  std::vector<Ref<Node>> roadRes;
  Ref<Node> roadDoor;
  Sides round{};
  FIELDS(roadRes, roadDoor)
};

}  // namespace game
