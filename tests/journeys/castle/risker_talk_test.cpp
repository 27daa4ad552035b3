/*
 * Plays Hazel's talk about her fence from the main screen, and ends it by an answer, by the Back
 * button or by the back key. ExpectTalkOver then checks that the stage is cleared and the castle's
 * camera is back. What a talk did is read from the server's copy of the player, with the client's
 * own data looked at where the two must agree. The tests of the typing step frame by frame
 * instead, and measure how much of the words shows or how long they can be read.
 */
#include "engine/canvas/ui.h"
#include "engine/scene/scenes.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/talk_position_inspector.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/story/windows/dialog/ui_risker_talk_tip.h"
#include "game/ui/text/text_mesh_effects.h"
#include "game/ui/uui_manager.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// Hazel's fence: five wood for 30 gold and a happier Hazel, or not now.
constexpr int32_t kFenceEvent = 1, kSongEvent = 2;
constexpr int32_t kFenceGold = 30, kFenceWood = 5, kCheer = 10;
constexpr std::string_view kHazelsRow = "UICastle/RiskerTalkElt_0000/BtnElt";

class RiskerTalks : public Journey {
 protected:
  static CastleGate& Gate() { return *Root().G<CastleGate>(); }

  // Asks the server anew at each call, so a copy taken before an answer can be compared with one
  // taken after. The search goes by config_id; the client's lookups want the risker_id, which is
  // read from the result. Without a match the message is empty and its event_id 0.
  proto::RiskerInfo ServerRisker(int32_t config_id) {
    const server::Player state = server.GetPlayer("ada");
    for (const proto::RiskerInfo& risker : state.riskers()) {
      if (risker.config_id() == config_id) return risker;
    }
    return {};
  }
  int64_t Count(int32_t item) { return server::CountOf(server.GetPlayer("ada"), item); }
  static int32_t Satisfaction(const proto::RiskerInfo& risker) {
    return server::ValueOf(risker, proto::RiskerSatisfaction);
  }

  // Opens Hazel's talk from the main screen and waits for her answers.
  void OpenHazelsTalk() {
    player.EnterCastle("ada");
    player.Tap(kHazelsRow);
    player.WaitFor("UIRiskerTalkTip/Bubble1");
    StepSeconds(3);
    player.Screenshot("risker_talk_open");
    player.WaitFor("UIRiskerTalkTip/ObjBtn/Answer_0001");
    StepSeconds(0.5f);
  }
  // Waits for the window to go before it looks at anything else. Afterwards the gate's flag must
  // be down, the castle's camera on and back at distance 30, and the stage's own camera off, so
  // that the two do not film at once.
  void ExpectTalkOver() {
    player.WaitUntilGone("UIRiskerTalkTip");
    EXPECT_FALSE(Gate().ShowRiskerEvent);
    const Ref<CastleCameraControllor> camera = Gate().CameraControllor();
    EXPECT_TRUE(camera->CastleCamera->IsEnabled()) << "the castle camera films again";
    EXPECT_EQ(camera->TargetDistance, 30);
    const Ref<Node> stage = FindNode("shijian/Meadow");
    EXPECT_FALSE(stage->Get<TalkPositionInspector>()->setCamera->IsEnabled());
  }
};

