#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/camera/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/text/text_quad.h"
#include "engine/scene/scenes.h"
#include "game/core/app/u_appliaction.h"
#include "game/story/maoshe_cfg.h"
#include "game/story/windows/ui_maoshe.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace test {
namespace {

using engine::Ref;
using game::MaoSheBoxView;
using game::UIMaoshe;

constexpr int32_t kStoryFeature = 14;  // the quest book, whose button also leads to the cat house

class CatHouse : public Journey {
 protected:
  void Enter() {
    server.Seed("ada").Feature(kStoryFeature);
    player.EnterCastle("ada");
    player.Tap("UICastle/BtnStroy");
    player.WaitUntil("the cat house", [] { return UIMaoshe::InMaoShe(); });
    player.WaitFor("UIMaoshe/Close");
    window = game::UUIManager::S().GetUIWindow<UIMaoshe>();
    ASSERT_TRUE(window && window->maoCfg);
    room = window->maoCfg;
  }

  // Taps where the node stands, as the room's camera sees it.
  void TapInRoom(engine::Node& node, engine::Vec3 offset = engine::Vec3(0)) {
    player.WaitForInput();
    TapAt(engine::Vec2(room->RoomCamera->WorldToScreen(node.Position() + offset)));
    StepSeconds(0.1);
  }

  // Taps the middle of the book's cover.
  void TapBook(MaoSheBoxView& book) {
    const engine::Box3 cover = book.render->Bounds();
    TapInRoom(book.GetNode(), (cover.min + cover.max) * 0.5f - book.GetNode().Position());
  }

