/*
 * Runs small trees written as XML on characters in a test castle and checks what comes of them:
 * hit points, positions, locks and the calls that reach the views. Succeeds and ExpectResults run
 * a tree and look at its result, while Install leaves it running, so that a test can step the
 * castle, change the world halfway or break the tree off by installing another. The rows of an
 * ExpectResults table share one world, so an earlier row may decide a later one. Distances in
 * trees and skill rows are hundredths of a world unit, 300 being 3, but positions such as
 * TargetPos are in whole units.
 */
#include "game/ai/tree_fixture.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"

namespace test {
namespace {

namespace row = game::row;

class TreeActions : public TreeTest {
 protected:
  // The home is tied to the adventurer just by the id in the record; nobody is moved there.
  engine::Shared<sim::CastleBuilding> MoveIn(sim::CastleRisker& risker, UVector3 position) {
    const auto home = castle.AddBuilding(position);
    castle.ViewOf(risker).info->set_room_building_id(home->BuildID());
    return home;
  }

  // A fallen adventurer with a home, who is Ada's target.
  engine::Shared<sim::CastleRisker> AddFallen() {
    WriteAsset("Magics/CatCar_Male.xml", "<MagicData/>");
    const auto fallen = castle.AddRisker({2, 0, 0});
    MoveIn(*fallen, {12, 0, 0});
    fallen->SubHp(100, true);
    castle.ViewOf(*fallen).info->set_risker_state(proto::RST_DEAD);
    // Set for the tests that rescue at once; a tree that has to search for the fallen one needs
    // the target cleared first.
    target = fallen;
    return fallen;
  }

  static void ExpectFree(const sim::Character& character) {
    // The text of the whole lock is compared with that of a new one, so a count left on a kind of
    // lock the test did not think of can show up too.
    EXPECT_EQ(character.Lock.ToString(), sim::ActionLock().ToString());
    EXPECT_FALSE(character.Item("_CAR_STATE_").has_value());
  }

