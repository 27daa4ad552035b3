/*
 * Wipes the lines of the diary in the Vidoz window as a player would and checks what each wipe
 * leaves on the server, in the client's store and on the screen. Most tests seed the player "ada"
 * on the server, log in, open the book and drag across a sentence, then read the lines and tears
 * back from the server. The last two tests send no wipe: they move a line's front directly and
 * count the pixels that one graphic adds on either side of it.
 */
#include <gmock/gmock.h>

#include "engine/canvas/text/text.h"
#include "game/config/rules/system_open_manager.h"
#include "game/data/player_data_manager.h"
#include "game/story/windows/vidoz/ui_vidoz.h"
#include "game/story/windows/vidoz/ui_vidoz_diary.h"
#include "game/story/windows/vidoz/ui_vidoz_sentence.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/motion/ui_particles.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"

namespace test {
namespace {

using game::UIVidoz;
using game::UIVidozDiary;
using game::UIVidozSentence;
using testing::ElementsAre;

constexpr int32_t kDiaryFeature = 15, kDiaryLevel = 3;
constexpr int64_t kTearsPerLine = 10;  // the price of a line, in diamonds

class Diary : public Journey {
 protected:
  // Seeds the server before the login. Lines in `open_lines` are written straight into the
  // player's record, so they cost no tears.
  void Enter(int64_t tears, std::vector<int32_t> open_lines = {}) {
    server.Seed("ada").Level(kDiaryLevel).Diamonds(tears).With([open_lines](server::Context& context) {
      for (const int32_t line : open_lines) context.player.add_diary_lines(line);
    });
    player.EnterCastle("ada");
    player.Tap("UICastle/BtnVidOzBook");
    player.WaitFor("UIVidoz/Sentence1");
    StepSeconds(1);
  }

  // Looks the page up anew on each call and gives null when it is not there. After the window is
  // reopened, ask again instead of keeping an earlier reference.
  engine::Ref<UIVidozSentence> Sentence(int32_t line) {
    const engine::Ref<UIVidozDiary> page = player.Find("UIVidoz/UIVidozDiary").Get<UIVidozDiary>();
    return page ? page->Sentence(line) : nullptr;
  }

  // Wipes from the middle of the sentence past its right end.
  void Wipe(int32_t line) {
    player.DragBy(fmt::format("UIVidoz/Sentence{0}", line), {320, 0}, 12);
    // The tests read the server right after a wipe, so the unlock has to be through within this
    // half second.
    StepSeconds(0.5);
  }

  std::vector<int32_t> ServerLines() {
    const server::Player saved = server.GetPlayer("ada");
    return {saved.diary_lines().begin(), saved.diary_lines().end()};
  }
  // Asks the server for its count of item type 2, the one Enter fills through Diamonds, so it does
  // not depend on the label.
  int64_t Tears() { return server::CountOf(server.GetPlayer("ada"), 2); }

