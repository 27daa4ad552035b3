/*
 * Keeps what the castle and the land outside share about monsters: spawning the groups the server
 * pushes, and handling each death. FreshSpawn gives the simulation a callback that leads to
 * OnMonsterDead, which releases the death skill, schedules the removal and reports the kill with
 * the damage shares. Everything here relies on the perception view, which JoinGate resets for the
 * new gate, and on Simulater, which is null until the scene has loaded.
 */
#include "game/castle/gates/scene_gate.h"

#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/monster_view.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/net/call.h"

namespace game {
namespace {

constexpr float kCorpseSeconds = 5;
// Fighters this near have a part in a kill, also without a blow.
constexpr float kKillShareRadius = 10;

std::vector<Ref<CastleRiskerView>> FightersNear(const MonsterView& monster) {
  return CastlePerceptionView::S().Find<CastleRiskerView>([&](const CastleRiskerView& risker) {
    const Ptr<const proto::RiskerInfo> info = risker.GetInfo();
    return risker.CampType == proto::CT_Risker && info && info->risker_job() == proto::FightRisker &&
           glm::distance(risker.GetPosition(), monster.GetPosition()) < kKillShareRadius;
  });
}

void ReportKill(const MonsterView& monster, const proto::Monster& record) {
  proto::C2S_KillMonster request;
  request.set_id(record.id());
  request.set_spawn_id(record.spawn_id());
  // Without a damage record the request still goes out, with the monster's ids alone.
  if (auto damage_by_attacker = CastlePerceptionView::S().ToDamageResut(record.id())) {
    // emplace leaves existing entries as they are: a fighter who dealt 120 keeps 120, and one who
    // only stood near is added with 0.
    for (const Ref<CastleRiskerView>& fighter : FightersNear(monster)) damage_by_attacker->emplace(fighter->Id(), 0);
    for (const auto& [risker_id, damage] : *damage_by_attacker) {
      proto::RiskerMonsterDamage& share = *request.add_risker_monster_damage();
      share.set_risker_id(risker_id);
      share.set_damage(damage);
    }
  }
  Call(request, kNoErrorTip);
}

}  // namespace

SceneGate::SceneGate(int32_t scene_config_id) : SceneConfigID(scene_config_id) {}

SceneGate::~SceneGate() = default;

void SceneGate::JoinGate() { CastlePerceptionView::Reset(); }

void SceneGate::ReleaseMonsterDeathSkill(sim::Character& monster) {
  const Ref<MonsterView> view = monster.ElementView().As<MonsterView>();
  if (!Simulater || !view || !view->ConfigLevel || view->ConfigLevel->DeathSkill.empty()) return;
  Simulater->Per().CreateReleaser(view->ConfigLevel->DeathSkill, monster, monster);
}

void SceneGate::OnMonsterDead(sim::Character& monster, sim::DeadArgs args) {
  // Disconnected first, so that a further death signal can't report the same kill twice.
  monster.OnDead.DisconnectAll();
  ReleaseMonsterDeathSkill(monster);
  // The corpse stays for five seconds, so the view and its record can still be read below.
  sim::GObject::Destory(monster, kCorpseSeconds);

  const Ref<MonsterView> view = monster.ElementView().As<MonsterView>();
  const Ptr<const proto::Monster> record = view ? view->GetMonster() : nullptr;
  if (!record) return;
  ReportKill(*view, *record);
  // Kills by anything other than an adventurer are reported too, but leave no recent entry.
  if (const Ref<CastleRiskerView> attacker = args.Attacker.ElementView().As<CastleRiskerView>()) {
    RecentManager::S().AddRecent(MakeShared<RecentKillMonster>(attacker->Id(), record->monster_id()));
  }
}

void SceneGate::FreshSpawn(const proto::Task_Fresh_Spawn& spawn) {
  if (!Simulater) return;
  const auto on_dead = [gate = Ref(this)](sim::Character& monster, sim::DeadArgs args) {
    if (gate) gate->OnMonsterDead(monster, args);
  };
  StartCoroutine(
      *this, Simulater->SpawnMonster({spawn.monsters().begin(), spawn.monsters().end()}, spawn.spawn_id(), on_dead));
}

}  // namespace game
