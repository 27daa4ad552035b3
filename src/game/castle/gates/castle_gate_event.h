// What happens in the castle that windows, the city's promotion and the tutorial may want to hear of.
#pragma once

#include <boost/describe/enum.hpp>

#include <string>
#include <variant>
#include <vector>

#include "game/core/prelude.h"

namespace game {

// Data names these by number, so the order stays.
BOOST_DEFINE_ENUM_CLASS(CastleGateEvent, None, StartConstruct,
                        EndConstruct,        // building row, level row
                        CancelConstruct,     // building row
                        BeginDragConstruct,  // building row
                        GuideOnClickFakeTalk, VidozUnLockLineEnd, HarpFirstPlay,
                        SystemOpenRecoverUI,  // the feature's name
                        ArcSliderSetAngle, CommissionFinish, MiniMapTreasureCleared,
                        ItemPreserve,  // item type
                        CityLevel,     // the new level
                        ReputationChange, CommissionSceneUnlock, CityPromoteStateChange,
                        CommissionSuccessGetReward,  // commission row
                        BuildingInfosChange,
                        ConstructBuildingStart)  // level row, building row

using CastleGateEventArgs = std::vector<std::variant<int32_t, std::string>>;

// One that is destroyed is no longer called, whether or not it was removed.
class ICastleGateEventListener {
 public:
  // Nothing reads the result.
  virtual bool OnEvent(const CastleGateEventArgs& args) = 0;

 protected:
  virtual ~ICastleGateEventListener() = default;

 private:
  friend class CastleGate;
  Object listening_;
};

}  // namespace game
