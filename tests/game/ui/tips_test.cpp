/*
 * Checks the tips that float over the scene, and the notices that rise at the screen's foot. A tip
 * has no explicit close: callers draw it again every frame with the id that the last Draw
 * returned, and a frame without a Draw ends it. The tests therefore alternate Draw and Step, then
 * look at ids, reused nodes, stacking order and whether a dialog masks the tips.
 */
#include "ui_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

class Tips : public UiTest {
 protected:
  // An id of -1 asks for a new tip; a live id updates that tip and comes back unchanged.
  static int Draw(int id) {
    return UUITipDrawer::Draw<ProbeTip>(id, {0.25f, 0.5f, 10.5f}, [](ProbeTip& tip) {
      tip.label->SetText("Ada");
      tip.rows.SetCount(2);
    });
  }
};

TEST_F(Tips, LiveExactlyWhileTheyAreDrawnAndLeaveTheirNodesForTheNext) {
  const int id = Draw(-1);
  EXPECT_EQ(id, 100000);
  Step();
  EXPECT_EQ(Draw(id), id);
  Step();
  const auto tip = Manager().TryToGetTip<ProbeTip>(id);
  const Ref<Node> root = tip->Root();
  EXPECT_EQ(root->Get<Canvas>()->SortingOrder(), 45);
  // The position is a share of the screen, so x is 0.25 * 1136 = 284.
  EXPECT_NEAR(tip->Rect()->ScreenBox().Center().x, 284, 1);
  EXPECT_NEAR(tip->Rect()->ScreenBox().min.y, 330, 1);
  // No Draw came before this step, so the tip ends. Its root is only switched off and waits for
  // the next tip.
  Step();
  EXPECT_FALSE(tip);
  EXPECT_FALSE(root->IsActive());

  // The old id is no longer alive, so this makes a new tip with the next id on the old root.
  const auto next = Manager().TryToGetTip<ProbeTip>(Draw(id));
  EXPECT_EQ(next->InstanceID(), id + 1);
  EXPECT_EQ(next->Root(), root);
  // The rows are reused along with the root; setting the count to 2 again must not add to them.
  EXPECT_EQ(next->rows.Root()->ChildCount(), 3);
}

// Two tips whose distances round to one canvas order: the nearer stands over the farther, whichever came first.
TEST_F(Tips, ANearerTipStandsOverAFartherOneOfTheSameOrder) {
  int near = -1, far = -1;
  const auto draw = [](int id, float distance) {
    return UUITipDrawer::Draw<ProbeTip>(id, {0.5f, 0.5f, distance}, [](ProbeTip& tip) { tip.label->SetText("Ada"); });
  };
  const auto on_top = [&]() -> std::string {
    const Vec2 center = Manager().TryToGetTip<ProbeTip>(near)->label->Rect().ScreenBox().Center();
    // The first hit of the raycast is the graphic on top, so this tests what the player sees and
    // not just the order of nodes.
    const std::vector<Ref<Graphic>> hits = Global<UiEvents>().Raycast(center);
    const Ref<Node> top = hits.empty() ? nullptr : Ref<Node>(&hits.front()->GetNode());
    return top && top->IsInside(*Manager().TryToGetTip<ProbeTip>(near)->Root()) ? "near" : "far";
  };
  // At 30.8 the second tip is the farther one, at 30.1 the nearer. Both are drawn in the same
  // order each time, so only the distance can change the result.
  for (const float far_distance : {30.8f, 30.1f}) {
    for (int frame = 0; frame < 2; ++frame) {
      near = draw(near, 30.4f);
      far = draw(far, far_distance);
      Step();
    }
    EXPECT_EQ(on_top(), far_distance > 30.4f ? "near" : "far") << far_distance;
  }
}

