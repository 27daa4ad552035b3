/*
 * Lets the castle run for simulated minutes and judges its people by three sources: where their
 * figures stand, what their logs hold and what the client asked of the server. Tests that need a
 * special start seed the server before the player enters, so that the castle is built from that
 * state. The long runs sample everybody once a second and keep running totals by person id, while
 * the others wait for a condition and then compare counts.
 */
#include "engine/navigation/nav_agent.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/tips/character_tips.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/base_recent.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// The helpers are static and read the singletons anew at each call, so lambdas without captures
// can use them and IsIndoors can be handed to the range algorithms as it is.
class DailyLife : public Journey {
 protected:
  static std::vector<Ref<CastleRiskerView>> People() {
    return CastlePerceptionView::S().Find<CastleRiskerView>([](const CastleRiskerView&) { return true; });
  }
  // Counts people, not entries: one who greeted three times adds one. A result equal to the number
  // of people therefore means that everybody has such an entry.
  static int CountLogsWith(RecentType type) {
    return static_cast<int>(std::ranges::count_if(PlayerDataManager::S().AllRisker(), [&](const auto& risker) {
      return std::ranges::any_of(risker->Recent(), [&](const auto& entry) { return entry->Type() == type; });
    }));
  }
  static bool IsIndoors(const Ref<CastleRiskerView>& person) { return person->IsInBuilding(); }
};

TEST_F(DailyLife, InTwoMinutesPeopleWalkAboutGoInAndOutGreetAndEat) {
  struct Trail {
    UVector3 last;
    float walked = 0;
    bool was_inside = false;
  };
  player.EnterCastle("ada");
  std::map<int64_t, Trail> trails;
  // Each trail starts where its person stands; otherwise the first second would add the whole
  // distance from the default position to the walk.
  for (const auto& person : People()) trails[person->Id()].last = person->Position();
  int came_out = 0;

  for (int second = 1; second <= 120; ++second) {
    StepSeconds(1);
    for (const auto& person : People()) {
      Trail& trail = trails[person->Id()];
      // The exchange stores the new position and hands back the old one, so each second adds the
      // straight line between two samples.
      trail.walked += UVector3::Distance(std::exchange(trail.last, person->Position()), person->Position());
      // Only a change from inside to outside counts: the samples inside, inside, outside, outside
      // add one.
      if (std::exchange(trail.was_inside, IsIndoors(person)) && !IsIndoors(person)) ++came_out;
      ASSERT_TRUE(IsIndoors(person) || person->GetNode().Get<NavAgent>()->IsOnMesh()) << person->Name;
    }
    if (second % 30 == 15) player.Screenshot(fmt::format("life_{}", second));
  }

  for (const auto& [id, trail] : trails) EXPECT_GT(trail.walked, 20) << id;
  EXPECT_GE(came_out, 3);
  EXPECT_GE(CountLogsWith(proto::Recent::RiskerGreat), 1);
  EXPECT_GE(CountLogsWith(proto::Recent::EatFull), 1);
  EXPECT_LT(server::CountOf(server.GetPlayer("ada"), kBread), 20);
}

// A meal leaves one well fed and a greeting cheerful, for as long as their rows say.
TEST_F(DailyLife, MealsAndGreetingsLeaveTheirFeelings) {
  constexpr int32_t kWellFed = 1, kCheerful = 3;
  player.EnterCastle("ada");
  // Looks through everybody and returns the first match, so the two feelings awaited below may
  // belong to two different people.
  const auto feeling = [](int32_t id) -> std::optional<proto::RiskerFeeling> {
    for (const auto& risker : PlayerDataManager::S().AllRisker()) {
      for (const proto::RiskerFeeling& each : risker->Info().risker_feelings()) {
        if (each.feel_id() == id) return each;
      }
    }
    return std::nullopt;
  };
  player.WaitUntil("a good meal and a greeting", [&] { return feeling(kWellFed) && feeling(kCheerful); }, 180);
  // The times are in milliseconds: half an hour for the meal and, below, ten minutes for the
  // greeting.
  EXPECT_EQ(feeling(kWellFed)->end_time() - feeling(kWellFed)->start_time(), 1800 * 1000);
  EXPECT_EQ(feeling(kCheerful)->end_time() - feeling(kCheerful)->start_time(), 600 * 1000);
}

