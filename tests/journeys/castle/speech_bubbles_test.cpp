#include "engine/canvas/ui.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "engine/render/renderers/renderer.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/tips/building_head_tips.h"
#include "game/castle/tips/building_tips.h"
#include "game/castle/tips/character_tips.h"
#include "game/castle/tips/screen_tips.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// Speaks in every frame, as a character's tip keeper does.
class Speaker : public Component {
 public:
  void OnUpdate() override {
    id = thinks ? UUITipDrawer::S().DrawMind(id, key, Vec2(at)) : UUITipDrawer::S().DrawWords(id, key, at);
  }

  std::string key;
  Vec3 at;
  bool thinks = false;
  int id = 0;
};

// Shows a building's work in every frame, as the castle's tip keeper does: the bar, and the buttons of a chosen one.
class Worksite : public Component {
 public:
  void OnUpdate() override {
    const TimeSpan left = TimeSpan::FromSeconds(60), full = TimeSpan::FromSeconds(120);
    id = UUITipDrawer::S().DrawProcessState(id, building_id, 0, /*selected=*/true, ProcessViewType::Building, left,
                                            full, 0, at);
  }

  int64_t building_id = 0;
  Vec3 at;
  int id = 0;
};

class SpeechBubbles : public Journey {
 protected:
  Ref<Speaker> Speak(std::string key, Vec2 at, bool thinks = false) {
    const Ref<Speaker> speaker = Root().GetNode().Add<Speaker>();
    speaker->key = std::move(key);
    speaker->at = Vec3(at, 10);
    speaker->thinks = thinks;
    return speaker;
  }
  static Box2 Bubble(const Speaker& speaker) {
    const Ref<UUIHeadBubble> tip = UUIManager::S().TryToGetTip<UUIHeadBubble>(speaker.id);
    if (!tip) throw std::runtime_error("the bubble was not drawn");
    return tip->OnScreen();
  }
  // The bubble's frame as the player sees it, in pixels.
  static Box2 Seen(const Speaker& speaker) {
    const Ref<UUITip> tip = UUIManager::S().TryToGetTip(speaker.id);
    if (!tip) throw std::runtime_error("the bubble was not drawn");
    return Seen(*tip);
  }
  static Box2 Seen(const UUITip& tip) {
    Ref<Node> frame = tip.Root()->FindBelow("ImgBg");
    if (!frame) frame = tip.Root()->FindBelow("BgHeart");
    return frame->Get<UiRect>()->ScreenBox();
  }
  // All that a tip over a building shows, in pixels.
  static Box2 Shown(const UUITip& tip) { return ShownBox(*tip.Root()); }
  // Somebody who speaks just below the middle of the tip.
  Ref<Speaker> SpeakBelow(const UUITip& tip) {
    const Box2 shown = Shown(tip);
    return Speak("Life_Muse_Grumpy", Vec2(shown.Center().x, shown.min.y - 6) / Vec2(Screen::Size()));
  }
  // The frame, and a thought's dots.
  static std::vector<Box2> SeenParts(const UUITip& tip) {
    std::vector<Box2> parts = {Seen(tip)};
    for (const char* dot : {"_small", "_large"}) {
      if (const Ref<Node> found = tip.Root()->FindBelow(dot)) parts.push_back(found->Get<UiRect>()->ScreenBox());
    }
    return parts;
  }
  static bool Cover(const UUITip& one, const UUITip& other) {
    for (const Box2& part : SeenParts(one)) {
      for (const Box2& other_part : SeenParts(other)) {
        if (part.Overlaps(other_part)) return true;
      }
    }
    return false;
  }

  // After a few frames, each of the crowd's bubbles stands where it stood, in the tips' canvas units, to a tenth.
  void StandWhereTheyStood(const std::vector<Ref<Speaker>>& crowd, const std::vector<Box2>& stood) {
    for (int frame = 0; frame < 3; ++frame) Step();
    ASSERT_EQ(crowd.size(), stood.size());
    for (size_t i = 0; i < crowd.size(); ++i) {
      const Box2 bubble = Bubble(*crowd[i]);
      for (const auto& [at, was] : {std::pair{bubble.min, stood[i].min}, std::pair{bubble.max, stood[i].max}}) {
        EXPECT_NEAR(at.x, was.x, 0.06f) << "bubble " << i;
        EXPECT_NEAR(at.y, was.y, 0.06f) << "bubble " << i;
      }
    }
  }

  // The portraits and the buttons down the right side of the castle's screen, in pixels.
  std::vector<Box2> ButtonsDownTheSide() {
    std::vector<Box2> buttons;
    const float side = Screen::Size().x * 0.8f;
    for (const Ref<Graphic>& part : player.Find("UICastle").GetAllInTree<Graphic>(Search::kActive)) {
      const Box2 box = part->Rect().ScreenBox();
      if (part->TakesHits() && box.min.x > side) buttons.push_back(box);
    }
    return buttons;
  }

