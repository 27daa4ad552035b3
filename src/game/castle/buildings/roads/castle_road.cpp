/*
 * Turns the four neighbour flags of a piece into a tile and a number of quarter turns, then shows
 * that tile's model and hides the rest. The caller has to apply the turns, since CalType only
 * hands them back.
 */
#include "game/castle/buildings/roads/castle_road.h"

#include "engine/scene/component_type.h"
namespace game {

REGISTER_COMPONENT(CastleRoad);

CastleRoad::Shape CastleRoad::ShapeFor(const Sides& sides) {
  const int count = static_cast<int>(std::ranges::count(sides, true));
  const auto first = [&](auto&& is_it) {
    for (int i = 0; i < 4; ++i) {
      if (is_it(i)) return i;
    }
    return 0;
  };
  switch (count) {
    case 0:
      return {RoadType::Start, 0};
    case 1:
      return {RoadType::End, first([&](int i) { return sides[i]; })};
    case 2:
      // Two sides are either adjacent or opposite. Top and left match at i = 3, as (3 + 1) % 4 is
      // the top, which gives a corner of three turns.
      for (int i = 0; i < 4; ++i) {
        if (sides[i] && sides[(i + 1) % 4]) return {RoadType::Corner, i};
        if (sides[i] && sides[(i + 2) % 4]) return {RoadType::Straight, i};
      }
      return {};
    case 3:
      // The closed side gives the turns, as an unturned T is closed at the top.
      return {RoadType::TCorner, first([&](int i) { return !sides[i]; })};
    default:
      return {RoadType::Cross, 0};
  }
}

CastleRoad& CastleRoad::SetRoadType(RoadType shown) {
  for (const Ref<Node>& model : roadRes) {
    if (model) model->SetActive(false);
  }
  type = shown;
  const size_t index = static_cast<size_t>(shown);
  if (index < roadRes.size() && roadRes[index]) roadRes[index]->SetActive(true);
  return *this;
}

CastleRoad& CastleRoad::CalType(bool top, bool right, bool bottom, bool left, int& rotation) {
  round = {top, right, bottom, left};
  const Shape shape = ShapeFor(round);
  rotation = shape.turns;
  return SetRoadType(shape.type);
}

void CastleRoad::OpenRoadDoor() {
  // Opening hides the door's model, and closing shows it.
  if (roadDoor) roadDoor->SetActive(false);
}

void CastleRoad::CloseRoadDoor() {
  if (roadDoor) roadDoor->SetActive(true);
}

}  // namespace game
