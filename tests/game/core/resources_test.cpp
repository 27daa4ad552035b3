/*
 * Loads texts, icons, effects and models by short names from files written by the tests, and reads
 * and writes the player's own files. The loading tests check both what is found and what is
 * logged, since a miss gives an empty result rather than an exception. The file tests keep paths
 * inside the home folder and file contents out of the log.
 */
#include "engine/canvas/graphics/sprite.h"
#include "engine/render/renderers/particle_emitter.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/framework_exception.h"
#include "game/core/log/debuger.h"
#include "game/core/res/path_utility.h"
#include "game/core/res/resources_manager.h"
#include "game/core/res/resources_path_cache.h"
#include "game/core/res/utility.h"
#include "support/engine/engine_harness.h"
#include "support/game/test_tables.h"

namespace game::resources_test {

using testing::ElementsAre;
using testing::EndsWith;

class Resources : public test::EngineTest {
 protected:
  ResourcesManager& resources = ResourcesManager::S();
};

TEST_F(Resources, WhatIsMissingIsLoggedOnce) {
  WriteAsset("Words.v2.txt", "text");
  // The second round repeats each miss, and the errors below must still appear once.
  for (int i = 0; i < 2; ++i) {
    // Only the last extension is cut off, so "Words.v2" remains and matches the .txt file.
    EXPECT_EQ(resources.LoadText("Words.v2.text"), "text");
    EXPECT_EQ(resources.LoadText("None.text"), "");
    EXPECT_FALSE(resources.LoadQuestQualityIcon(12));
  }
  EXPECT_FALSE(resources.LoadIcon(""));
  // An id of 0 is refused with an exception and leaves no line in the log.
  EXPECT_THROW(resources.LoadQuestQualityIcon(0), std::out_of_range);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Load resource fail: None", "Load resource fail: SpritePrefab/QuestIcon/Icon_Quality012",
                          "Load resource path is null."));
  // Comparing addresses shows that the path is built once and then kept.
  EXPECT_EQ(&ResourcesPathCache::GetIconPath("a"), &ResourcesPathCache::GetIconPath("a"));
  EXPECT_EQ(ResourcesPathCache::GetTipPath("a"), "UITips/a");
}

