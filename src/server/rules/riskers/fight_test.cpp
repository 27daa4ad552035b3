// The fight test's channel: it tells the test scene who would fight, and where they would stand. It changes nothing.
#include "game/config/tables/rows/combat_rows.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

// Positions go in hundredths of a unit. The player's side stands in a row, facing the other across the ground.
constexpr int32_t kSpacing = 250;
constexpr int32_t kSideDistance = 400;

proto::TestPvERisker FighterAt(int64_t id, std::string name, int32_t speed, int32_t x, int32_t z) {
  proto::TestPvERisker fighter;
  fighter.set_risker_id(id);
  fighter.set_name(std::move(name));
  fighter.set_speed(speed);
  fighter.mutable_pos()->set_x(x);
  fighter.mutable_pos()->set_z(z);
  return fighter;
}

// Centred on zero, so that a side of any size stands in the middle of the ground.
int32_t PlaceInRow(size_t index, size_t count) {
  return static_cast<int32_t>(index) * kSpacing - static_cast<int32_t>(count - 1) * kSpacing / 2;
}

void AddRiskers(const Context& context, google::protobuf::RepeatedPtrField<proto::TestPvERisker>& side, int32_t z) {
  std::vector<const proto::RiskerInfo*> alive;
  for (const proto::RiskerInfo& risker : context.player.riskers()) {
    if (risker.risker_state() != proto::RST_DEAD) alive.push_back(&risker);
  }
  for (size_t i = 0; i < alive.size(); ++i) {
    const proto::RiskerInfo& risker = *alive[i];
    *side.Add() =
        FighterAt(risker.risker_id(), risker.name(), ValueOf(risker, proto::MoveSpeed), PlaceInRow(i, alive.size()), z);
  }
}

void AddMonsters(const Context& context, google::protobuf::RepeatedPtrField<proto::TestPvERisker>& side, int32_t z) {
  std::vector<const proto::Monster*> monsters;
  for (const MonsterSpawnState& spawn : context.player.monster_spawns()) {
    for (const proto::MonsterGroup& group : spawn.groups()) {
      for (const proto::Monster& monster : group.monster_group()) monsters.push_back(&monster);
    }
  }
  for (size_t i = 0; i < monsters.size(); ++i) {
    const proto::Monster& monster = *monsters[i];
    const auto config = context.tables.GetConfigByID<row::Monster>(monster.monster_id());
    *side.Add() = FighterAt(monster.id(), config ? config->Name : std::string(), config ? config->MoveSpeed : 0,
                            PlaceInRow(i, monsters.size()), z);
  }
}

void TestPvP(Context& context, const proto::C2S_TestPvP&, proto::S2C_TestPvP& reply) {
  AddRiskers(context, *reply.mutable_riskers(), -kSideDistance / 2);
}
RULE(TestPvP);

void TestPvE(Context& context, const proto::C2S_TestPvE&, proto::S2C_TestPvE& reply) {
  AddRiskers(context, *reply.mutable_group_a(), -kSideDistance / 2);
  AddMonsters(context, *reply.mutable_group_b(), kSideDistance / 2);
}
RULE(TestPvE);

}  // namespace
}  // namespace server