  // How many pixels of `place` the graphic changes by more than `least`, left and right of `front`: the screen is
  // taken with it and without it.
  std::pair<int, int> DrawnBy(engine::Graphic& graphic, engine::Box2 place, float front, float least) {
    // Whatever else moves inside `place` between the two captures would be counted too, so the
    // callers switch off the line's other parts first.
    const engine::Picture with = Capture();
    graphic.SetEnabled(false);
    const engine::Picture without = Capture();
    graphic.SetEnabled(true);
    int left = 0, right = 0;
    // The box is cut to whole pixels and its far edge left out: from 10.7 to 20.9, pixels 10 to 19
    // are looked at.
    for (int y = static_cast<int>(place.min.y); y < static_cast<int>(place.max.y); ++y) {
      for (int x = static_cast<int>(place.min.x); x < static_cast<int>(place.max.x); ++x) {
        const engine::Color a = with.At({x, y}), b = without.At({x, y});
        // The differences of the three channels are summed: with `least` at 0.1, a change of 0.03
        // in each makes 0.09 and is passed over, while 0.04 in each makes 0.12 and counts.
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < least) continue;
        // The front's own column counts as right: with the front at 100.6, pixel 99 is left and
        // pixel 100 is right.
        ++(x < static_cast<int>(front) ? left : right);
      }
    }
    return std::pair(left, right);
  }
};

TEST_F(Diary, WipingALineWithEnoughTearsOpensItOnTheServer) {
  // Enough for two lines but not three: 25 falls to 15, then to 5.
  Enter(25);
  player.Screenshot("diary_locked");
  ASSERT_TRUE(Sentence(1));
  EXPECT_TRUE(Sentence(1)->IsHidden());
  Wipe(1);
  EXPECT_THAT(ServerLines(), ElementsAre(1));
  EXPECT_EQ(Tears(), 25 - kTearsPerLine);
  EXPECT_TRUE(Sentence(1)->ReachedEnd());
  EXPECT_EQ(player.Text("UIVidoz/ResLabel"), "15");
  EXPECT_THAT(game::PlayerDataManager::S().VidozDiaryUnLockLines, ElementsAre(1));

  Wipe(3);
  EXPECT_THAT(ServerLines(), ElementsAre(1, 3));
  Wipe(2);
  EXPECT_THAT(ServerLines(), ElementsAre(1, 3)) << "five tears are too few";
  player.WaitUntil("the notice", [&] {
    return player.ShowsText("You need more tears to read this line.") || player.ShowsText("眼泪不够");
  });
  EXPECT_FALSE(Sentence(2)->ReachedEnd());
  player.Screenshot("diary_two_lines_open");
}

// Nobody hands the player the book: it opens with the city's third level.
TEST_F(Diary, TheBookOpensWithTheCitysThirdLevel) {
  server.Seed("ada").Level(kDiaryLevel - 1);
  player.EnterCastle("ada");
  // Gives the button time to appear, or its absence would prove nothing.
  StepSeconds(1);
  EXPECT_FALSE(player.IsShown("UICastle/BtnVidOzBook"));
  EXPECT_THAT(server.GetPlayer("ada").open_features(), testing::Not(testing::Contains(kDiaryFeature)));

  server.Seed("ada").Level(kDiaryLevel);
  EXPECT_THAT(server.GetPlayer("ada").open_features(), testing::Contains(kDiaryFeature));
  player.Restart();
  player.WaitFor("UICastle/BtnVidOzBook");
  EXPECT_TRUE(game::SystemOpenManager::S().IsSystemOpenByName("VidOzDiary"));
}

TEST_F(Diary, TheFifthLineColoursTheKeywordsOfAll) {
  // One wipe completes the five lines, and 15 tears pay for it.
  Enter(15, {1, 2, 3, 4});
  const engine::Ref<UIVidozSentence> first = Sentence(1);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->IsHidden());
  // Refers to the line on the open page, so the check after the wipe sees the same object
  // recoloured without reopening the window.
  const auto& line = *first->Lines().at(0);
  EXPECT_EQ(line.ShownText(), line.NoColorStr()) << "no colours before the fifth line";

  Wipe(5);
  EXPECT_THAT(ServerLines(), ElementsAre(1, 2, 3, 4, 5));
  StepSeconds(1);
  EXPECT_THAT(line.ShownText(), testing::HasSubstr("<color=#D9534F")) << "the keyword takes its own colour";
  player.Screenshot("diary_all_open");

  player.Tap("UIVidoz/CloseBtn");
  player.WaitUntilGone("UIVidoz");
  player.Tap("UICastle/BtnVidOzBook");
  player.WaitFor("UIVidoz/Sentence1");
  StepSeconds(1);
  EXPECT_THAT(Sentence(1)->Lines().at(0)->ShownText(), testing::HasSubstr("<color=#D9534F"))
      << "coloured at once when reopened";
}