TEST_F(RiskerTalks, HazelsFenceIsMendedForFiveWoodPaidOnceThoughTheTapIsDoubledAndTheLineDrops) {
  OpenHazelsTalk();
  const int64_t wood = Count(kWood), gold = Count(kGold);
  const int32_t cheer = Satisfaction(ServerRisker(kHazel));
  EXPECT_EQ(player.Text("UIRiskerTalkTip/NameBar/Name"), "Hazel Appleby");
  EXPECT_EQ(player.Text("UIRiskerTalkTip/Bubble1/Text1"),
            "The wind blew my fence down last night. Could you spare some wood to mend it?");
  EXPECT_EQ(player.Text("UIRiskerTalkTip/ObjBtn/Answer_0000/Desc"), "Take some wood");
  EXPECT_EQ(player.Text("UIRiskerTalkTip/ObjBtn/Answer_0000/CountOne"), "5");
  EXPECT_EQ(player.Text("UIRiskerTalkTip/ObjBtn/Answer_0001/Desc"), "Not now");
  EXPECT_FALSE(player.IsShown("UIRiskerTalkTip/ObjBtn/Answer_0001/CostText")) << "saying no is not a bargain";
  EXPECT_FALSE(player.IsShown("CanvasTip/ItemIcon")) << "the castle's level-up tips stay with the castle";
  player.Screenshot("risker_talk_asks");
  const Ref<Camera> filming = FindNode("shijian/Meadow")->Get<TalkPositionInspector>()->setCamera;
  EXPECT_TRUE(filming->culling_mask.Has(FindNode("Scenery/Land")->Layer())) << "the two stand on the castle's land";
  const Box2 answers = player.Find("UIRiskerTalkTip/ObjBtn").Get<UiRect>()->ScreenBox();
  for (const char* words : {"UIRiskerTalkTip/Bubble1", "UIRiskerTalkTip/NameBar"}) {
    EXPECT_FALSE(answers.Overlaps(player.Find(words).Get<UiRect>()->ScreenBox())) << "the answers leave " << words;
  }

  // The request is held so that the second tap and the lost line both fall while the first is
  // unanswered. Once released it has to be settled a single time: five wood less and 30 gold more,
  // not ten and 60.
  server.Hold<proto::C2S_RiskerEvent>();
  // The place is noted first, since the button may be gone by the second tap; TapAt needs just a
  // point on the screen.
  const Vec2 give = player.CenterOf("UIRiskerTalkTip/ObjBtn/Answer_0000");
  player.Tap("UIRiskerTalkTip/ObjBtn/Answer_0000");
  TapAt(give);
  server.DropConnections();
  server.Release();
  player.WaitForText("Here are five logs. Keep the sheep in!");
  Step(2);  // the bubble takes its words' size in the frame's layout, and steps aside in the next
  player.WaitForText(fmt::format("Satisfaction +{}", kCheer));  // as the city's report names it
  player.Screenshot("risker_talk_reply");
  const Box2 reply = player.Find("UIRiskerTalkTip/Bubble2").Get<UiRect>()->ScreenBox();
  for (const char* words : {"UIRiskerTalkTip/Bubble1", "UIRiskerTalkTip/NameBar"}) {
    EXPECT_FALSE(player.IsShown(words) && reply.Overlaps(player.Find(words).Get<UiRect>()->ScreenBox()))
        << "the lead's reply leaves " << words;
  }
  // Each is content with no errors at all, so the lost line may go unreported, but no other error
  // may turn up.
  EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("Disconnect"))) << "only the dropped line";
  StepSeconds(2.5f);
  player.Screenshot("risker_talk_answers");
  player.WaitForText("Thank you! Take this for your trouble.");
  ExpectTalkOver();

  EXPECT_EQ(Count(kWood), wood - kFenceWood);
  EXPECT_EQ(Count(kGold), gold + kFenceGold);
  EXPECT_EQ(Satisfaction(ServerRisker(kHazel)), cheer + kCheer);
  EXPECT_EQ(ServerRisker(kHazel).event_id(), 0);
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(kGold), gold + kFenceGold) << "client and server agree";
  player.Restart();
  EXPECT_EQ(ServerRisker(kBram).event_id(), kSongEvent) << "Bram still has his song";
  EXPECT_EQ(Count(kWood), wood - kFenceWood);
}

