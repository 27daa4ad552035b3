#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/platform/picture.h"
#include "game/config/content_check.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "support/engine/temp_folder.h"
#include "support/game/test_tables.h"

namespace test {
namespace {

using namespace game;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(Content, TablesAreSound) {
  const FilePath content = SourceFolder() / "content";
  FolderConfigLoader loader(content);
  for (const std::string& fault : CheckTables(loader, GameTableRelations(), ReadLanguageKeys(content))) {
    ADD_FAILURE() << fault;
  }
  EXPECT_TRUE(TableStore(loader).Constants());
  EXPECT_GT(TableStore(loader).GetDataVersion(), 0);
}

TEST(Content, EveryFileOfConfigsIsATable) {
  std::set<std::string, std::less<>> names = {"DATA_VERSION"};
  for (const TableType& type : AllTableTypes()) names.emplace(type.TableName);
  for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "content/Configs")) {
    EXPECT_TRUE(names.contains(file.path().stem().string())) << file.path();
  }
}

// The book's Go leads each quest that has a page to what its goal asks, so its row names a help step; one that names
// none only logs the miss. A chapter's closing page has no Go.
TEST(Content, EveryQuestPageHasAGoTo) {
  constexpr int32_t kChapterEndPage = 1;
  FolderConfigLoader loader(SourceFolder() / "content");
  const TableStore tables(loader);
  const auto quests = tables.GetConfigs<row::QuestBase>();
  ASSERT_FALSE(quests.empty());
  for (const auto& quest : quests) {
    if (quest->DescType == kChapterEndPage) continue;
    int steps = 0;
    for (const int32_t help : quest->HelpLogic) {
      if (help <= 0) continue;
      ++steps;
      EXPECT_TRUE(tables.GetConfigByID<row::QuestHelp>(help)) << quest->ID << " names help " << help;
    }
    EXPECT_GT(steps, 0) << "quest " << quest->ID << " has no go-to";
  }
}

// A tip, a bubble or the capsule under a label stands over windows and the castle: the words beneath would show
// through a panel that lets any light through, and read as one with its own.
TEST(Content, TheBackgroundsOfTipsHideWhatIsBeneathThem) {
  for (const char* skin : {"tip", "bubble", "pill"}) {
    const std::optional<std::string> file = ReadFile(SourceFolder() / fmt::format("content/Skin/{}.svg", skin));
    ASSERT_TRUE(file) << skin;
    const std::optional<engine::Picture> picture = engine::DecodePicture(*file);
    ASSERT_TRUE(picture) << skin;
    EXPECT_EQ(picture->At(picture->size / 2).a, 1) << skin;
  }
}

// The icons are of a castle of old: no shop open all hours, roadworks, paper lantern, vase of a museum or fortune
// teller's ball, and the pictures drawn in their place decode.
TEST(Content, TheIconsBelongToTheCastlesWorld) {
  constexpr std::string_view kOutOfPlace[] = {"🏪", "🏬", "🚧", "🏮", "🏺", "🔮", "🚗", "📱", "💻", "⌚"};
  const FilePath content = SourceFolder() / "content";
  for (const char* folder : {"SpritePrefab", "UIWindows"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(content / folder)) {
      const std::string text = ReadFile(file.path()).value_or("");
      for (const std::string_view icon : kOutOfPlace) EXPECT_EQ(text.find(icon), std::string::npos) << file.path();
    }
  }
  for (const char* drawn : {"BuildingIcon/Fence", "ItemIcon/Clay", "ItemIcon/Crystal"}) {
    const std::optional<std::string> file = ReadFile(content / fmt::format("SpritePrefab/{}.svg", drawn));
    ASSERT_TRUE(file) << drawn;
    EXPECT_TRUE(engine::DecodePicture(*file)) << drawn;
  }
}

// What the townspeople call out is about the town the player has: no dish that a new city cannot cook yet, not even by
// another of its names.
TEST(Content, TheTownspeopleSpeakOfTheFoodOfANewCity) {
  constexpr std::string_view kNotYetCooked[] = {"soup", "stew", "cheese", "pie", "cake"};
  const std::string words = ReadFile(SourceFolder() / "content/Configs/Dictionary_en.json").value_or("");
  ASSERT_FALSE(words.empty());
  int lines = 0;
  for (size_t at = words.find("\"Key\": \"Npc_"); at != std::string::npos; at = words.find("\"Key\": \"Npc_", at + 1)) {
    std::string line = words.substr(at, words.find('\n', at) - at);
    if (line.find("_Talk") == std::string::npos) continue;
    ++lines;
    std::ranges::transform(line, line.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const std::string_view dish : kNotYetCooked) EXPECT_EQ(line.find(dish), std::string::npos) << line;
  }
  EXPECT_GT(lines, 5);
  // Nor in what they say in a dialog.
  std::string dialogs = ReadFile(SourceFolder() / "content/Language/en/Dialogs.xml").value_or("");
  ASSERT_FALSE(dialogs.empty());
  std::ranges::transform(dialogs, dialogs.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const std::string_view dish : kNotYetCooked) EXPECT_EQ(dialogs.find(dish), std::string::npos) << dish;
}

