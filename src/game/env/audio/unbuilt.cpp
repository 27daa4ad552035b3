/*
 * Both castle music methods here do nothing but call Unbuilt.
 */
#include "engine/base/unbuilt.h"

#include "game/env/audio/audio_mgr.h"

namespace game {

void AudioMgr::StopCastleBGM() { Unbuilt(); }

void AudioMgr::PlayCastleBGM() { Unbuilt(); }

}  // namespace game
