/*
 * Destroys, stops or throws from inside the callbacks of nodes, signals, coroutines and
 * generators, and checks that the rest carries on. The fixture builds an inactive family, so a
 * test can set its probes' callbacks before the first hook comes; activating the parent and
 * stepping frames then drives the hooks. References turn false once their target is gone, and the
 * tests read that together with the hook names, step counts and logged errors.
 */
#include "engine/base/generator.h"
#include "engine/scene/coroutine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/engine/engine_harness.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using Trace = std::vector<std::string>;

// Tells a test of each hook. The hooks are private, since the engine must notice those too.
class Probe : public Component {
 public:
  std::function<void(const std::string&)> on_hook = [](const std::string&) {};
  int hooks_survived = 0;

 private:
  // The count is raised after the callback, so when a callback destroys this component, its memory
  // must last until the hook returns.
  void Hook(const std::string& name) {
    on_hook(name);
    ++hooks_survived;
  }
  void OnCreated() override { Hook("created"); }
  void OnEnabled() override { Hook("enabled"); }
  void OnStart() override { Hook("start"); }
  void OnFixedUpdate() override { Hook("fixed"); }
  void OnUpdate() override { Hook("update"); }
  void OnLateUpdate() override { Hook("late"); }
  void OnDisabled() override { Hook("disabled"); }
  void OnDestroyed() override { Hook("destroyed"); }
};

const std::array<std::string, 8> kHooks = {"created", "enabled", "start",    "fixed",
                                           "update",  "late",    "disabled", "destroyed"};

class Lifetimes : public EngineTest {
 protected:
  // An inactive parent with two probed children.
  void MakeFamily() {
    parent = Node::Create("parent");
    parent->SetActive(false);
    probe = Node::Create("first", parent)->Add<Probe>();
    sibling = Node::Create("second", parent)->Add<Probe>();
  }

  void LiveAndDie() {
    parent->SetActive(true);
    Step(3);
    if (parent) parent->Destroy();
    Step();
  }

  Ref<Node> parent;
  Ref<Probe> probe, sibling;
  Trace trace;
};

TEST_F(Lifetimes, HooksComeInOrderAndOnlyWhileRunning) {
  MakeFamily();
  probe->on_hook = [&](const std::string& hook) {
    if (hook != "fixed") trace.push_back(hook);
  };
  Step();
  parent->SetActive(true);
  EXPECT_THAT(trace, ElementsAre("created", "enabled"));
  Step();
  probe->SetEnabled(false);
  Step();
  probe->SetEnabled(true);
  parent->Destroy();
  EXPECT_TRUE(probe);
  Step(2);
  // Nothing comes while the parent is inactive. Enabling again gives no second start, and
  // Destroy() waits for the next step, so one more update and late come before the last two hooks.
  EXPECT_THAT(trace, ElementsAre("created", "enabled", "start", "update", "late", "disabled", "enabled", "update",
                                 "late", "disabled", "destroyed"));
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->SetEnabled(false), NoneError);
}

TEST_F(Lifetimes, AnyHookMayDestroyAnything) {
  WriteAsset("Scenes/Empty.xml", "<Scene/>");
  // The deeds capture the fixture's references, not their targets, so in each of the 48 rounds
  // they act on the family just made.
  const std::map<std::string, std::function<void()>> deeds = {
      {"itself", [&] { probe->DestroyNow(); }},         {"its node", [&] { probe->GetNode().DestroyNow(); }},
      {"its parent", [&] { parent->DestroyNow(); }},    {"its sibling", [&] { sibling->GetNode().DestroyNow(); }},
      {"its scene", [&] { Scenes::LoadNow("Empty"); }}, {"its scene, later", [&] { Scenes::Load("Empty"); }},
  };
  for (const std::string& when : kHooks) {
    for (const auto& [what, deed] : deeds) {
      SCOPED_TRACE(when + " destroys " + what);
      std::map<std::string, int> own, other;
      MakeFamily();
      probe->on_hook = [&](const std::string& hook) {
        // Counting comes before the deed, so a hook that the deed sets off again counts 2 and does
        // not repeat it.
        if (++own[hook] == 1 && hook == when) deed();
      };
      sibling->on_hook = [&](const std::string& hook) { ++other[hook]; };
      LiveAndDie();

      EXPECT_FALSE(parent || probe || sibling);
      EXPECT_GE(own[when], 1);
      for (auto counts : {own, other}) {
        // A probe destroyed before it was created passes with 0 and 0; what matters is that the
        // pairs match.
        EXPECT_EQ(counts["destroyed"], counts["created"]);
        EXPECT_EQ(counts["disabled"], counts["enabled"]);
      }
      Step();
    }
  }
}

TEST_F(Lifetimes, AnExceptionEndsOnlyItsHook) {
  for (const std::string& when : kHooks) {
    MakeFamily();
    std::set<std::string> own, other;
    probe->on_hook = [&](const std::string& hook) {
      // Only the first call of the chosen hook throws, and it is recorded before it does, so all
      // eight names are still expected, and one error per round.
      if (own.insert(hook).second && hook == when) throw std::runtime_error("boom");
    };
    sibling->on_hook = [&](const std::string& hook) { other.insert(hook); };
    LiveAndDie();
    EXPECT_EQ(own.size(), kHooks.size()) << when;
    EXPECT_EQ(other.size(), kHooks.size()) << when;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("parent/first: boom")));
  }
}

