/*
 * Checks what the nodes of a tree return step by step, what they leave on the blackboard, and how
 * a tree is restarted, replaced or ended. Most tests install a tree with Begin, tick it while
 * advancing the castle's clock by hand, and read from KEY_0 how often a counting node ran. Where
 * the castle itself must drive the tree, as for a replacement or a death, the castle is stepped
 * instead. One test needs no tree and checks the memory layout of node states.
 */
#include "game/ai/tree_fixture.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Steps a tree by hand, a quarter of a second at a time.
class TreeRunning : public TreeTest {
 protected:
  // Adds 1 to the count, and succeeds.
  static inline const std::string kCount = R"(<SetIntKey value="1"/>)";
  // Fails because no tree here sets the key "none".
  static inline const std::string kFail = R"(<CompareKeyExists key="none"/>)";
  // Succeeds in its third step.
  static inline const std::string kWait = R"(<WaitForSeconds guid="wait" time="300"/>)";

  static std::string In(const std::string& tag, const std::string& children) {
    // The closing tag ends at the first space, so a tag may bring attributes: "Cd CdTime='0'"
    // closes as "</Cd>".
    return "<" + tag + ">" + children + "</" + tag.substr(0, tag.find(' ')) + ">";
  }

  void Begin(const std::string& xml) {
    // Each tree starts at the same time. Ten and the quarters added to it are exact in binary, so
    // rounding can't move the step in which a timer runs out.
    castle.time = 10;
    root = Install(*ada, xml);
  }

  // The count after each of so many steps.
  std::string Counts(int steps) {
    // The digits are joined without a separator, so a count has to stay below 10 to be readable.
    // The clock moves after each tick, so a further call goes on a quarter of a second after the
    // last step.
    std::string counts;
    for (int step = 0; step < steps; ++step, castle.time += 0.25f) {
      root->Tick();
      counts += std::to_string(root->GetInt("KEY_0"));
    }
    return counts;
  }

  Root root;
};

TEST_F(TreeRunning, CompositesAndDecoratorsGiveTheirStatusesStepByStep) {
  // The wait of 100 ms runs in the first step and is over in the second, at 250 ms, where its
  // success is turned into a failure: "RF".
  const std::string late_failure = In("Negation", R"(<WaitForSeconds time="100"/>)");
  const auto branch = [](int weight, const std::string& child) {
    return In(fmt::format("ProbabilityNode probability='{}'", weight), child);
  };
  castle.trees["other"] = Tree(kWait);
  const auto times = [](int count, const std::string& xml) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += xml;
    return repeated;
  };
  // One letter for each step: S for success, F for failure, R for running. The count is KEY_0 at
  // the end, and is 0 too if the key was never set.
  const struct {
    std::string xml, statuses;
    int count;
  } cases[] = {
      {"<Sequence/>", "S", 0},
      {"<Selector/>", "F", 0},
      {In("Sequence", kCount + kWait + kCount), "RRS", 2},
      {In("Sequence", kFail + kCount), "F", 0},
      {In("Selector", kFail + kCount + kCount), "S", 1},
      {In("ParallelSequence", kWait + kCount), "RRS", 1},
      {In("ParallelSequence", In("Sequence", kWait + kCount) + late_failure), "RF", 0},
      {In("ParallelSelector", kWait + kCount + kCount), "S", 1},
      {In("ParallelSelector", kFail + late_failure), "RF", 0},
      {In("ProbabilitySelector", branch(0, kCount) + branch(0, kCount)), "F", 0},
      {In("ProbabilitySelector", branch(0, kCount) + branch(3, kWait)), "RRS", 0},
      {In("ReturnSuccess", late_failure), "RS", 0},
      {In("RunUnitlFailure", In("Sequence", kCount + R"(<CompareIntKey cType="LessThan" value="3"/>)")), "RRF", 3},
      {In("RunUnitlSuccess", In("Sequence", kCount + R"(<CompareIntKey value="1"/>)")), "RS", 2},
      {In("TickUntilSuccess", In("Sequence", kCount + R"(<CompareIntKey value="1"/>)")), "RRS", 2},
      {In("Cd CdTime='500' Block='true'", kCount), "RRS", 1},
      {In("Cd CdTime='500'", kCount), "F", 0},
      {In("Sequence", "<LinkChild treePath='other'/><LinkChild treePath='other'/>"), "RRRRS", 0},
      // Trees of many nodes, whose runs lie on several cache lines of the block, with several running at once.
      {In("Sequence", times(20, kCount) + kWait + times(20, kCount)), "RRS", 40},
      {In("ParallelSequence", times(6, In("Sequence", kWait + kCount))), "RRS", 6},
  };
  // In the parallel sequence with the late failure, the failure comes in step two, while the count
  // behind the wait is due in step three, so it stays 0. In RunUnitlFailure the counts 1 and 2 are
  // below 3 and the child is repeated; at 3 it fails, which gives "RRF".
  for (const auto& each : cases) {
    Begin(each.xml);
    ai::Composite& node = root->Root();
    std::string statuses;
    // Started and ticked directly, without the root's own Tick, so the node isn't restarted once
    // it has ended. The limit of nine steps keeps a node that never ends from hanging the test.
    for (node.Start(*root); !node.HasEnded(*root) && statuses.size() < 9; castle.time += 0.25f) {
      // Relies on the numeric order of RunStatus: success 0, failure 1, running 2.
      statuses += "SFR"[static_cast<int>(node.Tick(*root))];
    }
    EXPECT_EQ(statuses, each.statuses) << each.xml;
    // One tick too many only repeats the last status. The count is compared after it, so a child
    // run again by that tick would show.
    EXPECT_EQ(node.Tick(*root), node.LastStatus(*root));
    EXPECT_EQ(root->GetInt("KEY_0"), each.count) << each.xml;
    // A parent that ends early must also end its children: the parallel selector succeeds in step
    // one, while its wait is still running.
    const auto wait = node.FindGuid("wait");
    EXPECT_FALSE(wait && wait->IsUnderWay(*root)) << each.xml;
  }
}