  // A crowd talks and thinks at once, high on the screen where there is no room above, and in the middle: from the
  // first frame on, every bubble in the castle, and the dots of every thought, is clear of every other and of the top
  // bar.
  void CrowdKeepsClear(std::string_view shot) {
    player.EnterCastle("ada");
    const std::vector<std::string> keys = {"Fight_Charge", "Npc_Mayor_Talk_2", "Life_Muse_Grumpy",
                                           "Npc_Innkeeper_Talk_2", "Life_Muse_Bold"};
    // To the left of the castle's own talkers; stacked, the crowd takes most of the screen's height.
    for (size_t i = 0; i < keys.size(); ++i) Speak(keys[i], {0.2f + 0.01f * i, 0.88f}, /*thinks=*/i % 3 == 2);
    for (size_t i = 0; i < 3; ++i) Speak(keys[i], {0.22f + 0.01f * i, 0.45f}, /*thinks=*/i == 1);
    for (int frame = 0; frame < 20; ++frame) {
      Step();
      const std::vector<Ref<UUIHeadBubble>> bubbles = UUIManager::S().LiveTips<UUIHeadBubble>();
      ASSERT_GE(bubbles.size(), keys.size() + 3);
      for (size_t i = 0; i < bubbles.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
          ASSERT_FALSE(Cover(*bubbles[i], *bubbles[j])) << "frame " << frame << ", bubbles " << i << j;
        }
        for (const Box2& part : SeenParts(*bubbles[i])) {
          for (const Box2& bar : player.TopBar()) {
            ASSERT_FALSE(part.Overlaps(bar)) << "frame " << frame << ", bubble " << i << " under the top bar";
          }
        }
      }
    }
    player.Screenshot(std::string(shot));
  }
};

template <class Tip>
std::vector<Ref<UUITip>> Tips(const std::vector<Ref<Tip>>& tips) {
  return {tips.begin(), tips.end()};
}

// A model's bounds as the main camera sees them, in pixels.
Box2 SeenModel(Node& model) {
  Box3 bounds = model.GetAllInTree<Renderer>().at(0)->Bounds();
  for (const Ref<Renderer>& part : model.GetAllInTree<Renderer>()) bounds = bounds.Including(part->Bounds());
  Box2 seen{Vec2(1e9f), Vec2(-1e9f)};
  for (const Vec3 corner :
       {bounds.min, bounds.max, Vec3(bounds.min.x, bounds.min.y, bounds.max.z),
        Vec3(bounds.min.x, bounds.max.y, bounds.min.z), Vec3(bounds.max.x, bounds.min.y, bounds.min.z),
        Vec3(bounds.max.x, bounds.max.y, bounds.min.z), Vec3(bounds.max.x, bounds.min.y, bounds.max.z),
        Vec3(bounds.min.x, bounds.max.y, bounds.max.z)}) {
    const Vec2 at = Vec2(Camera::Main()->WorldToScreen(corner));
    seen = {glm::min(seen.min, at), glm::max(seen.max, at)};
  }
  return seen;
}

TEST_F(SpeechBubbles, PeopleWhoTalkOrThinkCloseTogetherHaveBubblesThatDoNotCoverEachOther) {
  player.EnterCastle("ada");
  // On the open grass in the front of the castle, where nobody else speaks.
  const std::vector<Ref<Speaker>> speakers = {
      Speak("Fight_Charge", {0.3f, 0.15f}), Speak("Npc_Innkeeper_Talk_1", {0.32f, 0.16f}),
      Speak("Life_Muse_Grumpy", {0.29f, 0.15f}), Speak("Life_Muse_Grumpy", {0.3f, 0.16f}, /*thinks=*/true)};
  const Ref<Speaker> alone = Speak("Life_Muse_Grumpy", {0.7f, 0.15f});
  StepSeconds(0.5f);
  for (size_t i = 0; i < speakers.size(); ++i) {
    EXPECT_GT(Bubble(*speakers[i]).Size().x, 0);
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Bubble(*speakers[i]).Overlaps(Bubble(*speakers[j]))) << i << j;
  }
  EXPECT_EQ(Bubble(*alone).min.y, Bubble(*speakers[0]).min.y) << "a bubble with nobody near stays over its speaker";
  player.Screenshot("speech_bubbles_close_together");
}

