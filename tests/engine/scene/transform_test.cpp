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

// Moving a node marks it alone, and those below find out when asked; so every world matrix is checked here against
// one made afresh from the local values, in the orders of asking and moving that could leave one behind.
TEST_F(Transforms, WorldMatricesFollowEveryMoveAboveThem) {
  const Ref<Node> top = Node::Create("top"), middle = Node::Create("middle", top), low = Node::Create("low", middle),
                  lowest = Node::Create("lowest", low), other = Node::Create("other");
  const Ref<Node> nodes[] = {top, middle, low, lowest, other};
  const auto afresh = [](const Node& node) {
    Mat4 world(1);
    for (const Node* each = &node; each; each = each->Parent().get()) {
      world = ComposeMatrix(each->LocalPosition(), each->LocalRotation(), each->LocalScale()) * world;
    }
    return world;
  };
  const auto expect_current = [&](int step) {
    for (const Ref<Node>& node : nodes)
      EXPECT_THAT(node->PointToWorld(Vec3(1, 2, 3)), IsAbout(Vec3(afresh(*node) * Vec4(1, 2, 3, 1))))
          << node->Name() << " at step " << step;
  };
  // Each step moves one node and then asks one, so that each is asked before and after each other's moves.
  for (int step = 0; step < 60; ++step) {
    const Ref<Node>& moved = nodes[step % 5];
    moved->SetLocalTransform(Vec3(step, -step, 1), FromEuler(Vec3(7.f * step, 3.f * step, 0)), Vec3(1 + step % 3));
    std::ignore = nodes[(step * 3 + 1) % 5]->WorldMatrix();
    if (step % 4 == 0) expect_current(step);
  }
  expect_current(60);

  // A node that goes to a new parent follows it, even where the two parents have moved as often.
  const Ref<Node> left = Node::Create("left"), right = Node::Create("right"), child = Node::Create("child", left);
  left->SetPosition({1, 0, 0});
  right->SetPosition({0, 1, 0});
  ASSERT_EQ(left->WorldVersion(), right->WorldVersion());
  EXPECT_THAT(child->Position(), IsAbout({1, 0, 0}));
  child->SetParent(right);
  EXPECT_THAT(child->Position(), IsAbout({0, 1, 0}));
}

// Caches of what stands where keep the world version of each node that they read: it changes with every move above a
// node, and with no other.
TEST_F(Transforms, AWorldVersionChangesOnlyWithAMoveAboveIt) {
  const Ref<Node> figure = Node::Create("figure"), bone = Node::Create("bone", figure),
                  mesh = Node::Create("mesh", bone);
  const Ref<Node> sibling = Node::Create("sibling", figure), stranger = Node::Create("stranger");
  const uint32_t before = mesh->WorldVersion();
  stranger->SetPosition({1, 2, 3});
  sibling->SetPosition({3, 2, 1});
  EXPECT_EQ(stranger->WorldVersion(), stranger->WorldVersion());
  EXPECT_EQ(mesh->WorldVersion(), before);
  mesh->ClearMoved();
  figure->SetPosition({0, 0, 1});
  bone->SetLocalScale(Vec3(2));
  EXPECT_NE(mesh->WorldVersion(), before);
  EXPECT_TRUE(mesh->HasMoved());
  EXPECT_THAT(mesh->Position(), IsAbout({0, 0, 1}));
  mesh->ClearMoved();
  std::ignore = figure->WorldMatrix();
  figure->SetPosition({0, 0, 1});  // where it stands already
  EXPECT_FALSE(mesh->HasMoved());
}

}  // namespace
}  // namespace test