  Ref<UIMaoshe> window;
  Ref<game::MaosheCfg> room;
};

TEST_F(CatHouse, TheStandSendsOutThreeBooksTheLockedOnesGreyAndTheFloorPutsThemAway) {
  Enter();
  StepSeconds(4);
  player.Screenshot("cat_house_room");
  const Ref<engine::Node> stand = room->GetNode().FindBelow("maoshe_gushi");
  ASSERT_TRUE(stand);
  TapInRoom(*stand, {0, 0.6f, 0});
  ASSERT_EQ(room->books.size(), 1u) << "the first book leaves at once";
  TapInRoom(*stand, {0, 0.6f, 0});
  EXPECT_EQ(room->books.size(), 1u) << "a second tap while books fly out does nothing";
  const Ref<engine::Node> floor = room->GetNode().FindBelow("Floor");
  ASSERT_TRUE(floor);
  const engine::Vec3 bare_floor{-2.5f, 0, -1.5f};
  TapInRoom(*floor, bare_floor);
  EXPECT_FALSE(room->books.empty()) << "a tap on the floor while books fly out keeps them out";
  StepSeconds(2);
  ASSERT_EQ(room->books.size(), 3u);
  EXPECT_TRUE(room->AllBooksIdle());
  EXPECT_FALSE(room->currentbook) << "the fly-out is done";
  for (int i = 0; i < 3; ++i) {
    const Ref<MaoSheBoxView> book = room->books[i];
    const Ref<engine::Node> place = i == 0 ? room->Book1 : i == 1 ? room->Book2 : room->Book3;
    EXPECT_LT(glm::distance(book->GetNode().Position(), place->Position()), 0.01f) << "book " << i << " rests";
  }
  // Only the first chapter is open to a new player: its book glows, the others are grey.
  EXPECT_FALSE(room->books[0]->IsLock());
  EXPECT_TRUE(room->books[0]->effect && room->books[0]->effect->IsSelfActive());
  const engine::Shared<engine::Material> grey = engine::Assets::TryLoad<engine::Material>("Materials/maoshe_shu_quse");
  ASSERT_TRUE(grey);
  for (int i = 1; i < 3; ++i) {
    EXPECT_TRUE(room->books[i]->IsLock());
    ASSERT_TRUE(room->books[i]->render);
    EXPECT_EQ(room->books[i]->render->SharedMaterial(), grey);
    ASSERT_TRUE(room->books[i]->verticalText);
    EXPECT_EQ(room->books[i]->verticalText->GetColor(), MaoSheBoxView::kGrey);
  }
  ASSERT_TRUE(room->books[0]->render);
  EXPECT_NE(room->books[0]->render->SharedMaterial(), grey);
  // The title is the chapter's numeral, in the line that the language reads.
  const bool chinese = game::UAppliaction::S().Language == "zh";
  const Ref<engine::TextQuad> title = chinese ? room->books[0]->text : room->books[0]->verticalText;
  ASSERT_TRUE(title);
  EXPECT_EQ(title->Text(), chinese ? "第一章" : "I");
  EXPECT_TRUE(title->GetNode().IsActive());
  player.Screenshot("cat_house_books");

  TapInRoom(*floor, bare_floor);
  EXPECT_TRUE(room->books.empty()) << "a tap on the floor puts the resting books away";
  StepSeconds(1);
  EXPECT_FALSE(room->BackMask->IsSelfActive());

  player.Tap("UIMaoshe/Close");
  player.WaitUntil("the castle again", [] { return !UIMaoshe::InMaoShe(); });
  StepSeconds(1);
  EXPECT_FALSE(engine::Scenes::IsLoaded("maoshe"));
  player.WaitFor("UICastle");
}

// The open book flies to the reader and opens the story window on its chapter's quest under way; a grey one only
// says that it is locked.
TEST_F(CatHouse, AnOpenBookShowsItsChapterInTheStoryWindow) {
  Enter();
  StepSeconds(4);
  const Ref<engine::Node> stand = room->GetNode().FindBelow("maoshe_gushi");
  ASSERT_TRUE(stand);
  TapInRoom(*stand, {0, 0.6f, 0});
  StepSeconds(2.5);
  ASSERT_EQ(room->books.size(), 3u);
  ASSERT_TRUE(room->AllBooksIdle());

  TapBook(*room->books[1]);
  player.WaitForText("This part of the story has not begun yet.");
  EXPECT_FALSE(player.IsShown("UIStory")) << "a locked chapter stays shut";
  EXPECT_EQ(room->books[1]->state, MaoSheBoxView::kIdle);

  const Ref<MaoSheBoxView> book = room->books[0];
  TapBook(*book);
  EXPECT_EQ(book->state, MaoSheBoxView::kOpening);
  player.WaitFor("UIStory/TextTitle");
  EXPECT_EQ(book->state, MaoSheBoxView::kIdle) << "it opened";
  EXPECT_TRUE(player.Reads(player.Text("UIStory/TextTitle"), "More Roofs")) << "the chapter's quest under way";
  EXPECT_TRUE(player.Reads(player.Text("UIStory/TextChapter"), "A Village Wakes"));
  player.Screenshot("cat_house_book_opens_its_chapter");
  player.Tap("UIStory/BtnBack");
  player.WaitUntilGone("UIStory");
  StepSeconds(1);
  EXPECT_TRUE(UIMaoshe::InMaoShe() && engine::Scenes::IsLoaded("maoshe")) << "back in the room, which stayed";
  EXPECT_TRUE(player.IsShown("UIMaoshe/Close"));
  EXPECT_EQ(room->books.size(), 3u);
}

TEST_F(CatHouse, TheCatSleepsAfterThreeMinutesAloneAndATapOnlyWakesIt) {
  Enter();
  ASSERT_TRUE(window->catAnimator) << "the cat has its animator";
  const Ref<engine::Node> cat = room->CatPos->FindBelow("CatDummy");
  ASSERT_TRUE(cat);
  StepSeconds(4);
  TapInRoom(*cat, {0, 0.2f, 0});
  EXPECT_TRUE(window->skip) << "the cat plays an action, and rests from taps for 3 s";
  TapInRoom(*cat, {0, 0.2f, 0});
  EXPECT_TRUE(window->skip);
  StepSeconds(3.2);
  EXPECT_FALSE(window->skip);

  StepSeconds(175);
  EXPECT_EQ(window->catAnimator->GetInt("sleep"), 0);
  StepSeconds(3);
  EXPECT_EQ(window->catAnimator->GetInt("sleep"), 1) << "three minutes after the last tap";
  StepSeconds(2);
  player.Screenshot("cat_house_cat_asleep");
  StepSeconds(4);
  TapInRoom(*cat, {0, 0.1f, 0});
  EXPECT_EQ(window->catAnimator->GetInt("sleep"), 0) << "the tap wakes it";
  EXPECT_FALSE(window->skip) << "and plays no action";
}

// The castle is left, as a story's way to a map leaves it, in each frame of the way into the cat house and after it:
// the room never opens over the next place, says nothing of a room that it did not find, and leaves the castle its
// taps.
TEST_F(CatHouse, LeavingTheCastleOnTheWayIntoTheRoomOrFromItLeavesTheRoomShut) {
  server.Seed("ada").Feature(kStoryFeature);
  player.EnterCastle("ada");
  constexpr int kFramesIntoTheRoom = 8;
  for (int frames = 0; frames < kFramesIntoTheRoom; ++frames) {
    SCOPED_TRACE(fmt::format("the castle left {} frames after the tap", frames));
    player.WaitFor("UICastle/BtnStroy");
    player.WaitForInput();
    TapAt(player.Reach("UICastle/BtnStroy"));
    Step(frames);
    Root().GoToCastle(Root().MyRaceType);
    player.WaitForCastle();
    StepSeconds(1);
    EXPECT_FALSE(UIMaoshe::InMaoShe()) << "the cat house's window would keep the castle's taps";
    EXPECT_FALSE(engine::Scenes::IsLoaded("maoshe"));
    EXPECT_FALSE(Root().IsMaoSheShowing());
  }
}

}  // namespace
}  // namespace test
