/*
 * Adds the welcome scene to the current one, waits for it and two frames more, then enters the
 * editor.
 */
#include "game/devtools/editot_starter.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "game/core/app/game_starter.h"
#include "game/core/app/u_appliaction.h"

namespace game {

REGISTER_COMPONENT(EditotStarter);

void EditotStarter::OnStart() { StartCoroutine(*this, Enter(this)); }

Coroutine EditotStarter::Enter(Ref<EditotStarter> starter) {
  SceneLoad welcome = Scenes::LoadInBackground(GameStarter::kWelcomeScene, SceneMode::kAdd);
  co_await Until([&] { return welcome.IsDone(); });
  co_await NextFrame();
  co_await NextFrame();
  // The component may have been destroyed during the waits, so its reference is tested before the
  // field is read.
  if (starter) UAppliaction::S().GoEditor(starter->defaultLookGroup);
}

}  // namespace game
