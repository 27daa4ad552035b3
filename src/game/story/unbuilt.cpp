#include "engine/base/unbuilt.h"

#include "game/story/maoshe_cfg.h"

namespace game {

void MaosheCfg::CamToMaoShe() { Unbuilt(); }

}  // namespace game
