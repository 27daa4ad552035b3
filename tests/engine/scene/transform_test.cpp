#include "engine/scene/node.h"
#include "support/engine/engine_harness.h"
#include "support/engine/matchers.h"

namespace test {
namespace {

using namespace engine;
using Transforms = EngineTest;

auto IsAbout(Vec3 expected) { return IsWithin(1e-3f, expected); }

TEST_F(Transforms, AnglesAreLeftHandedAndReadBackWrapped) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsAbout(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsAbout(-kUp));
  const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                         {{-10, -90, 0}, {350, 270, 0}},
                                         {{0, 360, 0}, {0, 0, 0}},
                                         {{90, 40, 0}, {90, 40, 0}}};
  for (const auto& [given, read] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), IsAbout(read));
  for (const Vec3 direction : {kUp, -kUp, -kForward, Normalized(Vec3(1, 2, 3))}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsAbout(direction));
  }
  EXPECT_EQ(LookRotation(Vec3(0)), Quat());
}

TEST_F(Transforms, ChildrenFollowAndReparentingKeepsWhatItIsToldTo) {
  const Ref<Node> parent = Node::Create("parent"), child = Node::Create("child");
  parent->SetLocalTransform({10, 0, 0}, FromEuler({0, 90, 0}), Vec3(2));
  child->SetPosition({12, 0, 0});
  child->SetParent(parent, Keep::kWorld);
  EXPECT_THAT(child->LocalPosition(), IsAbout({0, 0, 1}));
  EXPECT_THAT(child->Forward(), IsAbout(kForward));
  EXPECT_THAT(child->WorldScale(), IsAbout(Vec3(1)));

  child->ClearMoved();
  EXPECT_FALSE(child->HasMoved());
  parent->SetPosition({0, 5, 0});
  EXPECT_TRUE(child->HasMoved());
  EXPECT_THAT(child->Position(), IsAbout({2, 5, 0}));

  parent->SetParent(child);
  EXPECT_EQ(log.TakeErrors().size(), 1);
  child->SetParent(nullptr);
  EXPECT_THAT(child->Position(), IsAbout({0, 0, 1}));

  parent->SetLocalScale(Vec3(0));
  child->SetParent(parent, Keep::kWorld);
  child->SetPosition({1, 1, 1});
  parent->SetLocalScale(Vec3(1));
  EXPECT_THAT(child->Position(), IsAbout({0, 5, 0}));
}

}  // namespace
}  // namespace test
