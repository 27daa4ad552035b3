#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

struct RiskerTalkValue;
struct TalkSceneData;

// An adventurer's words to the player's lead, with the answers to choose from.
class UIRiskerTalkTip : public UUIAutoGenWindow {
 public:
  // Before the show.
  void SetTalkData(const RiskerTalkValue& talk, const TalkSceneData& scene);
};

}  // namespace game
