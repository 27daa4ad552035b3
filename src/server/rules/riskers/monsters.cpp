// The monsters on the meadow outside the castle: they come in groups, are fought, and come back a while after the
// last of them has fallen. Whoever had a part in a kill shares its experience.
#include "game/config/tables/rows/combat_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

constexpr int32_t kCastleMap = 0;
// Mana does not come from the monster's row: each monster made here starts with this much, already
// full.
constexpr int32_t kMonsterMp = 100;

}  // namespace

// Only builds and returns the monster; the caller must put it in a group. Hp and MaxHp both come
// from the row's HP, so it starts unhurt.
proto::Monster MakeMonster(Context& context, const row::Monster& config, int32_t spawn_id) {
  proto::Monster monster;
  monster.set_id(context.NewId());
  monster.set_monster_id(config.ID);
  monster.set_spawn_id(spawn_id);
  const std::initializer_list<std::pair<proto::RiskerPropertyType, int32_t>> values = {
      {proto::MaxHp, config.HP},           {proto::Hp, config.HP},
      {proto::MaxMp, kMonsterMp},          {proto::Mp, kMonsterMp},
      {proto::Attack, config.PhysicsAtk},  {proto::MagicAttack, config.MagicAtk},
      {proto::Def, config.PhysicsDef},     {proto::MagicDef, config.MagicDef},
      {proto::CRI, config.CritRate},       {proto::Miss, config.MissRate},
      {proto::MoveSpeed, config.MoveSpeed}};
  for (const auto& [type, value] : values) {
    proto::RiskerPropertyValue& property = *monster.add_properties();
    property.set_type(type);
    property.set_value(value);
  }
  return monster;
}