  bool IsAt(float x, float z) const { return UVector3::Distance(view.position, {x, 0, z}) < 0.01f; }
};

TEST_F(TreeActions, AFighterFindsAMonsterClosesInAndKillsIt) {
  WriteBlow("Blow");
  tables.Set<row::Skill>(R"([{"ID": 1, "SkillResources": "Blow", "SkillDistance": 100, "SkillCoolDown": 1000}])");
  ada->NormalAttackID = 1;
  // The search reaches 15, so the monster at 10 is found and this one at 30 is not. It stays out
  // of reach after the fight, when Ada stands near the other and about 20 still lie between them.
  const auto far = castle.AddMonster({30, 0, 0});
  const auto near = castle.AddMonster({10, 0, 0});
  Install(*ada, R"(<Sequence><FindTarget campFiterType="EmenyTeam" fiterType="Nearest" radius="1500"/>
    <MoveCloseTarget stopDistance="400"/><ReleaseSkill checkCd="true" waitCd="true"/></Sequence>)");
  ASSERT_TRUE(castle.StepUntil([&] { return near->HP() < 100; }));
  const float first_blow = castle.time;
  // The blow falls within 1, the skill's own distance of 100, although stopDistance alone would
  // let her halt 4 away.
  EXPECT_LE(sim::Character::Distance(*ada, *near), 1);
  ASSERT_TRUE(castle.StepUntil([&] { return near->Dead(); }));
  // A blow takes 40 of the 100 hit points, so the third one kills. Between the first and the third
  // lie two cool-downs of 1 second, and a little more because trees do not step on each tick.
  EXPECT_NEAR(castle.time - first_blow, 2.2, 0.3);
  castle.StepSeconds(3);
  EXPECT_EQ(far->HP(), 100);
}

TEST_F(TreeActions, AnInterruptionDestroysOnlyTheSkillOfItsOwnRun) {
  WriteBlow("Slow", 2);
  tables.Set<row::Skill>(R"([{"ID": 1, "SkillResources": "Slow", "SkillDistance": 500, "SkillCoolDown": 9000}])");
  ada->NormalAttackID = 1;
  target = castle.AddMonster({1, 0, 0});
  // Slow strikes later than 1 second after its release, so the tree is replaced before the blow.
  // The first tree does not wait for its skill, so the interruption leaves the skill alone and the
  // blow takes 100 to 60. The second round adds no blow, and 60 stands after both.
  for (const char* xml :
       {R"(<ReleaseSkill checkCd="true" waitCd="true" waitReleaserEnd="false"/>)", "<ReleaseSkill/>"}) {
    Install(*ada, xml);
    castle.StepSeconds(1);
    Install(*ada, "<WaitForSeconds/>");
    castle.StepSeconds(3);
    EXPECT_EQ(target->HP(), 60) << xml;
  }
}

TEST_F(TreeActions, CharactersOnOneTreeShareItsNodesButEachInterruptsOnlyItsOwnSkill) {
  WriteBlow("Slow", 2);
  tables.Set<row::Skill>(R"([{"ID": 1, "SkillResources": "Slow", "SkillDistance": 500, "SkillCoolDown": 9000}])");
  const auto bea = castle.AddRisker();
  // Parsed once and given to both, so the built nodes are the same objects. What belongs to one
  // run, such as the target set below, therefore has to be kept in each character's own root.
  const auto tree = Tree(R"(<ReleaseSkill checkCd="true" waitCd="true"/>)");
  std::vector<engine::Shared<sim::Monster>> targets;
  std::vector<Root> roots;
  for (sim::Character* each : {static_cast<sim::Character*>(ada.get()), static_cast<sim::Character*>(bea.get())}) {
    each->NormalAttackID = 1;
    targets.push_back(castle.AddMonster({1, 0, 0}));
    roots.push_back(per.ChangeAiTree(*each, tree, "skill"));
    roots.back()->SetInt(ai::AITreeRoot::TARGET_INDEX, targets.back()->Index());
  }
  EXPECT_EQ(&roots[0]->Root(), &roots[1]->Root());
  // Both skills are under way when Ada's tree is replaced. Hers is broken off before it strikes,
  // and Bea's still takes 40 from Bea's own target.
  castle.StepSeconds(1);
  Install(*ada, "<WaitForSeconds/>");
  castle.StepSeconds(3);
  EXPECT_EQ(targets[0]->HP(), 100);
  EXPECT_EQ(targets[1]->HP(), 60);
}

TEST_F(TreeActions, SkillsAreChosenByCampCostAndQuality) {
  WriteAsset("Magics/Shine.xml", "<MagicData/>");
  // Skill 3 has the highest quality but costs 200, which leaves it out, so QualityGeater gives 2.
  // Skill 1 differs in its SkillTarget, so Owner gives 2 as well.
  tables.Set<row::Skill>(R"([{"ID": 1, "SkillQuality": 1, "SkillTarget": 3},
    {"ID": 2, "SkillQuality": 2, "SkillConsumeType": 2, "SkillConsume": 80, "SkillResources": "Shine"},
    {"ID": 3, "SkillQuality": 3, "SkillConsumeType": 1, "SkillConsume": 200}])");
  ada->AppendSkill(std::array{1, 2, 3});
  for (const auto& [fields, id] :
       {std::pair{"fType='QualityLess'", 1}, {"fType='QualityGeater'", 2}, {"cType='Owner'", 2}}) {
    // FindSkill leaves the id of its choice under T_SKILL_KEY, and the comparison turns that
    // choice into a result.
    EXPECT_TRUE(Succeeds(
        fmt::format("<Sequence><FindSkill {}/><CompareIntKey key='T_SKILL_KEY' cType='Equal' value='{}'/></Sequence>",
                    fields, id)));
  }
  // The order of the rows matters. Blackbroad takes the skill that FindSkill has noted, so it
  // fails alone and succeeds after a search; once skill 2 has been released, the same search finds
  // nothing.
  ExpectResults(
      *ada,
      {{"<ReleaseSkill valueOf='Blackbroad' noTarget='true'/>", false},
       {"<Sequence><FindSkill cType='Owner'/><ReleaseSkill valueOf='Blackbroad' noTarget='true'/></Sequence>", true},
       {"<FindSkill cType='Owner'/>", false},
       {"<ReleaseSkill valueOf='SkillKey' magicKey='Shine' noTarget='true'/>", true},
       {"<AddBuff value='Shine'/>", true},
       {"<AddBuff valueOf='ID' value='Shine'/>", false}});
}

TEST_F(TreeActions, AnAdventurerGoesHomeAndSleeps) {
  EXPECT_FALSE(Succeeds("<GoHome/>"));
  const auto home = MoveIn(*ada, {9, 0, 0});
  Install(*ada, "<GoHome/>");
  castle.StepSeconds(1);
  // The house moves while she is on her way. She has to end at its new place, so the walk must
  // follow the building and not the position it had at the start.
  castle.ViewOf(*home).position = {0, 0, 9};
  ASSERT_TRUE(castle.StepUntil([&] { return castle.Count("Sleep") == 1; }));
  EXPECT_TRUE(IsAt(0, 9));
  EXPECT_TRUE(Succeeds("<GoHome/>"));
  // Being at home is not enough: GoHome also fails when the view refuses the sleep.
  view.refused = {"Sleep"};
  EXPECT_FALSE(Succeeds("<GoHome/>"));
}

TEST_F(TreeActions, AnAdventurerEatsAndRepairsWhatIsWorn) {
  tables.Set<row::Equip>(R"([{"ID": 1, "Durability": 0, "Type": 1}, {"ID": 2, "Durability": 200, "Type": 2}])");
  view.equipments.emplace_back().set_config_id(1);
  view.equipments.emplace_back().set_config_id(2);
  // 30 of 200 is 15 percent and so under the 20 asked for in the visit; without percentage even 30
  // points are over 20, and nothing is found. Piece 1 has a full durability of 0, which gives no
  // share to work out, and it must not be picked.
  view.equipments.back().set_durability(30);
  const auto inn = castle.AddBuilding({6, 0, 0}, 7);
  const std::string visit = R"(<Sequence><FindBuilding tType="BuildingType" value="7" Radius="900"/>
    <MoveCloseBuilding Enter="true"/><RiskerEatFood/><FindEquipByDurability percentage="true" durability="20"/>
    <ConditionEquipType category="Weapon"/><RepaireEquip/><MoveOutBuilding/></Sequence>)";
  EXPECT_TRUE(Succeeds(visit));
  EXPECT_TRUE(IsAt(6, 0));
  EXPECT_EQ(castle.Count(fmt::format("EatFood {}", inn->BuildID())), 1);
  EXPECT_EQ(castle.Count(fmt::format("RepaireEquip 2 {}", inn->BuildID())), 1);
  EXPECT_FALSE(view.IsInBuilding());

