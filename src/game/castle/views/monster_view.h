#pragma once

#include "game/castle/views/character_view.h"

namespace game {

// A monster or a summoned unit.
class MonsterView : public CharacterView, public virtual sim::IMonsterView {
 public:
  Ptr<const proto::Monster> GetMonster() const override;
  bool CanShowHP() const override { return true; }
  int64_t Id() const;
  // Also names the figure after the monster, when its row is known.
  void SetMonster(const proto::Monster& monster);
  void PlayTrigger(std::string_view trigger, sim::LayerType layer) override;

  Ptr<const row::Monster> ConfigLevel;

 private:
  Shared<const proto::Monster> monster_;
};

}  // namespace game
