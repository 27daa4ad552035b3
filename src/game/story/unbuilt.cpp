#include "engine/base/unbuilt.h"

#include "game/story/maoshe_cfg.h"
#include "game/story/story_help_base.h"

namespace game {

void MaosheCfg::CamToMaoShe() { Unbuilt(); }

Shared<StoryHelpBase> StoryHelpBase::Create(Ptr<const row::QuestHelp>) { return Unbuilt<Shared<StoryHelpBase>>(); }

}  // namespace game
