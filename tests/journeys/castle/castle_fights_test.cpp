/*
 * Plays the life of a castle from the player's side: monsters are fought and return, townspeople
 * get marks and camera framing, and people keep their places. A test enters the castle, waits
 * until the expected views exist, then acts through taps, server pushes or the camera and reads
 * the resulting scene. Views are looked up afresh through shared helpers, because they come and go
 * while time is stepped.
 */
#include "engine/canvas/text/text.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scenes.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/monster_view.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/env/render/shader_alpha_controller.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;

class CastleFights : public Journey {
 protected:
  // Returns a snapshot that does not follow later spawns or deaths, so the waits call it again on
  // every check. Views whose monster is unset are left out.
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

  // The kill is read from the requests that reached the server, not from the screen, so this also
  // proves that the client reported it.
  player.WaitUntil("a kill", [&] { return !server.Requests<proto::C2S_KillMonster>().empty(); }, 240);
  LookAt(Monsters().front()->GetPosition(), 12);
  player.Screenshot("monsters_fought");
}

// A monster that is tapped carries its level and name at its feet, its level in the form of the townspeople's bars.
class TappedMonster : public CastleFights, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(TappedMonster, ShowsItsLevelAndNameInTheLanguageOfTheGame) {
  const auto [language, level_form] = GetParam();
  // The language is set before the castle is entered, so that whatever is loaded on the way in
  // already finds it.
  UAppliaction::SetKey("languageCode", language);
  player.EnterCastle("ada");
  player.WaitUntil("the monsters", [] { return Monsters().size() == 6; }, 20);
  const Ref<MonsterView> monster = Monsters().front();
  LookAt(monster->GetPosition(), 10);
  StepSeconds(1);
  // The tap goes to the middle of the monster's first collider as projected on the screen, so the
  // camera has to be on the monster beforehand. With no collider in the tree, at(0) throws.
  TapAt(OnScreen(monster->GetNode().GetAllInTree<Collider>().at(0)->Bounds().Center()));
  const auto shown = [] {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : engine::FindComponents<Text>()) {
      if (text->GetNode().Path().find("_UUITipMonsterNPCNameBar/") != std::string::npos) {
        texts.push_back(text->GetText());
      }
    }
    return texts;
  };
  player.WaitUntil("the name bar", [&] { return !shown().empty(); });
  // Exactly two texts may stand in the bar, level first. A monster of level 5 must read "Lv.5" in
  // English and "5级" in Chinese. The format comes from the test parameter, which is why it is
  // wrapped in fmt::runtime.
  EXPECT_THAT(shown(), testing::ElementsAre(fmt::format(fmt::runtime(level_form), monster->ConfigLevel->Level),
                                            Root().Item(monster->ConfigLevel->Name)))
      << "the level reads as one, not as a count of monsters";
  StepSeconds(1);
  player.Screenshot(fmt::format("monster_name_bar_{}", language));
}

INSTANTIATE_TEST_SUITE_P(CastleFights, TappedMonster,
                         testing::Values(std::pair("en", "Lv.{}"), std::pair("zh", "{}级")),
                         [](const auto& language) { return std::string(language.param.first); });

