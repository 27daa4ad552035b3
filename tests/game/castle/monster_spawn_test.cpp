/*
 * Runs the gate simulation's spawning from a monster group message to living monsters, then their
 * AI trees and their death. The fixture supplies the tables, a fake castle and two spawn points;
 * its Spawn helper builds the group, steps the coroutine to its end and returns what was made.
 * Monsters stay in the simulater between calls within a test, so a repeated id matters. Time comes
 * from the scene, and the tests tick the state by hand.
 */
#include "engine/scene/node.h"
#include "game/ai/data/tree_xml.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/spawn_data.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/ext/conversions.h"
#include "support/engine/engine_harness.h"
#include "support/game/fake_castle.h"
#include "support/game/test_tables.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MonsterSpawning : public EngineTest {
 protected:
  static constexpr Vec3 kPoint{10, 0, 20}, kFarPoint{30, 0, 20};
  enum Stance { kScatter, kRandomPatrol, kRing, kPathPatrol };

  MonsterSpawning() {
    tables.Set<row::ConstantValue>(R"([{"ID": 1, "MonsterStance": 200}])");
    tables.Set<row::Monster>(R"([{"ID": 1, "Name": "Slime", "AIFile": "Slime.xml"}])");
    // Spawn row 5 leads to the element whose Param is 1, at kPoint. Row 6 names a map index that
    // no element has.
    tables.Set<row::MonsterSpawn>(R"([{"ID": 5, "MapIndex": 1}, {"ID": 6, "MapIndex": 99}])");
    spawns->SpawnElements = {{.type = SpawnType::eMonster, .position = kPoint, .Param = 1},
                             {.type = SpawnType::eMonster, .position = kFarPoint, .Param = 2}};
    sim::GState::Start(simulater.State, scene.Now());
  }

  // Gives the monsters that were made. A negative id stands for one whose row is missing.
  std::vector<Shared<sim::Monster>> Spawn(std::vector<int> ids, Stance stance, int number, int spawn_id = 5,
                                          int64_t commission_id = 0) {
    proto::MonsterGroup group;
    group.set_stance_type(stance);
    group.set_stance_num(number);
    for (const int id : ids) {
      proto::Monster& monster = *group.add_monster_group();
      monster.set_id(id);
      // Only monster row 1 exists, so 4242 makes the lookup fail.
      monster.set_monster_id(id < 0 ? 4242 : 1);
      monster.set_spawn_id(spawn_id);
      monster.set_commission_id(commission_id);
      *monster.mutable_properties() = sim::PropertiesOf({{proto::MaxHp, 10}, {proto::Hp, 10}});
    }
    // The callback fills this by reference while the coroutine runs, so it must be stepped to its
    // end before the return. It stays empty if the callback is not called.
    std::vector<Shared<sim::Monster>> made;
    const auto spawning = StartCoroutine(
        simulater, simulater.SpawnMonster({group}, spawn_id, {}, [&](const auto& monsters) { made = monsters; }));
    EXPECT_TRUE(StepUntil([&] { return spawning.IsDone(); }));
    return made;
  }

  static float Miss(UVector3 position, Vec3 expected) { return glm::distance(ToVector3(position), expected); }

  TestTables tables;
  FakeCastle scene{*clock};
  Ref<SpawnData> spawns = Node::Create("Spawns")->Add<SpawnData>();
  // Members are initialised in the order of their declaration, so this has to stay below the scene
  // and the spawns that it takes.
  CastleGateSimulater simulater{scene, spawns};
};

TEST_F(MonsterSpawning, ARingStandsBehindThePointAndFacesIt) {
  const auto ring = Spawn({1, 2, 3}, kRing, 180);
  ASSERT_EQ(ring.size(), 3);
  // The radius is the MonsterStance constant in hundredths, 200 / 100 = 2, and the stance number
  // is the arc in degrees. Three monsters on 180 degrees stand 90 apart, at the right, behind and
  // at the left.
  const std::array offsets = {Vec3(2, 0, 0), Vec3(0, 0, -2), Vec3(-2, 0, 0)};
  for (size_t i = 0; i < ring.size(); ++i) {
    EXPECT_LT(Miss(ring[i]->Position(), kPoint + offsets[i]), 0.01f) << i;
    EXPECT_LT(AngleBetween(ToQuaternion(ring[i]->Rotation()) * kForward, -offsets[i]), 1) << i;
    EXPECT_EQ(ring[i]->DefaultTreePath, "Monster_Fighter_AI.xml");
  }
  // One monster alone takes the middle of the arc and not its start. It needs a new id, as ids 1
  // to 3 are already there.
  EXPECT_LT(Miss(Spawn({4}, kRing, 180).at(0)->BronPosition, kPoint + offsets[1]), 0.01f);
}

