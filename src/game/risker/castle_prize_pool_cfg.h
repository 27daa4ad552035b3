#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

class CastleGuZhengView;

// The room of the summoning harp.
class CastlePrizePoolCfg : public Component {
 public:
  Ref<Node> GetRoomPoint() const;
  Ref<CastleGuZhengView> guZheng;
  void CamToRoom();
  // While the camera is in the room, or on the harp.
  bool IsInBeinRoom() const;
};

}  // namespace game
