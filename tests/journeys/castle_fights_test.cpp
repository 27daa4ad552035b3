#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_risker_view.h"
#include "game/castle/views/monster_view.h"
#include "game/castle/views/npc_view.h"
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
    return CastlePerceptionView::S().Find<NPCView>([](const NPCView& view) { return !view.isPet; });
  }
  static void LookAt(Vec3 place, float distance = 16) {
    CastleCameraControllor::CurrentControllor()->SetLookAt(place).SetDistance(distance);
  }
};

TEST_F(CastleFights, MonstersOnTheMeadowAreFoughtAndComeBack) {
  player.EnterCastle("ada");
  player.WaitUntil("the monsters", [] { return Monsters().size() == 6; }, 20);
  LookAt(Monsters().front()->GetPosition());
  StepSeconds(2);
  player.Screenshot("monsters_formed_up");

  player.WaitUntil("a kill", [&] { return !server.Requests<proto::C2S_KillMonster>().empty(); }, 240);
  LookAt(Monsters().front()->GetPosition(), 12);
  player.Screenshot("monsters_fought");
}

}  // namespace
}  // namespace test