// An optional asset is asked for quietly, and is found once it has come; the fault is still told to whoever needs it.
TEST_F(Resources, ATryIsQuietAndKeepsNoMiss) {
  // This miss must not be remembered, or the file written below would never be found.
  EXPECT_FALSE(resources.TryLoad<TextAsset>("Later"));
  EXPECT_TRUE(log.TakeErrors().empty());
  WriteAsset("Later.txt", "now");
  EXPECT_EQ(resources.TryLoad<TextAsset>("Later")->text, "now");
  EXPECT_EQ(resources.Load<TextAsset>("Later"), resources.TryLoad<TextAsset>("Later"));

  EXPECT_FALSE(resources.TryLoad<TextAsset>("Never"));
  // Only this call logs. The quiet tries around it add nothing, even after the failure is known.
  EXPECT_FALSE(resources.Load<TextAsset>("Never"));
  EXPECT_FALSE(resources.TryLoad<TextAsset>("Never"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Load resource fail: Never"));
}

TEST_F(Resources, AnIconIsALineOfAListAPictureOrATemplate) {
  // Each line pairs a name with a symbol. The two line endings differ on purpose, since neither
  // may end up in the symbol.
  WriteAsset("SpritePrefab/Tale.txt", "Keep 🏰\r\nFlag 🚩\n");
  WriteAsset("SpritePrefab/Tale/Flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"/>)");
  WriteAsset("SpritePrefab/Tale/Tower.xml", R"(<SpriteRenderer sprite="SpritePrefab/Tale/Keep"/>)");
  const Shared<Sprite> keep = Assets::Load<Sprite>("🏰");

  std::vector<Shared<Sprite>> arrived;
  const auto load = [&](const char* name) {
    resources.LoadTaleTypeIconAsync(name, [&](auto icon) { arrived.push_back(icon); });
  };
  // Lower case finds "Keep", so case does not matter here.
  load("keep");
  load("None");
  // The first load calls back only in a later frame. Once loaded, the icon arrives within the
  // call, as there is no step after the second request. The missing one never calls back.
  EXPECT_TRUE(arrived.empty());
  Step();
  load("keep");
  EXPECT_THAT(arrived, ElementsAre(keep, keep));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Load resource fail: SpritePrefab/Tale/None"));

  // "Flag" is also a line of the list. The size of 8 by 4 shows that the picture wins.
  EXPECT_EQ(resources.LoadTaleTypeIcon("Flag")->Size(), Vec2(8, 4));
  // The template only points to a sprite, and that path leads back to the line for "Keep".
  EXPECT_EQ(resources.LoadTaleTypeIcon("Tower"), keep);
}

TEST_F(Resources, EveryItemHasAnIcon) {
  const test::TestTables tables;
  // The ID in the message tells which row failed.
  for (const auto& item : AllRows<row::Item>()) EXPECT_TRUE(resources.LoadItemPrefabByItemId(item->ID)) << item->ID;
}

TEST_F(Resources, EffectsAndModelsComeFromTheirFolders) {
  WriteAsset("Effects/Spark.xml", R"(<Node><ParticleEmitter sortingOrder="3"/></Node>)");
  const Ref<Node> parent = Node::Create("Window");
  const Ref<Node> sorted = resources.LoadUIEffect("Spark", parent, {1, 2, 3}, 105);
  EXPECT_EQ(sorted->Parent(), parent);
  EXPECT_EQ(sorted->LocalPosition(), Vec3(1, 2, 3));
  // The layer must reach the children too, not just the root of the effect.
  EXPECT_EQ(sorted->Child(0)->Layer(), kUiLayer);
  // The given order replaces the 3 from the asset instead of being added to it. Without one, as
  // below, the 3 stays.
  EXPECT_EQ(sorted->GetInTree<ParticleEmitter>()->sorting_order, 105);
  EXPECT_EQ(resources.LoadUIEffect("Spark", parent)->GetInTree<ParticleEmitter>()->sorting_order, 3);
  EXPECT_EQ(resources.LoadWorldEffect("Spark", parent)->Layer(), kDefaultLayer);

  const test::TestTables tables;
  WriteAsset("Models/BuildingExternal/Hut.xml", "<Node/>");
  row::BuildingLevel level;
  level.ModelRes = "Hut";
  EXPECT_TRUE(resources.LoadModel(level));
}

TEST_F(Resources, ThePlayersFilesStayInTheirFolderAndOutOfTheLog) {
  // The listener below relies on this switch to see the messages.
  Global<DebugerConfig>().LogSwitch = true;
  std::string last_logged;
  const LogListener listener([&](LogLevel, std::string_view message) { last_logged = message; });

  EXPECT_FALSE(Utility::ReadFileFromPersistentPath("ada/notes"));
  Utility::SaveTextFileToPersistentPath("ada/notes", "secret");
  // The log gets the path and the length, 6 for "secret", but not the text.
  EXPECT_THAT(last_logged, EndsWith("/ada/notes Data:6"));
  // The leading slash still means the player's folder, and the last argument appends instead of
  // overwriting.
  Utility::SaveTextFileToPersistentPath("/ada/notes", "!", true);
  EXPECT_EQ(Utility::ReadAStringFile(PathUtility::GetRemotePath({Home().string(), "ada\\notes"})), "secret!");
  // A missing file gives an empty result, but a folder in its place is an error.
  EXPECT_THROW(Utility::ReadFileFromPersistentPath("ada"), std::runtime_error);

  EXPECT_THROW(Utility::SaveFileToPersistentPath("../out", "x"), FrameworkException);
  // Starts in a valid folder and climbs out later, so checking only the beginning of the path is
  // not enough.
  EXPECT_THROW(Utility::DeletePersistentFile("ada/../../out"), FrameworkException);

  std::filesystem::create_directories(Home() / "ada/empty/deeper");
  // False because the notes keep the folder alive, yet the empty folders inside it are removed on
  // the way.
  EXPECT_FALSE(PathUtility::RemoveEmptyDirectory(Utility::GetPersistentPath("ada")));
  EXPECT_FALSE(exists(Home() / "ada/empty"));
  Utility::DeletePersistentFile("ada/notes");
  EXPECT_TRUE(PathUtility::RemoveEmptyDirectory(Utility::GetPersistentPath("ada")));
}

}  // namespace game::resources_test
