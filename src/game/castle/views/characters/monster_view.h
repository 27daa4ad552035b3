#pragma once

#include "game/castle/views/characters/character_view.h"

namespace game {

class ShaderAlphaController;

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

 protected:
  // Also fades it out over that time.
  void DoBeginADisvisible(float hidden_time) override;

 private:
  Shared<const proto::Monster> monster_;
};

// Lets a dead monster fade away over its last seconds.
class MonsterFadeOutEffect : public Component {
 public:
  void Play(float hidden_time);
  void OnFixedUpdate() override;
  // How far it has faded, from 1 (whole) to 0 (gone).
  static float AlphaAt(float cur_time, float hidden_time);

  Ref<MonsterView> monster;
  Ref<ShaderAlphaController> alphaCtrl;
  float hiddenTime = 0;
  float curTime = 0;
};

}  // namespace game