// Each node of a large tree has bytes of its own in a running tree's block, and its run and marks share a cache line.
TEST(NodeLayout, GivesEachNodeItsOwnBytesOnOneLine) {
  using ai::NodeLayout;
  constexpr uint32_t kNodes = 100;
  // The node that owns each byte, or -1 while it is free. Bytes left free at the end are allowed.
  std::vector<int> owners(NodeLayout::BytesFor(kNodes), -1);
  const auto take = [&](size_t at, size_t size, int node) {
    for (size_t byte = at; byte < at + size; ++byte) {
      ASSERT_LT(byte, owners.size()) << node;
      EXPECT_EQ(owners[byte], -1) << node << " on " << owners[byte];
      owners[byte] = node;
    }
  };
  for (uint32_t index = 0; index < kNodes; ++index) {
    const uint32_t line = NodeLayout::LineOf(index);
    const uint32_t slot = NodeLayout::SlotOf(index);
    const size_t marks = NodeLayout::MarksAt(line, slot);
    const size_t run = NodeLayout::RunAt(line, slot);
    EXPECT_EQ(run % alignof(ai::NodeRun), 0u);
    // An offset divided by the line size gives its line. The first byte of the marks is compared
    // with the last byte of the run, so a run that spills over onto the next line is caught.
    EXPECT_EQ(marks / NodeLayout::kLine, (run + sizeof(ai::NodeRun) - 1) / NodeLayout::kLine) << index;
    take(marks, sizeof(ai::NodeMarks), static_cast<int>(index));
    take(run, sizeof(ai::NodeRun), static_cast<int>(index));
  }
}

TEST_F(TreeRunning, TimersOutliveTheRestartsOfTheTree) {
  Begin(In("Cd CdTime='750'", kCount));
  // The steps are 250 ms apart, so 750 ms are over in the fourth and the seventh. The tree fails
  // and restarts in between without setting the timer back.
  EXPECT_EQ(Counts(8), "00011122");
  Begin(In("Sequence", In("Cd CdTime='750' noCdFrist='true'", kCount) + In("Cd CdTime='0'", kCount)));
  // With noCdFrist the first step needs no wait, and both counters run: 2. The first Cd then stops
  // the sequence until 750 ms have passed, when both run again: 4.
  EXPECT_EQ(Counts(4), "2224");
  Begin(In("Tick CdTime='500'", kCount));
  EXPECT_EQ(Counts(6), "001122");
}

