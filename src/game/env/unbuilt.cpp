/*
 * Defines methods of XrayCamera and WeatherSystem that consist of a call to Unbuilt.
 */
#include "engine/base/unbuilt.h"

#include "game/env/render/xray_camera.h"
#include "game/env/weather_system.h"

namespace game {

void XrayCamera::OnUpdate() { Unbuilt(); }

void WeatherSystem::ClearList() { Unbuilt(); }
void WeatherSystem::SetWeatherAgent(Shared<IWeatherAgent>) { Unbuilt(); }

}  // namespace game
