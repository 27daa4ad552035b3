/*
 * Checks rays, closest points and triggers against a few colliders. Put makes a node with one
 * shape of default size, and a test then turns, scales or marks it as it needs. Rays are answered
 * at once, through Physics for the whole scene or through one collider alone. Meetings with
 * triggers are found while frames are stepped and told to handlers on either node, where
 * TriggerDiary writes them down in order.
 */
#include "engine/physics/physics.h"

#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "support/engine/engine_harness.h"
#include "support/engine/matchers.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

class Colliders : public EngineTest {
 protected:
  template <class Shape>
  static Ref<Shape> Put(std::string name, Vec3 position, int layer = kDefaultLayer) {
    const Ref<Node> node = Node::Create(std::move(name));
    node->SetPosition(position);
    node->SetLayer(layer);
    return node->Add<Shape>();
  }
};

TEST_F(Colliders, RaysFindTheNearestOfTheAskedLayers) {
  Put<BoxCollider>("far", {0, 0, 9}, kDynamicLayer);
  const Ref<Collider> figure = Put<CapsuleCollider>("figure", {0, 0, 6}, kAvatarLayer);
  Put<BoxCollider>("fence", {0, 0, 3});
  Put<BoxCollider>("behind", {0, 0, -3}, kDynamicLayer);
  // This box has the ray's start inside it and is not among the hits below.
  Put<BoxCollider>("around", {}, kDynamicLayer);
  const LayerMask layers = LayerMask::Only(kDynamicLayer) | LayerMask::Only(kAvatarLayer);

  std::vector<std::string> names;
  for (const RayHit& hit : Physics::RaycastAll({})) names.push_back(hit.node->Name());
  // Nearest first, although the far box was put there first.
  EXPECT_THAT(names, ElementsAre("fence", "figure", "far"));
  EXPECT_EQ(Physics::Raycast({}, 100, layers).value().collider, figure);
  // The capsule's radius of 0.5 puts its near side at 5.5, just out of reach. The fence is nearer,
  // but its layer is not asked for.
  EXPECT_FALSE(Physics::Raycast({}, 5.4f, layers));
  figure->SetEnabled(false);
  EXPECT_EQ(Physics::Raycast({}, 100, layers).value().node->Name(), "far");
}

TEST_F(Colliders, ShapesAreHitWhereTheyAreTurnedAndScaled) {
  // All three stand in the same place, so the cases ask each collider by itself.
  const Ref<Collider> box = Put<BoxCollider>("box", {}), capsule = Put<CapsuleCollider>("capsule", {});
  const Ref<MeshCollider> mesh = Put<MeshCollider>("mesh", {});
  mesh->mesh = Mesh::Primitive("Cube");
  for (const Ref<Collider>& each : {box, capsule, Ref<Collider>(mesh)}) {
    // The quarter turn lays the local z, scaled by 4, along x: the box spans 8 to 12 in x, 1.5 up
    // and down, and 1 to each side in z. The capsule takes the larger sideways scale for its
    // radius, 0.5 * 4 = 2, and reaches 3 up and down.
    each->GetNode().SetLocalTransform({10, 0, 0}, FromEuler({0, 90, 0}), {2, 3, 4});
  }
  // One ray has a direction of length 5, which must not change the point hit. The last meets the
  // capsule's rounded end, whose centre is at height 1: at 2.6 it is 1.6 above that, so the
  // surface is sqrt(4 - 2.56) = 1.2 from the axis, at x 8.8.
  const struct {
    Ref<Collider> collider;
    Ray ray;
    Vec3 point, normal;
  } cases[] = {
      {box, {{0, 0, 0}, kRight}, {8, 0, 0}, -kRight},
      {box, {{11, 1, -9}, kForward * 5.f}, {11, 1, -1}, -kForward},
      {mesh, {{0, 0, 0}, kRight}, {8, 0, 0}, -kRight},
      {mesh, {{11, 9, 0}, -kUp}, {11, 1.5, 0}, kUp},
      {capsule, {{0, 0.5, 0}, kRight}, {8, 0.5, 0}, -kRight},
      {capsule, {{10, 9, 0}, -kUp}, {10, 3, 0}, kUp},
      {capsule, {{0, 2.6, 0}, kRight}, {8.8, 2.6, 0}, {-0.6, 0.8, 0}},
  };
  for (const auto& [collider, ray, point, normal] : cases) {
    const RayHit hit = collider->Raycast(ray, 100).value();
    EXPECT_THAT(hit.point, IsWithin(0.001, point));
    EXPECT_THAT(hit.normal, IsWithin(0.001, normal));
    // One unit out along the normal, the nearest point of the shape has to be the point that was
    // hit.
    EXPECT_THAT(collider->ClosestPoint(point + normal), IsWithin(0.001, point));
  }
  EXPECT_FALSE(Physics::Raycast({{0, 3.1, 0}, kRight}));
  EXPECT_THAT(box->Bounds().Size(), IsWithin(0.001, Vec3(4, 3, 2)));
}

