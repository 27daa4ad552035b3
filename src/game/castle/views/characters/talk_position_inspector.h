#pragma once

#include "engine/render/camera/camera.h"
#include "game/core/prelude.h"

namespace game {

class CastleRiskerView;

// The stage of a talk: where the two stand, and the camera that films them.
class TalkPositionInspector : public Component {
 public:
  Ref<Node> npc;
  // The player's lead.
  Ref<Node> owner;
  Ref<Camera> setCamera;
  FIELDS(npc, owner, setCamera)
};

// A talk that is on stage.
struct TalkSceneData {
  Ref<CastleRiskerView> owner;
  Ref<CastleRiskerView> npc;
  Ref<TalkPositionInspector> Insperctor;
};

}  // namespace game
