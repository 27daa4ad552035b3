/*
 * Checks how table rows are found, converted, kept and reported when broken. The Tables tests put
 * rows in memory and ask through free functions such as FindRow, which use the current tables; the
 * TablesOnDisk tests write files to a temporary folder and mostly ask their own store. There the
 * order of writing and asking is what matters, since a store keeps a table once it has loaded.
 */
#include <gmock/gmock.h>

#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "support/engine/temp_folder.h"
#include "support/game/test_tables.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::vector<int> IdsOf(const std::vector<Ptr<const row::Item>>& items) {
  std::vector<int> ids;
  for (const auto& item : items) ids.push_back(item->ID);
  return ids;
}

class TablesOnDisk : public testing::Test {
 protected:
  void Write(const std::string& name, std::string_view text) { SaveFile(content.Path() / "Configs" / name, text); }

  // The order of these members matters: the loader needs the folder's path and the store needs the
  // loader, and they are destroyed in reverse.
  test::TempFolder content;
  FolderConfigLoader loader{content.Path()};
  TableStore store{loader};
};

TEST(Tables, AnswerByIdPredicateAndListInFileOrder) {
  test::TestTables tables;
  // The id 5 comes twice and the first row wins. The later one is dropped entirely, so even a
  // search by its rank finds nothing.
  tables.Set<row::Item>(R"([{"ID": 5, "Rank": 1}, {"ID": 3, "Rank": 2}, {"ID": 5, "Rank": 3}, {"ID": 4, "Rank": 2}])");
  const auto has_rank = [](int rank) { return [rank](const row::Item& item) { return item.Rank == rank; }; };

  EXPECT_EQ(FindRow<row::Item>(5)->Rank, 1);
  EXPECT_FALSE(FindRow<row::Item>(6));
  EXPECT_THAT(IdsOf(AllRows<row::Item>()), ElementsAre(5, 3, 4));
  EXPECT_THAT(IdsOf(FindRows<row::Item>(has_rank(2))), ElementsAre(3, 4));
  EXPECT_EQ(FindRow<row::Item>(has_rank(2)), FindRow<row::Item>(3));
  EXPECT_FALSE(FindRow<row::Item>(has_rank(3)));
}

TEST(Tables, ValuesAreConvertedToTheirColumnsType) {
  test::TestTables tables;
  // Fractions are cut towards zero, a null leaves the default, and column names are matched by
  // case, so "meshid" does not fill MeshID. The ID inside the unknown "Other" must not replace the
  // row's own.
  tables.Set<row::MorpherGroup>(R"([
    {"RangeMin": -2.9, "ID": "7", "Other": {"ID": [9]}, "DisplayName": 12, "MergeMorphName": null, "meshid": 4,
     "Param": ["a\nb", 3], "Coefficient": [0.5, "1.25", 2]},
    {"ID": 8, "Param": null}])");
  tables.Set<row::ServerParameter>(R"([{"ID": 1, "TimeBegin": "2026-03-04 05:06:07", "TimeEnd": "never"}])");

  const auto slider = FindRow<row::MorpherGroup>(7);
  EXPECT_EQ(slider->RangeMin, -2);
  EXPECT_EQ(slider->MeshID, 0);
  EXPECT_EQ(slider->DisplayName, "12");
  EXPECT_EQ(slider->MergeMorphName, "");
  EXPECT_THAT(slider->Param, ElementsAre("a\nb", "3"));
  EXPECT_THAT(slider->Coefficient, ElementsAre(0.5f, 1.25f, 2.f));
  // Indexing past the end throws; Or is the way to read an entry that may be absent.
  EXPECT_THROW(slider->Param[2], std::out_of_range);
  EXPECT_EQ(slider->Coefficient.Or(3, -1), -1);
  EXPECT_THAT(FindRow<row::MorpherGroup>(8)->Param, IsEmpty());
  EXPECT_EQ(FindRow<row::ServerParameter>(1)->TimeBegin.ToString(), "2026-03-04 05:06:07");
  EXPECT_EQ(FindRow<row::ServerParameter>(1)->TimeEnd, DateTime());
}

