/*
 * Steps the simulation state through the fake castle and checks who ticks, in what order, and when
 * elements leave. A scripted controller notes the index of each element that ticks and can run a
 * test's callback during that tick, so tests can join, stop or throw from inside a step. Indices
 * count up from 1 in order of joining, which is why the expected lists are plain numbers. The last
 * test checks the element pool's memory without a state.
 */
#include "sim_fixture.h"

namespace test {
namespace {

using namespace game;
using namespace game::sim;
using testing::ElementsAre;

class ScriptedControllor : public GControllor {
 public:
  using GControllor::GControllor;
  const GAction& GetAction(GTime, GObject& current) override {
    // The index is noted before the script runs, so a tick that throws still shows up in the list.
    ticked.push_back(current.Index());
    if (script) script(current);
    return GAction::Empty();
  }

  std::vector<int> ticked;
  std::function<void(GObject&)> script;
};

// An element that rests when it is told to.
class Sleeper : public GObject {
 public:
  using GObject::GObject;
  using GObject::RestFor;
  using GObject::RestUntilWoken;
  using GObject::TakeRestedTicks;
  using GObject::Wake;
};

class SimKernel : public SimTest {
 protected:
  Shared<GObject> Join() { return per.JoinElement(MakeElement<GObject>(controllor)); }
  std::vector<int> TickedInOneStep() {
    controllor.ticked.clear();
    castle.Step();
    return controllor.ticked;
  }
  std::vector<int> WalkOrder() {
    std::vector<int> order;
    castle.state->Each<GObject>([&](const auto& element) {
      order.push_back(element->Index());
      return false;
    });
    return order;
  }