  // The visit that has just succeeded fails for the same inn once it is lifted.
  castle.ViewOf(*inn).is_lifted = true;
  ExpectResults(
      *ada, {{visit, false}, {"<FindEquipByDurability durability='20'/>", false}, {"<FindEquipByDurability/>", false}});
}

// The walk to a house is long, and the builders may have it again by the time the adventurer is there.
TEST_F(TreeActions, NoMealIsAskedOfAHouseThatIsBeingBuilt) {
  const auto inn = castle.AddBuilding({6, 0, 0}, 7);
  // The building is given to the tree directly, so the meal is tried without a walk and the
  // refusal comes from RiskerEatFood itself.
  place = inn;
  const std::string eat = "<RiskerEatFood/>";
  const std::string meal = fmt::format("EatFood {}", inn->BuildID());
  castle.ViewOf(*inn).info.set_status(proto::CREATE);
  EXPECT_FALSE(Succeeds(eat));
  EXPECT_EQ(castle.Count(meal), 0);
  castle.ViewOf(*inn).info.set_status(proto::UP);  // an upgrade goes on while the house serves
  EXPECT_TRUE(Succeeds(eat));
  EXPECT_EQ(castle.Count(meal), 1);
}

TEST_F(TreeActions, AnAdventurerCollectsIfItCanPay) {
  tables.Set<row::GatherPoint>(R"([{"ID": 4, "GatherTimes": 3, "GatherProductionCost": 5}])");
  proto::CollectionPoint point;
  point.add_gather_point()->set_gather_point_id(4);
  castle.ViewAs<FakeCollectionView>(*per.CreateColectionPoint(point)).position = {8, 0, 0};
  int complaints = 0;
  // The comparison adds 0 or 1, so other kinds of event do not count as complaints.
  ada->OnEvent.Connect(*ada, [&](auto type, auto&) { complaints += type == sim::RiskerEventType::NoCollectPoint; });
  // Without the 5 that gathering costs here she complains once and does not even set out.
  EXPECT_FALSE(Succeeds("<ActionBeginCollect/>"));
  EXPECT_EQ(complaints, 1);
  EXPECT_TRUE(IsAt(0, 0));

  (*ada)[proto::CurrentCollectProduction]->SetBaseValue(5);
  EXPECT_TRUE(Succeeds("<ActionBeginCollect/>"));
  // She stops about 1.1 short of the point at 8.
  EXPECT_NEAR(view.position.x, 6.9, 0.4);
  EXPECT_EQ(castle.Count("BeginCollect"), 1);
}

