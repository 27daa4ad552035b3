/*
 * Fills one skill row from its config row and, on a press, builds a tip for whichever skill the
 * row holds at that moment.
 */
#include "game/risker/windows/jobs/skill_chance_row.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_path_cache.h"
#include "game/ui/tips/uui_simple_item_info.h"

namespace game {

void SkillChanceRow::OnCreate() {
  OnClick(button, SoundID::EClick, [this] {
    const auto skill = FindRow<row::Skill>(skill_id);
    if (!skill) return;
    UUISimpleItemInfo::Builder()
        .SetParent(tipParent)
        .SetTitle(UAppliaction::S().Item(skill->SkillName))
        .SetDesc(UAppliaction::S().Item(skill->SkillDesc))
        .SetPosition(Root(), Vec2(0))
        .Build();
  });
}

void SkillChanceRow::Set(int32_t skill, int32_t weight) {
  // Stored before the lookup, so that a press on a row whose skill is missing finds nothing
  // either, instead of opening the earlier skill's tip.
  skill_id = skill;
  const auto found = FindRow<row::Skill>(skill);
  if (!found) return Debuger::LogErrorFormat("SkillID {0} dont exit!", skill);
  LoadSprite(icon, ResourcesPathCache::GetFolderIconPath("SkillIcon", found->SkillIcon));
  SetWord(get, weight < 1 ? "UI_ChangeJob_MustGet" : "UI_ChangeJob_ProbablyGet");
}

}  // namespace game
