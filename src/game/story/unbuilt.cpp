#include "engine/base/unbuilt.h"

#include "game/story/cutscene_mgr.h"
#include "game/story/maoshe_cfg.h"

namespace game {

bool CutsceneMgr::InCutscene() const { return Unbuilt<bool>(); }

void MaosheCfg::CamToMaoShe() { Unbuilt(); }

}  // namespace game
