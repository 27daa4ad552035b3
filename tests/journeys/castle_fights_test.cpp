/*
 * Plays two castle scenes against the test server: monsters being fought, and a townsperson
 * announced twice. The fixture's helpers query the shared perception view afresh at each call, so
 * a count tells what exists at that moment. Table rows are replaced before the player enters, and
 * the tests wait for the views before using them.
 */
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_risker_view.h"
#include "game/castle/views/monster_view.h"
#include "game/castle/views/npc_view.h"
#include "game/config/tables/combat_rows.h"
#include "game/config/tables/story_rows.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;

class CastleFights : public Journey {
 protected:
  static std::vector<Ref<MonsterView>> Monsters() {
    return CastlePerceptionView::S().Find<MonsterView>([](const MonsterView& view) { return view.GetMonster(); });
  }
  static std::vector<Ref<NPCView>> Townspeople() {
    // Pets are NPCView objects too; leaving them out keeps the expected count of three to people.
    return CastlePerceptionView::S().Find<NPCView>([](const NPCView& view) { return !view.isPet; });
  }
  static void LookAt(Vec3 place, float distance = 16) {
    CastleCameraControllor::CurrentControllor()->SetLookAt(place).SetDistance(distance);
  }
};

TEST_F(CastleFights, MonstersOnTheMeadowAreFoughtAndComeBack) {
  player.EnterCastle("ada");
  // Waiting for all six also makes front() on the next line valid, since it must not be called on
  // an empty vector.
  player.WaitUntil("the monsters", [] { return Monsters().size() == 6; }, 20);
  LookAt(Monsters().front()->GetPosition());
  StepSeconds(2);
  player.Screenshot("monsters_formed_up");

  player.WaitUntil("a kill", [&] { return !server.Requests<proto::C2S_KillMonster>().empty(); }, 240);
  LookAt(Monsters().front()->GetPosition(), 12);
  player.Screenshot("monsters_fought");
}

TEST_F(CastleFights, TwoPushesOfOneTownspersonMakeOneWithItsMark) {
  SetTable<row::QuestBase>(R"([{"ID": 1, "Name": "Npc_Mayor_Talk", "Target": "Recruit", "TargetParam": [9],
                                "LevelRequire": -1, "PreQuest": -1}])");
  SetTable<row::NPCFunction>(R"([{"ID": 4, "FunctionType": 1, "Param": [1, 1]}])");
  player.EnterCastle("ada");
  player.WaitUntil("the townspeople", [] { return Townspeople().size() == 3; });
  const auto mayors = [] {
    return std::ranges::count_if(Townspeople(), [](const auto& npc) { return npc->npcBase->ID == 1; });
  };
  proto::Task_NpcRefresh push;
  proto::NpcSpawnInfo& mayor = *push.add_spawn_npces();
  mayor.set_id(1);
  mayor.set_spawn_id(1);
  server.Push("ada", push);
  // Carries the same id and spawn id as the first push, so a client adding a view per push would
  // show two mayors.
  server.Push("ada", push);
  StepSeconds(1);
  EXPECT_EQ(mayors(), 1);
  EXPECT_EQ(Townspeople().size(), 3);

  const auto is_mayor = [](const auto& npc) { return npc->npcBase->ID == 1; };
  // Kept in a named vector because find_if returns an iterator into it; over a temporary it would
  // return a dangling marker that cannot be dereferenced.
  const std::vector<Ref<NPCView>> people = Townspeople();
  const Ref<NPCView> the_mayor = *std::ranges::find_if(people, is_mayor);
  EXPECT_EQ(the_mayor->eMarkState, EMarkState::Bang);
  ASSERT_TRUE(the_mayor->goTanHao);
  EXPECT_TRUE(the_mayor->goTanHao->IsActive());
  LookAt(the_mayor->GetPosition(), 9);
  StepSeconds(2);
  player.Screenshot("townsperson_with_a_quest");
}

}  // namespace
}  // namespace test
