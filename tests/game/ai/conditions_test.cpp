/*
 * Runs condition leaves in small trees and compares each result with the one expected for a world
 * set up by hand. The first three tests fill in the adventurer's record, the tables and the
 * castle, then hand ExpectResults a table of XML and results, in places with a row on either side
 * of a limit. The last test expects no particular result: it runs the action and condition leaves
 * with their needs unmet and looks at the error log.
 */
#include "game/ai/data/node_kind.h"
#include "game/ai/tree_fixture.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/risker_rows.h"

namespace test {
namespace {

using TreeConditions = TreeTest;

TEST_F(TreeConditions, OfValues) {
  ada->SetHP(50);
  ada->SetMP(40);
  ada->Level = 4;
  view.hunger = 30;
  view.info->add_risker_nature(3);
  view.info->add_risker_feelings()->set_feel_id(8);
  (*ada)[proto::RiskerSatisfaction]->SetBaseValue(60);
  (*ada)[proto::RiskerSatisfaction]->SetAppendValue(10);
  target = castle.AddMonster();
  // With no CompType given the test is for less than: hunger 30 passes at 31. A Value left out
  // does not act as 0, or level 4 would pass MoreThan. Satisfaction is 60 with 10 appended;
  // SatisfactionCompare sees the 60, ConditionPropertyCompare the sum of 70. Roll is tried at
  // 10000 and 0, where chance has no say.
  ExpectResults(
      *ada, {
                {"<HPCompare IsUsePercentCompare='true' Value='30'/>", true},
                {"<HPCompare Value='30'/>", false},
                {"<HPCompare CompTargetType='Target' CompType='Equal' Value='100'/>", true},
                {"<MPCompare IsUsePercentCompare='true' CompType='Equal' Value='40'/>", true},
                {"<MPCompare CompType='Equal' Value='50'/>", true},
                {"<HungerCompare Value='31'/>", true},
                {"<HungerCompare CompTargetType='Target' Value='31'/>", false},
                {"<HungerCompare CompType='MoreThan'/>", false},
                {"<LevelCompare CompType='MoreThan' Value='3'/>", true},
                {"<LevelCompare CompType='MoreThan'/>", false},
                {"<SatisfactionCompare CompType='Equal' Value='60'/>", true},
                {"<ConditionPropertyCompare propertyType='RiskerSatisfaction' cType='Equal' compareValue='70'/>", true},
                {"<FeelingCompare Value='8'/>", true},
                {"<FeelingCompare Value='3'/>", false},
                {"<PersonalityCompare Value='3'/>", true},
                {"<RiskerStateDurationTimeCheck DurationTime='1'/>", true},
                {"<Roll value='10000'/>", true},
                {"<Roll value='0'/>", false},
            });
}

TEST_F(TreeConditions, OfTheAdventurer) {
  // RiskerPrefession can ask for the career itself, 5, or for its type, 2, which has to be looked
  // up in this row. The weapon's type 3 likewise comes from the subtype in the Equip row.
  tables.Set<game::row::PeopleProfession>(R"([{"ID": 5, "ProfessionType": 2}])");
  tables.Set<game::row::Equip>(R"([{"ID": 1, "subtype": 3}])");
  view.equipments.emplace_back().set_config_id(1);
  view.info->set_career(5);
  view.info->set_is_lead(true);
  view.info->set_risker_sex(proto::ST_Female);
  view.info->set_risker_state(proto::RST_Working);
  view.is_warehouse_full = true;
  ExpectResults(*ada, {
                          {"<IsLeader/>", true},
                          {"<SexTypeCheck sexType='ST_Female'/>", true},
                          {"<RiskerType jobType='FightRisker'/>", false},
                          {"<RiskerPrefession prefessionId='5'/>", true},
                          {"<RiskerPrefession pType='PrefessionType' prefessionId='2'/>", true},
                          {"<RiskerState state='RST_Working'/>", true},
                          {"<RiskerBigState type='RBST_Working'/>", false},
                          {"<CommissionType/>", false},
                          {"<PerformType/>", false},
                          {"<ConditionEquipType category='Other'/>", false},
                          {"<ConditionCompareHandWeaponType type='3'/>", true},
                          {"<ConditionCompareHandWeaponType type='1'/>", false},
                          {"<InBuildingCondtion/>", false},
                          {"<WearhouseFull/>", true},
                      });
}

TEST_F(TreeConditions, OfTargetsBuildingsAndTheWorld) {
  target = castle.AddMonster({2.4f, 0, 0});
  // The count of 2 takes in this monster too, although it stands 500 away. Its level is above the
  // target's, so it is the one that lvCmpType MoreThan counts.
  castle.AddMonster({500, 0, 0})->Level = 9;
  const auto mill = castle.AddBuilding({}, 7);
  place = mill;
  castle.ViewOf(*mill).status = proto::GOLD_FULL;
  castle.ViewOf(*mill).is_construct_finished = true;
  view.info->set_working_building_id(mill->BuildID());
  // The target is there again for each row, so ClearTarget does not spoil those after it. It is
  // placed at 2.4, yet the distance check turns true between 299 and 300.
  ExpectResults(
      *ada, {
                {"<ConditionTargetExists/>", true},
                {"<Sequence><ClearTarget/><ConditionTargetExists/></Sequence>", false},
                {"<TargetDisCheck LimitDis='299'/>", false},
                {"<TargetDisCheck LimitDis='300'/>", true},
                {"<TargetDisCheck tType='BornPos' LimitDis='100'/>", true},
                {"<TargetsNumCheckInRadius CampFiterType='EmenyTeam' Radius='1' ncType='Equal' CheckNum='2'/>", true},
                {"<TargetsNumCheckInRadius lvOf='Target' lvCmpType='MoreThan' ncType='Equal' CheckNum='1'/>", true},
                {"<ConditionBuildingIsMoving/>", false},
                {"<CondtionBuildingCompleted/>", true},
                {"<CondtionBuildingIsInProduction state='GOLD_FULL'/>", true},
                {"<TargetBuildingState state='UP'/>", false},
                {"<TargetBuildingType type='7'/>", true},
                {"<ConditionTargetBuildingType/>", true},
                {"<ConditionTargetBuildingType buildType='IsHome'/>", false},
                {"<ConditionCollectIsExisted/>", false},
                {"<CruiseType type='NONE'/>", true},
                {"<CondtionTimeOfDay dsType='DST_NIGHT'/>", false},
            });
  // A mission of its own is enough to make the monster no target for her.
  target->MissionID = 3;
  EXPECT_FALSE(Succeeds("<ConditionTargetExists/>"));
}

TEST_F(TreeConditions, NoLeafRaisesAnErrorWhenWhatItNeedsIsMissing) {
  WriteAsset("Magics/Shine.xml", "<MagicData/>");
  // Neither has a record now: hers is taken away, and a monster made like this starts without one.
  view.info.reset();
  const auto slime = castle.AddMonster();
  for (const ai::NodeKind& kind : ai::NodeKind::All()) {
    // Control nodes are left out, as some cannot be built without children.
    if (kind.ShorName != "Act" && kind.ShorName != "Cond") continue;
    const std::string xml =
        fmt::format("<{} {}/>", kind.type_name, kind.type_name.ends_with("Buff") ? "value='Shine'" : "");
    Succeeds(*ada, xml);
    Succeeds(*slime, xml);
    // A leaf may fail but not log an error. Taking the errors empties the log, so a message is
    // blamed on the leaf that caused it.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << xml;
  }
}

}  // namespace
}  // namespace test