// Somebody who stands a little behind another who speaks or thinks is heard just above: the tail of the bubble, which
// points down at its speaker, stands clear of the other's bubble rather than on it.
TEST_F(SpeechBubbles, ABubbleJustAboveAnotherKeepsItsTailOffIt) {
  player.EnterCastle("ada");
  // Where the template puts the bottom of a speech bubble over its speaker, in canvas units.
  constexpr float kBottomOverSpeaker = 26;
  const float height = UUIManager::S().Size().y;
  for (const bool thinks : {false, true}) {
    SCOPED_TRACE(thinks ? "over a thought" : "over words");
    const Ref<Speaker> front = Speak("Life_Hungry_Cheerful", {0.3f, 0.2f}, thinks);
    Step();
    // Left alone, the bubble behind would stand a few units over the other.
    const float behind_at = Bubble(*front).max.y + 6 - kBottomOverSpeaker;
    const Ref<Speaker> behind = Speak("Fight_Charge", {0.3f, behind_at / height});
    StepSeconds(0.5f);
    const Ref<UUITip> tip = UUIManager::S().TryToGetTip(behind->id);
    ASSERT_TRUE(tip);
    const Box2 tail = tip->Root()->FindBelow("_tail")->Get<UiRect>()->ScreenBox();
    EXPECT_FALSE(tail.Overlaps(Seen(*front))) << "the tail stands on the other bubble";
    EXPECT_FALSE(Seen(*behind).Overlaps(Seen(*front)));
    if (!thinks) player.Screenshot("speech_bubbles_one_just_above_another");
    front->Destroy();
    behind->Destroy();
    StepSeconds(0.5f);
  }
}

// People who talk or think just under the bar at the top of the screen, or under the main screen's buttons, are heard
// below them, from bubbles that point up at them.
TEST_F(SpeechBubbles, BubblesOfPeopleUnderTheTopBarAndButtonsComeDownClearOfThem) {
  player.EnterCastle("ada");
  player.WaitFor("UIPlayerInfo/Wealth");
  const std::vector<Ref<Speaker>> speakers = {
      Speak("Fight_Charge", {0.15f, 0.9f}), Speak("Npc_Innkeeper_Talk_1", {0.45f, 0.93f}),
      Speak("Life_Muse_Grumpy", {0.7f, 0.86f}, /*thinks=*/true), Speak("Fight_Charge", {0.84f, 0.78f})};
  StepSeconds(0.5f);
  std::vector<Box2> controls = player.TopBar();
  ASSERT_FALSE(controls.empty());
  for (const char* button : {"UICastle/Bt_Setting", "UICastle/Notice"}) {
    controls.push_back(player.Find(button).Get<UiRect>()->ScreenBox());
  }
  for (size_t i = 0; i < speakers.size(); ++i) {
    const Ref<UUITip> tip = UUIManager::S().TryToGetTip(speakers[i]->id);
    ASSERT_TRUE(tip);
    for (const Box2& part : SeenParts(*tip)) {
      for (const Box2& control : controls) EXPECT_FALSE(part.Overlaps(control)) << "speaker " << i;
    }
  }
  // A bubble wholly below its speaker points up from its top, by the tail or the thought's dots.
  int below = 0;
  for (size_t i = 0; i < speakers.size(); ++i) {
    const Ref<UUITip> tip = UUIManager::S().TryToGetTip(speakers[i]->id);
    const Box2 bubble = Seen(*tip);
    if (bubble.max.y > speakers[i]->at.y * Screen::Size().y) continue;
    ++below;
    const Box2 pointer = tip->Root()->FindBelow(speakers[i]->thinks ? "_small" : "_tail")->Get<UiRect>()->ScreenBox();
    EXPECT_GT(pointer.Center().y, bubble.max.y) << "speaker " << i;
  }
  EXPECT_GT(below, 0) << "the bar leaves no room over anybody";
  player.Screenshot("speech_bubbles_under_the_bar");
}

// The buttons down the right of the main screen stand from the top bar nearly to the bottom, so that the bubble of
// somebody behind them has no room above or below them: it steps aside, out of their column, and its tail still
// leans towards the speaker.
TEST_F(SpeechBubbles, BubblesOfPeopleBehindTheButtonsDownTheSideStepAsideOfThem) {
  player.EnterCastle("ada");
  player.WaitFor("UICastle/RiskerTalkElt_0001/BtnElt");
  const std::vector<Ref<Speaker>> speakers = {Speak("Fight_Charge", {0.91f, 0.6f}),
                                              Speak("Npc_Innkeeper_Talk_1", {0.86f, 0.62f}),
                                              Speak("Life_Muse_Bold", {0.9f, 0.35f}, /*thinks=*/true)};
  StepSeconds(0.5f);
  const std::vector<Box2> buttons = ButtonsDownTheSide();
  ASSERT_GE(buttons.size(), 4) << "the portraits and the buttons below them";
  for (size_t i = 0; i < speakers.size(); ++i) {
    const Ref<UUITip> tip = UUIManager::S().TryToGetTip(speakers[i]->id);
    ASSERT_TRUE(tip);
    for (const Box2& part : SeenParts(*tip)) {
      for (const Box2& button : buttons) EXPECT_FALSE(part.Overlaps(button)) << "speaker " << i;
    }
  }
  const Ref<Node> tail = UUIManager::S().TryToGetTip(speakers[0]->id)->Root()->FindBelow("_tail");
  EXPECT_GT(tail->Get<UiRect>()->ScreenBox().Center().x, Seen(*speakers[0]).Center().x) << "leaning to the speaker";
  player.Screenshot("speech_bubbles_beside_the_buttons");
}

