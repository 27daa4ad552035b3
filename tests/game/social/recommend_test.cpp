/*
 * Drives the store of quick phrases through use, ranking, saving and reloading. Each use feeds a
 * history ordered by recency, and a phrase used again also enters the recommendations, which are
 * ordered by count and then by recency. UsePlayer chooses whose phrases are in memory, and
 * SaveToDisk writes them to that player's file, so it has to come before a switch if they are to
 * be found again.
 */
#include "game/social/chatlib/recommend.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/files.h"
#include "game/social/chatlib/file_helper.h"
#include "support/engine/engine_harness.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QuickPhrases : public test::EngineTest {
 protected:
  // The store is one shared instance, so each test first selects its player before it uses a
  // phrase.
  QuickPhrases() { phrases.UsePlayer(kPlayer); }

  engine::FilePath File() const { return Home() / "7" / "recommend.txt"; }
  // Each use a moment after the one before, so that the most recent is plain.
  void Use(const std::string& phrase) {
    Step();
    phrases.CacheMsg(phrase);
  }

  static constexpr int64_t kPlayer = 7;
  Recommend& phrases = Recommend::Instance();
};

TEST_F(QuickPhrases, APhraseUsedTwiceIsRecommendedAndTheOftenerComesFirst) {
  EXPECT_THAT(phrases.GetHistoryList(), IsEmpty());
  Use("hi");
  EXPECT_THAT(phrases.GetHistoryList(), ElementsAre("hi"));
  EXPECT_THAT(phrases.GetRecommendList(), IsEmpty());
  Use("hi");
  EXPECT_THAT(phrases.GetRecommendList(), ElementsAre("hi"));
  Use("bye");
  Use("bye");
  EXPECT_THAT(phrases.GetRecommendList(), ElementsAre("bye", "hi")) << "equal counts: the more recent first";
  Use("hi");  // the same phrase in both lists counts twice: 4 against 2
  EXPECT_THAT(phrases.GetRecommendList(), ElementsAre("hi", "bye"));
  EXPECT_THAT(phrases.GetHistoryList(), ElementsAre("hi", "bye"));

  // Phrases 0 to 20 are 21 new ones, one more than the history holds. That pushes out "hi", "bye"
  // and "phrase 0", so the oldest one left is "phrase 1".
  for (int i = 0; i < 21; ++i) Use(fmt::format("phrase {}", i));
  const std::vector<std::string> history = phrases.GetHistoryList();
  ASSERT_EQ(history.size(), Recommend::kMostHistory);
  EXPECT_EQ(history.front(), "phrase 20");
  EXPECT_EQ(history.back(), "phrase 1");
}

TEST_F(QuickPhrases, AreKeptForTheirPlayerAndAFailedSaveLeavesTheFileThatWasThere) {
  phrases.SaveToDisk();
  EXPECT_FALSE(std::filesystem::exists(File())) << "nothing to keep";
  Use("hi");
  Use("hi");
  Use("bye");
  phrases.SaveToDisk();
  const std::optional<std::string> saved = engine::ReadFile(File());
  ASSERT_TRUE(saved);

  phrases.UsePlayer(8);
  EXPECT_THAT(phrases.GetHistoryList(), IsEmpty()) << "another player has phrases of his own";
  phrases.UsePlayer(kPlayer);
  // History and recommendations both come back from the file in their order: "bye" was used last,
  // and "hi" alone was used twice.
  EXPECT_THAT(phrases.GetHistoryList(), ElementsAre("bye", "hi"));
  EXPECT_THAT(phrases.GetRecommendList(), ElementsAre("hi"));

  // The place where the new file is written first is taken, so the save fails whole.
  std::filesystem::create_directories(File().string() + ".new/blocked");
  Use("more");
  phrases.SaveToDisk();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("cannot be saved")));
  EXPECT_EQ(engine::ReadFile(File()), saved);
}

TEST_F(QuickPhrases, AWriterThatIsNotClosedLeavesNoFile) {
  {
    // Mode 1 opens for writing and mode 0 for reading. The inner scope ends the writer without a
    // close, and neither the target nor its ".new" file may remain after that.
    FileHelper writer((Home() / "cut.txt").string(), 1);
    ASSERT_TRUE(writer.IsOpen());
    writer.WriteByte("half");
  }
  EXPECT_FALSE(std::filesystem::exists(Home() / "cut.txt"));
  EXPECT_FALSE(std::filesystem::exists(Home() / "cut.txt.new"));
  FileHelper reader((Home() / "missing.txt").string(), 0);
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_THROW(reader.WriteByte("x"), std::runtime_error);
}

}  // namespace
}  // namespace game