TEST_F(TreeRunning, AnEventNodeListensOnceAndCoolsDownInWholeSeconds) {
  Begin(In("EventNode Event='Hit' cdTime='1500'", kCount));
  EXPECT_EQ(Counts(1), "0");
  ada->FireEvent(sim::RiskerEventType::Taped);
  EXPECT_EQ(Counts(1), "0");
  // The first hit comes at 10.5 s. The second, 0.75 s later, falls into the cooldown and adds
  // nothing; the third, 1 s after the first, counts, as 1500 ms cool down for one second only.
  for (const std::string counts : {"111", "1", "22"}) {
    ada->FireEvent(sim::RiskerEventType::Hit);
    EXPECT_EQ(Counts(counts.size()), counts);
  }
  // After being broken off and stepped again the node still listens, and a single Stop must leave
  // no listener behind.
  root->Break();
  Counts(1);
  EXPECT_TRUE(ada->OnEvent.HasListeners());
  root->Stop();
  EXPECT_FALSE(ada->OnEvent.HasListeners());
}

TEST_F(TreeRunning, ABlockingSubtreeRepeatsUntilItIsReleased) {
  const std::string release = In("Sequence", R"(<CompareIntKey cType="Equal" value="2"/><ActionReleaseBlock/>)");
  Begin(In("Sequence", R"(<SetIntKey modeType="Rest"/>)" +
                           In("BreakTreeAndRunChild needBlock='true'", In("Sequence", kCount + release))));
  int completions = 0;
  root->OnTreeCompleted = [&](auto&&...) { ++completions; };
  // The count is 0 in the step that resets it and enters the child, then 1, where the child fails
  // and is repeated without another reset. At 2 the block is released, and the next step starts
  // the whole tree over.
  EXPECT_EQ(Counts(6), "012012");
  EXPECT_EQ(completions, 1);
}

TEST_F(TreeRunning, GlobalKeysOutliveTheTreeButSumsStartFromItsOwn) {
  // Asserted, since the cases below build on the 4 it leaves. They read it from another tree, but
  // Sub starts from that tree's own missing value: 0 - 3 = -3, not 4 - 3 = 1.
  ASSERT_TRUE(Succeeds(R"(<SetIntKey saveType="Global" value="4"/>)"));
  ExpectResults(*ada, {{R"(<CompareIntKey cType="Equal" value="4"/>)", true},
                       {"<CompareKeyExists/>", false},
                       {R"(<SetIntKey saveType="Global" modeType="Sub" value="3"/>)", true},
                       {R"(<CompareIntKey cType="Equal" value="-3"/>)", true}});
}

TEST_F(TreeRunning, TheBlackboardHoldsEachKeyOnceAndListsThemInOrder) {
  Begin(kCount);
  // Each value is the character code of its key, so "a" holds 97 and "q" 113. The keys are set out
  // of order to show that the listing sorts them.
  for (const std::string_view key : {"m", "c", "x", "a", "q"}) root->Set(key, static_cast<int32_t>(key[0]));
  root->Set("c", 2.5f);
  // An empty value leaves the key unlisted, just as removing it does.
  root->Set("x", std::nullopt);
  root->RemoveKey("m");
  root->RemoveKey("absent");
  std::vector<std::string> listed;
  root->DisplayBlackbroad([&](std::string_view key, const std::string& value) {
    if (key != "ROOT" && key != "Current") listed.push_back(fmt::format("{}={}", key, value));
  });
  EXPECT_THAT(listed, ElementsAre("a=97", "c=2.5", "q=113"));
  EXPECT_EQ(root->TryToGetInt("q"), 'q');
  EXPECT_EQ(root->TryToGet<float>("c"), 2.5f);
  EXPECT_EQ(root->Get("m"), std::nullopt);
  EXPECT_EQ(root->Get("x"), std::nullopt);
  EXPECT_EQ(root->Get(""), std::nullopt);
}

