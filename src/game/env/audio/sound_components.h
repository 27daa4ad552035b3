// Sounds that templates can play without code.
#pragma once

#include "engine/canvas/events.h"
#include "game/env/audio/audio_mgr.h"

namespace game {

class ClickAudio : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(PointerEvent& event) override { AudioMgr::S().PlaySound(SoundID::EClick); }
};

// Plays at its node. A clip's event named "Emitter" plays the path that is its text.
class SoundEmitter : public Component {
 public:
  void Emitter(std::string_view path) { AudioMgr::S().PlaySound(path, GetNode().Position()); }
  void OnMessage(std::string_view name, std::string_view text) override;
};

}  // namespace game