// However the walkers pass each other, the tips stand farther first, and those of one distance as they stood.
TEST_F(Tips, StandFartherFirstHoweverTheirDistancesChange) {
  const std::vector<std::vector<float>> frames = {
      {10, 20, 30, 40, 50, 60}, {60, 50, 40, 30, 20, 10}, {60, 50, 10, 40, 30, 20}, {15, 50, 10, 40, 30, 20},
      {15, 50, 10, 40, 30, 55}, {30, 30, 30, 30, 30, 30}, {30, 31, 30, 29, 30, 30}, {70, 10, 60, 20, 50, 30},
  };
  std::vector<int> ids(frames[0].size(), -1);
  std::vector<Ref<Node>> previous;
  for (const std::vector<float>& distances : frames) {
    for (size_t i = 0; i < ids.size(); ++i) {
      ids[i] = UUITipDrawer::Draw<ProbeTip>(ids[i], {0.5f, 0.5f, distances[i]}, [](ProbeTip&) {});
    }
    Step();
    std::vector<std::pair<float, int>> expected;
    for (size_t i = 0; i < ids.size(); ++i) {
      const Ref<Node> root = Manager().TryToGetTip<ProbeTip>(ids[i])->Root();
      // The place in the last frame settles ties. In the first frame the list is empty and
      // everyone gets 0, which does no harm as those distances all differ.
      const int before = static_cast<int>(std::ranges::find(previous, root) - previous.begin());
      // Negated, so that an ascending sort puts the farthest first. With 30, 31, 30, 29, 30, 30
      // after a frame of equal distances, tip 1 moves to the front, tip 3 to the back, and the
      // others stay as 5, 4, 0, 2.
      expected.emplace_back(-distances[i], before);
    }
    std::ranges::sort(expected);
    const Node& layer = *Manager().TryToGetTip<ProbeTip>(ids[0])->Root()->Parent();
    std::vector<Ref<Node>> now(layer.ChildList().begin(), layer.ChildList().end());
    std::vector<std::pair<float, int>> stood;
    // Walks the real order of the nodes and skips children that belong to none of these tips.
    for (const Ref<Node>& child : now) {
      for (size_t i = 0; i < ids.size(); ++i) {
        if (Manager().TryToGetTip<ProbeTip>(ids[i])->Root() != child) continue;
        stood.emplace_back(-distances[i], static_cast<int>(std::ranges::find(previous, child) - previous.begin()));
      }
    }
    EXPECT_EQ(stood, expected) << testing::PrintToString(distances);
    previous = std::move(now);
  }
}

// Nobody has made this one yet.
struct UnmadeTip : UUITip {
  void OnCreate() override {}
};

TEST_F(Tips, OfAClassWithoutTemplateDrawNothing) {
  // The second frame shows that a failed attempt leaves nothing behind that changes the next. Draw
  // hands back the id it was given, 7 or -1.
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(UUITipDrawer::Draw<UnmadeTip>(7, {0.5f, 0.5f, 10}, [](UnmadeTip&) {}), 7);
    EXPECT_EQ(UUITipDrawer::Draw<UnmadeTip>(-1, {0.5f, 0.5f, 10}, [](UnmadeTip&) {}), -1);
    Step();
  }
  EXPECT_EQ(Manager().TryToGetTipByName("_TIP_"), nullptr);
}

TEST_F(Tips, HideBehindADialog) {
  const auto dialog = Open<ProbeA>(WindowType::Dialog);
  EXPECT_TRUE(Manager().IsMaskTips());
  dialog->HideWindow();
  // With the dialog hidden and an ordinary window opened, the mask has to be lifted.
  Open<ProbeB>();
  EXPECT_FALSE(Manager().IsMaskTips());
}

TEST_F(Tips, NotifyTextsQueueAndFloatUp) {
  for (const char* text : {"one", "Not enough gold", "The barn is full", "A new adventurer is waiting at the gate"}) {
    UUITipDrawer::S().ShowNotify(text);
  }
  StepSeconds(1.8);
  // "one" has left by now, and the rest stand oldest first, so child 2 is the newest.
  EXPECT_THAT(ui.TextsOf("Top"), ElementsAre("Not enough gold", "The barn is full", testing::StartsWith("A new")));
  const auto height = [&](int index) { return ui.Find("Top").Child(index)->Get<UiRect>()->AnchoredPosition().y; };
  // The newest stands lowest, near the foot of the screen, and the older ones 65 apart above it.
  const float lowest = height(2);
  EXPECT_LT(lowest, -Manager().Size().y / 4) << "it stands in the lowest quarter of the screen";
  // The heights above the newest are 130, 65 and 0.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(height(i) - lowest, 65 * (2 - i), 1);
  Screenshot("windows_notify");
  EXPECT_THAT(ui.TextFaults(), testing::IsEmpty());

  // The lowest height was stored before this, so the rise is measured from where the newest notice
  // stood.
  StepSeconds(0.7);
  EXPECT_GT(height(2), lowest + 85) << "it rises as it fades";
  StepSeconds(2.3);
  EXPECT_EQ(ui.Find("Top").ChildCount(), 0);
}

}  // namespace
}  // namespace test
