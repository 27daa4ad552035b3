#include "game/story/cutscene_mgr.h"

#include "game/core/log/debuger.h"

namespace game {

void CutsceneMgr::PlayCutscene(std::string_view name, const std::function<void()>& on_end) {
  if (!name.empty()) Debuger::LogFormat("Cutscene {0} goes straight to its end", name);
  if (on_end) on_end();
}

}  // namespace game
