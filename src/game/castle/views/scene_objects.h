// Small components that are placed on the objects of a scene.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

class CastleRegionView;

// A string of a harp.
class MusicWire : public Component {
 public:
  FIELDS(index, EffectPos)

  // Counted from 1.
  int index = 1;
  // Where its note shows.
  Ref<Node> EffectPos;
};

// Makes a tap on the effect over a block that can be unlocked count as one on the block.
class RegionCanUnlockEffect : public Component {
 public:
  Ref<CastleRegionView> regionView;
};

// A fire that is lit and put out, with its sounds.
class SceneObj_Fire : public Component {
 public:
  FIELDS(fire)

  void ChangeFire();
  void ChangeFireForce(bool on);

  Ref<Node> fire;

  void OnDestroyed() override { burning_.Stop(); }

 private:
  bool IsLit() const { return fire && fire->IsSelfActive(); }

  SoundHandle burning_;
};

}  // namespace game