TEST_F(TreeActions, AFallenOneIsRescuedAndEveryLockIsBackAtZero) {
  const auto fallen = AddFallen();
  // AddFallen has set the target. It is cleared so that FindDeadRisker has to find the fallen one,
  // who lies 2 away and inside the radius of 5.
  target = nullptr;
  EXPECT_TRUE(Succeeds("<Sequence><FindDeadRisker rudis='500'/><Call/></Sequence>"));
  EXPECT_EQ(fallen->Lock.Count(proto::ALT_NOTTarget), 1);
  // Call ends first, with the lock still held, and the journey home goes on in the fallen one's
  // own tree. It is over when that tree is the empty one again.
  ASSERT_TRUE(castle.StepUntil([&] { return fallen->AiRoot()->TreePath() == "EMPTY"; }));
  EXPECT_EQ(fallen->HP(), 1);
  EXPECT_EQ(fallen->Position().x, 12);
  EXPECT_EQ(castle.Count("Sleep"), 1);
  EXPECT_EQ(castle.Count("SetVisable false"), 1);
  EXPECT_EQ(fallen->AiRoot()->GetInt("KEY_NEED_FUN"), 20);
  ExpectFree(*fallen);
}

TEST_F(TreeActions, ARescueThatIsRefusedOrBrokenOffLeavesNothingBehind) {
  const auto fallen = AddFallen();
  fallen->Lock.Lock(proto::ALT_NO_CHANGE_AI);
  EXPECT_FALSE(Succeeds("<Call/>"));
  // The test must take back its own lock, since ExpectFree would see that count too.
  fallen->Lock.Unlock(proto::ALT_NO_CHANGE_AI);
  ExpectFree(*fallen);

  Install(*ada, "<Call/>");
  ASSERT_TRUE(castle.StepUntil([&] { return fallen->Lock.IsLock(proto::ALT_NOTTarget); }));
  // Ada vanishes in the middle of the rescue. The next tree on the fallen one then holds a single
  // lock, where a count of 2 would mean that hers was never given back.
  sim::GObject::Destory(*ada);
  castle.StepSeconds(1.5f);
  Install(*fallen, "<CatCarGoHome/>");
  castle.StepSeconds(1);
  EXPECT_EQ(fallen->Lock.Count(proto::ALT_NOTTarget), 1);
  // Taking the tree away in mid-journey must release its lock and remove the car state as well.
  per.ChangeAiTree(*fallen, nullptr, "", true);
  castle.Step();
  ExpectFree(*fallen);
}

