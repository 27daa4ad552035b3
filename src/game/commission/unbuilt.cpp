#include "engine/base/unbuilt.h"

#include "game/commission/commission_manager.h"

namespace game {

void CommissionManager::QueryCommissions(proto::GameEventType, std::function<void()>) { Unbuilt(); }

}  // namespace game
