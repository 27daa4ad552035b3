/*
 * Reads records from XML and writes them back, then loads whole config files through their
 * manager. The record types list their fields, and registered kinds let an element of a base type
 * become a derived one. Faults in a single record throw with file and line, while the manager logs
 * a broken file and carries on to its finish signal.
 */
#include "game/core/math/u_vector.h"
#include "game/core/xml/xml_config_manager.h"
#include "game/net/wire/schema.h"
#include "support/engine/engine_harness.h"

namespace game::xml_test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// Starts at 0 and 0, unlike the value that Walk gives its own member.
struct Span {
  int min = 0, max = 0;
  FIELDS(min, max)
};

struct Step {
  virtual ~Step() = default;
  std::string name;
  std::vector<Shared<Step>> childs;
  FIELDS(name, childs)
};

struct Walk : Step {
  UVector3 to;
  Span pause{5, 9};
  proto::ErrorMessage result{};
  bool run = true;
  std::optional<float> speed;
  std::vector<std::string> words;
  FIELDS_AFTER(Step, to, pause, result, run, speed, words)
};
// Lets "Walk" be named by xsi:type or used directly as the tag where a Step is expected.
REGISTER_XML_KIND(Step, Walk);

TEST(XmlRecords, TheLongAndTheShortFormSayTheSame) {
  // The first child spells its fields out as elements, the second uses attributes. The unknown
  // <odd/> is skipped, and the tags inside words may have any name.
  const auto tree = XmlParser::DeSerialize<Shared<Step>>(R"(<?xml version="1.0"?>
    <Step xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><childs>
      <Step xsi:type="Walk">
        <name>a &amp; b</name> <to><y>1.5</y></to> <pause><max>2</max></pause> <result> OK </result> <odd/>
        <speed>0.1</speed> <words><string>hi</string></words>
      </Step>
      <!-- again -->
      <Walk name="a &amp; b" to="0 1.5 0" result="OK" speed="0.1"><pause max="2"/><words><w>hi</w></words></Walk>
      <Step/>
    </childs></Step>)");
  ASSERT_EQ(tree->childs.size(), 3u);
  const Walk& walk = *tree->childs[0].As<Walk>();
  EXPECT_EQ(walk.name, "a & b");
  EXPECT_EQ(walk.to, UVector3(0, 1.5f, 0));
  // An element for pause starts from a fresh Span, so the missing min is 0 and not the 5 set in
  // Walk. A field left out altogether, like run, keeps its default.
  EXPECT_EQ(walk.pause.min, 0);
  EXPECT_EQ(walk.result, proto::OK);
  EXPECT_TRUE(walk.run);
  EXPECT_EQ(walk.speed, 0.1f);
  EXPECT_THAT(walk.words, ElementsAre("hi"));
  EXPECT_FALSE(tree->childs[2].As<Walk>());
  EXPECT_EQ(XmlParser::Serialize(tree->childs[0]), XmlParser::Serialize(tree->childs[1]));

  const std::string written = XmlParser::Serialize(tree);
  EXPECT_THAT(written, HasSubstr(R"(<Step xsi:type="Walk">)"));
  // Reading the written text and writing it again must change nothing.
  EXPECT_EQ(XmlParser::Serialize(XmlParser::DeSerialize<Shared<Step>>(written)), written);
}

TEST(XmlRecords, FaultsNameTheFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Walk>\n<run>maybe</run></Walk>", "a.xml:2: \"maybe\" is no value for run"},
      {"<Walk><childs>\n\n<Step xsi:type='Fly'/></childs></Walk>", "a.xml:3: \"Fly\" is no kind of Step"},
      {"<Walk pause='3'/>", "a.xml:1: pause must be an element"},
      {"<Walk rnu='true'/>", "a.xml:1: there is no field \"rnu\""},
      {"<Span/>", "a.xml:1: the root must be <Walk>"},
  };
  // The whole message is compared, including the line counted from the breaks inside the text.
  // Unknown names are refused here, unlike in the test above.
  for (const auto& each : cases) {
    EXPECT_THAT([&] { XmlParser::DeSerialize<Walk>(XmlFile("a.xml", each.first), UnknownXml::kRefuse); },
                ThrowsMessage<ContentError>(StrEq(each.second)));
  }
  std::string deep;
  // Each round wraps the previous text, giving 1000 levels, which must end in a ContentError and
  // not exhaust the stack.
  for (int i = 0; i < 1000; ++i) deep = "<Step><childs>" + deep + "</childs></Step>";
  EXPECT_THROW(XmlParser::DeSerialize<Step>(deep), ContentError);
}

struct LampConfig : XMLConfigBase {
  int watts = 0;
  FIELDS(watts)
  void OnLoadData(pugi::xml_node element) override { XmlParser::ReadFields(File(), element, *this); }
};
REGISTER_XML_KIND(XMLConfigBase, LampConfig);

class XmlConfigs : public test::EngineTest {
 protected:
  void Load() {
    configs.OnLoadFinish.Connect(host, [this] { ++finishes; });
    configs.LoadXml(host);
    // The signal must not come within the call, so that a listener may still connect after it. It
    // then comes once, even when a file is broken.
    EXPECT_EQ(finishes, 0);
    Step(3);
    EXPECT_EQ(finishes, 1);
  }

  XMLConfigManager& configs = XMLConfigManager::Instance();
  Object host;
  int finishes = 0;
};

TEST_F(XmlConfigs, ThePackagedFilesLoad) {
  Load();
  EXPECT_FALSE(configs.GetConfigDict<LampConfig>());
}

TEST_F(XmlConfigs, CopiesAtHomeComeFirstAndBrokenOnesStillCount) {
  SaveFile(Home() / "QualityLevelConfig.xml", R"(<?xml version="1.0"?><!-- a --><Lamps type="LampConfig">
      <Lamp id="7" watts="1"/> <!-- b --> <Lamp id="x" watts="2"/> <Lamp id="7" watts="3"/> </Lamps>)");
  SaveFile(Home() / "DeviceShieldListConfig.xml", "<Broken");
  // A type nobody registered is passed over without an error.
  SaveFile(Home() / "DeviceMatchRuleConfig.xml", "<Configs type='Nothing'><Entry/></Configs>");
  SaveFile(Home() / "DeviceMatchListConfig.xml", "<Configs type='LampConfig'><Lamp id='2' watts='4'/></Configs>");
  Load();

  std::vector<std::pair<int, int>> lamps;
  // The dictionary is kept in a variable because the loop only refers to its content, and a
  // temporary would be gone before the first round.
  for (const auto dict = configs.GetConfigDict<LampConfig>(); const auto& [id, lamp] : dict.value())
    lamps.emplace_back(id, lamp->watts);
  // The second lamp 7 replaces the first but keeps its place, the id "x" is read as 0, and the
  // lamp from the other file joins the same dictionary.
  EXPECT_THAT(lamps, ElementsAre(std::pair(7, 3), std::pair(0, 2), std::pair(2, 4)));
  EXPECT_EQ(configs.GetConfigById<LampConfig>(7)->watts, 3);
  EXPECT_FALSE(configs.GetConfigById<LampConfig>(8));
  // Both errors come from the one broken file: its text, then its name and line.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Load xml exception: <Broken", HasSubstr("DeviceShieldListConfig.xml:1")));
}

}  // namespace game::xml_test