// The game's relations over tables that start empty.
class ContentCheck : public testing::Test {
 protected:
  ContentCheck() {
    for (const TableType& type : AllTableTypes()) tables.SetFile(type.FileName, "[]");
  }

  std::vector<std::string> Faults(const LanguageKeys& languages = {}) {
    return CheckTables(tables, GameTableRelations(), languages);
  }

  TestTables tables;
};

TEST_F(ContentCheck, FindsWhatLoadingWouldPassOver) {
  tables.Set<row::Item>("[{\"ID\": 1},\n{\"ID\": 1, \"quality\": 2, \"GetWays\": 3}]").Set<row::Food>("");
  EXPECT_THAT(Faults(),
              UnorderedElementsAre("Item 1: the id is taken", "Configs/Item.json: line 2: \"quality\" is not a column",
                                   "Configs/Item.json: line 2: \"GetWays\" is not a list",
                                   "Configs/Food.json: is missing or empty"));
}

TEST_F(ContentCheck, FindsIdsWithoutRows) {
  tables.Set<row::Item>(R"([{"ID": 1, "SellPriceID": 1, "GetWays": [0, -1, 4]}])")
      .Set<row::Equip>(R"([{"ID": 1, "ProfessionID": "5|6"}])")
      .Set<row::PeopleProfession>(R"([{"ID": 5}])")
      .Set<row::WorkerTimeReduce>(R"([{"ID": 1, "Index": 7}])")
      .Set<row::BuildingSale>(R"([{"ID": 8}])")
      .Set<row::BuildingLevel>(R"([{"ID": 1, "TimeReduceIndex": 7, "FunctionTypes": [2, 3], "FunctionParams": [8, 8]},
                                   {"ID": 2, "TimeReduceIndex": 1}])")
      .Set<row::AvatarGroup>(R"([{"ID": 3}])")
      .Set<row::LooksGroup>(R"([{"ID": 1, "Type": 1, "Param": [3, 9]}, {"ID": 2, "Type": 2, "Param": [8, 8]}])");
  EXPECT_THAT(Faults(),
              UnorderedElementsAre("Item 1: GetWays names 4, which is no GetWay",
                                   "Equip 1: ProfessionID names 6, which is no PeopleProfession",
                                   "BuildingLevel 1: FunctionParams names 8, which is no BuildingLiveHouse",
                                   "BuildingLevel 2: TimeReduceIndex names 1, which is no WorkerTimeReduce.Index",
                                   "LooksGroup 1: Param names 9, which is no EquipGroup"));
}

TEST_F(ContentCheck, FindsParallelListsThatDiffer) {
  tables.Set<row::BuildingCost>(R"([{"ID": 1, "MaterialIDs": [0]}])")
      .Set<row::MonsterGroup>(R"([{"ID": 1, "MonsterID": [0]}, {"ID": 2, "MonsterID": [0], "MonsterNumber": [1, 1]}])");
  EXPECT_THAT(Faults(), UnorderedElementsAre("BuildingCost 1: MaterialIDs and MaterialNums differ in length",
                                             "MonsterGroup 2: MonsterID and MonsterNumber differ in length"));
}

TEST_F(ContentCheck, FindsMissingAndRepeatedTextsInEachLanguage) {
  const TempFolder content;
  EXPECT_THAT(ReadLanguageKeys(content.Path()), IsEmpty());
  SaveFile(content.Path() / "AppConfig.json",
           R"({"Language": [{"LocalKey": "en", "File": "Texts/en"}, {"LocalKey": "zh", "File": "Texts/zh.xml"}]})");
  SaveFile(content.Path() / "Texts/en.xml", R"(<Keys><AddKey Key="Wood"/><AddKey Key="Calm"/></Keys>)");
  SaveFile(content.Path() / "Texts/zh.xml", "<Keys><AddKey><Key>Wood</Key></AddKey></Keys>");
  tables.Set<row::Item>(R"([{"ID": 1, "Name": "Wood", "Desc": "Calm"}, {"ID": 2}])")
      .Set<row::PeopleFeeling>(R"([{"ID": 1, "Name": 105}])")
      .Set<row::Dictionary_en>(R"([{"ID": 105, "Key": "Calm"}])");
  EXPECT_THAT(Faults(ReadLanguageKeys(content.Path())),
              UnorderedElementsAre("\"Calm\" has two texts in en", "Item 1: Desc \"Calm\" has no text in zh",
                                   "PeopleFeeling 1: Name \"105\" has no text in zh"));
}

TEST_F(ContentCheck, RefusesAMisspeltRelation) {
  EXPECT_THROW(CheckTables(tables, {.references = {{"Item", "GetWay", "GetWay"}}}, {}), std::invalid_argument);
  EXPECT_THROW(CheckTables(tables, {.references = {{"Item", "GetWays", "GetWays"}}}, {}), std::invalid_argument);
  // The game's own text columns, which are otherwise looked at only when a language is listed.
  EXPECT_THAT(Faults({{"en", {}}}), IsEmpty());
}

}  // namespace
}  // namespace test
