#include "game/castle/tips/click_unlock_tips.h"

#include "engine/scene/component_type.h"
#include "game/config/rules/system_open_manager.h"
#include "game/net/call.h"

namespace game {

REGISTER_COMPONENT(ClickUnlockTips);

void ClickUnlockTips::SetClickID(int32_t open_id) { ClickID = open_id; }

// A sign whose report was refused stays, but is not asked about again.
void ClickUnlockTips::OnTipsClick() {
  if (bClick) return;
  bClick = true;
  proto::C2S_ClickOpenFunction request;
  request.set_open_id(ClickID);
  Call(request, [tips = Ref(this)](const proto::S2C_ClickOpenFunction& reply) {
    if (!IsOk(reply.code())) return;
    SystemOpenManager::S().CheckSystemOpen();
    if (tips) tips->GetNode().Destroy();
  });
}

}  // namespace game