// The bubble is never empty while the words are typed: the letters typed so far show, the rest follow.
TEST_F(RiskerTalks, TheWordsShowLetterByLetterAsTheyAreTyped) {
  player.EnterCastle("ada");
  player.Tap(kHazelsRow);
  const Text& words = *player.WaitFor("UIRiskerTalkTip/Bubble1/Text1").Get<Text>();
  player.WaitUntil("the typing", [&] {
    const Ref<TextTypeWriterPro> writer = words.GetNode().Get<TextTypeWriterPro>();
    return writer && writer->EffectStatus();
  });
  // Ink is what is much darker than the bubble's paper.
  const auto ink_in_the_bubble = [&] {
    // One picture serves for the whole count. A pixel of the text's box is ink when its green is
    // below 0.5, and the comparison adds it as 0 or 1.
    const Picture picture = Capture();
    const Box2 box = words.Rect().ScreenBox();
    int ink = 0;
    for (int y = ToInt(box.min.y); y < ToInt(box.max.y); ++y) {
      for (int x = ToInt(box.min.x); x < ToInt(box.max.x); ++x) ink += picture.At({x, y}).g < 0.5f;
    }
    return ink;
  };
  // Ten frames in, some letters are down. The count is held against half of the final one in whole
  // numbers: with 301 dark pixels at the end, at most 149 may show here.
  Step(10);
  const int typed = ink_in_the_bubble();
  player.WaitUntil("the end of the typing", [&] { return !words.GetNode().Get<TextTypeWriterPro>()->EffectStatus(); });
  const int written = ink_in_the_bubble();
  EXPECT_GT(typed, 0) << "the first letters show";
  EXPECT_LT(typed, written / 2) << "the rest are still to come";
}

// Each letter takes at least a frame, however slowly the frames come: the answer is still read in full before the
// talk ends.
TEST_F(RiskerTalks, TheAnswerIsWrittenOutInFullBeforeTheTalkEndsThoughTheFramesAreSlow) {
  OpenHazelsTalk();
  player.Tap("UIRiskerTalkTip/ObjBtn/Answer_0000");
  constexpr double kSlowerFrame = 0.1;  // added to each frame's own thirtieth of a second
  constexpr std::string_view kAnswer = "Thank you! Take this for your trouble.";
  double read_for = 0;
  // The frame limit ends the loop if the talk never does; the check after it then fails.
  for (int frame = 0; frame < 1000 && player.IsShown("UIRiskerTalkTip"); ++frame) {
    // The clock moves on before the step, so the frame sees about 0.133 seconds in all. At a frame
    // for each letter the 38 characters of the answer take some five seconds, and 2.5 seconds of
    // reading are 19 such frames.
    clock->Advance(kSlowerFrame);
    Step();
    if (!player.IsShown("UIRiskerTalkTip/Bubble1/Text1")) continue;
    const Text& words = player.Get<Text>("UIRiskerTalkTip/Bubble1/Text1");
    const Ref<TextTypeWriterPro> writer = words.GetNode().Get<TextTypeWriterPro>();
    // Bubble1 held Hazel's question before, so the text is compared too. A frame counts once the
    // writer is done or there is none.
    if (words.GetText() == kAnswer && !(writer && writer->EffectStatus())) read_for += kSlowerFrame + kFrameTime;
  }
  EXPECT_FALSE(player.IsShown("UIRiskerTalkTip")) << "the talk ends";
  EXPECT_GE(read_for, 2.5) << "seconds with the whole answer written out";
}

// The lead's words stay whole for a while once typed, before their bubble shrinks away: a short line, as a line in
// Chinese is, is typed in a moment and would be gone before it was read.
TEST_F(RiskerTalks, TheLeadsWordsAreReadInFullBeforeTheirBubbleGoes) {
  OpenHazelsTalk();
  player.Tap("UIRiskerTalkTip/ObjBtn/Answer_0000");
  double read_for = 0;
  for (int frame = 0; frame < 600 && player.IsShown("UIRiskerTalkTip"); ++frame) {
    Step();
    if (!player.IsShown("UIRiskerTalkTip/Bubble2/Text2")) continue;
    const Text& words = player.Get<Text>("UIRiskerTalkTip/Bubble2/Text2");
    const Ref<TextTypeWriterPro> writer = words.GetNode().Get<TextTypeWriterPro>();
    // A frame counts when three things hold: there are words, they are typed out, and the bubble
    // is at full size. As soon as it starts to shrink its scale is below 1 and the count stops;
    // 1.4 seconds are about 42 frames.
    const bool whole = !words.GetText().empty() && !(writer && writer->EffectStatus()) &&
                       player.Find("UIRiskerTalkTip/Bubble2").LocalScale().x >= 1;
    if (whole) read_for += kFrameTime;
  }
  EXPECT_GE(read_for, 1.4) << "seconds with the lead's whole line at full size";
}

