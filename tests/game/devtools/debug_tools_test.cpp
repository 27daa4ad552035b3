/*
 * Checks the developer tools through their plain functions and public fields, without building a
 * stage or drawing anything. It covers the sizes and colours of a debug panel, a sequence and a
 * counter that run out, the reader of the GM command tree, the arithmetic of a camera slider and
 * the form that lists remote calls.
 */
#include <gmock/gmock.h>

#include "game/core/app/core_test.h"
#include "game/devtools/adjust_camera/ui_adjust_camera.h"
#include "game/devtools/gm/gm_commd.h"
#include "game/devtools/rpc_test_form.h"
#include "game/devtools/test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

TEST(DebugPanel, SizesItsButtonsByTheScreenAndColoursSlowFrames) {
  // The pairs sit on both sides of the steps: 1279 still gives 60 where 1280 gives 100, and 1919
  // still gives 100 where 1920 gives 150.
  for (const auto& [height, expected] :
       std::vector<std::pair<int, float>>{{640, 60}, {1279, 60}, {1280, 100}, {1919, 100}, {1920, 150}, {100, 60}}) {
    EXPECT_EQ(game::Test::ButtonHeight(height), expected) << height;
  }
  EXPECT_EQ(game::Test::BarColor(1 / 30.f), Color(0, 1, 0, 0.2f));
  // This is 1/28 of a second, so a frame at 28 a second is already red.
  EXPECT_EQ(game::Test::BarColor(0.035714287f), Color(1, 0, 0, 0.2f));
}

TEST(CoreTest, RunsDownItsSequenceAndItsCounterToTheEnd) {
  std::vector<bool> steps;
  for (engine::Generator<bool> run = core::Test::Run(); run.Next();) steps.push_back(run.Current());
  ASSERT_EQ(steps.size(), 101);
  EXPECT_EQ(std::ranges::count(steps, true), 1);
  EXPECT_TRUE(steps.back());

  core::Test counter;
  counter.t = 1;
  // Starts as true so that the check after the first call proves that Run1 writes false into it.
  bool ran_out = true;
  EXPECT_TRUE(counter.Run1(ran_out));
  EXPECT_FALSE(ran_out);
  EXPECT_FALSE(counter.Run1(ran_out));
  EXPECT_TRUE(ran_out);
  EXPECT_EQ(counter.t, -1);

  core::Test whole;
  whole.TestM();
  EXPECT_EQ(whole.t, -1) << "100 calls that give true and the one that gives false";
}

TEST(GmCommandTree, ReadsMenusAndCommandsAndRefusesWhatIsNoTree) {
  const std::optional<GMCommd> root = GMCommd::Read(
      R"({"name":"GM","cmd":"null","children":[{"name":"Add item","cmd":"additem",)"
      R"("args":[{"name":"Item","fun":2},{"name":"Count"}]},{"name":"Goods","cmd":"null","children":[{"cmd":"x"}]}]})");
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->IsMenu());
  ASSERT_EQ(root->children.size(), 2);
  const GMCommd& add = root->children[0];
  EXPECT_EQ(add.cmd, "additem");
  ASSERT_EQ(add.args.size(), 2);
  EXPECT_EQ(add.args[0].fun, GMArg::kItem);
  EXPECT_EQ(add.args[1].fun, GMArg::kTyped);
  EXPECT_TRUE(add.children.empty());
  EXPECT_EQ(root->children[1].children.at(0).cmd, "x");

  for (const char* broken : {"", "[1,2]", "{\"cmd\":", "{\"children\":[3]}", "{\"args\":[{\"fun\":\"many\"}]}"}) {
    EXPECT_FALSE(GMCommd::Read(broken)) << broken;
  }
  // The text stays well-formed JSON while it grows to 100 nested menus, so it is the depth that is
  // tried here.
  std::string deep = "{}";
  for (int i = 0; i < 100; ++i) deep = R"({"cmd":"null","children":[)" + deep + "]}";
  EXPECT_FALSE(GMCommd::Read(deep));
}

TEST(CameraTuner, PlacesASliderBetweenItsLimitsAndAtZeroWhereTheyAreOne) {
  EXPECT_EQ(UIAdjustCamera::Fraction(15, 10, 20), 0.5f);
  EXPECT_EQ(UIAdjustCamera::Fraction(10, 10, 10), 0);
  EXPECT_EQ(UIAdjustCamera::Fraction(360, 0, 360), 1);
}

TEST(RpcTestForm, ListsEveryCallByItsFirstLetterAndOffersItsEmptyRequest) {
  RpcTestForm form;
  const std::vector<std::string>& list = form.List();
  ASSERT_GT(list.size(), 10);
  // The comparison looks at the first letter alone, so names that share one may stand in either
  // order.
  EXPECT_TRUE(std::ranges::is_sorted(list, {}, [](const std::string& name) { return name.front(); }));
  EXPECT_NE(std::ranges::find(list, "GMCommandServiceHandler"), list.end());

  form.Do();  // nothing is selected
  const auto gm = std::ranges::find(list, "GMCommandServiceHandler") - list.begin();
  form.Select(static_cast<int>(gm));
  EXPECT_EQ(form.seleIndex, gm);
  EXPECT_EQ(form.jsonInput, R"({"command":""})");
  // Selecting the entry that is already selected must keep what was typed, and not put the empty
  // request back.
  form.jsonInput = R"({"command":"addgold 5"})";
  form.Select(static_cast<int>(gm));
  EXPECT_EQ(form.jsonInput, R"({"command":"addgold 5"})");
  // The nearest indices outside the list on either side; both leave the selection alone.
  form.Select(-1);
  form.Select(static_cast<int>(list.size()));
  EXPECT_EQ(form.seleIndex, gm);
}

}  // namespace
}  // namespace test