// Three bakeries still going up stand beside the finished one: every meal is fetched from the finished one, which is
// the only one that the server serves from.
TEST_F(DailyLife, NobodyFetchesAMealFromABakeryStillGoingUp) {
  constexpr int kBakeriesGoingUp = 3;
  PlayerSeed ada = server.Seed("ada");
  // Taken before the other bakeries are added, while the finished one is the only one that the id
  // can mean. The loop relies on the same call giving the bakery it has just added.
  const int64_t open_bakery = ada.BuildingId(kBakery);
  for (int i = 0; i < kBakeriesGoingUp; ++i) {
    const int64_t bakery = ada.Building(kBakery).BuildingId(kBakery);
    ada.With([&](server::Context& context) {
      proto::BuildingInfo& building = server::BuildingById(context, bakery);
      building.set_status(proto::CREATE);
      for (const auto cost : context.tables.GetConfigs<row::BuildingCost>()) {
        if (cost->BuildingID == kBakery && cost->BuildingLevel == 1) building.set_building_cost_id(cost->ID);
      }
      building.set_start_time(context.now);
      // An hour ahead, well past the 360 seconds that the test runs, so none of the three is
      // finished on the way.
      building.set_end_time(context.now + 3600 * 1000);
    });
  }
  player.EnterCastle("ada");
  StepSeconds(360);
  const std::vector<proto::C2S_RiskerEatFood> meals = server.Requests<proto::C2S_RiskerEatFood>();
  // Without some meals the loop below would pass with nothing checked.
  EXPECT_GE(meals.size(), 3);
  for (const proto::C2S_RiskerEatFood& meal : meals) EXPECT_EQ(meal.building_id(), open_bakery);
}

// In a friend's city his people go about their day, but nothing is asked of the server for them, which would take it
// for the visitor's own people of the same ids.
TEST_F(DailyLife, InAFriendsCityNothingIsAskedForHisPeople) {
  const int64_t bo = server.Seed("bo").Id();
  player.EnterCastle("ada");
  CruiseMgr::S().BeginVist(bo);
  player.WaitUntil("Bo's city", [&] { return CruiseMgr::S().IntervieweeID() == bo; });
  player.WaitForCastle();
  // Ada's own people may have eaten or gone indoors before the visit, so the counts are taken once
  // Bo's castle stands, and only what is added after that matters.
  const size_t meals = server.Requests<proto::C2S_RiskerEatFood>().size();
  const size_t trips = server.Requests<proto::C2S_RiskerEnterScene>().size();
  const server::Player ada_before = server.GetPlayer("ada");
  StepSeconds(360);
  // With nobody about, unchanged counts would prove nothing.
  EXPECT_FALSE(People().empty());
  EXPECT_EQ(server.Requests<proto::C2S_RiskerEatFood>().size(), meals);
  EXPECT_EQ(server.Requests<proto::C2S_RiskerEnterScene>().size(), trips);
  EXPECT_EQ(server::CountOf(server.GetPlayer("ada"), kBread), server::CountOf(ada_before, kBread));
}

TEST_F(DailyLife, AWorkerGoesToWorkAndEverybodySleepsOnceThroughTheNight) {
  PlayerSeed ada = server.Seed("ada");
  const int64_t farm = ada.BuildingId(kFarm), hazel = ada.RiskerId(kHazel);
  ada.With([&](server::Context& context) {
    proto::RiskerInfo& worker = server::RiskerById(context, hazel);
    worker.set_big_state(proto::RBST_Working);
    worker.set_risker_state(proto::RST_PRODUCTION);
    worker.set_working_building_id(farm);
  });
  player.EnterCastle("ada");
  const auto is_at_work = [&] {
    const UVector3 gate = CastlePerceptionView::S().FindBuilding(farm)->Entrance();
    return std::ranges::any_of(People(), [&](const auto& person) {
      // Being near the gate isn't enough, as one walking past would be too: the worker must also
      // stand still.
      return person->Id() == hazel && !person->IsMoving() && UVector3::Distance(person->Position(), gate) < 2;
    });
  };
  player.WaitUntil("the worker at the farm", is_at_work, 90);

  TODManager::S().SetTODDaySub(proto::DST_NIGHT);
  player.WaitUntil("everybody's waking", [] { return CountLogsWith(proto::Recent::LeaveHome) == 8; }, 150);
  // Time for anyone to lie down a second time, which the counts below would then show.
  StepSeconds(10);
  EXPECT_EQ(CountLogsWith(proto::Recent::BackHome), 8);
  // This counts requests, not people, so a second sleep by anyone would make nine, which the log
  // count above can't show.
  EXPECT_EQ(server.Requests<proto::C2S_RiskerRest>().size(), 8);
  // They have woken but it is still night, so they are expected to stay inside until the morning
  // is set.
  EXPECT_TRUE(std::ranges::all_of(People(), IsIndoors));

  TODManager::S().SetTODDaySub(proto::DST_MORNING);
  player.WaitUntil("empty houses", [] { return std::ranges::none_of(People(), IsIndoors); }, 20);
  player.WaitUntil("the worker back at the farm", is_at_work, 90);
}