namespace {

// A group of each of the spawn's kinds, standing as the row says.
void Populate(Context& context, const row::MonsterSpawn& spawn, MonsterSpawnState& state) {
  // Old groups go first, so that a refill replaces them instead of adding to them. Zeroing the
  // time marks that no wait is running; left set, Respawn would fill the spawn again on each pass.
  state.clear_groups();
  state.set_respawn_time(0);
  for (size_t i = 0; i < spawn.MonsterGroup.size(); ++i) {
    const auto config = context.tables.GetConfigByID<row::MonsterGroup>(spawn.MonsterGroup[i]);
    // A group without a row is skipped, but i still moves on, so the later groups keep the stance
    // at their own place in the lists.
    if (!config) continue;
    proto::MonsterGroup& group = *state.add_groups();
    group.set_scene_id(kCastleMap);
    group.set_spawn_id(spawn.ID);
    group.set_stance_type(spawn.MonsterStanceType.Or(i, 0));
    group.set_stance_num(spawn.MonsterStanceNums.Or(i, 0));
    for (size_t kind = 0; kind < config->MonsterID.size(); ++kind) {
      const auto monster = context.tables.GetConfigByID<row::Monster>(config->MonsterID[kind]);
      if (!monster) continue;
      for (int32_t n = 0; n < config->MonsterNumber.Or(kind, 1); ++n)
        *group.add_monster_group() = MakeMonster(context, *monster, spawn.ID);
    }
  }
}

// A spawn met for the first time gets a state with no groups and a zero respawn time, which is
// just what SettleMeadow takes as never filled.
MonsterSpawnState& StateOf(Context& context, int32_t spawn_id) {
  if (auto* state = FindBy(context.player.mutable_monster_spawns(), &MonsterSpawnState::spawn_id, spawn_id))
    return *state;
  MonsterSpawnState& state = *context.player.add_monster_spawns();
  state.set_spawn_id(spawn_id);
  return state;
}

void PushSpawn(Context& context, const MonsterSpawnState& state) {
  proto::Task_Fresh_Spawn push;
  *push.mutable_monsters() = state.groups();
  push.set_spawn_id(state.spawn_id());
  push.set_spawn_type(proto::ST_NORMAL);
  push.set_scene_id(kCastleMap);
  context.Push(push);
}

template <class Each>
void ForCastleSpawns(Context& context, Each&& each) {
  for (const auto& spawn : context.tables.GetConfigs<row::MonsterSpawn>()) {
    if (spawn->MapDataId == kCastleMap) each(*spawn, StateOf(context, spawn->ID));
  }
}

// True also for a spawn with no groups at all, since all_of holds over an empty list.
bool IsEmpty(const MonsterSpawnState& state) {
  return std::ranges::all_of(state.groups(), [](const auto& group) { return group.monster_group().empty(); });
}

void SettleMeadow(Context& context) {
  ForCastleSpawns(context, [&](const row::MonsterSpawn& spawn, MonsterSpawnState& state) {
    // A spawn whose monsters have all been killed still keeps its emptied groups, so it fails the
    // first test and has to wait for Respawn.
    if (state.groups().empty() && state.respawn_time() == 0) Populate(context, spawn, state);
  });
}
ON_NEW_PLAYER(SettleMeadow);

void ShowMonsters(Context& context) {
  // Settling again fills castle spawns for which the player has no state yet; those already filled
  // are left as they are.
  SettleMeadow(context);
  ForCastleSpawns(context, [&](const row::MonsterSpawn&, MonsterSpawnState& state) {
    if (!IsEmpty(state)) PushSpawn(context, state);
  });
}
AFTER(proto::C2S_CastleInitComplete, ShowMonsters);

void Respawn(Context& context) {
  ForCastleSpawns(context, [&](const row::MonsterSpawn& spawn, MonsterSpawnState& state) {
    // Zero needs its own test, because it would otherwise count as a time long past and refill a
    // spawn that is still alive.
    if (state.respawn_time() == 0 || state.respawn_time() > context.now) return;
    Populate(context, spawn, state);
    PushSpawn(context, state);
  });
}
ON_TIME_PASSING(Respawn);

// Taken out of its group; none if it is not alive.
std::optional<proto::Monster> TakeOut(MonsterSpawnState& state, int64_t id) {
  for (proto::MonsterGroup& group : *state.mutable_groups()) {
    auto& monsters = *group.mutable_monster_group();
    const auto found = std::ranges::find(monsters, id, &proto::Monster::id);
    if (found == monsters.end()) continue;
    // Copied before the erase, which destroys the element that found points to.
    proto::Monster monster = *found;
    monsters.erase(found);
    return monster;
  }
  return std::nullopt;
}

// Those who did damage share the experience by it; with no damage told, all share alike.
void ShareExperience(Context& context, const proto::C2S_KillMonster& request, int32_t exp) {
  std::vector<std::pair<proto::RiskerInfo*, int64_t>> shares;
  int64_t total = 0;
  for (const proto::RiskerMonsterDamage& share : request.risker_monster_damage()) {
    proto::RiskerInfo* risker =
        FindBy(context.player.mutable_riskers(), &proto::RiskerInfo::risker_id, share.risker_id());
    // Dropped before the total is summed, so the damage of the dead or unknown does not shrink the
    // others' parts.
    if (!risker || risker->risker_state() == proto::RST_DEAD) continue;
    const int64_t damage = std::max<int64_t>(share.damage(), 0);
    shares.emplace_back(risker, damage);
    total += damage;
  }
  for (const auto& [risker, damage] : shares) {
    // Division rounds down: 100 experience over damage of 30 and 60 gives 33 and 66. With no
    // damage among three, each gets 33. The size cannot be zero inside this loop.
    const int64_t part = total > 0 ? exp * damage / total : exp / static_cast<int64_t>(shares.size());
    // Everyone listed gets at least 1, even with no damage, so the parts can add up to more than
    // exp.
    GrantRiskerExp(context, *risker, static_cast<int32_t>(std::max<int64_t>(part, 1)));
  }
}

void KillMonster(Context& context, const proto::C2S_KillMonster& request, proto::S2C_KillMonster& reply) {
  auto& state =
      Required(FindBy(context.player.mutable_monster_spawns(), &MonsterSpawnState::spawn_id, request.spawn_id()));
  // The monster leaves its group before anything is granted, so a second report of the same kill
  // finds nothing and stops at the next line.
  const std::optional<proto::Monster> taken = TakeOut(state, request.id());
  Require(taken.has_value());
  const proto::Monster& monster = *taken;
  const auto spawn = context.tables.GetConfigByID<row::MonsterSpawn>(request.spawn_id());
  // Tested after the removal and over all groups of the spawn, so only the last kill starts the
  // wait. Without a spawn row the wait is zero, and the time is simply now.
  if (IsEmpty(state)) state.set_respawn_time(context.now + int64_t{spawn ? spawn->SpawnCD : 0} * kSecond);
  if (const auto config = context.tables.GetConfigByID<row::Monster>(monster.monster_id()))
    ShareExperience(context, request, config->BaseExp);
  reply.set_id(monster.id());
  reply.set_monster_config_id(monster.monster_id());
  reply.set_spawn_id(request.spawn_id());
}
RULE(KillMonster);

}  // namespace
}  // namespace server