TEST_F(Diary, ARefusedUnlockPutsTheDustBack) {
  Enter(25);
  // Refuses a single request, so the second wipe below goes through.
  server.RefuseNext<proto::C2S_DiaryUnlockLine>();
  Wipe(4);
  log.TakeErrors();
  EXPECT_THAT(ServerLines(), testing::IsEmpty());
  EXPECT_TRUE(Sentence(4)->IsHidden());
  EXPECT_FALSE(Sentence(4)->ReachedEnd()) << "it can be wiped again";
  Wipe(4);
  EXPECT_THAT(ServerLines(), ElementsAre(4));
}

// What the text draws, by the pixels that change when it is hidden, left and right of the front.
TEST_F(Diary, ALineShowsItsTextOnlyLeftOfTheFront) {
  Enter(25);
  const engine::Ref<game::UIVidozDiaryLine> line = Sentence(2)->Lines().at(0);
  const engine::Ref<engine::Text> text = line->GetNode().FindBelow("Text")->Get<engine::Text>();
  line->GetNode().FindBelow("Dust")->SetActive(false);  // the text alone
  line->GetNode().FindBelow("Particles")->SetActive(false);
  const engine::Box2 place = text->Rect().ScreenBox();
  // Reads the front on every call, so the split between left and right moves along with the wipe.
  const auto drawn = [&] { return DrawnBy(*text, place, line->Front(), 0.1f); };
  EXPECT_EQ(drawn(), std::pair(0, 0)) << "a locked line shows none of its text";

  // Halfway along the line: from 100 to 500 on the screen, the front would be at 300.
  const float front = line->ScreenLeft() + 0.5f * (line->ScreenRight() - line->ScreenLeft());
  line->ShowLine(front);
  EXPECT_FLOAT_EQ(line->MovePoint().x, front);
  const auto [left, right] = drawn();
  EXPECT_GT(left, 50) << "left of the front the text shows";
  EXPECT_EQ(right, 0) << "right of it, none";

  line->ShowAllText();
  // The front has moved on by now, so the newly shown text counts as left of it.
  EXPECT_GT(drawn().first, left + 50) << "all of it once it is open";
}

// What the motes of dust draw, by the pixels that change without them, left and right of the front.
TEST_F(Diary, TheDustsMotesDriftOnlyRightOfTheFront) {
  Enter(25);
  const engine::Ref<game::UIVidozDiaryLine> line = Sentence(2)->Lines().at(0);
  ASSERT_TRUE(line->ParticleCtrl());
  line->GetNode().FindBelow("Dust")->SetActive(false);
  line->GetNode().FindBelow("Text")->SetActive(false);
  const engine::Ref<game::UIBillboardParticle> motes =
      line->GetNode().FindBelow("Motes")->Get<game::UIBillboardParticle>();
  ASSERT_TRUE(motes);
  const engine::Box2 place = line->GetNode().Get<engine::UiRect>()->ScreenBox();
  // Takes a fixed front, unlike the text's test, so the same two halves are compared before,
  // during and after the wipe.
  const auto drawn = [&](float front) { return DrawnBy(*motes, place, front, 0.05f); };
  const float middle = place.Center().x;
  const auto [locked_left, locked_right] = drawn(middle);
  // Dust on both halves at the start gives the later zeros their meaning.
  EXPECT_GT(locked_left, 20) << "a locked line is dusty all along";
  EXPECT_GT(locked_right, 20);

  line->ShowLine(middle);
  StepSeconds(0.2);
  const auto [left, right] = drawn(middle);
  EXPECT_EQ(left, 0) << "the wipe has cleared left of the front";
  EXPECT_GT(right, 20) << "right of it the dust still drifts";

  line->ShowAllText();
  StepSeconds(0.2);
  EXPECT_EQ(drawn(middle), std::pair(0, 0)) << "none once the line is open";
}

}  // namespace
}  // namespace test