// The portraits down the right side stand elsewhere at every shape of screen, lower and nearer the edge at 4:3: the
// bubbles of somebody behind them and of somebody at the very edge of the screen still stand whole on the screen and
// clear of the portraits and of the buttons below them.
TEST_F(SpeechBubbles, BubblesAtTheRightEdgeStandWholeAndClearOfThePortraitsAtEverySize) {
  player.EnterCastle("ada");
  for (const Int2 size : {Int2(1136, 640), Int2(1024, 768), Int2(800, 1280), Int2(2560, 1080)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Screen::SetSize(size);
    player.WaitFor("UICastle/RiskerTalkElt_0001/BtnElt");
    const std::vector<Ref<Speaker>> speakers = {Speak("Fight_Charge", {0.93f, 0.6f}),
                                                Speak("Npc_Innkeeper_Talk_1", {0.99f, 0.62f}),
                                                Speak("Life_Muse_Bold", {0.995f, 0.45f}, /*thinks=*/true),
                                                Speak("Fight_Charge", {0.97f, 0.3f}),
                                                Speak("Life_Muse_Grumpy", {0.995f, 0.25f}, /*thinks=*/true),
                                                Speak("Npc_Mayor_Talk_2", {0.998f, 0.5f})};
    StepSeconds(0.5f);
    const std::vector<Box2> buttons = ButtonsDownTheSide();
    ASSERT_GE(buttons.size(), 4) << "the portraits and the buttons below them";
    const Vec2 screen(Screen::Size());
    for (size_t i = 0; i < speakers.size(); ++i) {
      const Ref<UUITip> tip = UUIManager::S().TryToGetTip(speakers[i]->id);
      ASSERT_TRUE(tip);
      for (const Box2& part : SeenParts(*tip)) {
        EXPECT_TRUE(part.min.x >= 0 && part.min.y >= 0 && part.max.x <= screen.x && part.max.y <= screen.y)
            << "speaker " << i << " off the screen: " << part.min.x << "," << part.min.y << " to " << part.max.x << ","
            << part.max.y;
        for (const Box2& button : buttons) EXPECT_FALSE(part.Overlaps(button)) << "speaker " << i;
      }
    }
    player.Screenshot(fmt::format("speech_bubbles_beside_the_portraits_{}x{}", size.x, size.y));
    for (const Ref<Speaker>& speaker : speakers) speaker->Destroy();
    StepSeconds(0.5f);
  }
}

TEST_F(SpeechBubbles, ACrowdOfBubblesHighAndLowCoversNoneOfItsBubbles) { CrowdKeepsClear("speech_bubbles_crowd"); }

TEST_F(SpeechBubbles, ACrowdOfBubblesInChineseCoversNoneOfItsBubbles) {
  UAppliaction::SetKey("languageCode", "zh");
  CrowdKeepsClear("speech_bubbles_crowd_zh");
}

// The mayor's "下一栋房子" takes two lines, and the word that the text joins, 房子, stays whole on one of them.
TEST_F(SpeechBubbles, ABubbleInChineseBreaksNoWordThatItsTextJoins) {
  UAppliaction::SetKey("languageCode", "zh");
  player.EnterCastle("ada");
  const Ref<Speaker> mayor = Speak("Npc_Mayor_Talk_2", {0.5f, 0.3f});
  StepSeconds(0.5f);
  const Ref<UUITip> tip = UUIManager::S().TryToGetTip(mayor->id);
  ASSERT_TRUE(tip);
  const std::string shown = tip->Root()->FindBelow("Text")->Get<Text>()->GetText();
  EXPECT_THAT(shown, testing::HasSubstr("\n")) << "it takes two lines";
  EXPECT_THAT(shown, testing::HasSubstr("房\u2060子"));
  player.Screenshot("speech_bubble_joined_word_zh");
}

// Someone who speaks just below the tag of a chosen point is heard above it; just below the gold of a house high on
// the screen, where the bar at the top leaves no room above, below it.
TEST_F(SpeechBubbles, ABubbleKeepsClearOfTheGoldOfAHouseAndRisesOverTheTagOfAPoint) {
  server.Seed("ada").With([](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      if (building.config_id() == kHouse) building.set_gold_full_time(context.now - 1000);
    }
  });
  player.EnterCastle("ada");
  StepSeconds(1.5f);
  const Ref<CastleBuildingView> house = CastlePerceptionView::S().GetBuildingByIdAndIndex(LevelId(kHouse, 1), 0);
  ASSERT_TRUE(house);
  const Ref<CastleBuildingRewardItem> gold = house->GetNode().GetInTree<CastleBuildingRewardItem>();
  ASSERT_TRUE(gold && gold->GetNode().IsActive());
  const Vec3 below_gold = Camera::Main()->WorldToViewport(gold->GetNode().Position()) - Vec3(0, 0.03f, 0);

  const Ref<Node> point = Node::Create("Point");
  // On the open grass in the front of the castle, where nobody else speaks.
  const float depth = Camera::Main()->WorldToViewport(CastleCameraControllor::CurrentControllor()->TargetLookAtPos).z;
  point->SetPosition(Camera::Main()->ViewportToWorld({0.3f, 0.2f, depth}));
  const Vec3 at_point = Camera::Main()->WorldToViewport(point->Position());
  const Ref<CommissionTag::TipUpdater> updater = CommissionTag::AttachUpdater(*point);
  updater->SetAttachPoint(point);
  updater->SetPointData("Commission_Harvest", 1, 0, at_point, false, false);

  const Ref<Speaker> by_gold = Speak("Life_Muse_Grumpy", below_gold);
  const Ref<Speaker> by_tag = Speak("Fight_Charge", Vec2(at_point) - Vec2(0, 0.02f));
  StepSeconds(0.5f);
  const Ref<CommissionTag> tag = UUIManager::S().TryToGetTip<CommissionTag>(updater->InstanceID());
  ASSERT_TRUE(tag);
  EXPECT_LT(Seen(*by_gold).max.y, SeenModel(gold->GetNode()).min.y) << "it would have covered the gold or the bar";
  EXPECT_FALSE(Seen(*by_gold).Overlaps(SeenModel(gold->GetNode())));
  for (const Box2& bar : player.TopBar()) EXPECT_FALSE(Seen(*by_gold).Overlaps(bar));
  EXPECT_GT(Seen(*by_tag).max.y, tag->ScreenBox().max.y) << "it would have covered the tag";
  EXPECT_FALSE(Seen(*by_tag).Overlaps(tag->ScreenBox()));
  player.Screenshot("speech_bubbles_over_signs");
}

