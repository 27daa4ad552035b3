/*
 * Tests how the castle's perception picks targets, buildings and collection points, and how it
 * builds a monster from its record. Searches start from ada, at the origin and at level 5, except
 * in the crowd test, which draws its owners from the whole crowd. Candidates and decoys are placed
 * around, and their positions, sizes and records are changed on the fake views, which the searches
 * have to follow.
 */
#include <cmath>

#include "engine/base/random.h"
#include "game/config/tables/rows/city_rows.h"
#include "sim_fixture.h"

namespace test {
namespace {

using namespace game;
using namespace game::sim;
using testing::ElementsAre;

class SimPerception : public SimTest {
 protected:
  Shared<Character> Enemy(FindTargetResultFiterType preference, bool ignore = false) {
    return per.FindOneTarget(*ada, FilterType::EmenyTeam, preference, 10, ignore);
  }

  const Shared<CastleRisker> ada = castle.AddRisker({}, {{proto::MaxHp, 100}, {proto::RPT_Level, 5}});
};

TEST_F(SimPerception, TargetsRespectCampDeathMissionLockRangeAndView) {
  castle.AddRisker({1, 0, 0});
  castle.AddMonster({1, 0, 0})->SetHP(0);
  castle.AddMonster({1, 0, 0})->MissionID = 7;
  // With a radius of 10 this centre at 11.1 is out while one at 11 is in, so the reach is not
  // measured from centre to centre.
  castle.AddMonster({11.1f, 0, 0});
  castle.ViewOf(*castle.AddMonster({1, 0, 0})).is_done = true;
  const auto hidden = castle.AddMonster({2, 0, 0});
  hidden->Lock.Lock(proto::ALT_NOTTarget);
  castle.Step();

  EXPECT_EQ(Enemy(FindTargetResultFiterType::Random), nullptr);
  // The hidden one stands at 2, behind the dead and the mission-bound ones at 1. Getting it shows
  // that ignore lifts the lock but none of the other bars.
  EXPECT_EQ(Enemy(FindTargetResultFiterType::Nearest, /*ignore=*/true), hidden);
  const auto within_reach = castle.AddMonster({11, 0, 0});
  EXPECT_EQ(Enemy(FindTargetResultFiterType::Random), within_reach);
  EXPECT_EQ(per.FindTargets(*ada, FilterType::OwnerTeam, 5).size(), 2);
  EXPECT_EQ(per.FindTargets(*ada, FilterType::OwerTeamWithOutOwner, 5).size(), 1);
}

TEST_F(SimPerception, PreferencesBreakTiesByDistanceThenByOrder) {
  const auto add = [&](float x, int hp, int max_hp, int level) {
    const auto monster = castle.AddMonster({x, 0, 0}, {{proto::MaxHp, max_hp}});
    monster->SetHP(hp);
    monster->Level = level;
    return monster;
  };
  // Monsters 1 and 2 are both 2 away, so Nearest falls to 1 by order. Monsters 0 and 3 both have
  // 10 health, so MinHP goes to 3, at 4 rather than 5. Strongest prefers 2 to 0, both being level
  // 9. MaxMP is expected to give 2, which has the most health, 90.
  const std::vector monsters = {add(5, 10, 10, 9), add(2, 50, 100, 3), add(-2, 90, 1000, 9), add(4, 10, 20, 1)};
  using enum FindTargetResultFiterType;
  for (const auto& [preference, winner] :
       {std::pair(Nearest, 1), {MinHP, 3}, {MaxMP, 2}, {MinHPRate, 2}, {MaxHPRate, 0}, {Weakest, 3}, {Strongest, 2}}) {
    EXPECT_EQ(Enemy(preference), monsters[winner]) << EnumName(preference);
  }
}

// A crowd of every kind: the nearby search gives what a search of everybody gives, in the same order, whether what it
// learnt of the crowd is kept or looked at afresh.
TEST_F(SimPerception, ASearchNearbyFindsWhatASearchOfEverybodyFinds) {
  engine::Random dice(7);
  std::vector<Shared<Character>> crowd;
  const auto change_view = [&](const Shared<Character>& one, auto&& change) {
    if (const auto risker = std::dynamic_pointer_cast<CastleRisker>(one)) return change(castle.ViewOf(*risker));
    change(castle.ViewOf(dynamic_cast<const Monster&>(*one)));
  };
  for (int i = 0; i < 300; ++i) {
    const UVector3 at{dice.Range(-40.f, 40.f), dice.Range(-2.f, 2.f), dice.Range(-30.f, 60.f)};
    const Shared<Character> one = i % 3 ? Shared<Character>(castle.AddMonster(at)) : castle.AddRisker(at);
    change_view(one, [&](auto& view) { view.size = dice.Range(0.f, 2.f); });
    if (dice.Value() < 0.1f) one->SetHP(0);
    if (dice.Value() < 0.1f) one->MissionID = 3;
    if (dice.Value() < 0.1f) one->Lock.Lock(proto::ALT_NOTTarget);
    if (dice.Value() < 0.05f) change_view(one, [](auto& view) { view.is_done = true; });
    crowd.push_back(one);
  }
  // NaN compares false with every number, so this position tests that both searches treat it
  // alike, until a real one replaces it further down.
  change_view(crowd[5], [](auto& view) { view.position = {std::nanf(""), 0, 0}; });
  castle.Step();
  const auto everybody = [&](const Character& owner, FilterType filter, float radius, bool ignore) {
    std::vector<Shared<Character>> found;
    per.State().Each<Character>([&](const Shared<Character>& target) {
      if (CastlePerception::CompareCamp(filter, owner, *target, ignore) && !target->Dead() &&
          Character::Distance(*target, owner) <= radius && target->ElementView()) {
        found.push_back(target);
      }
      return false;
    });
    return found;
  };
  const auto compare = [&](int searches) {
    for (int i = 0; i < searches; ++i) {
      const Character& owner = *crowd[dice.Range(0, static_cast<int>(crowd.size()))];
      const auto filter = static_cast<FilterType>(dice.Range(0, 7));
      const float radius = dice.Value() < 0.05f ? 1000 : dice.Range(-1.f, 25.f);
      const bool ignore = dice.Value() < 0.5f;
      const std::vector<Shared<Character>> all = everybody(owner, filter, radius, ignore);
      const engine::Random before(dice.Next());
      // The global generator starts from a known copy, which is replayed afterwards. The random
      // choice matches if the search draws once over the same candidates in the same order: with 3
      // of them, both take all[Range(0, 3)].
      engine::Global<engine::Random>() = before;
      const auto chosen = per.FindOneTarget(owner, filter, FindTargetResultFiterType::Random, radius, ignore);
      engine::Random replay = before;
      ASSERT_EQ(chosen, all.empty() ? nullptr : all[replay.Range(0, static_cast<int>(all.size()))]) << i;
      const auto nearest = per.FindOneTarget(owner, filter, FindTargetResultFiterType::Nearest, radius, ignore);
      // min_element returns the first of equal minima, so a tie in distance must go to the earlier
      // element.
      const auto first_nearest = std::ranges::min_element(
          all, {}, [&](const Shared<Character>& target) { return Character::Distance(owner, *target); });
      ASSERT_EQ(nearest, all.empty() ? nullptr : *first_nearest) << i;
    }
  };
  compare(300);
  // The counter changes although nobody moved, so a fresh look at the crowd must give the same
  // answers.
  castle.character_moves = 1;
  compare(100);
  for (int i = 0; i < 100; ++i) {
    if (!crowd[i]->ElementView()) continue;
    change_view(crowd[i], [&](auto& view) { view.position = {dice.Range(-5.f, 5.f), 0, dice.Range(-5.f, 5.f)}; });
  }
  // The views were moved by hand above, and the new counter value tells the search so.
  castle.character_moves = 2;
  compare(100);
  // No step follows, so these elements are still in the state; the search has to pass over them at
  // once, as the walk does.
  for (int i = 0; i < 300; i += 7) GObject::Destory(*crowd[i], /*seconds=*/100);
  compare(100);
  crowd.push_back(castle.AddMonster({1, 0, 1}));
  compare(100);
}

TEST_F(SimPerception, ASectorTurnsWithItsBase) {
  castle.ViewOf(*ada).rotation = UQuaternion::Euler(0, 90, 0);
  const auto at = [&](float yaw, float distance) {
    return castle.AddMonster(UQuaternion::Euler(0, yaw, 0) * UVector3::forward * distance);
  };
  // ada faces yaw 90, so inside is 40 degrees off and beside is 50. A sector of 90 reaches 45 to
  // either side and takes inside but not beside; centred, at the origin itself, is in whichever
  // way the sector points.
  const auto inside = at(130, 3.4f), beside = at(140, 2), centred = at(0, 0), beyond = at(90, 3.6f);
  const auto find = [&](UVector3 offset, float angle, float turn) {
    return per.FindTargets(*ada, *ada, FilterType::EmenyTeam, 3, offset, angle, turn);
  };
  EXPECT_THAT(find({}, 90, 0), ElementsAre(inside, centred));
  EXPECT_THAT(find({}, 360, 0), ElementsAre(inside, beside, centred));
  // The turn of 50 points the sector at yaw 140, straight at beside. At 10 wide it reaches 5 to
  // either side and leaves out inside, at 130.
  EXPECT_THAT(find({}, 10, 50), ElementsAre(beside, centred));
  // The offset turns with ada: 7 ahead is x = 7, and beyond at x = 3.6 is then 3.4 away.
  EXPECT_THAT(find({0, 0, 7}, 360, 0), ElementsAre(beyond));
}

TEST_F(SimPerception, AnAdventurerIsDeadOnlyWhenItsRecordSaysSo) {
  const auto fallen = castle.AddRisker({1, 0, 0});
  fallen->SetHP(0);
  EXPECT_EQ(per.FindDeadTarget(*ada, FilterType::ALL, 5), nullptr);
  // Zero health left the search above empty; the state in the record is what decides.
  castle.ViewOf(*fallen).info->set_risker_state(proto::RST_DEAD);
  EXPECT_EQ(per.FindDeadTarget(*ada, FilterType::ALL, 5), fallen);
}

TEST_F(SimPerception, FindsBuildingsByKindDistanceAndState) {
  const auto inn = castle.AddBuilding({4, 0, 0}, 12);
  FakeBuildingView& view = castle.ViewOf(*inn);
  view.config.MenuType = 2;
  view.level.FunctionTypes = {3, 8};
  view.info.set_status(proto::UP);
  castle.AddBuilding({1, 0, 0}, 13);

  EXPECT_EQ(per.FindOneBuilding(inn->BuildID(), false), inn);
  EXPECT_EQ(per.FindOneBuilding(inn->BuildID(), true), nullptr);
  EXPECT_EQ(per.FindOneBuildingUserBuildingID(*ada, 12, 4, false, false), inn);
  EXPECT_EQ(per.FindOneBuildingUserBuildingID(*ada, 12, 4, true, false), nullptr);
  EXPECT_EQ(per.FindOneBuildingWithMenuType(*ada, 2, 4, false), inn);
  EXPECT_EQ(per.FindOneBuildingWithMenuType(*ada, 2, 3.9f, false), nullptr);
  EXPECT_EQ(per.FindOneBuildingWithFunType(*ada, 8, 4, false), inn);
  EXPECT_EQ(per.FindOneBuildingWithFunType(*ada, 8, 4, true), nullptr);
}

TEST_F(SimPerception, PrefersFlaggedThenHigherAffordableCollectionPoints) {
  tables.Set<row::GatherPoint>(R"([{"ID": 1, "LevelRequire": 1, "GatherTimes": 2, "GatherProductionCost": 9},
      {"ID": 2, "LevelRequire": 2, "GatherTimes": 2}, {"ID": 3, "LevelRequire": 6, "GatherTimes": 2},
      {"ID": 4, "LevelRequire": 4, "GatherTimes": 2, "GatherProductionCost": 9}])");
  const auto add = [&](int row_id, bool is_flag = false, int collected = 0, int64_t collector = 0) {
    proto::CollectionPoint point;
    point.set_is_flag(is_flag);
    proto::GatherPoint& gather = *point.add_gather_point();
    gather.set_gather_point_id(row_id);
    gather.set_collected_times(collected);
    gather.set_risker_id(collector);
    return per.CreateColectionPoint(point);
  };
  const auto best = [&] { return per.FindOneCollection(*ada, CollectFiterType::MaxLevel); };