// The fallen fade out where they fell; once a group is gone, the server sends a new one to its place.
TEST_F(CastleFights, TheFallenFadeAwayAndTheirSpawnComesBack) {
  player.EnterCastle("ada");
  player.WaitUntil("the monsters", [] { return Monsters().size() == 6; }, 20);
  std::set<int64_t> first_ones;
  for (const auto& monster : Monsters()) first_ones.insert(monster->Id());
  // Gives an empty Ref while nobody is fading, which lets the wait below use it as a condition.
  // The vector is named because find_if on a temporary would return no usable iterator.
  const auto fading = [] {
    const auto all = Monsters();
    const auto found = std::ranges::find_if(
        all, [](const auto& view) { return view->GetNode().template Get<MonsterFadeOutEffect>() != nullptr; });
    return found == all.end() ? Ref<MonsterView>() : *found;
  };
  player.WaitUntil("one falls", [&] { return bool(fading()); }, 240);
  const Ref<MonsterView> fallen = fading();
  const Ref<MonsterFadeOutEffect> fade = fallen->GetNode().Get<MonsterFadeOutEffect>();
  LookAt(fallen->GetPosition(), 10);
  // Starts above full opacity so that the first reading passes; after that, alpha may stay level
  // but not rise.
  float last_alpha = 2;
  for (int shot = 0; shot < 4 && fallen; ++shot) {
    player.Screenshot(fmt::format("fallen_fading_{}", shot));
    if (fade && fade->alphaCtrl) {
      EXPECT_LE(fade->alphaCtrl->alpha, last_alpha);
      last_alpha = fade->alphaCtrl->alpha;
    }
    // Quarter steps spread the four shots over the fade. The effect can vanish during a step, so
    // it is tested again before each use.
    StepSeconds(fade ? fade->hiddenTime / 4 : 0.5);
  }
  // The Ref is const and never reassigned, so this wait ends only when the view itself is
  // destroyed and the Ref turns false.
  player.WaitUntil("the fallen is gone", [&] { return !fallen; }, 20);

  // A newcomer is known by an id that was absent at the start. Counting monsters would not do, as
  // survivors of the first groups count too.
  const auto newcomer = [&] {
    const auto all = Monsters();
    const auto found = std::ranges::find_if(all, [&](const auto& view) { return !first_ones.contains(view->Id()); });
    return found == all.end() ? Ref<MonsterView>() : *found;
  };
  player.WaitUntil("a group comes back", [&] { return bool(newcomer()); }, 900);
  LookAt(newcomer()->GetPosition(), 14);
  StepSeconds(2);
  player.Screenshot("spawn_come_back");
}

TEST_F(CastleFights, TwoPushesOfOneTownspersonMakeOneWithItsMark) {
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
  // The same spawn id is sent a second time. The count must stay at one mayor among three
  // townspeople, so a repeated push may not add a second view.
  server.Push("ada", push);
  StepSeconds(1);
  EXPECT_EQ(mayors(), 1);
  EXPECT_EQ(Townspeople().size(), 3);

  const auto is_mayor = [](const auto& npc) { return npc->npcBase->ID == 1; };
  const std::vector<Ref<NPCView>> people = Townspeople();
  const Ref<NPCView> the_mayor = *std::ranges::find_if(people, is_mayor);
  // The city's first quest is under way from the start.
  EXPECT_EQ(the_mayor->eMarkState, EMarkState::QuestionFail);
  ASSERT_TRUE(the_mayor->goQuestionMarkGray);
  EXPECT_TRUE(the_mayor->goQuestionMarkGray->IsActive());
  LookAt(the_mayor->GetPosition() + kUp * 2.f, 9);
  CastleCameraControllor::CurrentControllor()->SetRoationX(30);
  StepSeconds(2);
  // The mark stands at the top of the head, where the tips over the head begin, and is big enough to read as a sign:
  // not high over the head, where it reads as part of what is behind it.
  std::optional<Box3> sign;
  // Joins the bounds of all the mark's renderers into one box. Without renderers the optional
  // stays empty and the assertion below stops the test before it is read.
  for (const Ref<Renderer>& renderer : the_mayor->goQuestionMarkGray->GetAllInTree<Renderer>()) {
    sign = sign ? sign->Including(renderer->Bounds()) : renderer->Bounds();
  }
  ASSERT_TRUE(sign);
  const Camera& camera = *CastleCameraControllor::CurrentControllor()->CastleCamera;
  // Projects a height on the sign's vertical centre line to a screen row. Rows grow upwards here:
  // the top of the sign must come out more than 64 above its bottom.
  const auto seen_at = [&](float height) {
    return camera.WorldToScreen({sign->Center().x, height, sign->Center().z}).y;
  };
  const float head = camera.WorldToScreen(the_mayor->GetBone(BoneType::TOP)->Position()).y;
  EXPECT_NEAR(seen_at(sign->min.y), head, 24);
  EXPECT_GT(seen_at(sign->max.y) - seen_at(sign->min.y), 64) << "pixels high";
  player.Screenshot("townsperson_with_a_quest");
}