TEST_F(SpeechBubbles, ABubbleRisesOverTheBarAndButtonsOfABuildingAtWork) {
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> house = CastlePerceptionView::S().GetBuildingByIdAndIndex(LevelId(kHouse, 1), 0);
  ASSERT_TRUE(house);
  const Ref<Worksite> work = Root().GetNode().Add<Worksite>();
  work->building_id = house->BuildID();
  work->at = {0.3f, 0.2f, 10};  // on the open grass in the front of the castle, where nobody else speaks
  const Ref<Speaker> below = Speak("Life_Muse_Grumpy", {0.3f, 0.17f});
  StepSeconds(0.5f);
  const Ref<UUITip> tip = UUIManager::S().TryToGetTip(work->id);
  ASSERT_TRUE(tip);
  const Box2 shown = Shown(*tip);
  ASSERT_GT(shown.Size().x * shown.Size().y, 0) << "the work's tip shows nothing";
  EXPECT_FALSE(Seen(*below).Overlaps(shown)) << "it would have covered the work's bar and buttons";
  player.Screenshot("speech_bubbles_over_work");
}

// Someone who speaks just below the upgrade arrow of a building is heard clear of it, and the arrow stays to be tapped.
TEST_F(SpeechBubbles, ABubbleKeepsClearOfTheUpgradeArrowOfABuilding) {
  server.Seed("ada").Gold(100'000).Item(kWood, 200).Item(kStone, 200);
  player.EnterCastle("ada");
  StepSeconds(1);
  const std::vector<Ref<UUILevelUp>> arrows = UUIManager::S().LiveTips<UUILevelUp>();
  ASSERT_FALSE(arrows.empty()) << "some building can be upgraded";
  const Ref<Speaker> below = SpeakBelow(*arrows[0]);
  StepSeconds(0.5f);
  EXPECT_FALSE(Seen(*below).Overlaps(Shown(*arrows[0]))) << "it would have covered the arrow";
  player.Screenshot("speech_bubbles_over_arrow");
}

// The name of a tapped lantern hangs below it over the castle; somebody who speaks just below the name is heard clear
// of it, rather than under it.
TEST_F(SpeechBubbles, ABubbleKeepsClearOfTheNameOfATappedDecoration) {
  server.Seed("ada").Building(kLantern);
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> lantern = CastlePerceptionView::S().GetBuildingByIdAndIndex(kLantern, 0);
  CastleCameraControllor::CurrentControllor()->SetLookAt(lantern->WorldCenter());
  StepSeconds(2);
  TapAt(Vec2(Camera::Main()->WorldToScreen(lantern->WorldCenter())));
  StepSeconds(0.5f);
  const Box2 name = player.Get<UiRect>("UUIDecoratorTips/BG").ScreenBox();
  const Ref<Speaker> below = Speak("Life_Muse_Grumpy", Vec2(name.Center().x, name.min.y - 6) / Vec2(Screen::Size()));
  StepSeconds(0.5f);
  EXPECT_FALSE(Seen(*below).Overlaps(name)) << "the name would have hidden the bubble";
  EXPECT_TRUE(player.IsShown("UUIDecoratorTips")) << "and the name stays";
  player.Screenshot("speech_bubbles_by_a_decorations_name");
}

// Somebody who speaks just below the tip over an idle building, or over the goods that wait in one, is heard clear
// of it, so that both can be read and the tip stays to be tapped.
TEST_F(SpeechBubbles, ABubbleKeepsClearOfTheTipsOverIdleBuildingsAndOverTheirGoods) {
  PlayerSeed seed = server.Seed("ada");
  const int64_t workshop = seed.Building(kWorkshop).BuildingId(kWorkshop), bakery = seed.BuildingId(kBakery);
  seed.Made(workshop, 1, kPlank, seed.RiskerId(kHazel));
  seed.With([&](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      if (building.id() == bakery) building.set_production_risker_id(0);
    }
  });
  player.EnterCastle("ada");
  StepSeconds(1);
  const auto on_screen = [](const UUITip& tip) {
    const Box2 shown = Shown(tip), screen{Vec2(0), Vec2(Screen::Size())};
    return shown.Size().x > 0 && screen.Contains(shown.min) && screen.Contains(shown.max);
  };
  std::vector<Ref<UUITip>> tips;
  for (const std::vector<Ref<UUITip>>& kind :
       {Tips(UUIManager::S().LiveTips<UITopStopReason>()), Tips(UUIManager::S().LiveTips<UUITipProduceList>())}) {
    const auto seen = std::ranges::find_if(kind, [&](const Ref<UUITip>& tip) { return on_screen(*tip); });
    ASSERT_NE(seen, kind.end()) << "an idle building and one with goods are in view";
    tips.push_back(*seen);
  }
  std::vector<Ref<Speaker>> speakers;
  for (const Ref<UUITip>& tip : tips) speakers.push_back(SpeakBelow(*tip));
  StepSeconds(0.5f);
  for (size_t i = 0; i < tips.size(); ++i) {
    EXPECT_FALSE(Seen(*speakers[i]).Overlaps(Shown(*tips[i]))) << "it would have covered the tip of " << i;
  }
  player.Screenshot("speech_bubbles_over_idle_tips");
}

