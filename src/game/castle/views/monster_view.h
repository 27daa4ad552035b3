#pragma once

#include "game/castle/views/character_view.h"

namespace game {

// A monster or a summoned unit.
class MonsterView : public CharacterView, public virtual sim::IMonsterView {
 public:
  Ptr<const proto::Monster> GetMonster() const override;
  bool CanShowHP() const override { return true; }
  int64_t Id() const;
  void SetMonster(const proto::Monster& monster);
  Ptr<const row::Monster> ConfigLevel;
};

}  // namespace game
