#pragma once

#include "game/net/push_handler.h"

namespace game {

// Places and takes away the townspeople of the story. What concerns another map waits until the next such push.
class Handle_Task_NpcRefresh : public TaskHandler<proto::Task_NpcRefresh> {
 public:
  // For a map outside the castle, once its simulation is ready.
  static void RefreshOutGateNpc(int32_t map_id);

  void DoTask(const proto::Task_NpcRefresh& task) override;
};

}  // namespace game