TEST_F(TreeRunning, AnErrorIsLoggedStopsEveryBranchAndIsRetried) {
  Begin(In("Sequence",
           In("ParallelSequence", "<EventNode>" + kFail + "</EventNode>" + kCount + "<CompareIntKey key='x'/>")));
  // A float under a key that is compared as an integer raises the error in each step, after the
  // counter beside it has run. Two steps thus give "12" and two errors.
  root->Set("x", 1.5f);
  EXPECT_EQ(Counts(2), "12");
  EXPECT_EQ(log.TakeErrors().size(), 2u);
  EXPECT_FALSE(ada->OnEvent.HasListeners());
  // The error has also ended the root node, which refuses a tick until it is started again.
  EXPECT_THAT([&] { root->Root().Tick(*root); }, testing::ThrowsMessage<ai::TreeError>("You Must start it!"));
}

TEST_F(TreeRunning, ALinkCycleIsLoggedAndTheOldTreeGoesOn) {
  castle.trees["A"] = Tree(R"(<LinkChild name="L" treePath="B"/>)");
  castle.trees["B"] = Tree(R"(<LinkChild treePath="A"/>)");
  Begin(kCount);
  castle.Step(6);
  // The cycle is found when the tree is installed, not when it runs, so the tree from Begin stays
  // in place.
  EXPECT_FALSE(per.ChangeAiTree(*ada, castle.trees["A"], "A"));
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Link deep stack:L path:B")));
  castle.Step(6);
  // Both counts are on the first tree's blackboard: the refusal neither replaced nor reset it.
  EXPECT_EQ(root->GetInt("KEY_0"), 2);
}

TEST_F(TreeRunning, ATreeReplacesItself) {
  castle.trees["next"] = Tree(R"(<ChangeAiTree type="Empty"/>)");
  Install(*ada, In("ParallelSequence", kWait + R"(<ChangeAiTree treePath="next"/>)"));
  // The change comes while the wait beside it is still running. The tree "next" then swaps itself
  // for the empty one in the same way.
  castle.Step(7);
  EXPECT_EQ(ada->AiRoot()->TreePath(), "next");
  castle.Step(6);
  EXPECT_EQ(ada->AiRoot()->TreePath(), "EMPTY");
  ExpectResults(*ada,
                {{R"(<ChangeAiTree treePath="none"/>)", false}, {R"(<ChangeAiTree type="DefaultTree"/>)", false}});
}

TEST_F(TreeRunning, ATreeWhoseOwnerDiesInMidStepDoesNothingMore) {
  WriteBlow("Blow");
  // The skill costs 200, which is all the HP `ada` has, so releasing it kills the tree's owner in
  // the middle of a step.
  tables.Set<game::row::Skill>(R"([{"ID": 5, "SkillResources": "Blow", "SkillConsumeType": 1, "SkillConsume": 200}])");
  const std::string sacrifice = R"(<ReleaseSkill valueOf="SkillID" magicKey="5" noTarget="true"/>)";
  // Held weakly, because a strong pointer such as `root` would keep the tree alive and the check
  // for its end would fail.
  const std::weak_ptr<ai::AITreeRoot> tree = Install(
      *ada, In("ParallelSequence", In("EventNode", kFail) + In("Selector", sacrifice + "<ShowHeadTip words='Hi'/>")));
  castle.StepSeconds(1);
  EXPECT_TRUE(ada->Dead());
  EXPECT_TRUE(tree.expired());
  EXPECT_EQ(castle.Count("SayWords"), 0);
}

TEST_F(TreeRunning, NodesExplainThemselvesOnlyWhileDebugged) {
  for (const bool is_debug : {false, true}) {
    Begin("<GoHome/>");
    // Set before the node starts, so that its tick already runs in the chosen mode.
    root->SetIsDebug(is_debug);
    root->Root().Start(*root);
    root->Root().Tick(*root);
    std::string notes;
    root->DebugVals(root->Root(),
                    [&](const std::string& key, const std::string& value) { notes += key + "=" + value; });
    EXPECT_EQ(notes, is_debug ? "Room Empty=0" : "");
  }
}

}  // namespace
}  // namespace test