// Somebody who speaks just below the button to stroll the castle, or the one to the new world, is heard clear of it:
// the button stands over the bubbles, and would hide their words.
TEST_F(SpeechBubbles, ABubbleKeepsClearOfTheButtonsToStrollAndToTheNewWorld) {
  player.EnterCastle("ada");
  const Ref<TipRunner> keeper = TipRunner::Instance();
  const std::vector<std::pair<std::string, std::function<void()>>> buttons = {
      {"stroll", [&] { keeper->Init<UICruiseTip>(); }},
      {"new_world", [&] { keeper->Init<UUITipGuideBtn>(); }},
  };
  for (const auto& [name, keep] : buttons) {
    keep();
    StepSeconds(0.5f);
    const Ref<UUITip> button = UUIManager::S().TryToGetTip(keeper->instanceId);
    ASSERT_TRUE(button) << name;
    const Ref<Speaker> below = SpeakBelow(*button);
    StepSeconds(0.5f);
    EXPECT_FALSE(Seen(*below).Overlaps(Shown(*button))) << "it would have been hidden under the " << name << " button";
    player.Screenshot("speech_bubbles_over_" + name);
    below->Destroy();
  }
}

// A new castle first seen at night: the people gather to go to bed, and a crowd of them speaks and thinks at once,
// round the square. Each bubble stands beside the others near its own speaker, clear of them all, rather than in a
// tower whose last bubbles sink far below the crowd, over the grass, pointing up at nobody in particular.
TEST_F(SpeechBubbles, ACrowdAtANightLoginHasEachBubbleNearItsSpeaker) {
  clock->Advance(500);  // from the clock's start in the day to the beginning of the night
  player.EnterCastle("ada");
  // A third of the screen's height: two bubbles stacked over another, or one beside another, are nearer.
  const float near = UUIManager::S().Size().y / 3;
  size_t crowd = 0;
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    std::vector<Ref<UUIHeadBubble>> shown = UUIManager::S().LiveTips<UUIHeadBubble>();
    std::erase_if(shown, [](const Ref<UUIHeadBubble>& tip) { return !tip->Root()->IsActive(); });
    crowd = std::max(crowd, shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      const Vec2 speaker = shown[i]->Rect()->AnchoredPosition();
      const Box2 bubble = shown[i]->OnScreen();
      ASSERT_LE(glm::length(speaker - glm::clamp(speaker, bubble.min, bubble.max)), near) << "frame " << frame;
      for (size_t j = 0; j < i; ++j) ASSERT_FALSE(Cover(*shown[i], *shown[j])) << "frame " << frame;
    }
    if (frame == 90) player.Screenshot("speech_bubbles_night_crowd");
  }
  EXPECT_GE(crowd, 6) << "a crowd spoke at once";
}

