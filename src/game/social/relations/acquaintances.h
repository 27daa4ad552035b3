// The two managers that fill the lists of ChatModel.
#pragma once

#include "game/core/singleton.h"

namespace game {

class BaseRelation;

// Strangers are those whom the player has talked to in private, and who are neither friends nor in the league.
class StrangerManager : public XSingleton<StrangerManager> {
 public:
  void RequestStrangerList();
  // The new stranger comes by a push.
  void AddToStrangerList(const BaseRelation& partner);
};

class NeighborManager : public XSingleton<NeighborManager> {
 public:
  void RequestNeighborList();
};

}  // namespace game
