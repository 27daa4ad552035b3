// Scrolling a recycling grid costs the same for a long list as for a short one: only the views in sight are moved.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/scene/time.h"
#include "game/ui/lists/custom_grid.h"

namespace bench {
namespace {

using namespace game;

struct Entry : ICustomData {
  int64_t id = 0;
  int64_t GetID() const override { return id; }
};

class EntryGrid;
// Raised by every EntryView::Refresh. The benchmark sets it back to 0 after the first frame has
// filled the grid, so that only refreshes caused by scrolling are counted.
int64_t refreshes = 0;

struct EntryView : CustomItem<Entry, EntryGrid> {
  using CustomItem::CustomItem;

  // Writes the id out on each refresh, so that a view that is given another entry also pays for a
  // change of text.
  void Refresh(const Entry& data) override {
    ++refreshes;
    CustomItem::Refresh(data);
    gameObject->GetInTree<Text>()->SetText(std::to_string(data.id));
  }
};

class EntryGrid : public CustomGrid<Entry, EntryView, EntryGrid> {
 public:
  using CustomGrid::CustomGrid;

  std::unique_ptr<EntryView> CreateGridItem(Ref<Node> item_obj) override {
    return std::make_unique<EntryView>(item_obj, *this);
  }
  Ref<Node> GetItemObj() override { return gameObject()->Find("Item"); }
};

// A list of the roster's shape, one entry to a line, scrolled a little in every frame over its first hundred lines.
void ScrollARecyclingGrid(benchmark::State& state) {
  // A line takes 122 + 18 = 140 units, and the last of a hundred begins at 99 * 140 = 13860. Less
  // the view's height of 500, that leaves 13360, so even the list of 100 is not scrolled past its
  // end. At 37 a frame, a new line comes up about every fourth frame.
  constexpr float kStep = 37, kRange = 99 * 140 - 500;
  Engine engine({.headless = true, .clock = std::make_shared<ManualClock>()});
  Node& page = *Node::Create("Page");
  page.Add<Canvas>();
  const Ref<UiRect> view = UiRect::Create("View", page);
  view->SetSize({906, 500});
  view->GetNode().Add<ClipMask>();
  const Ref<UiRect> content = UiRect::Create("Content", view->GetNode());
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  const Ref<ScrollView> scroll = view->GetNode().Add<ScrollView>();
  scroll->SetContent(content);
  scroll->inertia = false;
  // The template that GetItemObj looks up by name, under the node that the grid is given.
  const Ref<UiRect> item = UiRect::Create("Item", content->GetNode());
  item->SetSize({906, 122});
  item->GetNode().Add<Image>();
  UiRect::Create("Label", item->GetNode())->GetNode().Add<Text>();

  EntryGrid grid(content->GetNode());
  grid.cellWidth = 906;
  grid.cellHeight = 122;
  grid.gapHeight = 18;
  grid.Init();
  std::vector<Entry> entries(static_cast<size_t>(state.range(0)));
  for (size_t i = 0; i < entries.size(); ++i) entries[i].id = static_cast<int64_t>(i);
  grid.AddRange(entries);
  engine.RunFrameUndrawn();

  float scrolled = 0;
  refreshes = 0;
  for (auto _ : state) {
    // After 361 steps the offset is 13357; the next step would pass 13360, so it starts again from
    // 0.
    scrolled = scrolled + kStep > kRange ? 0 : scrolled + kStep;
    content->SetAnchoredPosition({0, scrolled});
    engine.RunFrameUndrawn();
  }
  // Less one for the Item template, which is a child of the content too.
  state.counters["views"] = static_cast<double>(content->GetNode().ChildCount() - 1);
  state.counters["refreshes"] = benchmark::Counter(static_cast<double>(refreshes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ScrollARecyclingGrid)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
