/*
 * Checks a scrolling list that shows many entries through a few reused item views. The fixture
 * builds a 906 by 500 clipped view whose content holds the one Item node that the grid asks for.
 * Each test adds entries, steps a frame and reads back the id in each slot; ids equal indices, so
 * they tell which part of the data is on show.
 */
#include "game/ui/lists/custom_grid.h"

#include "ui_fixture.h"

namespace test {
namespace {

struct Entry : ICustomData {
  int64_t id = 0;
  int64_t GetID() const override { return id; }
};

class EntryGrid;
struct EntryView : CustomItem<Entry, EntryGrid> {
  using CustomItem::CustomItem;

  void Refresh(const Entry& data) override {
    CustomItem::Refresh(data);
    gameObject->GetInTree<Text>()->SetText(fmt::format("Adventurer {0}", data.id));
  }
};

// One entry to a line, as in the roster: cells 906 by 122, 18 apart.
class EntryGrid : public CustomGrid<Entry, EntryView, EntryGrid> {
 public:
  using CustomGrid::CustomGrid;

  std::unique_ptr<EntryView> CreateGridItem(Ref<Node> item_obj) override {
    return std::make_unique<EntryView>(item_obj, *this);
  }
  Ref<Node> GetItemObj() override { return gameObject()->Find("Item"); }
};

std::vector<Entry> Entries(int count) {
  std::vector<Entry> entries(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) entries[static_cast<size_t>(i)].id = i;
  return entries;
}

class CustomGrids : public UiTest {
 protected:
  CustomGrids() {
    const Ref<UiRect> view = UiRect::Create("View", Open<ProbeA>()->Root());
    view->SetSize({906, 500});
    view->GetNode().Add<ClipMask>();
    const Ref<UiRect> content = UiRect::Create("Content", view->GetNode());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 500});
    view->GetNode().Add<ScrollView>()->SetContent(content);
    const Ref<UiRect> item = UiRect::Create("Item", content->GetNode());
    item->SetAnchors({0.5f, 1}, {0.5f, 1});
    item->SetPivot({0.5f, 1});
    item->SetSize({906, 122});
    item->GetNode().Add<Image>()->LoadSprite("Skin/row");
    const Ref<Text> label = UiRect::Create("Label", item->GetNode())->GetNode().Add<Text>();
    label->Rect().Stretch();
    label->SetFontSize(24);
    grid = std::make_unique<EntryGrid>(content->GetNode());
    grid->cellWidth = 906;
    grid->cellHeight = 122;
    grid->gapHeight = 18;
    grid->yOffset = 10;
    grid->Init();
  }

  // Which slots show, and what.
  std::vector<int64_t> Shown() const {
    // An empty or inactive slot gives -1, which no entry can have, since ids start at 0.
    std::vector<int64_t> shown;
    for (const auto& item : grid->gridItems()) {
      shown.push_back(item && item->gameObject->IsSelfActive() ? item->Data.id : -1);
    }
    return shown;
  }
  void ScrollBy(float y) {
    Node& content = grid->mContent->GetNode();
    content.SetLocalPosition(content.LocalPosition() + Vec3(0, y, 0));
    // Leftover scroll speed would add to the distance during the step.
    grid->mScrollRect->StopMovement();
    Step();
  }

  std::unique_ptr<EntryGrid> grid;
};

TEST_F(CustomGrids, KeepAViewportAndALineOfViewsAndHideTheRest) {
  grid->AddRange(Entries(3));
  Step();
  // A line takes 122 + 18 = 140, so 500 holds 3.57 lines: four to cover it and one to spare.
  EXPECT_EQ(grid->MaxCount(), 5);
  EXPECT_THAT(Shown(), testing::ElementsAre(0, 1, 2, -1, -1));
  EXPECT_EQ(grid->mContent->Height(), 3 * 140 - 18 + 0.5f);

  grid->ClearAll();
  grid->AddRange(Entries(10));
  Step();
  EXPECT_EQ(grid->mContent->Height(), 1382.5f);
  grid->ClearAll();
  Step();
  EXPECT_THAT(Shown(), testing::Each(-1));
}

TEST_F(CustomGrids, ScrollingRefillsTheSlotsAndHidesOneWhoseDatumWasRemoved) {
  grid->AddRange(Entries(12));
  Step();
  ScrollBy(7 * 140 + 20);
  EXPECT_THAT(Shown(), testing::ElementsAre(10, 11, 7, 8, 9));
  EXPECT_EQ(grid->gridItems()[2]->gameObject->LocalPosition().y, -10 - 7 * 140);
  Screenshot("custom_grid_scrolled");

  // Eleven entries are 1522.5 high, so a view of 500 can stay scrolled by 1000. Slot 1 belonged to
  // entry 11, which is gone, so it has to hide.
  grid->ClearAll();
  grid->AddRange(Entries(11));
  Step();
  EXPECT_THAT(Shown(), testing::ElementsAre(10, -1, 7, 8, 9));
}

}  // namespace
}  // namespace test
