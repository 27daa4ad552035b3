/*
 * Covers the lesson script as data: reading it from XML, writing it back, matching triggers
 * against parameters, describing actions and editing groups. The long form names a derived type by
 * xsi:type, while the short form uses the type's name as the element itself and its fields as
 * attributes. Most cases go through ReadScriptItem, which parses a single short-form item; the
 * long form is read as a whole container. No running guide is involved, only the objects that the
 * parser or the editing methods return.
 */
#include "game/core/xml/xml_parser.h"
#include "game/guide/script/actions/input_actions.h"
#include "game/guide/script/actions/scene_actions.h"
#include "game/guide/script/editor_labels.h"
#include "game/guide/script/guide_events.h"
#include "support/engine/engine_harness.h"

namespace game::guide {
namespace {

using GuideScriptData = test::EngineTest;

// `Base` decides which family of types the element's name is looked up in, such as TGuideEvent or
// GuideAction.
template <class Base>
Shared<Base> ReadScriptItem(const std::string& xml) {
  // The parser reads a list, so the item is wrapped in one and taken out again. Unknown names are
  // refused here, so a misspelt attribute in a test fails instead of being skipped.
  return XmlParser::DeSerialize<std::vector<Shared<Base>>>(XmlFile("item", "<List>" + xml + "</List>"),
                                                           UnknownXml::kRefuse)
      .at(0);
}

TEST_F(GuideScriptData, ReadsTheLongFormAndWritesItBack) {
  const auto read = XmlParser::DeSerialize<GuildEventContainer>(R"(
    <GuildEventContainer><Groups><GuideGroup>
      <guid>g</guid>
      <eventTypes>
        <TGuideEvent><EType>GameStart</EType></TGuideEvent>
        <TGuideEvent xsi:type="NextStepEvent"><EType>SeqNextStep</EType><NeedRecordId>4</NeedRecordId></TGuideEvent>
      </eventTypes>
      <Steps><GuideStep xsi:type="GuideActionStep"><Actions>
        <GuideAction xsi:type="LockOperaterAction"/>
        <GuideAction xsi:type="SetCharacterPositionAction">
          <fiterType>Partner</fiterType><Position><y>2.5</y></Position>
        </GuideAction>
      </Actions></GuideStep></Steps>
      <Links><StepLink><actionGuid>a</actionGuid></StepLink></Links>
    </GuideGroup></Groups></GuildEventContainer>)");
  // The assertions look at the second reading, so a field lost by the reader or by the writer
  // shows up.
  const auto script = XmlParser::DeSerialize<GuildEventContainer>(XmlParser::Serialize(read));

  const GuideGroup& group = *script.Groups.at(0);
  // Not in the XML above, like the link's type and revertTime below: these check that omitted
  // fields keep their defaults through both passes.
  EXPECT_EQ(group.RecordId, kNoRecord);
  EXPECT_EQ(group.eventTypes.at(0)->EType, TGuideEventType::GameStart);
  EXPECT_EQ(group.eventTypes.at(1).As<NextStepEvent>()->NeedRecordId, 4);
  EXPECT_EQ(group.Links.at(0).typ, StepLink::LinkedType::Success);
  const auto& actions = group.Steps.at(0).As<GuideActionStep>()->Actions;
  EXPECT_EQ(actions.at(0).As<LockOperaterAction>()->revertTime, -1);
  EXPECT_EQ(actions.at(1).As<SetCharacterPositionAction>()->fiterType, RiskerTargetFiterType::Partner);
  EXPECT_EQ(actions.at(1).As<SetCharacterPositionAction>()->Position.y, 2.5f);
  EXPECT_THROW(ReadScriptItem<GuideAction>(R"(<GuideAction xsi:type="Juggle"/>)"), ContentError);
}

TEST_F(GuideScriptData, TriggersChooseByTheParameters) {
  // Parameters are matched by position. A field left out of the trigger accepts any value, as with
  // the missing `result`, but the parameter itself must still be there: {7} alone does not match.
  // Text is compared with its case.
  const struct {
    std::string trigger;
    GuideParams pars;
    bool matches;
  } cases[] = {
      {R"(<EventShowWindow uiName="UIShop"/>)", {"UIShop"}, true},
      {R"(<EventShowWindow uiName="UIShop"/>)", {"uishop"}, false},
      {R"(<FindHarpResultEvent bSuccess="true"/>)", {false}, false},
      {R"(<FinishCommissionEvent commissionID="7" result="Failure"/>)", {7, false}, true},
      {R"(<FinishCommissionEvent commissionID="7" result="Failure"/>)", {7, true}, false},
      {R"(<FinishCommissionEvent commissionID="7"/>)", {7, true}, true},
      {R"(<FinishCommissionEvent commissionID="7"/>)", {8, true}, false},
      {R"(<FinishCommissionEvent commissionID="7"/>)", {7}, false},
      {R"(<NextStepEvent/>)", {20}, true},
      {R"(<NextStepEvent PerEventID="20"/>)", {21}, false},
      {R"(<OnAssignContructRiskerEvent LevelID="1" riskerID="2"/>)", {1, 2}, true},
      {R"(<OnAssignContructRiskerEvent LevelID="1" riskerID="2"/>)", {1, 3}, false},
  };
  for (const auto& [trigger, pars, matches] : cases) {
    EXPECT_EQ(ReadScriptItem<TGuideEvent>(trigger)->CheckParam(pars), matches) << trigger;
  }
  // A parameter of the wrong kind throws, while a list that is too short simply fails to match.
  EXPECT_ANY_THROW(OpenBuildingEvent().CheckParam({"3"}));
}

TEST_F(GuideScriptData, EveryLabelledKindCanBeReadAndDescribed) {
  // Each kind is read without any attributes, so all its fields must have usable defaults.
  for (const HandleEventAttribute& label : EventLabels()) {
    EXPECT_TRUE(ReadScriptItem<TGuideEvent>(fmt::format("<{}/>", label.ClassName)));
  }
  for (const auto& [kind, label] : Registry<HandleActionAttribute>::All()) {
    EXPECT_NE(ReadScriptItem<GuideAction>("<" + kind + "/>")->ToString(), "") << kind;
  }
  // Pins the exact texts. A revertTime of 1500 is in milliseconds and shown as 1.5s; a range
  // without a duration is described as unlimited.
  const std::pair<std::string, std::string> descriptions[] = {
      {R"(<BuildingSwitchTabAction/>)", "切换BuildingUI的Tab{0}EFunction"},
      {R"(<CheckBuildingStateAction State="UP"/>)", "检查建筑状态 : UP"},
      {R"(<LockOperaterAction revertTime="1500"/>)", "ALL->1.5s"},
      {R"(<ParticleRangeAction type="Circle" size="8"/>)", "Circle->半径8->无限"},
      {R"(<HideWindowAction name="UIShop"/>)", "ALL->"},
  };
  for (const auto& [xml, text] : descriptions) EXPECT_EQ(ReadScriptItem<GuideAction>(xml)->ToString(), text);
}

TEST_F(GuideScriptData, NewStepsGoBeforeTheEndAndGroupsSortByRecord) {
  GuildEventContainer script;
  // Sorting is by number, largest first: as text, 5 would come before 3000. Groups without a
  // record go last.
  for (const int32_t record : {5, kNoRecord, 3000, 20}) {
    script.NewGroup(TGuideEvent::Create(TGuideEventType::GameStart))->RecordId = record;
  }
  script.SortGroup();
  std::vector<int32_t> records;
  for (const auto& group : script.Groups) records.push_back(group->RecordId);
  EXPECT_THAT(records, testing::ElementsAre(3000, 20, 5, kNoRecord));

  // A new group already has two steps, its start and its end, so adding two makes four, with the
  // added ones at 1 and 2.
  GuideGroup& group = *script.Groups[0];
  const auto second = group.AddActionStepAtLast();
  const auto first = group.AddActionStepBefore(second);
  // The step given as the anchor must belong to the group; a foreign one throws and adds nothing,
  // as the count below confirms.
  EXPECT_THROW(group.AddActionStepBefore(Create<GuideEndStep>()), std::invalid_argument);
  ASSERT_EQ(group.Steps.size(), 4);
  EXPECT_EQ(group.Steps[1]->guid, first->guid);
  EXPECT_EQ(group.Steps[2]->guid, second->guid);
  EXPECT_NE(first->guid, second->guid);
}

}  // namespace
}  // namespace game::guide
