#pragma once

#include "game/ui/base/uui_tip.h"

namespace game {

// The sign over a townsperson, of which only the most telling is shown.
struct NpcMark {
  enum class EMarkState { Null, QuestionSuccess, QuestionFail, Bang, Dots };
  EMarkState eNpcMark = EMarkState::Null;
};

// The mark over an NPC: a question mark, an exclamation mark or dots.
class UUITipNpcMark : public UUIAutoGenTip {
 public:
  void SetMark(NpcMark::EMarkState state);

 private:
  Control<Node> wenhao_{this, "Wenhao"};
  Control<Node> tanhao_{this, "tanhao"};
  Control<Node> shengluehao_{this, "shengluehao"};
  std::optional<NpcMark::EMarkState> record_npc_mark_;
};

}  // namespace game