TEST(Tables, ABuildingLevelIsFoundByKindAndNumber) {
  test::TestTables tables;
  // Row 39 repeats the kind and level of row 31, and the earlier row wins. Row 30 has no Level and
  // is therefore found as level 0.
  tables.Set<row::BuildingLevel>(R"([{"ID": 31, "BuidlingID": 3, "Level": 1}, {"ID": 41, "BuidlingID": 4, "Level": 1},
    {"ID": 32, "BuidlingID": 3, "Level": 2}, {"ID": 39, "BuidlingID": 3, "Level": 1}, {"ID": 30, "BuidlingID": 3}])");
  struct Case {
    int32_t building;
    int64_t level;
    int32_t id;  // 0 for none
  };
  // Cut down to 32 bits, 1 + 2^32 would be 1 and wrongly find row 31.
  for (const auto& [building, level, id] :
       {Case{3, 1, 31}, Case{3, 2, 32}, Case{4, 1, 41}, Case{3, 0, 30}, Case{4, 2, 0}, Case{5, 1, 0},
        Case{3, 1 + (int64_t{1} << 32), 0}, Case{3, -1, 0}}) {
    const auto found = FindBuildingLevel(building, level);
    EXPECT_EQ(found ? found->ID : 0, id) << building << " " << level;
  }
}

TEST_F(TablesOnDisk, ATableIsReadOnFirstUseAndOnlyThen) {
  Write("Item.json", "[]");
  EXPECT_FALSE(store.GetConfigByID<row::Item>(1));
  // The empty table has been loaded by now, so the new content of the file must not show.
  Write("Item.json", R"([{"ID": 1}])");
  EXPECT_THAT(store.GetConfigs<row::Item>(), IsEmpty());

  Write("RiskerEvent.json", R"([{"ID": 1}])");
  // The name ends in "Json" while the file on disk ends in "json", and the lookup still has to
  // find it.
  EXPECT_EQ(store.GetFileName<row::RiskerEvent>(), "RiskerEvent.Json");
  EXPECT_TRUE(store.GetConfigByID<row::RiskerEvent>(1));
}

TEST_F(TablesOnDisk, AFailedLoadNamesTheFileAndIsTriedAgain) {
  const auto look_up = [&] { return store.GetConfigByID<row::Item>(1); };
  EXPECT_THAT(look_up, ThrowsMessage<TableError>("Configs/Item.json: is missing or empty"));
  // Each of these texts starts on the second line, which the message has to name. A repeated key
  // is an error even in a column that the row type does not have.
  for (const std::string second_row : {R"({"ID": 2)", R"({"ID": "two"}])", R"({"GetWays": [true]}])", "7]", "null]",
                                       R"({"ID": 2, "ID": 3}])", R"({"x": 2, "x": 3}])"}) {
    Write("Item.json", "[{\"ID\": 1},\n" + second_row);
    EXPECT_THAT(look_up, ThrowsMessage<TableError>(HasSubstr("Configs/Item.json: line 2: "))) << second_row;
  }
  Write("Item.json", R"([{"ID": 1}])");
  EXPECT_TRUE(look_up());
}

// A failed load must not be remembered as a table without levels, or the second lookup would find
// nothing.
TEST_F(TablesOnDisk, ABuildingLevelIsLookedForAgainAfterAFailedLoad) {
  EXPECT_THROW(FindBuildingLevel(store, 3, 1), TableError);
  Write("BuildingLevel.json", R"([{"ID": 31, "BuidlingID": 3, "Level": 1}])");
  EXPECT_EQ(FindBuildingLevel(store, 3, 1), store.GetConfigByID<row::BuildingLevel>(31));
}

TEST_F(TablesOnDisk, TheDataVersionIsAWholeNumber) {
  EXPECT_THAT([&] { store.GetDataVersion(); }, ThrowsMessage<TableError>(HasSubstr("DATA_VERSION")));
  // Blanks and line breaks around the number are accepted, and the number itself is too large for
  // 32 bits. The file is read again on each call, as the next write shows.
  Write("DATA_VERSION.json", " \n20260115102000\r\n");
  EXPECT_EQ(store.GetDataVersion(), 20260115102000);
  Write("DATA_VERSION.json", "1.5");
  EXPECT_THROW(store.GetDataVersion(), TableError);
}

TEST_F(TablesOnDisk, TheLastManagerIsCurrent) {
  auto first = std::make_unique<ExcelToJSONConfigManager>(loader);
  auto second = std::make_unique<ExcelToJSONConfigManager>(loader);
  // Destroying the older manager must not clear the current one; once the newer is gone too, a
  // lookup throws.
  first.reset();
  EXPECT_EQ(ExcelToJSONConfigManager::Current(), second.get());
  second.reset();
  EXPECT_THROW(FindRow<row::Item>(1), NoneError);
}

}  // namespace
}  // namespace game