TEST_F(TreeActions, WalksEndWhereTheyShould) {
  target = castle.AddMonster({0, 0, 5});
  place = castle.AddBuilding({20, 0, 0});
  ada->BronPosition = {1, 0, 1};
  ada->PatrolPath = {{1, 0, 0}, {2, 0, 0}, {2, 0, 2}};
  castle.transport_position = {0, 0, 0.5f};
  // Each row names the x and z where the walk must end. The house stands at 20, so a stop distance
  // of 200 at 90 degrees gives 22 and a transfer radius of 100 gives 21. With a least transfer
  // distance of 2500 the house is too near, and she stays at 0 but still succeeds. The reversed
  // path ends at its first point.
  const std::tuple<const char*, float, float> walks[] = {
      {"<MoveAway awayForward='ForwardOfTarget' offsetAngle='180' distance='300'/>", 0, -3},
      {"<Sequence><Rotation offsetAngle='90'/><MoveAway distance='200'/></Sequence>", 2, 0},
      {"<MoveFreedom type='BronPos'/>", 1, 1},
      {"<MoveByPath/>", 2, 2},
      {"<MoveByPath reversed='true'/>", 1, 0},
      {"<MoveToTargetPosition TargetPos='4 0 3'/>", 4, 3},
      {"<MoveToTargetPosition TargetPos='900 0 0' fastMove='true'/>", 900, 0},
      {"<MoveToTransPort/>", 0, 0.5f},
      {"<MoveCloseBuilding stopDistance='200' offsetAngle='90'/>", 22, 0},
      {"<TransferToBuilding TransferRadius='100'/>", 21, 0},
      {"<TransferToBuilding MinTransferDistance='2500'/>", 0, 0},
      {"<Sequence><ChangeSpeed valueOf='Value' speed='1'/><MoveToTargetPosition TargetPos='50 0 0'/></Sequence>", 50,
       0},
  };
  for (const auto& [xml, x, z] : walks) {
    // Back to the origin, or the relative walks would end somewhere that depends on the row
    // before.
    view.position = {};
    EXPECT_TRUE(Succeeds(xml)) << xml;
    EXPECT_TRUE(IsAt(x, z)) << xml << view.position.ToString();
  }
  // The limit runs out before either goal is reached. Both nodes fail, and they must not leave the
  // view moving.
  ExpectResults(*ada,
                {{"<MoveCloseBuilding maxCloseTime='900'/>", false}, {"<MoveCloseTarget maxCloseTime='900'/>", false}});
  EXPECT_FALSE(view.IsMoving());
  // With no path to be had, MoveByPath and TransferToBuilding still report success while the other
  // three fail.
  view.has_path = false;
  ExpectResults(*ada, {{"<MoveCloseBuilding/>", false},
                       {"<MoveCloseTarget/>", false},
                       {"<MoveFreedom/>", false},
                       {"<MoveByPath/>", true},
                       {"<TransferToBuilding/>", true}});
}

TEST_F(TreeActions, MostInterruptedWalksStop) {
  castle.transport_position = {99, 0, 0};
  for (const auto& [xml, goes_on] : {std::pair{"<MoveFreedom randRaidus='5000'/>", false},
                                     {"<MoveAway distance='5000'/>", true},
                                     {"<MoveToTargetPosition TargetPos='99 0 0'/>", false},
                                     {"<MoveToTransPort/>", true}}) {
    // The wait ends first, after its default of 1000 milliseconds; the selector succeeds by it and
    // interrupts the walk. The goals are set far off so that the walk is not over by then, and
    // goes_on marks the walks that leave the view moving.
    EXPECT_TRUE(Succeeds(fmt::format("<ParallelSelector>{}<WaitForSeconds/></ParallelSelector>", xml)));
    EXPECT_EQ(view.IsMoving(), goes_on) << xml;
  }
}

