#include "game/castle/production/windows/ui_building_view.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/data/store_fixture.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::Pair;

// A recipe's materials are counted against the bags: items by their own stock, a series of equipment by all of its
// pieces together, and what is short is bought as the item, or as the series' first piece.
TEST_F(StoreTest, ARecipeLacksWhatTheBagsDoNotHold) {
  constexpr int32_t kWood = 1, kCoat = 1011, kHat = 1012, kSeries = 40, kUnknownSeries = 41;
  tables->Set<row::EquipSeries>(R"([{"ID": 40, "EquipIDs": [1012, 1011]}])");
  Store().SetRoleInfo(
      Make<proto::Role>("items < id: 1 type: {} num: 2 > items < id: 2 type: {} num: 1 >"
                        "items < id: 3 type: {} num: 2 >",
                        kWood, kCoat, kHat));
  const auto recipe = [](std::vector<int32_t> types, std::vector<int32_t> ids, std::vector<int32_t> counts) {
    row::RecipeItem row;
    row.MaterialType.assign(types.begin(), types.end());
    row.MaterialIDs.assign(ids.begin(), ids.end());
    row.MaterialNums.assign(counts.begin(), counts.end());
    return UIBuildingView::MaterialShortage(row);
  };
  EXPECT_THAT(recipe({1, 2}, {kWood, kSeries}, {2, 3}), ElementsAre());
  EXPECT_THAT(recipe({1, 2}, {kWood, kSeries}, {5, 4}), ElementsAre(Pair(kWood, 3), Pair(kHat, 1)));
  EXPECT_THAT(recipe({2, 3}, {kUnknownSeries, 7}, {2, 1}), ElementsAre(Pair(kUnknownSeries, 2), Pair(7, 1)));
}

}  // namespace
}  // namespace test
