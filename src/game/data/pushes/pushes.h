// What the handlers of this folder share. Each applies its message to the store first, then to the scene, then to the
// open windows, and raises its events last.
#pragma once

#include "game/castle/gates/castle_gate_event.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/net/push_handler.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

// For a push that is expected, and of no use to this client.
template <class T>
class IgnoredTask : public TaskHandler<T> {
  void DoTask(const T&) override {}
};

template <class... Args>
void NotifyWord(std::string_view key, const Args&... args) {
  UUITipDrawer::S().ShowNotify(UAppliaction::S().FormatWord(key, args...));
}

// Does nothing outside the castle.
void FireCastleEvent(CastleGateEvent event, const CastleGateEventArgs& args = {});

}  // namespace game
