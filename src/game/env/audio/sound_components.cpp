/*
 * Passes the text of a message named "Emitter" on as a sound path and ignores other messages.
 */
#include "game/env/audio/sound_components.h"

#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(ClickAudio);
REGISTER_COMPONENT(SoundEmitter);

void SoundEmitter::OnMessage(std::string_view name, std::string_view text) {
  if (name == "Emitter") Emitter(text);
}

}  // namespace game