TEST_F(RiskerTalks, WithTooLittleWoodTheAnswerIsRefusedWithATipAndAnotherCanBeGiven) {
  // Four wood against a price of five. The refusal must leave everything as it was, with the event
  // still open and the four still there, so that the second answer can end the talk.
  server.Seed("ada").Item(kWood, kFenceWood - 1);
  OpenHazelsTalk();
  player.Tap("UIRiskerTalkTip/ObjBtn/Answer_0000");
  player.WaitForText("Not enough materials.");
  // ElementsAre with one matcher: exactly one error, and it names the refused reply.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("S2C_RiskerEvent")));
  StepSeconds(0.5f);
  // The notice stands below the two who talk, whose faces are watched.
  const Ref<Camera> filming = FindNode("shijian/Meadow")->Get<TalkPositionInspector>()->setCamera;
  const Ref<CastleRiskerView> hazel = CastlePerceptionView::S().FindRisker(ServerRisker(kHazel).risker_id());
  ASSERT_TRUE(hazel);
  const Vec3 feet = filming->WorldToScreen(hazel->GetNode().Position());
  const std::vector<Box2> notices = player.NoticePlates();
  // Without this an empty list of notices would pass the loop unchecked.
  ASSERT_FALSE(notices.empty());
  // Screen heights grow upwards, so a notice below the feet has its top edge under them.
  for (const Box2& notice : notices) EXPECT_LT(notice.max.y, feet.y);
  player.Screenshot("risker_talk_short_of_wood");
  EXPECT_EQ(ServerRisker(kHazel).event_id(), kFenceEvent);
  EXPECT_EQ(Count(kWood), kFenceWood - 1);
  player.Tap("UIRiskerTalkTip/ObjBtn/Answer_0001");
  ExpectTalkOver();
  EXPECT_EQ(ServerRisker(kHazel).event_id(), 0);
  EXPECT_EQ(Count(kWood), kFenceWood - 1);
}

TEST_F(RiskerTalks, NotNowEndsTheTalkAtOnceAndCostsNothing) {
  OpenHazelsTalk();
  const int64_t wood = Count(kWood), gold = Count(kGold);
  player.Tap("UIRiskerTalkTip/ObjBtn/Answer_0001");
  ExpectTalkOver();
  EXPECT_EQ(Count(kWood), wood);
  EXPECT_EQ(Count(kGold), gold);
  EXPECT_EQ(ServerRisker(kHazel).event_id(), 0);
  EXPECT_FALSE(PlayerDataManager::S().GetRiskerInfoById(ServerRisker(kHazel).risker_id())->EventData)
      << "her talk leaves the main screen, and cannot be answered twice";
}

TEST_F(RiskerTalks, BackLeavesTheEventForLater) {
  OpenHazelsTalk();
  player.Tap("UIRiskerTalkTip/BtnBack");
  ExpectTalkOver();
  // Unlike Not now, which leaves the event at 0, Back keeps it and sends no request.
  EXPECT_EQ(ServerRisker(kHazel).event_id(), kFenceEvent);
  EXPECT_TRUE(server.Requests<proto::C2S_RiskerEvent>().empty());
}

