/*
 * Runs behaviour trees written as XML on one character of a simulated castle and tells whether
 * they succeed. The text is parsed, the tree is given to the character through `per`, its
 * blackboard gets the starting keys, and the castle is stepped until the completion callback
 * fires. `ada` is there from the start, while `target` and `place` stay empty until a test fills
 * them, which has to happen before a tree is installed.
 */
#pragma once

#include "game/ai/ai_tree_root.h"
#include "game/ai/data/tree_xml.h"
#include "game/ai/nodes/composite.h"
#include "game/sim/sim_fixture.h"

namespace test {

namespace ai = game::ai;

// A castle with one adventurer, on whom trees written in XML are run.
class TreeTest : public SimTest {
 protected:
  using Root = engine::Shared<ai::AITreeRoot>;

  static engine::Shared<ai::TreeNode> Tree(const std::string& xml) {
    return ai::ReadTreeXml(xml, "tree", game::UnknownXml::kRefuse);
  }

  // The tree starts with `target` and `place` on its blackboard.
  Root Install(sim::Character& character, const std::string& xml) {
    const Root root = per.ChangeAiTree(character, Tree(xml), "test", true);
    if (target) root->SetInt(ai::AITreeRoot::TARGET_INDEX, target->Index());
    if (place) root->SetInt(ai::AITreeRoot::TARGET_BUILDING_INDEX, place->Index());
    return root;
  }

  // Runs the castle until the tree has ended once, and takes the tree away again.
  bool Succeeds(sim::Character& character, const std::string& xml) {
    // Shared with the callback, so that the callback may outlive this call.
    const auto result = std::make_shared<std::optional<ai::RunStatus>>();
    Install(character, xml)->OnTreeCompleted = [result](const auto&, ai::RunStatus status, auto&) { *result = status; };
    // A tree that never ends fails here and then counts as not succeeding, since an empty optional
    // equals no status.
    EXPECT_TRUE(castle.StepUntil([&] { return result->has_value(); })) << xml;
    per.ChangeAiTree(character, nullptr, "", true);
    castle.Step();
    return *result == ai::RunStatus::Success;
  }
  bool Succeeds(const std::string& xml) { return Succeeds(*ada, xml); }

  void ExpectResults(sim::Character& character, std::initializer_list<std::pair<std::string, bool>> cases) {
    // The cases run in order on one character, so a global key set by one is seen by the next.
    for (const auto& [xml, succeeds] : cases) EXPECT_EQ(Succeeds(character, xml), succeeds) << xml;
  }

  // A magic that takes 40 HP from its target after `seconds`.
  void WriteBlow(const std::string& key, float seconds = 0.1f) {
    WriteAsset("Magics/" + key + ".xml", fmt::format(R"(<MagicData><Containers><EventContainer layoutPath="{}.xml">
      <effectGroup><EffectGroup key="hit"><effects>
        <NormalDamageEffect valueOf="EDET_FixedValue" Params="-40" DamageType="EDT_Final"/>
      </effects></EffectGroup></effectGroup></EventContainer></Containers></MagicData>)",
                                                     key));
    // The point and the layout are joined by GUID "a", the layout and the magic by the key "hit".
    // By default the blow lands at 0.1 s on a timeline of 0.2 s.
    WriteAsset("Layouts/" + key + ".xml", fmt::format(R"(<TimeLine Time="{}">
      <Points><TimePoint GUID="a" Time="{}"/></Points>
      <Layouts><DamageLayout GUID="a" target="Target" effectType="EffectGroup" effectKey="hit"/></Layouts></TimeLine>)",
                                                      seconds + 0.1f, seconds));
  }

  engine::Shared<sim::CastleRisker> ada = castle.AddRisker({}, {{proto::MaxHp, 200}, {proto::MaxMp, 80}});
  FakeRiskerView& view = castle.ViewOf(*ada);
  engine::Shared<sim::Character> target;
  engine::Shared<sim::GObject> place;
};

}  // namespace test
