/*
 * Shows a monster of the simulation as a figure and fades it out when it is to vanish. SetMonster
 * stores the data that Id and GetMonster read. DoBeginADisvisible hangs a MonsterFadeOutEffect on
 * the figure's node, and from then on that component lowers the alpha by itself at each fixed
 * update.
 */
#include "game/castle/views/characters/monster_view.h"

#include "engine/scene/time.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/core/log/debuger.h"
#include "game/env/render/shader_alpha_controller.h"

namespace game {

Ptr<const proto::Monster> MonsterView::GetMonster() const { return monster_.get(); }

// 0 stands for a view that has no monster set yet.
int64_t MonsterView::Id() const { return monster_ ? monster_->id() : 0; }

void MonsterView::SetMonster(const proto::Monster& monster) {
  monster_ = MakeShared<const proto::Monster>(monster);
  const auto config = FindRow<row::Monster>(monster.monster_id());
  // For an unknown row the data is stored all the same, but ConfigLevel and the node's name stay
  // as they were.
  if (!config) return;
  ConfigLevel = config;
  GetNode().SetName(fmt::format("{0} - {1}", CastlePerceptionView::S().GetLanguageKey(config->Name), monster.id()));
}

void MonsterView::PlayTrigger(std::string_view trigger, sim::LayerType layer) {
  if (!Model()) return Debuger::LogErrorFormat("Monster Res is Null :{0}", Id());
  CharacterView::PlayTrigger(trigger, layer);
}

// A second call while the effect is on the node does not restart the fade; only the base class
// hears of it.
void MonsterView::DoBeginADisvisible(float hidden_time) {
  CharacterView::DoBeginADisvisible(hidden_time);
  if (GetNode().Get<MonsterFadeOutEffect>()) return;
  const Ref<MonsterFadeOutEffect> fade = GetNode().Add<MonsterFadeOutEffect>();
  fade->monster = this;
  fade->Play(hidden_time);
}

// With hidden_time 2 and cur_time 0.5 the result is 0.75; past 2 the clamp holds it at 0.
float MonsterFadeOutEffect::AlphaAt(float cur_time, float hidden_time) {
  if (!(hidden_time > 0)) return 0;  // gone at once, and never 0/0
  return std::lerp(1.f, 0.f, std::clamp(cur_time / hidden_time, 0.f, 1.f));
}

void MonsterFadeOutEffect::Play(float hidden_time) {
  alphaCtrl = GetNode().GetOrAdd<ShaderAlphaController>();
  hiddenTime = hidden_time;
  if (hidden_time > 0) alphaCtrl->OpenAlpha(true);
  alphaCtrl->OpenShadow(false);
  curTime = 0;
}

void MonsterFadeOutEffect::OnFixedUpdate() {
  // curTime starts at 0, so even a hidden_time of 0 gets one step here, which writes alpha 0
  // before the time runs past the end.
  if (!alphaCtrl || curTime > hiddenTime) return;
  alphaCtrl->alpha = AlphaAt(curTime, hiddenTime);
  curTime += Time::FixedDelta();
}

}  // namespace game