// A new castle first seen at night: everybody goes to bed, and one who is hidden in a room shows no bubble, whatever
// it is given to say, as nobody could be seen under it.
TEST_F(DailyLife, NobodyHiddenInARoomShowsABubble) {
  clock->Advance(500);  // from the clock's start in the day to the beginning of the night
  player.EnterCastle("ada");
  ASSERT_EQ(TODManager::S().GetDSType(), proto::DST_NIGHT);
  const auto is_hidden = [](const Ref<CastleRiskerView>& person) { return !person->IsVisable(); };
  player.WaitUntil("everybody in bed", [&] { return std::ranges::all_of(People(), is_hidden); }, 60);
  const auto bubbles = [] {
    return std::ranges::count_if(UUIManager::S().LiveTips<UUIHeadBubble>(),
                                 [](const Ref<UUIHeadBubble>& tip) { return tip->Root()->IsActive(); });
  };
  const Ref<CastleRiskerView> sleeper = People().front();
  sleeper->SayWords("Life_Tired_Bold", 5);
  sleeper->ShowMind("Life_Tired_Bold", 5);
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    // Checked on every frame, so a bubble that shows for a single frame is caught too.
    ASSERT_EQ(bubbles(), 0) << frame;
  }
  // Out of bed in the morning, the same one is seen to speak.
  TODManager::S().SetTODDaySub(proto::DST_MORNING);
  player.WaitUntil("the sleeper up", [&] { return !is_hidden(sleeper); }, 30);
  sleeper->SayWords("Life_Tired_Bold", 5);
  Step(2);
  // At least one, not exactly one, since others who are up may be speaking as well.
  EXPECT_GE(bubbles(), 1);
}

TEST_F(DailyLife, OverOneGameDayEverybodyEatsAndSleepsAndNobodyGetsStuck) {
  constexpr int kGameDaySeconds = 1080;
  constexpr float kLongestStandStill = 90, kStirring = 0.2f;
  struct Watch {
    UVector3 last;
    float still = 0, longest_still = 0;
  };
  player.EnterCastle("ada");
  std::map<int64_t, Watch> watches;
  for (const auto& person : People()) watches[person->Id()].last = person->Position();

  for (int second = 1; second <= kGameDaySeconds; ++second) {
    StepSeconds(1);
    for (const auto& person : People()) {
      Watch& watch = watches[person->Id()];
      const bool stirred =
          UVector3::Distance(std::exchange(watch.last, person->Position()), person->Position()) > kStirring;
      // Time indoors doesn't count as standing still. After 40 still seconds, a move of 0.3 or a
      // step indoors sets still back to 0, while longest_still keeps the 40.
      watch.still = stirred || IsIndoors(person) ? 0 : watch.still + 1;
      watch.longest_still = std::max(watch.longest_still, watch.still);
      ASSERT_TRUE(IsIndoors(person) || person->GetNode().Get<NavAgent>()->IsOnMesh()) << person->Name << " " << second;
    }
    if (second % 270 == 135) player.Screenshot(fmt::format("day_{}", second));
  }

  // One entry of any of the given types is enough, so a bad meal counts as having eaten just as a
  // good one does.
  const auto has_logged = [](const auto& risker, std::initializer_list<proto::Recent::RecentType> types) {
    return std::ranges::any_of(
        risker->Recent(), [&](const auto& entry) { return std::ranges::find(types, entry->Type()) != types.end(); });
  };
  for (const auto& risker : PlayerDataManager::S().AllRisker()) {
    EXPECT_TRUE(has_logged(risker, {proto::Recent::EatFull, proto::Recent::EatNormal, proto::Recent::EatBad}))
        << risker->Name;
    EXPECT_TRUE(has_logged(risker, {proto::Recent::BackHome})) << risker->Name;
  }
  for (const auto& [id, watch] : watches) EXPECT_LT(watch.longest_still, kLongestStandStill) << id;
}

}  // namespace
}  // namespace test