// The back key leaves a talk as its Back button does, at any moment once it shows, and asks nothing; only then, on
// the castle, does it ask whether to leave.
TEST_F(RiskerTalks, TheBackKeyLeavesTheTalkAsBackDoes) {
  player.EnterCastle("ada");
  // Pressed while the talk is set up, behind the fade, the key is lost.
  for (const int frames : {0, 1, 5, 10}) {
    SCOPED_TRACE(frames);
    player.Tap(kHazelsRow);
    Step(frames);
    PressKey(Key::kBack);
    // The Back button still being there a second after the key is what shows that the key was
    // lost.
    player.WaitFor("UIRiskerTalkTip/BtnBack");
    StepSeconds(1);
    EXPECT_FALSE(player.IsShown("UUIMessageBox")) << "nothing asks over the talk";
    player.Tap("UIRiskerTalkTip/BtnBack");
    ExpectTalkOver();
    StepSeconds(1);
  }
  for (const float after : {0.f, 0.2f, 1.f, 4.f}) {
    SCOPED_TRACE(after);
    player.Tap(kHazelsRow);
    player.WaitFor("UIRiskerTalkTip/Bubble1");
    player.WaitUntil("the end of the fade", [] { return !UUIManager::S().IsFading(); });
    int ended = 0;
    // The callback holds ended by reference, so the window has to hide within this pass;
    // ExpectTalkOver waits for that. The second that follows leaves time for a repeated call to be
    // counted.
    UUIManager::S().GetUIWindow<UIRiskerTalkTip>()->RegisterOnHideFromQuest([&] { ++ended; });
    StepSeconds(after);
    PressKey(Key::kBack);
    EXPECT_TRUE(UUIManager::S().IsFading()) << "it leaves behind the fade, as Back does";
    ExpectTalkOver();
    StepSeconds(1);
    EXPECT_EQ(ended, 1) << "the talk ends once";
    EXPECT_FALSE(player.IsShown("UUIMessageBox"));
    if (after == 1) player.Screenshot("risker_talk_left_by_key");
    EXPECT_EQ(ServerRisker(kHazel).event_id(), kFenceEvent);
  }
  EXPECT_TRUE(server.Requests<proto::C2S_RiskerEvent>().empty());
  PressKey(Key::kBack);
  Step(3);
  EXPECT_EQ(player.Text("UUIMessageBox/lb_notify"), "Leave the game?");
}

// The badge beside a portrait, which tells what the talk is about, is a part of its button.
// A window that the player closed before a talk stays closed after it, however it was opened and closed.
TEST_F(RiskerTalks, AWindowClosedBeforeATalkStaysClosedAfterIt) {
  const int64_t warehouse = server.Seed("ada").BuildingId(kWarehouse);
  player.EnterCastle("ada");
  struct Way {
    std::string_view name, window, close;
    std::function<void()> open;
  };
  const std::vector<Way> ways = {
      {"the top bar's warehouse", "UIWarehouse", "UIWarehouse/Close", [&] { player.Tap("UIPlayerInfo/BtnStore"); }},
      {"the warehouse tapped", "UIWarehouse", "UIWarehouse/Close", [&] { player.TapBuilding(warehouse); }},
      {"the warehouse, back from its upgrade", "UIWarehouse", "UIWarehouse/Close",
       [&] {
         // The upgrade window is closed again, which leads back to the warehouse; the loop then
         // waits for the warehouse and closes that too.
         player.Tap("UIPlayerInfo/BtnStore");
         player.Tap("UIWarehouse/BtnUpgrade");
         player.Tap("UIBuildingUpGradeNew/CloseButton");
         player.WaitUntilGone("UIBuildingUpGradeNew");
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    way.open();
    player.WaitFor(way.window);
    StepSeconds(0.5f);
    player.Tap(way.close);
    player.WaitUntilGone(way.window);
    player.Tap(kHazelsRow);
    player.WaitFor("UIRiskerTalkTip/BtnBack");
    StepSeconds(1);
    player.Tap("UIRiskerTalkTip/BtnBack");
    ExpectTalkOver();
    StepSeconds(1);
    EXPECT_FALSE(player.IsShown(way.window));
  }
}

// The bottomIcon lies under the same row as the BtnElt that the other tests tap, and has to open
// the talk as well.
TEST_F(RiskerTalks, ATapOnTheBadgeBesideThePortraitOpensTheTalk) {
  player.EnterCastle("ada");
  player.Tap("UICastle/RiskerTalkElt_0000/bottomIcon");
  player.WaitFor("UIRiskerTalkTip/Bubble1");
}

}  // namespace
}  // namespace test
