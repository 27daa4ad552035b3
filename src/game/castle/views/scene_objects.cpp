/*
 * Registers three scene components and toggles a fire's node together with its sounds.
 */
#include "game/castle/views/scene_objects.h"

#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(MusicWire);
REGISTER_COMPONENT(RegionCanUnlockEffect);
REGISTER_COMPONENT(SceneObj_Fire);

void SceneObj_Fire::ChangeFire() {
  // IsLit reads the node itself, so the test below already sees the new state and picks the
  // matching sounds.
  if (fire) fire->SetActive(!IsLit());
  if (IsLit()) {
    Audio::Play("event:/Ambient/2d/gouhuo_dianran");
    burning_ = Audio::Play("event:/Ambient/2d/gouhuo_ranshao");
  } else {
    burning_.Stop();
    Audio::Play("event:/Ambient/2d/gouhuo_ximie");
  }
}

void SceneObj_Fire::ChangeFireForce(bool on) {
  if (on != IsLit()) ChangeFire();
}

}  // namespace game