TEST_F(TreeActions, ALineServesOneAdventurerAtATime) {
  auto& line = castle.Make<FakePointLine>();
  line.points = {{.moveEndTicks = 50, .waitTime = 30}};
  const auto bea = castle.AddRisker();
  for (FakeRiskerView* each : {&view, &castle.ViewOf(*bea)}) {
    each->line = line;
    each->building_id = 1;
  }
  Install(*bea, "<PlayLine/>");
  castle.StepSeconds(1);
  EXPECT_FALSE(Succeeds("<PlayLine/>"));
  // Bea is destroyed while she holds the line, and that alone must free it: Ada was refused a
  // moment ago and is served now.
  sim::GObject::Destory(*bea);
  EXPECT_TRUE(Succeeds("<PlayLine/>"));
  // One for Bea and one for Ada, whose refused try has played nothing.
  EXPECT_EQ(castle.Count("PlayMovePath BPT_GO_INTO 0 0.5"), 2);
  EXPECT_FALSE(line.is_locked);
}

TEST_F(TreeActions, CharactersSpeakMoveAndAsk) {
  tables.Set<row::BehaviorTalk>(R"([{"ID": 1, "Personality": ["a", "b", "c"]}, {"ID": 2, "Personality": ["a", "b"]}])");
  tables.Set<row::BehaviorAni>(
      R"([{"ID": 1, "Personality": ["", "", "1|Bow"]}, {"ID": 2, "Personality": ["", "", "Bow"]}])");
  tables.Set<row::RiskerEvent>(R"([{"ID": 3}])");
  tables.Set<row::Monster>(R"([{"ID": 9, "BehaviorTalk": ["Grr", "Hiss"]}])");
  // Nature 2 takes the second talk text, b, but the third animation entry, so the two lists are
  // not counted from the same start. ShowMindByNature finds nothing for it in a row of two texts,
  // and an animation entry without the part before the bar is refused.
  view.info->add_risker_nature(2);
  view.refused = {"TalkWithPlayer", "EnterSceneMap"};
  target = castle.AddRisker();
  ExpectResults(*ada, {{"<ShowHeadTipByPerson id='1' DurationTime='1500'/>", true},
                       {"<ShowMindByNature MindId='2'/>", false},
                       {"<ShowAniByPerson id='1'/>", true},
                       {"<ShowAniByPerson id='2'/>", false},
                       {"<RiskerTalk ID='3'/>", true},
                       {"<RiskerTalk ID='4'/>", false},
                       {"<GetFeeling FeelingID='6'/>", true},
                       {"<EnterSceneMap/>", false},
                       {"<RiskerGreet words='Hi'/>", true},
                       {"<PlayAnimation/>", false}});

  const auto slime = castle.AddMonster();
  EXPECT_FALSE(Succeeds(*slime, "<ActionMonsterTalk index='2'/>")) << "a summoned unit has no row";
  castle.ViewOf(*slime).record.emplace().set_monster_id(9);
  ExpectResults(
      *slime,
      {{"<ActionMonsterTalk index='2'/>", true}, {"<ActionMonsterTalk index='3'/>", false}, {"<GetFeeling/>", false}});
  // A result does not show what reached the view, so the calls are counted. Times go in as
  // milliseconds and arrive as seconds, 1500 as 1.5, and index 2 of the monster's lines is Hiss,
  // counted from 1.
  for (const char* line :
       {"SayWords <b> 1.5", "PlayMotion Bow", "ChangeFeeling 6", "SayWords Hi 2.5", "Greet 2", "SayWords Hiss 1"}) {
    EXPECT_EQ(castle.Count(line), 1) << line;
  }
}

}  // namespace
}  // namespace test
