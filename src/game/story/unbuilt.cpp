#include "engine/base/unbuilt.h"

#include "game/story/cutscene_mgr.h"
#include "game/story/maoshe_cfg.h"
#include "game/story/story_data.h"

namespace game {

bool CutsceneMgr::InCutscene() const { return Unbuilt<bool>(); }

void MaosheCfg::CamToMaoShe() { Unbuilt(); }

void StoryData::DoHelp(int32_t) { Unbuilt(); }

}  // namespace game
