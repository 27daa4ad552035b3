// Monsters: bringing them in, lining them up, and taking them away.
#include <set>

#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/views/characters/monster_view.h"
#include "game/commission/commission_info_data.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/core/random/randomer.h"
#include "game/sim/units.h"

namespace game {
namespace {

using Monsters = std::vector<Shared<sim::Monster>>;

// A group's `stance_type`.
enum Stance { kScatter, kRandomPatrol, kRing, kPathPatrol, kWideRing };

constexpr float kSecondsPerMonster = 0.5f;
constexpr int kArrivalSpread = 3;
// A scatter group's number is divided by this: 400 allows offsets of up to 2 metres each way, in
// steps of 0.005.
constexpr float kScatterStepsPerMetre = 200;
constexpr float kLeaveSeconds = 3;
constexpr int32_t kOverkill = 10;
// Its monsters vanish at once when the battle is lost.
constexpr int32_t kOpeningBattleId = 1'000'003;

// Draws whole numbers for x and z, each on its own, so the places fill a square and the height
// does not change.
Vec3 RandomOffset(int spread) {
  const int x = Randomer::RandomMinAndMax(-spread, spread);
  const int z = Randomer::RandomMinAndMax(-spread, spread);
  return Vec3(x, 0, z);
}

// Monsters without a view or a record are left out, so callers can use View() and GetMonster() on
// the results without testing them.
template <class Condition>
Monsters FindMonsters(const sim::CastleState& state, Condition&& condition) {
  return state.Find<sim::Monster>([&](const sim::Monster& monster) {
    const Ptr<const proto::Monster> record = monster.View() ? monster.View()->GetMonster() : nullptr;
    return record && condition(*record);
  });
}

// Sets the tree both as the default and as the one running now, so the two do not drift apart.
void InstallTree(sim::Monster& monster, const std::string& name) {
  monster.DefaultTree = monster.Per()->LoadPath(name, nullptr);
  monster.DefaultTreePath = name;
  monster.Per()->ChangeAiTree(monster, monster.DefaultTree, name);
}

// Turns the view but does not move it: whoever chooses a new place has to set the view's position
// too, as FormRing does.
void SetBirthPlace(sim::Monster& monster, Vec3 position, Quat rotation) {
  monster.BronPosition = ToUVector3(position);
  monster.BronRotation = ToUQuaternion(rotation);
  monster.View()->SetRotation(monster.BronRotation);
}

// None for one that is there already, or cannot be made.
Shared<sim::Monster> BringIn(sim::CastlePerception& per, const proto::Monster& record, const SpawnElement& point) {
  const auto is_same = [&](const proto::Monster& other) { return other.id() == record.id(); };
  if (!FindMonsters(per.CastleState(), is_same).empty()) return nullptr;
  const Vec3 position = point.position + RandomOffset(kArrivalSpread);
  const Shared<sim::Monster> monster = per.CreateMonster(record, ToUVector3(position));
  if (!monster) return nullptr;

  SetBirthPlace(*monster, position, point.rotation);
  if (const auto view = monster->View().As<MonsterView>())
    view->Name = fmt::format("{}({})", monster->Name, record.id());
  // The tree from the monster's own row is the starting one; Arrange may replace it once the group
  // is complete.
  InstallTree(*monster, FindRow<row::Monster>(record.monster_id())->AIFile);
  return monster;
}

// On an arc of that many degrees behind the point, all facing it.
void FormRing(const Monsters& monsters, const SpawnElement& point, int32_t arc) {
  const int count = std::ssize(monsters);
  const float radius = sim::FromCentimetres(Constants()->MonsterStance);
  // Whole degrees, with max keeping a lone monster from dividing by zero. Four monsters on an arc
  // of 180 get a step of 60 and stand at -90, -30, 30 and 90. With an arc of 100 the step is 33,
  // and the last stands at 49 instead of 50.
  const int step = arc / std::max(1, count - 1);
  // A lone monster stands in the middle of the arc, not at its edge.
  const int first_angle = count == 1 ? 0 : -(arc / 2);
  for (int i = 0; i < count; ++i) {
    // Read from left to right: the point's own direction, a half turn to get behind it, then the
    // monster's place on the arc.
    const Quat bearing = point.rotation * AngleAxis(180, kUp) * AngleAxis(first_angle + step * i, kUp);
    const Vec3 place = point.position + bearing * kForward * radius;
    monsters[i]->View()->SetPosition(ToUVector3(place));
    SetBirthPlace(*monsters[i], place, LookRotation(point.position - place));
    InstallTree(*monsters[i], "Monster_Fighter_AI.xml");
  }
}

void Arrange(const CastleGateSimulater& simulater, Monsters monsters, const proto::MonsterGroup& group,
             const SpawnElement& point) {
  // Monsters come in one at a time with waits between, so an early one may be gone or disabled by
  // now. They are dropped before the views are used and before FormRing counts heads; the list is
  // a copy, so the caller's stays whole.
  std::erase_if(monsters, [](const auto& monster) { return !monster->Enable() || !monster->View(); });
  const int32_t number = group.stance_num();
  switch (group.stance_type()) {
    case kScatter:
      for (const auto& monster : monsters) {
        // A negative number counts as 0, which puts the whole group on the point itself. Scattered
        // monsters keep the tree they came with.
        const Vec3 offset = RandomOffset(std::max(number, 0)) / kScatterStepsPerMetre;
        monster->View()->SetPosition(ToUVector3(point.position + offset));
      }
      break;
    case kRandomPatrol:
      for (const auto& monster : monsters) {
        InstallTree(*monster, "Monster_Random_Pratol_AI.xml");
        monster->PatrolDistance = sim::FromCentimetres(number);
      }
      break;
    case kRing:
    case kWideRing:
      FormRing(monsters, point, number);
      break;
    case kPathPatrol: {
      // Here the group's number is the parameter of the spawn element at the far end of the path.
      // If there is none, both ends are the same point.
      const auto far_end = simulater.FindSpawn(SpawnType::eMonster, number);
      for (const auto& monster : monsters) {
        monster->PatrolPath = {ToUVector3(point.position), ToUVector3((far_end ? *far_end : point).position)};
        InstallTree(*monster, "Monster_Pratol_AI.xml");
      }
      break;
    }
  }
}

void Kill(sim::Monster& monster, float leave_seconds) {
  // Takes 10 more than the monster has: 100 HP loses 110. The min keeps the sum within 32 bits: at
  // 2147483647 HP it is cut to 2147483637, and adding 10 just reaches the limit.
  monster.SubHp(std::min(monster.HP(), std::numeric_limits<int32_t>::max() - kOverkill) + kOverkill, /*can_dead=*/true);
  sim::GObject::Destory(monster, leave_seconds);
}

}  // namespace

Coroutine CastleGateSimulater::SpawnMonster(std::vector<proto::MonsterGroup> groups, int32_t spawn_id,
                                            DeathCallback on_dead, SpawnCallback on_spawned) {
  const auto config = FindRow<row::MonsterSpawn>(spawn_id);
  if (!config) co_return Debuger::LogErrorFormat("No found {0}  in monsterspawn", spawn_id);
  const auto found = FindSpawn(SpawnType::eMonster, config->MapIndex);
  if (!found) co_return Debuger::LogErrorFormat("No found Map Index:{0}", config->MapIndex);
  // Copied, so that the waits below do not depend on the found element staying where it is.
  const SpawnElement point = *found;

  Monsters all;
  for (const proto::MonsterGroup& group : groups) {
    Monsters made;
    for (const proto::Monster& record : group.monster_group()) {
      Shared<sim::Monster> monster;
      Guarded("a monster of a spawn", [&] { monster = BringIn(Per(), record, point); });
      // One that was not made also costs no wait, so a repeated push of monsters already there
      // passes quickly.
      if (!monster) continue;
      // Connected before the wait, so that a monster killed while the others are still arriving is
      // reported too.
      if (on_dead) monster->OnDead.Connect(*this, on_dead);
      made.push_back(monster);
      all.push_back(monster);
      co_await Seconds(kSecondsPerMonster);
    }
    // Each group is lined up once its last monster is in, before the next group begins to arrive.
    Arrange(*this, made, group, point);
  }
  // Called once for all groups together, even when nothing was made and the list is empty.
  if (on_spawned) on_spawned(all);
  co_await NextFrame();
}

void CastleGateSimulater::KillMonsterBySpawn(int32_t spawn_id) {
  const auto is_of_spawn = [&](const proto::Monster& record) { return record.spawn_id() == spawn_id; };
  for (const auto& monster : FindMonsters(State, is_of_spawn)) Kill(*monster, kLeaveSeconds);
}

bool CastleGateSimulater::HasAliveMonsters(
    int32_t spawn_id, const google::protobuf::RepeatedPtrField<proto::MonsterGroup>& groups) const {
  // As sets, order and repeats do not matter, only which ids there are.
  std::set<int64_t> pushed, alive;
  for (const proto::MonsterGroup& group : groups) {
    for (const proto::Monster& monster : group.monster_group()) pushed.insert(monster.id());
  }
  const auto is_of_spawn = [&](const proto::Monster& record) { return record.spawn_id() == spawn_id; };
  for (const auto& monster : FindMonsters(State, is_of_spawn)) {
    if (!monster->Dead()) alive.insert(monster->View()->GetMonster()->id());
  }
  // With 1 and 2 pushed and only 1 alive the answer is false, as it is with an extra 3 alive. An
  // empty push is false as well, even if no monster is alive.
  return !pushed.empty() && pushed == alive;
}

void CastleGateSimulater::KillMonsterByCommissionId(const CommissionInfoData& commission) {
  const bool monsters_have_won = commission.IsTimeOut() || commission.IsFail();
  const bool leaves_no_corpse = commission.CommissionType() == proto::CT_Battle_Commission &&
                                commission.FailNotReward() && commission.ConfigId() == kOpeningBattleId;
  const auto is_of_commission = [&](const proto::Monster& record) { return record.commission_id() == commission.Id(); };
  for (const auto& monster : FindMonsters(State, is_of_commission)) {
    // Unless the commission ran out of time or failed, its monsters die of damage and are then
    // removed.
    if (!monsters_have_won) {
      Kill(*monster, leaves_no_corpse ? 0 : kLeaveSeconds);
      continue;
    }
    // Monsters that have won take no damage: they lose their tree, so they stop acting, play the
    // vanishing skill and are removed after 3 seconds.
    Per().ChangeAiTree(*monster, nullptr, "TimeOutOrFail");
    Per().CreateReleaser("Disappear_Monster", *monster, *monster, {.type = sim::ReleaserType::Magic});
    sim::GObject::Destory(*monster, kLeaveSeconds);
  }
}

void CastleGateSimulater::EmptyTreesOfCommission(int64_t commission_id) {
  const auto is_of_commission = [&](const proto::Monster& record) { return record.commission_id() == commission_id; };
  for (const auto& monster : FindMonsters(State, is_of_commission)) Per().ChangeAiTree(*monster, nullptr, "Empty");
}

}  // namespace game
