/*
 * Covers two kinds of shared object: components of which a scene holds one, and framework modules
 * found by their type. The first are created on demand or adopted when placed by hand, and end
 * with their scene. The second are created in a given order, then updated by priority and shut
 * down in reverse.
 */
#include "game/core/singleton.h"

#include "engine/scene/scenes.h"
#include "game/core/app/framework/framework_entry.h"
#include "support/engine/engine_harness.h"

namespace game::singleton_test {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Steward : XSingleton<Steward> {
  // Asks for the instance while it is still being created, which must return this one and not
  // start a second.
  void OnCreated() override { seen_while_created = &S(); }
  Steward* seen_while_created = nullptr;
};

using Singletons = test::EngineTest;

TEST_F(Singletons, ThereIsOneUntilItsSceneEnds) {
  const Ref<Steward> first = Steward::S();
  EXPECT_EQ(first, first->seen_while_created);
  EXPECT_EQ(first->GetNode().Name(), "Steward");
  EXPECT_EQ(FindComponents<Steward>().size(), 1u);

  Steward::Reset();
  EXPECT_FALSE(Steward::IsSingletonAvailable());
  // A component added by hand after the reset becomes the instance, so S() makes no other.
  const Ref<Steward> placed = Node::Create("Hall", Node::Create("Keep"))->Add<Steward>();
  EXPECT_EQ(placed, &Steward::S());

  WriteAsset("Scenes/Next.xml", "<Scene/>");
  Scenes::LoadNow("Next");
  EXPECT_FALSE(Steward::IsSingletonAvailable());
}

struct Calls : std::string {};

template <char kLetter, int kPriority>
struct Lettered : FrameworkModule {
  int Priority() const override { return kPriority; }
  void Update(float, float) override { Global<Calls>() += kLetter; }
  void Shutdown() override { Global<Calls>() += kLetter; }
};
struct IUnserved {
  virtual ~IUnserved() = 0;
};

template <class... Modules>
void CreateInOrder() {
  // The static runs once for each list of modules, so a second call registers nothing again.
  [[maybe_unused]] static const bool registered = ((FrameworkEntry::Register<Modules>(), ...), true);
  (FrameworkEntry::GetModule(typeid(Modules)), ...);
}

TEST(FrameworkModules, RunByPriorityAndStopInReverse) {
  // The second round must find the existing modules. New ones would double the letters.
  for (int i = 0; i < 2; ++i) CreateInOrder<Lettered<'a', 0>, Lettered<'b', 5>, Lettered<'c', 5>, Lettered<'d', 10>>();
  FrameworkEntry::Update(0, 0);
  FrameworkEntry::Shutdown();
  FrameworkEntry::Update(0, 0);
  // Updates run d, b, c, a: highest priority first, and equals in order of creation. Shutdown
  // reverses that, and the update after it reaches no module.
  EXPECT_EQ(std::string(Global<Calls>()), "dbcaacbd");

  const auto fails_with = [](const char* text) { return ThrowsMessage<FrameworkException>(HasSubstr(text)); };
  EXPECT_THAT(FrameworkEntry::GetModule<Steward>, fails_with("by interface, but 'game.singleton_test.Steward'"));
  EXPECT_THAT(FrameworkEntry::GetModule<Clock>, fails_with("a framework module, but 'engine.Clock'"));
  // The name searched for is that of the interface without its leading I.
  EXPECT_THAT(FrameworkEntry::GetModule<IUnserved>, fails_with("module type 'game.singleton_test.Unserved'"));
}

}  // namespace game::singleton_test