TEST_F(Lifetimes, AChildCanBeRescuedFromADyingParentAndADelayIsKept) {
  MakeFamily();
  parent->SetActive(true);
  probe->on_hook = [&](const std::string& hook) {
    if (hook == "destroyed") sibling->GetNode().SetParent(nullptr);
  };
  parent->Destroy(1);
  StepSeconds(0.9);
  EXPECT_TRUE(parent);
  StepSeconds(0.2);
  EXPECT_FALSE(parent);
  EXPECT_TRUE(sibling->IsRunning());
}

TEST_F(Lifetimes, ListenersMayChangeOrDestroyTheirSignal) {
  auto signal = std::make_unique<Signal<int>>();
  Object first, second, late;
  auto mortal = std::make_unique<Object>();
  const auto note = [&](std::string name) { return [&, name](int n) { trace.push_back(name + std::to_string(n)); }; };
  signal->Connect(first, [&](int n) {
    // Leaving during an emission counts at once, so second never hears 1; joining counts from the
    // next, so late hears only 2.
    signal->Disconnect(first);
    signal->Disconnect(second);
    // On Emit(2) this destroys the signal in mid-emission, and the other late listener must still
    // be called, which gives "late2".
    signal->Connect(late, [&](int) { signal.reset(); });
    signal->Connect(late, note("late"));
    throw std::runtime_error("boom");
  });
  signal->Connect(second, note("second"));
  signal->Connect(*mortal, note("mortal"));

  signal->Emit(1);
  mortal.reset();
  signal->Emit(2);
  EXPECT_THAT(trace, ElementsAre("mortal1", "late2"));
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

// The action is taken by value, since the coroutine outlives the call that made it. The local is
// touched after the action, so the frame must survive being ended from inside.
Coroutine Repeat(std::function<void()> action) {
  const auto local = std::make_unique<int>(0);
  while (true) {
    action();
    ++*local;
    co_await NextFrame();
  }
}

TEST_F(Lifetimes, ACoroutineEndsWhenStoppedOrWithItsOwnerEvenFromInside) {
  CoroutineHandle handle;
  const std::vector<std::function<void()>> ends = {
      [&] { handle.Stop(); },
      [&] { probe->StopCoroutines(); },
      [&] { parent->DestroyNow(); },
      [&] {
        parent->SetActive(false);
        parent->SetActive(true);
      },
  };
  for (const auto& end : ends) {
    MakeFamily();
    parent->SetActive(true);
    int steps = 0;
    handle = StartCoroutine(*probe, Repeat([&] {
      // The first step runs inside StartCoroutine, before handle is assigned, so the end waits for
      // the second.
      if (++steps == 2) end();
    }));
    EXPECT_EQ(steps, 1);
    Step(4);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(handle.IsDone());
  }
}

Coroutine Inner(Trace* trace, bool fail) {
  // At thirty frames a second this takes 29.7 frames, so a wait begun in frame 1 ends in frame 31,
  // with room for rounding.
  co_await Seconds(0.99f);
  if (fail) throw std::runtime_error("boom");
  trace->push_back(fmt::format("inner {}", Time::FrameCount()));
}

Coroutine Outer(Trace* trace, SceneLoad load) {
  co_await EndOfFrame();
  trace->push_back(fmt::format("end {}", Time::FrameCount()));
  co_await Inner(trace, false);
  co_await load;
  trace->push_back("loaded");
  co_await Inner(trace, true);
  trace->push_back("unreached");
}

TEST_F(Lifetimes, CoroutinesWaitForTimeEachOtherAndAHeldScene) {
  WriteAsset("Scenes/Field.xml", R"(<Scene><Node name="Tree"/></Scene>)");
  const Ref<Node> passing = Node::Create("passing"), lasting = Node::Create("lasting");
  // The coroutine's owner must outlive the scene change, or Outer would end with it before
  // "loaded".
  lasting->KeepAcrossScenes();
  SceneLoad load = Scenes::LoadInBackground("field");
  load.HoldActivation(true);
  StartCoroutine(*lasting, Outer(&trace, load));
  StepSeconds(2);
  EXPECT_THAT(trace, ElementsAre("end 1", "inner 31"));
  EXPECT_GT(load.Progress(), 0.9f);
  EXPECT_TRUE(passing && !FindNode("Tree"));

  load.HoldActivation(false);
  StepSeconds(2);
  EXPECT_EQ(trace.back(), "loaded");
  EXPECT_TRUE(!passing && lasting && FindNode("/Tree"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("boom")));
}

Generator<int> CountUntilReplaced(Generator<int>* holder, int* started) {
  ++*started;
  const auto local = std::make_unique<int>(1);
  co_yield *local;
  *holder = {};
  // By now the holder has dropped this generator while its body runs, and local is still needed;
  // the next Next() finds the holder empty and gives false.
  co_yield ++*local;
}

TEST_F(Lifetimes, AGeneratorStartsLazilyAndMayDropItself) {
  int started = 0;
  Generator<int> generator;
  generator = CountUntilReplaced(&generator, &started);
  EXPECT_EQ(started, 0);
  EXPECT_TRUE(generator.Next());
  EXPECT_EQ(generator.Current(), 1);
  generator.Next();
  EXPECT_FALSE(generator.Next());
}

}  // namespace
}  // namespace test
