/*
 * Keeps the monster's record for the simulation to read, and resolves its config row and node name
 * from it.
 */
#include "game/castle/views/monster_view.h"

#include "game/castle/views/castle_perception_view.h"
#include "game/config/rows.h"
#include "game/config/tables/combat_rows.h"
#include "game/core/log/debuger.h"

namespace game {

Ptr<const proto::Monster> MonsterView::GetMonster() const { return monster_.get(); }

int64_t MonsterView::Id() const { return monster_ ? monster_->id() : 0; }

// The record is copied, and stored before the row is looked up, so GetMonster and Id work even for
// a monster without a row.
void MonsterView::SetMonster(const proto::Monster& monster) {
  monster_ = MakeShared<const proto::Monster>(monster);
  const auto config = FindRow<row::Monster>(monster.monster_id());
  if (!config) return;
  ConfigLevel = config;
  GetNode().SetName(fmt::format("{0} - {1}", CastlePerceptionView::S().GetLanguageKey(config->Name), monster.id()));
}

void MonsterView::PlayTrigger(std::string_view trigger, sim::LayerType layer) {
  if (!Model()) return Debuger::LogErrorFormat("Monster Res is Null :{0}", Id());
  CharacterView::PlayTrigger(trigger, layer);
}

}  // namespace game
