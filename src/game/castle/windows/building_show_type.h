#pragma once

#include <cstdint>

namespace game {

// A tab of the build menu; a kind of building is listed under the one its `MenuType` names.
enum BuildingShowType : int32_t {
  ENone = -1,
  EMaterial = 0,
  EFood = 1,
  EEquip = 2,
  EFunction = 3,
  EBusiness = 4,
  ERoad = 500,
  ETree = 501,
  EOther = 502,
  Ebox = 599,
  EPackUp = 800,
};

}  // namespace game