// A crowd of bubbles, packed tight and spread wide, high and low, stands where the castle has always placed it: looking
// up its neighbours by screen position rather than one by one changes no bubble's place.
TEST_F(SpeechBubbles, ACrowdsBubblesStandWhereTheyAlwaysStood) {
  player.EnterCastle("ada");
  const std::vector<std::string> keys = {"Fight_Charge", "Npc_Mayor_Talk_2", "Life_Muse_Grumpy", "Npc_Innkeeper_Talk_2",
                                         "Life_Muse_Bold"};
  std::vector<Ref<Speaker>> crowd;
  for (int i = 0; i < 24; ++i) {
    const Vec2 at{0.08f + 0.035f * static_cast<float>(i % 8) + 0.11f * static_cast<float>(i / 8),
                  0.3f + 0.05f * static_cast<float>((i * 5) % 7)};
    crowd.push_back(Speak(keys[i % keys.size()], at, /*thinks=*/i % 4 == 3));
  }
  // Where each of them stood, in the tips' canvas units, to a tenth of a unit.
  const std::vector<Box2> stood = {
      {{13.1f, 218.0f}, {168.7f, 260.5f}},  {{32.4f, 548.0f}, {228.9f, 613.0f}},   {{51.3f, 314.0f}, {289.5f, 356.5f}},
      {{186.7f, 229.5f}, {493.6f, 296.0f}}, {{246.9f, 399.0f}, {483.6f, 441.5f}},  {{307.5f, 338.5f}, {463.1f, 381.0f}},
      {{231.2f, 146.5f}, {427.7f, 211.5f}}, {{258.1f, 62.0f}, {496.3f, 128.5f}},   {{53.4f, 135.0f}, {228.9f, 200.0f}},
      {{445.7f, 169.0f}, {682.5f, 211.5f}}, {{13.1f, 374.5f}, {168.7f, 417.0f}},   {{501.6f, 231.5f}, {857.2f, 298.0f}},
      {{512.0f, 582.0f}, {750.3f, 624.5f}}, {{501.6f, 86.0f}, {677.2f, 151.0f}},   {{501.6f, 25.5f}, {738.4f, 68.0f}},
      {{695.2f, 147.0f}, {850.8f, 213.5f}}, {{242.5f, 459.5f}, {439.1f, 524.5f}},  {{695.2f, 86.5f}, {933.5f, 129.0f}},
      {{332.6f, 542.5f}, {508.1f, 607.5f}}, {{859.2f, 289.8f}, {1096.0f, 356.3f}}, {{769.2f, 582.0f}, {924.8f, 624.5f}},
      {{12.3f, 52.0f}, {208.8f, 117.0f}},   {{740.2f, 26.0f}, {978.5f, 68.5f}},    {{473.6f, 298.0f}, {780.6f, 364.5f}},
  };
  StandWhereTheyStood(crowd, stood);
}