  ScriptedControllor controllor{per};
};

TEST_F(SimKernel, EveryViewHearsOfItsElementInOrder) {
  tables.Set<row::NpcBase>(R"([{"ID": 5}])");
  castle.AddBuilding();
  per.CreateRegin({});
  per.CreateLevelPoint({}, {});
  per.CreateColectionPoint({});
  per.CreateMineralMountain(1);
  castle.AddRisker();
  per.CreateNPC(5);
  castle.Step(10);
  GState::Stop(*castle.state, castle.Now());

  Journal expected;
  for (int index = 1; index <= 7; ++index) {
    expected.push_back(fmt::format("{} Attach", index));
    // The two characters, 6 and 7, hear Attach a second time and then their health before they
    // join.
    if (index == 6) expected.insert(expected.end(), {"6 Attach", "6 ChangeHp 100 100"});
    if (index == 7) expected.insert(expected.end(), {"7 Attach", "7 ChangeHp 999 999"});
    expected.push_back(fmt::format("{} JoinState", index));
  }
  for (int index = 1; index <= 7; ++index) expected.push_back(fmt::format("{} ExitState", index));
  EXPECT_EQ(castle.journal, expected);
  EXPECT_THAT([&] { castle.Step(); },
              testing::ThrowsMessage<std::logic_error>(testing::StrEq("You can't tick a state before you start it.")));
}

TEST_F(SimKernel, NewcomersTakeThePlaceFreedLastButTickLast) {
  const std::vector elements = {Join(), Join(), Join(), Join()};
  // The step below frees places 0 and 2, in that order. Then 5 takes place 2, 6 takes place 0 and
  // 7 goes to the end, which gives the walk 6, 2, 5, 4, 7. Ticks follow the index instead.
  GObject::Destory(*elements[0]);
  GObject::Destory(*elements[2]);
  castle.Step();
  for (int i = 0; i < 3; ++i) Join();
  // Joining an element a second time adds nothing: 2 is still listed once and ticks once.
  per.JoinElement(elements[1]);

  EXPECT_THAT(WalkOrder(), ElementsAre(6, 2, 5, 4, 7));
  EXPECT_THAT(TickedInOneStep(), ElementsAre(2, 4, 5, 6, 7));
}

TEST_F(SimKernel, OnlyWhatTheLastElementMakesWaitsForTheNextTick) {
  Join();
  Join();
  controllor.script = [&](GObject& current) {
    // Element 1 makes 3, which still ticks in this step and makes 4; as 3 was the last in line, 4
    // has to wait.
    if (current.Index() % 2 == 1) Join();
  };
  EXPECT_THAT(TickedInOneStep(), ElementsAre(1, 2, 3));
  EXPECT_EQ(castle.state->ElementCount(), 4);
}

// Gaps that others leave move a resting element in the state's list; it rests on there, and wakes where it is.
TEST_F(SimKernel, ARestingElementIsPassedOverUntilItsRestEndsOrItWakes) {
  std::vector<Shared<Sleeper>> all;
  for (int i = 0; i < 12; ++i) all.push_back(per.JoinElement(MakeElement<Sleeper>(controllor)));
  // The index is one more than the position in the vector, so 5, 7 and 9 rest here.
  all[4]->RestFor(3);
  all[6]->RestFor(100);
  all[8]->RestFor(100);
  for (const int gone : {0, 1, 2}) GObject::Destory(*all[gone]);
  EXPECT_THAT(TickedInOneStep(), ElementsAre(4, 6, 8, 10, 11, 12));
  EXPECT_THAT(TickedInOneStep(), ElementsAre(4, 6, 8, 10, 11, 12));  // the gaps are closed here
  all[6]->Wake();
  GObject::Destory(*all[8]);
  EXPECT_THAT(TickedInOneStep(), ElementsAre(4, 6, 7, 8, 10, 11, 12));
  // Element 5 sat out three steps. Element 7 was woken after two, and taking the count resets it
  // to 0.
  EXPECT_EQ(all[4]->TakeRestedTicks(), 3);
  EXPECT_EQ(all[6]->TakeRestedTicks(), 2);
  EXPECT_EQ(all[6]->TakeRestedTicks(), 0);
  EXPECT_EQ(castle.state->ElementCount(), 8);

  all[5]->RestFor(5);
  // A new controller ends the rest at once, so element 6 ticks although it asked for five ticks
  // off.
  all[5]->SetControllor(controllor);
  EXPECT_THAT(TickedInOneStep(), ElementsAre(4, 5, 6, 7, 8, 10, 11, 12));
  all[3]->RestFor(5);
  castle.state.reset();  // an element outlives its state, and rests no more
  all[3]->RestFor(5);
  EXPECT_EQ(all[3]->TakeRestedTicks(), 0);
}

// An element with nothing to do rests until something changes that, and those ticks count for nothing.
TEST_F(SimKernel, AnElementThatRestsUntilWokenIsPassedOverTillThenAndCountsNoTicks) {
  const auto sleeper = per.JoinElement(MakeElement<Sleeper>(controllor));
  const auto idle = per.JoinElement(MakeElement<GObject>(per.EmptyControllor));
  const auto other = Join();
  castle.Step();  // the idle one asks for its rest here
  sleeper->RestFor(2);
  // The open-ended rest replaces the two ticks asked for just before, so forty steps pass without
  // this element.
  sleeper->RestUntilWoken();
  for (int tick = 0; tick < 40; ++tick) EXPECT_THAT(TickedInOneStep(), ElementsAre(other->Index()));
  sleeper->Wake();
  idle->SetControllor(controllor);
  EXPECT_THAT(TickedInOneStep(), ElementsAre(sleeper->Index(), idle->Index(), other->Index()));
  EXPECT_EQ(sleeper->TakeRestedTicks(), 0);

  sleeper->RestUntilWoken();
  GObject::Destory(*sleeper);
  castle.Step();
  EXPECT_FALSE(castle.state->Item(sleeper->Index()));
  EXPECT_EQ(castle.state->ElementCount(), 2);
}

TEST_F(SimKernel, ADelayedRemovalGoesByTheWallClock) {
  const auto element = Join();
  GObject::Destory(*element, 2);
  // The second call doesn't bring the removal forward. The element is gone from lookup, walk and
  // ticks at once, yet stays counted until the clock has moved two seconds; a step alone doesn't
  // remove it.
  GObject::Destory(*element);
  EXPECT_FALSE(castle.state->Item(element->Index()));
  EXPECT_THAT(WalkOrder(), ElementsAre());
  EXPECT_THAT(TickedInOneStep(), ElementsAre());
  EXPECT_EQ(castle.state->ElementCount(), 1);
  clock->Advance(2);
  castle.Step();
  EXPECT_EQ(castle.state->ElementCount(), 0);
}

TEST_F(SimKernel, AnErrorEndsOnlyItsTickAndAStopFromInsideIsSafe) {
  Join();
  Join();
  controllor.script = [](GObject&) { throw std::runtime_error("broken"); };
  // Element 1 throws before 2 has its turn, and the state can still take the next step.
  EXPECT_THROW(castle.Step(), std::runtime_error);
  EXPECT_THAT(controllor.ticked, ElementsAre(1));

  controllor.script = [&](GObject& current) {
    if (current.Index() == 2) GState::Stop(*castle.state, castle.Now());
  };
  castle.Step();
  EXPECT_EQ(castle.state->ElementCount(), 0);
  EXPECT_FALSE(castle.state->IsEnable());
}

TEST_F(SimKernel, AnElementMayOutliveItsState) {
  const auto risker = castle.AddRisker();
  castle.state.reset();
  FreeRetiredObjects();
  EXPECT_FALSE(risker->Enable());
  EXPECT_FALSE(risker->Per());
}

// Elements take whole lines of their own, and a freed place is taken again.
TEST(ElementPool, GivesWholeLinesAndTakesFreedPlacesAgain) {
  // The sizes lie on both sides of a 64-byte line and of 4096, up to which a freed place is
  // expected back.
  for (const size_t size : {size_t{1}, size_t{64}, size_t{65}, size_t{700}, size_t{4096}, size_t{5000}}) {
    SCOPED_TRACE(size);
    std::vector<std::byte*> places;
    for (int i = 0; i < 100; ++i) {
      places.push_back(static_cast<std::byte*>(ElementPool::Take(size)));
      std::fill_n(places.back(), size, std::byte{0x5a});  // the whole size is its own
      EXPECT_EQ(reinterpret_cast<uintptr_t>(places.back()) % 64, 0);
    }
    std::vector<std::byte*> sorted = places;
    std::ranges::sort(sorted);
    for (size_t i = 1; i < sorted.size(); ++i) EXPECT_GE(sorted[i] - sorted[i - 1], static_cast<ptrdiff_t>(size));
    if (ElementPool::IsPooled() && size <= 4096) {
      // A place is freed and one of the same size taken right after, so the pool must hand back
      // the very place it got last.
      std::byte* const freed = places[50];
      ElementPool::Give(freed, size);
      places[50] = static_cast<std::byte*>(ElementPool::Take(size));
      EXPECT_EQ(places[50], freed);
    }
    for (std::byte* place : places) ElementPool::Give(place, size);
  }
}

}  // namespace
}  // namespace test
