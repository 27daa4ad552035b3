/*
 * Defines methods of TODManager whose bodies consist of a call to Unbuilt; those that return a
 * value instantiate it with their own return type, and the arguments are not read.
 */
#include "engine/base/unbuilt.h"

#include "game/env/time_of_day/tod_manager.h"

namespace game {

void TODManager::WeatherBegin(int32_t) { Unbuilt(); }

Ptr<const TODRoleLight> TODManager::GetNowRoleLight() const { return Unbuilt<Ptr<const TODRoleLight>>(); }
void TODManager::AddDaySubCallFunction(const Object&, std::function<void(proto::DaySubType)>) { Unbuilt(); }

void TODManager::InitTOD() { Unbuilt(); }
void TODManager::SetTODDaySub(proto::DaySubType type) { Unbuilt(); }
void TODManager::SetStopTOD(bool stop) { Unbuilt(); }
proto::DaySubType TODManager::GetDSType() const { return Unbuilt<proto::DaySubType>(); }

}  // namespace game
