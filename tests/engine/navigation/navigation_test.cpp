/*
 * Walks agents over a square lawn and checks paths, arrival, obstacles, avoidance and errors. The
 * Walking fixture makes a ground node with a box collider and a NavSurface; tests add agents with
 * Walker, obstacles with House, or colliders on child nodes of the ground. Agents move as frames
 * are stepped, while Navigation answers questions about paths and nearest points at once. Most
 * distances and time limits follow from the speed of 3.5 that the first test checks.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/engine/engine_harness.h"
#include "support/engine/matchers.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// A lawn of 60 by 60 at height 0.
class Walking : public EngineTest {
 protected:
  Walking() {
    floor->size = {60, 1, 60};
    // Half the floor's thickness of 1 lies below its centre, so the centre at -0.5 puts the top at
    // height 0.
    floor->center = {0, -0.5, 0};
    ground->Add<NavSurface>();
  }

  static Ref<NavAgent> Walker(Vec3 position) {
    const Ref<NavAgent> agent = Node::Create("walker")->Add<NavAgent>();
    // The node is moved after the agent has been added, and tests read the agent's NextPosition
    // straight away, so the agent has to take up the node's place without a step.
    agent->GetNode().SetPosition(position);
    return agent;
  }

  // The size is the full extent: the usual house reaches 2 to each side of its position.
  static Ref<Node> House(Vec3 position, Vec3 size = {4, 2, 4}) {
    const Ref<Node> house = Node::Create("house");
    house->Add<NavObstacle>()->size = size;
    house->SetPosition(position);
    return house;
  }

  // Has to be declared before floor, whose initializer adds the collider to this node.
  Ref<Node> ground = Node::Create("ground");
  Ref<BoxCollider> floor = ground->Add<BoxCollider>();
};

TEST_F(Walking, AnAgentMovesFromTheCallOnAndArrivesAtItsSpeed) {
  const Ref<NavAgent> agent = Walker({-7, 0, 0});
  agent->base_offset = 1;
  ASSERT_TRUE(agent->SetDestination({7, 0, 0}));
  EXPECT_TRUE(agent->IsMoving());
  // 60 steps bring the agent 7 units along, which is two seconds at 3.5, with little lost to
  // getting up to speed.
  Step(60);
  EXPECT_NEAR(agent->GetNode().Position().x, 0, 0.4);
  EXPECT_THAT(agent->Velocity(), IsWithin(0.3, Vec3(3.5, 0, 0)));
  EXPECT_NEAR(agent->GetNode().Euler().y, 90, 5);

  agent->is_stopped = true;
  const Vec3 rest = agent->NextPosition();
  Step(10);
  EXPECT_THAT(agent->NextPosition(), IsWithin(0.001, rest));
  agent->is_stopped = false;
  // At ten times the pace the 7 units left take about 0.2 seconds, so 0.4 is enough. The long
  // steps must not carry the agent past its goal, whose height of 1 comes from base_offset.
  Time::SetScale(10);
  EXPECT_TRUE(StepUntil([&] { return !agent->IsMoving(); }, 0.4));
  EXPECT_THAT(agent->GetNode().Position(), IsWithin(0.08, Vec3(7, 1, 0)));
}

TEST_F(Walking, AHousePutInTheWayIsWalkedRoundAndFreesTheGroundWhenItGoes) {
  const Ref<NavAgent> agent = Walker({-10, 0, 0});
  agent->SetDestination({10, 0, 0});
  Step(20);
  const Ref<Node> house = House({});
  // The house reaches 2 from the middle, so there is no mesh within 1.9 of it.
  EXPECT_FALSE(Navigation::NearestPoint({}, 1.9f));
  EXPECT_TRUE(StepUntil([&] {
    const Vec3 place = glm::abs(agent->GetNode().Position());
    // Checked at each step: the larger of the two distances is above 2 just where the agent is
    // outside the square of the house.
    EXPECT_GT(std::max(place.x, place.z), 2);
    return !agent->IsMoving();
  }));
  EXPECT_THAT(agent->GetNode().Position(), IsWithin(0.08, Vec3(10, 0, 0)));
  // Even a path that touches the corners of the house is 2 * sqrt(8 * 8 + 2 * 2) + 4, about 20.49,
  // against 20 straight across.
  EXPECT_GT(Navigation::FindPath({-10, 0, 0}, {10, 0, 0}).value().Length(), 20.4);

  house->SetPosition({0, 0, 20});
  Step();
  EXPECT_FALSE(Navigation::NearestPoint({0, 0, 20}, 1.9f));
  EXPECT_NEAR(Navigation::FindPath({-10, 0, 0}, {10, 0, 0}).value().Length(), 20, 0.01);
  house->DestroyNow();
  EXPECT_THAT(Navigation::NearestPoint({0, 0, 20}, 1).value(), IsWithin(0.02, Vec3(0, 0, 20)));
}

TEST_F(Walking, AWallLeavesAPartialPathUntilItIsTakenAway) {
  const Ref<Node> wall = House({}, {100, 2, 1});
  // The turn lays the wall's length of 100 along z, so it cuts the lawn of 60 in two with no way
  // round.
  wall->SetEuler({0, 90, 0});
  const NavPath path = Navigation::FindPath({-20, 0, 0}, {10, 0, 0}).value();
  EXPECT_FALSE(path.is_complete);
  // The wall's near face is at -0.5, and the path ends a little before it.
  EXPECT_NEAR(path.corners.back().x, -0.8, 0.3);

  const Ref<NavAgent> agent = Walker({-20, 0, 0});
  agent->SetDestination({10, 0, 0});
  Step(10);
  wall->Destroy();
  Step(2);
  // No new call is made: the agent that set out on a partial path takes up the full target once
  // the wall is gone.
  EXPECT_THAT(agent->Destination().value(), IsWithin(0.02, Vec3(10, 0, 0)));
}

TEST_F(Walking, AnAgentStepsOutOfAHouseBuiltOnItAndFitsThroughALane) {
  const Ref<NavAgent> agent = Walker({-2.25, 0, -1});
  Step();
  // This house covers x from -3.75 to -0.75 and so stands on the agent. The second begins at 0.75,
  // which leaves a lane 1.5 wide between them.
  House({-2.25, 0, 0}, {3, 2, 8});
  House({2.25, 0, 0}, {3, 2, 8});
  Step();
  EXPECT_GT(std::abs(agent->GetNode().Position().x + 2.25), 1.5);
  agent->Warp({0, 0, -6});
  agent->SetDestination({0, 0, 6});
  // Through the lane it is 12 units, about 3.4 seconds. Round the outside it is at least 16.5,
  // about 4.7 seconds, so the limit of 4.3 tells the two ways apart.
  EXPECT_TRUE(StepUntil([&] { return !agent->IsMoving(); }, 4.3));
}

TEST_F(Walking, AnAgentCanBeSimulatedApartFromItsNodeAndPushedOnlyAlongTheMesh) {
  const Ref<NavAgent> agent = Walker({25, 0, 0});
  agent->updates_position = false;
  agent->SetDestination({20, 0, 0});
  Step(90);
  EXPECT_EQ(agent->GetNode().Position(), Vec3(25, 0, 0));
  EXPECT_THAT(agent->NextPosition(), IsWithin(0.08, Vec3(20, 0, 0)));

  agent->SetNextPosition({28, 0, 0});
  agent->updates_position = true;
  // The moves add up to 5 along x and 1 along z. From 28 that would end at 33, beyond the lawn's
  // edge at 30, so x is held near the edge while z gets its full 1.
  for (int i = 0; i < 10; ++i) agent->Move({0.5, 0, 0.1});
  EXPECT_THAT(agent->GetNode().Position(), IsWithin(0.3, Vec3(29.7, 0, 1)));
}

TEST_F(Walking, AWalkerPutElsewhereKeepsItsWayAndAHandedPathIsWalkedFromWhereItStands) {
  const Ref<NavAgent> agent = Walker({-10, 0, 0});
  ASSERT_TRUE(agent->SetDestination({10, 0, 5}));
  Step(15);
  const Vec3 back = agent->NextPosition() - Vec3(0.3, 0, 0);
  // One place is just behind the agent and the other far from its path; the destination has to
  // outlast both.
  for (const Vec3 place : {back, Vec3(0, 0, -20)}) {
    agent->SetNextPosition(place);
    EXPECT_THAT(agent->NextPosition(), IsWithin(0.01, place));
    EXPECT_TRUE(agent->IsMoving());
    EXPECT_THAT(agent->Destination().value(), IsWithin(0.02, Vec3(10, 0, 5)));
  }

  // Found from where it stands, and from a corner of the lawn far from it.
  const std::vector<std::optional<NavPath>> paths = {Navigation::FindPath(agent->NextPosition(), {-10, 0, 20}),
                                                     Navigation::FindPath({25, 0, 25}, {20, 0, -20})};
  for (const std::optional<NavPath>& path : paths) {
    ASSERT_TRUE(agent->SetPath(path.value()));
    EXPECT_THAT(agent->Destination().value(), IsWithin(0.02, path->corners.back()));
    EXPECT_TRUE(StepUntil([&] { return !agent->IsMoving(); }, 20));
    EXPECT_THAT(agent->NextPosition(), IsWithin(0.08, path->corners.back()));
  }
  // A path with no corners leads nowhere and is refused.
  EXPECT_FALSE(agent->SetPath({}));
  EXPECT_THAT(Navigation::NearestPoint({0, 0, 40}, 20).value(), IsWithin(0.35, Vec3(0, 0, 30)));
}

TEST_F(Walking, ARampIsClimbedAndAFixedWallIsNot) {
  const Ref<Node> ramp = Node::Create("ramp", ground), wall = Node::Create("wall", ground);
  ramp->Add<BoxCollider>()->size = {20, 0.01, 4};
  // The turn makes the ramp climb along x through the origin, so its height at x is x * tan(20
  // degrees), about 2.9 at the target.
  ramp->SetEuler({0, 0, 20});
  wall->Add<BoxCollider>()->size = {0.5, 3, 10};
  wall->SetPosition({-5, 0, 0});
  const Ref<NavAgent> agent = Walker({-9, 0, 0});
  const float slope = std::tan(glm::radians(20.f));
  agent->SetDestination({8, 8 * slope, 0});
  float detour = 0;
  EXPECT_TRUE(StepUntil([&] {
    const Vec3 place = agent->GetNode().Position();
    detour = std::max(detour, std::abs(place.z));
    if (place.x > 3) EXPECT_NEAR(place.y, place.x * slope, 0.2);
    return !agent->IsMoving();
  }));
  // The wall reaches 5 to each side of the straight way, so a detour above 5 shows that the agent
  // went round its end.
  EXPECT_GT(detour, 5);
  EXPECT_NEAR(agent->GetNode().Position().x, 8, 0.1);
}

TEST_F(Walking, AgentsPassEachOtherUnlessAvoidanceIsOff) {
  // The two change places along the same line. They keep more than 0.6 apart with avoidance on,
  // and have to come nearer than that with it off, or the first result would prove nothing.
  for (const int avoidance : {2, 0}) {
    const Ref<NavAgent> a = Walker({-5, 0, 5}), b = Walker({5, 0, 5});
    a->avoidance = b->avoidance = avoidance;
    a->SetDestination({5, 0, 5});
    b->SetDestination({-5, 0, 5});
    float nearest = 10;
    EXPECT_TRUE(StepUntil([&] {
      nearest = std::min(nearest, glm::distance(a->NextPosition(), b->NextPosition()));
      return !a->IsMoving() && !b->IsMoving();
    }));
    EXPECT_EQ(nearest > 0.6f, avoidance > 0) << nearest;
    a->GetNode().DestroyNow();
    b->GetNode().DestroyNow();
  }
}

TEST_F(Walking, WalkersKeepTheirWayWhenTheCrowdGrowsAndTheMeshIsRebuilt) {
  std::vector<Ref<NavAgent>> agents;
  // Fifteen to a row, 3 apart, in ten rows 4 apart. The whole-number division i / 15 gives the
  // row, and the final check uses it again with the 2 units walked added: -20 becomes -18.
  for (int i = 0; i < 150; ++i) {
    agents.push_back(Walker({i % 15 * 3 - 21, 0, i / 15 * 4 - 20}));
    agents.back()->SetDestination(agents.back()->NextPosition() + kForward * 2.f);
  }
  // Five steps cover about 0.6 of the 2 units, so the rebuild comes while the agents are under
  // way.
  Step(5);
  Navigation::Rebuild();
  Step(60);
  for (int i = 0; i < 150; ++i) EXPECT_NEAR(agents[i]->GetNode().Position().z, i / 15 * 4 - 18, 0.08) << i;
}

TEST_F(Walking, ATargetOffTheMeshGivesOneErrorAndChangesNothing) {
  const Ref<NavAgent> agent = Walker({});
  agent->SetDestination({5, 0, 0});
  for (const Vec3& target : {Vec3(33, 0, 0), Vec3(0, 9, 0), Vec3(1e30f), Vec3(std::nanf(""))}) {
    EXPECT_FALSE(agent->SetDestination(target));
    EXPECT_FALSE(Navigation::FindPath({}, target));
    Step();
    // Two calls have failed by now, yet the log holds exactly one error.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("off the navigation mesh")));
  }
  EXPECT_THAT(agent->Destination().value(), IsWithin(0.02, Vec3(5, 0, 0)));
  // Unlike a refused destination, a failed warp does change the agent: it is no longer on the
  // mesh.
  EXPECT_FALSE(agent->Warp({100, 0, 0}));
  EXPECT_FALSE(agent->IsOnMesh());
}

TEST_F(Walking, GroundThatIsTooLargeGivesOneErrorAndNoMesh) {
  floor->size = Vec3(1e9f);
  const Ref<NavAgent> agent = Walker({});
  // Several steps, to show that the error is not given again with each frame.
  Step(3);
  EXPECT_FALSE(agent->IsOnMesh());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("too large")));
}

}  // namespace
}  // namespace test