TEST_F(Colliders, NothingIsHitThatIsHiddenOrFaultyOrByAFaultyRay) {
  Put<BoxCollider>("hidden", {0, 0, 3})->GetNode().SetLocalScale({1, 0, 1});
  Put<MeshCollider>("empty", {0, 0, 3});
  // The mesh has a single vertex, and two of its indices point past it.
  Put<MeshCollider>("faulty", {0, 0, 3})->mesh = MakeShared<Mesh>(MeshData{.positions = {{}}, .indices = {0, 7, 9}});
  EXPECT_FALSE(Physics::Raycast({}));
  // A sound target in the way, so that the two misses below are due to the rays: one without a
  // direction, one that starts nowhere.
  Put<BoxCollider>("box", {0, 0, 3});
  EXPECT_FALSE(Physics::Raycast({{}, Vec3(0)}));
  EXPECT_FALSE(Physics::Raycast({Vec3(std::nanf("")), kForward}));
}

struct TriggerDiary : Component, TriggerHandler {
  void OnTriggerEnter(Collider& other) override { entries.push_back("+" + other.GetNode().Name()); }
  void OnTriggerExit(Collider& other) override { entries.push_back("-" + other.GetNode().Name()); }
  std::vector<std::string> entries;
};

TEST_F(Colliders, TriggersTellBothSidesOnceWhenTheShapesThemselvesMeetAndPart) {
  // The guest's axis is 0.4 from the gate's corner in both x and z, about 0.57 in all and more
  // than its radius of 0.5. Its bounds begin at 0.4 and so do overlap the gate.
  const Ref<Collider> gate = Put<BoxCollider>("gate", {}), guest = Put<CapsuleCollider>("guest", {0.9, 0, 0.9});
  Put<BoxCollider>("scenery", {});
  gate->is_trigger = guest->sets_off_triggers = true;
  const auto at_gate = gate->GetNode().Add<TriggerDiary>(), at_guest = guest->GetNode().Add<TriggerDiary>();
  Step();
  EXPECT_THAT(at_gate->entries, ElementsAre()) << "only their bounds overlap";
  // At 0.9 the gap is 0.4, so the two meet; at 0 they still touch and nothing new is told; at 3
  // they part; back at 0 they meet again.
  for (const float x : {0.9f, 0.f, 3.f, 0.f}) {
    guest->GetNode().SetPosition({x, 0, 0});
    Step(2);
  }
  guest->GetNode().Destroy();
  EXPECT_THAT(at_guest->entries, ElementsAre("+gate", "-gate", "+gate"));
  Step(2);
  // The guest was destroyed while inside, and the gate hears of no exit.
  EXPECT_THAT(at_gate->entries, ElementsAre("+guest", "-guest", "+guest"));
}

// A trigger that sets off triggers meets every collider, but a meeting that neither side hears of is not kept: a
// handler that comes later hears its collider enter, and so does not hear it leave unannounced.
TEST_F(Colliders, AMeetingThatNobodyHearsIsToldToAHandlerThatComesLater) {
  const Ref<Collider> eye = Put<BoxCollider>("eye", {}), passer = Put<CapsuleCollider>("passer", {0.2f, 0, 0});
  eye->is_trigger = eye->sets_off_triggers = true;
  Step(2);
  // The two have overlapped since the first step, and the handler still has to be told of an
  // entry.
  const auto diary = passer->GetNode().Add<TriggerDiary>();
  Step();
  passer->GetNode().SetPosition({5, 0, 0});
  Step();
  EXPECT_THAT(diary->entries, ElementsAre("+eye", "-eye"));
}

}  // namespace
}  // namespace test
