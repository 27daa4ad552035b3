// What several kinds of action name.
#pragma once

#include <boost/describe/enum.hpp>

namespace game {

// How a script names one character of the castle.
enum class RiskerTargetFiterType { Leader, Partner, RiskerConfigID, NPCConfigID };
BOOST_DESCRIBE_ENUM(RiskerTargetFiterType, Leader, Partner, RiskerConfigID, NPCConfigID)

}  // namespace game

namespace game::guide {

// What an adventurer is good at.
enum class ERiskerPropertyType {
  BuildingProduction,
  MakeProduction,
  GoldProduction,
  FarmeProduction,
  CollectProduction,
  LuckProduction,
  CookProduction
};
BOOST_DESCRIBE_ENUM(ERiskerPropertyType, BuildingProduction, MakeProduction, GoldProduction, FarmeProduction,
                    CollectProduction, LuckProduction, CookProduction)

}  // namespace game::guide
