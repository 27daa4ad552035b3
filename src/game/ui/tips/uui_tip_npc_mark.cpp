/*
 * Switches three sign nodes so that at most one matches the NPC's state.
 */
#include "game/ui/tips/uui_tip_npc_mark.h"

#include "game/ui/uui_tip_drawer.h"

namespace game {

REGISTER_TIP(UUITipNpcMark, "UUITipNpcMark");

void UUITipNpcMark::SetMark(NpcMark::EMarkState state) {
  // The record starts empty, so a first Null still goes through and hides all three.
  if (record_npc_mark_ == state) return;
  using enum NpcMark::EMarkState;
  ActiveSelfObject(wenhao_, state == QuestionSuccess || state == QuestionFail);
  ActiveSelfObject(tanhao_, state == Bang);
  ActiveSelfObject(shengluehao_, state == Dots);
  record_npc_mark_ = state;
}

}  // namespace game