// A crowd too dense for the screen: where the places beside the others run out, bubbles step aside a bubble's width at
// a time, then give up the signs and the controls, and the last stand where they are; each still stands where the
// castle has always placed it.
TEST_F(SpeechBubbles, ADenseCrowdsBubblesStandWhereTheyAlwaysStood) {
  player.EnterCastle("ada");
  const std::vector<std::string> keys = {"Fight_Charge", "Npc_Mayor_Talk_2", "Life_Muse_Grumpy", "Npc_Innkeeper_Talk_2",
                                         "Life_Muse_Bold"};
  std::vector<Ref<Speaker>> crowd;
  for (int i = 0; i < 60; ++i) {
    const Vec2 at{0.3f + 0.013f * static_cast<float>((i * 7) % 23), 0.35f + 0.011f * static_cast<float>((i * 3) % 19)};
    crowd.push_back(Speak(keys[i % keys.size()], at, /*thinks=*/i % 5 == 4));
  }
  // Where each of them stood, in the tips' canvas units, to a tenth of a unit.
  const std::vector<Box2> stood = {
      {{263.0f, 250.0f}, {418.6f, 292.5f}}, {{421.4f, 271.1f}, {617.9f, 336.1f}}, {{436.6f, 210.6f}, {674.9f, 253.1f}},
      {{692.9f, 233.0f}, {868.4f, 298.0f}}, {{181.8f, 318.5f}, {418.6f, 385.0f}}, {{440.2f, 482.0f}, {595.8f, 524.5f}},
      {{692.9f, 150.0f}, {889.4f, 215.0f}}, {{180.3f, 189.5f}, {418.6f, 232.0f}}, {{436.6f, 127.6f}, {612.1f, 192.6f}},
      {{613.8f, 65.5f}, {850.6f, 132.0f}},  {{277.8f, 129.0f}, {433.4f, 171.5f}}, {{360.7f, 44.6f}, {557.2f, 109.6f}},
      {{699.5f, 582.0f}, {937.8f, 624.5f}}, {{190.9f, 537.5f}, {366.4f, 602.5f}}, {{64.3f, 44.5f}, {301.0f, 111.0f}},
      {{107.8f, 129.0f}, {263.4f, 171.5f}}, {{752.4f, 399.0f}, {948.9f, 464.0f}}, {{21.5f, 258.0f}, {259.8f, 300.5f}},
      {{415.5f, 542.5f}, {591.0f, 607.5f}}, {{496.2f, 234.0f}, {733.0f, 300.5f}}, {{292.5f, 403.0f}, {448.1f, 445.5f}},
      {{375.5f, 292.2f}, {572.0f, 357.2f}}, {{201.6f, 463.5f}, {439.9f, 506.0f}}, {{253.0f, 334.5f}, {428.6f, 399.5f}},
      {{333.8f, 339.6f}, {570.6f, 406.1f}}, {{816.9f, 338.5f}, {972.5f, 381.0f}}, {{552.7f, 264.1f}, {749.2f, 329.1f}},
      {{295.5f, 285.2f}, {533.8f, 327.7f}}, {{430.3f, 306.3f}, {605.8f, 371.3f}}, {{511.0f, 311.4f}, {747.8f, 377.9f}},
      {{307.3f, 348.6f}, {462.9f, 391.1f}}, {{390.2f, 369.7f}, {586.7f, 434.7f}}, {{472.7f, 257.0f}, {711.0f, 299.5f}},
      {{267.8f, 278.2f}, {443.3f, 343.2f}}, {{858.1f, 65.5f}, {1094.8f, 132.0f}}, {{484.5f, 320.4f}, {640.1f, 362.9f}},
      {{567.4f, 341.5f}, {764.0f, 406.5f}}, {{310.3f, 362.6f}, {548.6f, 405.1f}}, {{445.0f, 250.0f}, {620.5f, 315.0f}},
      {{525.8f, 255.1f}, {762.5f, 321.6f}}, {{322.1f, 292.2f}, {477.7f, 334.7f}}, {{405.0f, 313.4f}, {601.5f, 378.4f}},
      {{487.5f, 334.5f}, {725.8f, 377.0f}}, {{282.6f, 355.6f}, {458.1f, 420.6f}}, {{872.8f, 254.0f}, {1109.6f, 320.5f}},
      {{499.3f, 264.1f}, {654.9f, 306.6f}}, {{242.5f, 285.2f}, {439.1f, 350.2f}}, {{325.0f, 306.3f}, {563.3f, 348.8f}},
      {{459.8f, 327.4f}, {635.3f, 392.4f}}, {{540.6f, 332.6f}, {777.3f, 399.1f}}, {{336.8f, 369.7f}, {492.4f, 412.2f}},
      {{419.8f, 257.0f}, {616.3f, 322.0f}}, {{502.2f, 278.2f}, {740.5f, 320.7f}}, {{297.3f, 299.3f}, {472.9f, 364.3f}},
      {{378.1f, 304.4f}, {614.9f, 370.9f}}, {{514.1f, 341.5f}, {669.7f, 384.0f}}, {{257.3f, 362.6f}, {453.8f, 427.6f}},
      {{339.8f, 250.0f}, {578.1f, 292.5f}}, {{474.6f, 271.1f}, {650.1f, 336.1f}}, {{555.3f, 276.2f}, {792.1f, 342.7f}},
  };
  StandWhereTheyStood(crowd, stood);
}

}  // namespace
}  // namespace test