TEST_F(CastleFights, ATownspersonIsFramedByItsRowAndTheCameraComesBackAfterwards) {
  player.EnterCastle("ada");
  player.WaitUntil("the townspeople", [] { return Townspeople().size() == 3; });
  const std::vector<Ref<NPCView>> people = Townspeople();
  const Ref<NPCView> mayor = people.front();
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  // Read before the gate moves the camera, since the move overwrites both targets and they are
  // needed to check the return.
  const float distance = camera->TargetDistance, pitch = camera->TargetRotaionX;
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  gate->MoveCameraToCharacterView(*mayor);
  Step();
  // The expected framing comes from the person's own row, so the test holds for whichever
  // townsperson is found first.
  const auto framing = FindRow<row::CameraConfig>(mayor->npcBase->CameraConfig);
  ASSERT_TRUE(framing);
  EXPECT_EQ(camera->Target(), mayor->GetBone(BoneType::BODY));
  EXPECT_EQ(camera->TargetDistance, framing->Distance);
  EXPECT_EQ(camera->TargetRotaionX, framing->RotationX);
  StepSeconds(2);
  player.Screenshot("townsperson_framed");

  gate->UnTraceNpc();
  // No step is taken in between: the old targets must be back as soon as the call returns, even if
  // the camera itself still has to travel.
  EXPECT_EQ(camera->TargetDistance, distance);
  EXPECT_EQ(camera->TargetRotaionX, pitch);
}

TEST_F(CastleFights, PeopleStandWhereTheyWereAfterLeavingAndComingBack) {
  player.EnterCastle("ada");
  StepSeconds(20);
  std::map<int64_t, Vec3> places;
  for (const auto& person : CastlePerceptionView::S().Find<CastleRiskerView>([](const auto&) { return true; })) {
    // People inside buildings are left out, so only places in the open are compared.
    if (!person->IsInBuilding()) places[person->Id()] = person->GetPosition();
  }
  ASSERT_GE(places.size(), 4);
  Root().GoToCastle(proto::RT_Human);
  player.WaitForCastle();
  int found = 0;
  for (const auto& person : CastlePerceptionView::S().Find<CastleRiskerView>([](const auto&) { return true; })) {
    const auto place = places.find(person->Id());
    // Somebody who was not noted before leaving is skipped, while the final count catches anybody
    // noted who is missing afterwards.
    if (place == places.end()) continue;
    ++found;
    EXPECT_LT(glm::distance(person->GetPosition(), place->second), 1) << person->Name;
  }
  EXPECT_EQ(found, places.size());
}

// Once a body has turned to its bearing it is left alone, so that a crowd that stands about moves none of its bones.
TEST_F(CastleFights, SomebodyStandingStillFacingItsWayMovesNoneOfItsBones) {
  player.EnterCastle("ada");
  StepSeconds(20);
  // What a person looked like at the start. Place and bearing stay as first noted, but the body
  // version is taken again after the first second, when turning should be over.
  struct Standing {
    Ref<CastleRiskerView> person;
    Vec3 place;
    Quat bearing;
    uint32_t body_version;
  };
  std::vector<Standing> standing;
  for (const auto& person : CastlePerceptionView::S().Find<CastleRiskerView>([](const auto&) { return true; })) {
    const Ref<Node> body = person->GetBone(BoneType::ROOT);
    if (!body || person->IsInBuilding() || person->IsMoving()) continue;
    standing.push_back({person, person->GetPosition(), person->TargetLookQuaternion(), body->WorldVersion()});
  }
  constexpr double kTurnSeconds = 1;
  StepSeconds(kTurnSeconds);
  for (Standing& each : standing) {
    if (each.person) each.body_version = each.person->GetBone(BoneType::ROOT)->WorldVersion();
  }
  StepSeconds(kTurnSeconds);
  int still = 0;
  for (const Standing& each : standing) {
    // Exact equality is intended: whoever walked or got a new bearing had a reason to move bones
    // and is not judged.
    const bool has_stayed = each.person && !each.person->IsMoving() && each.person->GetPosition() == each.place &&
                            each.person->TargetLookQuaternion() == each.bearing;
    if (!has_stayed) continue;
    ++still;
    EXPECT_EQ(each.person->GetBone(BoneType::ROOT)->WorldVersion(), each.body_version) << each.person->Name;
  }
  // Without this, the test would pass with nobody left to compare.
  EXPECT_GE(still, 1);
}

}  // namespace
}  // namespace test
