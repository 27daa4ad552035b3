#include "engine/base/unbuilt.h"

#include "game/story/cutscene_mgr.h"
#include "game/story/maoshe_cfg.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"

namespace game {

void StoryManager::UpdateStoryInfo(const proto::QuestInfo&) { Unbuilt(); }

bool StoryData::CheckFinishState() const { return engine::Unbuilt<bool>(); }

Shared<StoryData> StoryManager::GetStoryDataByConfigId(int32_t) const { return Unbuilt<Shared<StoryData>>(); }

void StoryManager::SaveSignStateList() { Unbuilt(); }
bool CutsceneMgr::InCutscene() const { return Unbuilt<bool>(); }

void MaosheCfg::CamToMaoShe() { Unbuilt(); }

}  // namespace game