  // Five points to pass over: no gather entry, no row for 99, level 6 above ada's 5, both
  // gatherings used up, and one held by collector 8.
  per.CreateColectionPoint({});
  add(99);
  add(3);
  add(2, false, /*collected=*/2);
  add(2, false, 0, /*collector=*/8);
  EXPECT_EQ(best(), nullptr);
  const auto too_dear = add(1);
  // The cost of 9 is more than ada has, yet a point it can't pay for is returned when there is
  // nothing better.
  EXPECT_EQ(best(), too_dear);
  const auto higher = add(2);
  add(4);
  // Row 4 has the higher level but costs 9, so row 2, which costs nothing, wins.
  EXPECT_EQ(best(), higher);
  const auto flagged = add(1, true);
  (*ada)[proto::CurrentCollectProduction]->SetBaseValue(9);
  add(4);
  // ada can now pay the 9 for row 4, and the flag still outranks its level.
  EXPECT_EQ(best(), flagged);
}

TEST_F(SimPerception, AMonsterComesFromItsRecordAndRow) {
  tables.Set<row::Monster>(R"([{"ID": 3, "Name": "Wolf", "NormalSkillID": 1, "MonsterSkill": [0, 6]}])");
  proto::Monster record;
  record.set_monster_id(3);
  record.set_commission_id(44);
  *record.mutable_properties() = PropertiesOf({{proto::MaxHp, 70}});
  const auto wolf = per.CreateMonster(record, {});
  EXPECT_EQ(wolf->ToString(), "[2]<Wolf>");
  EXPECT_EQ(wolf->HP(), 70);
  EXPECT_EQ(wolf->MissionID, 44);
  EXPECT_TRUE(wolf->SkillExisted(1) && wolf->SkillExisted(6));

  *record.add_properties() = record.properties(0);
  // The same property twice is refused, and the scene must still hold two objects, ada and the
  // wolf, with nothing left of the failed creation.
  EXPECT_THROW(per.CreateMonster(record, {}), std::invalid_argument);
  EXPECT_EQ(castle.SceneObjectCount(), 2);
}

}  // namespace
}  // namespace test
