/*
 * Exercises three kinds of pool: nodes made from assets, plain lists, and named object pools run
 * by the framework. Objects are taken out, given back and asked for again, and the tests check
 * which one returns and in what state. For the object pools, released objects write their names to
 * a shared string, which the tests read and empty between steps.
 */
#include "game/core/app/framework/game_entry.h"
#include "game/core/pool/object_pool_manager.h"
#include "game/core/pool/pool.h"
#include "game/core/pool/pool_manager.h"
#include "support/engine/engine_harness.h"

namespace game::pools_test {

using testing::Contains;
using testing::IsEmpty;

using Pools = test::EngineTest;

TEST_F(Pools, NodesAreHiddenAndUsedAgain) {
  WriteAsset("Things/Tip.xml", "<Node/>");
  PoolManager& pools = PoolManager::S();
  const Ref<Node> first = pools.Spawn("Things/Tip");
  const Ref<Node> second = pools.Spawn("Things/Tip");
  EXPECT_NE(first, second);

  int callbacks = 0;
  // The second return of the same node does nothing, so its callback does not run.
  for (int i = 0; i < 2; ++i) pools.Unspawn(first, [&] { ++callbacks; });
  EXPECT_EQ(callbacks, 1);
  // An unused node is parked far away and scaled to nothing. Spawning it must restore both
  // position and scale.
  EXPECT_EQ(first->Position(), Vec3(10000, 0, 0));
  EXPECT_EQ(first->LocalScale(), Vec3(0));
  EXPECT_EQ(pools.Spawn("Things/Tip", {1, 2, 3}, Quat()), first);
  EXPECT_EQ(first->Position(), Vec3(1, 2, 3));
  EXPECT_EQ(first->LocalScale(), Vec3(1));

  const Ref<Node> third = pools.Spawn("Things/Tip");
  // Given back before the first node, so reuse in order of return would hand out the third one.
  pools.Unspawn(third);
  pools.Unspawn(first);
  EXPECT_EQ(pools.Spawn("Things/Tip"), first) << "the free one made first";
  EXPECT_EQ(pools.Spawn("Things/Tip"), third);

  pools.Unspawn(second);
  // Destroyed while it waits in the pool. With the other two in use, the pool must pass over the
  // dead node and make a new one.
  second->Destroy();
  Step();
  EXPECT_TRUE(pools.Spawn("Things/Tip"));

  pools.Unspawn(first);
  pools.ReleaseAllUnused();
  EXPECT_NE(pools.Spawn("Things/Tip"), first);
  // The pool for this path already exists, and only a new one can be warmed up.
  EXPECT_THROW(pools.WarmUpPool("Things/Tip", 1), std::logic_error);
  EXPECT_FALSE(pools.Spawn("Things/None"));
  EXPECT_THAT(log.TakeErrors(), Contains("Not exist object Things/None"));
}

TEST_F(Pools, ListsComeBackEmpty) {
  const auto list = ListPool<int>::Get();
  list->push_back(1);
  ListPool<int>::Recycle(list);
  // A list held twice by the pool could be handed to two users at once.
  EXPECT_THROW(ListPool<int>::Recycle(list), std::logic_error);
  EXPECT_EQ(ListPool<int>::Get(), list);
  EXPECT_THAT(*list, IsEmpty());
}

// Global is asked by type, so the string needs a type of its own.
struct Released : std::string {};

struct Tool : ObjectBase {
  explicit Tool(std::string name, int priority = 0) : ObjectBase(std::move(name), std::make_shared<int>(), priority) {}
  // The mark tells a release at shutdown from one during normal running.
  void Release(bool is_shutdown) override { Global<Released>() += Name + (is_shutdown ? "!" : ""); }
};

class FrameworkPools : public test::EngineTest {
 protected:
  // Emptying the string on each read means that a check sees only what was released since the last
  // one.
  static std::string TakeReleased() { return std::exchange<std::string>(Global<Released>(), {}); }

  // Declared before the manager, because members are initialised in this order and the entry must
  // exist when its pool manager is asked for.
  const Ref<GameEntry> entry = Node::Create("Entry")->Add<GameEntry>();
  IObjectPoolManager& manager = *GameEntry::ObjectPool();
};

TEST_F(FrameworkPools, ReleaseWhatIsOverCapacityOrExpired) {
  const auto pool =
      manager.CreateSingleSpawnObjectPool<Tool>({.capacity = 3, .expire_time = 10, .auto_release_interval = 1});
  const auto held = MakeShared<Tool>("h", -9);
  pool->Register(held, true);
  // The third one brings the pool to four objects against a capacity of three. "h" has the lowest
  // priority but is in use, and of the equals "b" and "c" the older goes.
  for (const auto& [name, priority] : {std::pair{"a", 1}, {"b", 0}, {"c", 0}}) {
    pool->Register(MakeShared<Tool>(name, priority), false);
    Step();
  }
  EXPECT_EQ(TakeReleased(), "b");

  pool->SetLocked(held, true);
  pool->Unspawn(held);
  StepSeconds(9);
  EXPECT_EQ(TakeReleased(), "");
  // Taking "a" out and returning it renews its time of use. After 12 seconds "c" is past its 10,
  // "a" has waited only 3, and "h" is kept by its lock until shutdown.
  pool->Unspawn(pool->Spawn("a"));
  StepSeconds(3);
  EXPECT_EQ(TakeReleased(), "c");

  entry->DestroyNow();
  EXPECT_EQ(TakeReleased(), "h!a!");
}

TEST_F(FrameworkPools, AreKnownByTypeAndNameAndCountTheirHolders) {
  const auto single = manager.CreateSingleSpawnObjectPool<Tool>();
  const auto multi = manager.CreateMultiSpawnObjectPool<Tool>({.name = "Shared", .priority = -1});
  // The unnamed pool for this type is taken, and single and multi pools share their names.
  EXPECT_THROW(manager.CreateMultiSpawnObjectPool<Tool>(), FrameworkException);
  EXPECT_EQ(manager.GetObjectPool<Tool>("Shared"), multi);
  EXPECT_EQ(manager.GetAllObjectPools(true).front(), multi);

  const auto tool = MakeShared<Tool>("a");
  single->Register(tool, true);
  EXPECT_FALSE(single->Spawn("a"));
  single->Unspawn(tool->Target.get());
  EXPECT_THROW(single->Unspawn(tool), FrameworkException);
  // Without a name the question is not whether anything at all is free, as the next line shows.
  EXPECT_FALSE(single->CanSpawn());
  EXPECT_TRUE(single->CanSpawn("a"));

  EXPECT_THROW(multi->Unspawn(tool), FrameworkException);
  multi->Register(MakeShared<Tool>("b"), true);
  EXPECT_TRUE(multi->Spawn("b"));
  // Registering it as spawned counts as the first holder, and Spawn adds the second.
  EXPECT_EQ(multi->GetAllObjectInfos().at(0).SpawnCount, 2);

  // Releases "a", which nobody holds. "b" still has holders and goes only with its pool, hence its
  // mark.
  manager.ReleaseAllUnused();
  EXPECT_TRUE(manager.DestroyObjectPool(multi));
  EXPECT_FALSE(manager.HasObjectPool<Tool>("Shared"));
  EXPECT_EQ(TakeReleased(), "ab!");
}

}  // namespace game::pools_test