TEST_F(MonsterSpawning, OtherStancesScatterOrPatrol) {
  const auto scattered = Spawn({1}, kScatter, 0).at(0);
  EXPECT_EQ(Miss(scattered->Position(), kPoint), 0);
  EXPECT_EQ(scattered->DefaultTreePath, "Slime.xml");
  // The stance number is a distance in hundredths here: 350 gives 3.5.
  EXPECT_FLOAT_EQ(Spawn({2}, kRandomPatrol, 350).at(0)->PatrolDistance, 3.5f);
  EXPECT_THAT(Spawn({3}, kPathPatrol, 2).at(0)->PatrolPath, ElementsAre(ToUVector3(kPoint), ToUVector3(kFarPoint)));
}

TEST_F(MonsterSpawning, TheMonstersOfOneCommissionCanBeLeftWithoutATree) {
  const auto ours = Spawn({1, 2}, kRing, 180, 5, 77);
  const auto others = Spawn({3}, kRing, 180, 5, 78);
  ASSERT_EQ(ours.size(), 2);
  const auto tick_trees = [&] {
    for (int tick = 0; tick < sim::Character::NEED_TICK_COUNT; ++tick) {
      scene.Step();
      sim::GState::Tick(simulater.State, scene.Now());
    }
  };
  const auto waiting = ai::ReadTreeXml("<WaitForSeconds time='100000'/>");
  // The long wait keeps a tree running, so that a root missing later comes from the emptying and
  // not from a tree that ended.
  for (const auto& monster : {ours[0], ours[1], others.at(0)}) simulater.Per().ChangeAiTree(*monster, waiting, "wait");
  tick_trees();
  // Without this check the roots could be missing all along, and the expectations below would
  // prove nothing.
  ASSERT_TRUE(ours[0]->AiRoot() && others[0]->AiRoot());
  simulater.EmptyTreesOfCommission(77);
  tick_trees();
  EXPECT_FALSE(ours[0]->AiRoot() || ours[1]->AiRoot());
  // A monster of commission 78 at the same spawn keeps its tree, so the choice goes by commission
  // and not by place.
  EXPECT_TRUE(others[0]->AiRoot());
}

TEST_F(MonsterSpawning, ThoseThatAreThereOrCannotBeMadeAreLeftOut) {
  Spawn({1}, kScatter, 0);
  // Id 1 is already there and is passed over without an error, -1 has no row and logs one, and 2
  // is made.
  EXPECT_EQ(Spawn({1, -1, 2}, kScatter, 0).size(), 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("4242")));
  // Spawn 7 has no row at all, while spawn 6 below has a row whose map index leads nowhere.
  // Nothing is made, so id 3 can be used again.
  EXPECT_THAT(Spawn({3}, kScatter, 0, 7), IsEmpty());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No found 7  in monsterspawn")));
  EXPECT_THAT(Spawn({3}, kScatter, 0, 6), IsEmpty());
  EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("No found Map Index:99")));
}

TEST_F(MonsterSpawning, KillingASpawnLeavesItsDeadLyingForAWhile) {
  const auto monster = Spawn({1}, kScatter, 0).at(0);
  simulater.KillMonsterBySpawn(6);
  EXPECT_FALSE(monster->Dead());
  simulater.KillMonsterBySpawn(5);
  EXPECT_TRUE(monster->Dead());
  // The dead monster still counts after 2 seconds and is gone after 4. The tick takes it away, not
  // the kill itself.
  for (const size_t remaining : {1, 0}) {
    StepSeconds(2);
    sim::GState::Tick(simulater.State, scene.Now());
    EXPECT_EQ(simulater.State.ElementCount(), remaining);
  }
}

}  // namespace
}  // namespace test
