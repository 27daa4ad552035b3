#include <gmock/gmock.h>

#include <set>

#include "engine/canvas/ui.h"
#include "engine/render/renderers/renderer.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/production/city_promote_com.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/city/ui_association_leveup.h"
#include "game/castle/windows/city/ui_city_level_up.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/data/player_data_manager.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"
#include "game/ui/base/uui_tip.h"
#include "game/ui/uui_manager.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using CityGrowth = Journey;

void GiveExperience(TestServer& server, int64_t exp) {
  server.Seed("ada").With([exp](server::Context& context) { server::Reward(context, {{kCityExp, exp}}); });
}

void CloseCeremony(Player& player) {
  player.WaitUntil("the ceremony may be closed",
                   [&] { return player.Get<Button>("UICityLevelUp/CloseBtn").IsInteractable(); });
  player.Tap("UICityLevelUp/CloseBtn");
  player.WaitUntilGone("UICityLevelUp");
}

TEST_F(CityGrowth, ExperienceOpensTheCeremonyWithWhatIsNew) {
  player.EnterCastle("ada");
  GiveExperience(server, 30);
  player.WaitUntil("the apprenticeship is over", [&] { return PlayerDataManager::S().CityExp() == 30; });
  StepSeconds(8);  // the gain's display, and the apprentice's badge giving way to the bar
  EXPECT_FALSE(player.IsShown("UICityLevelUp")) << "the first experience is no level";

  GiveExperience(server, 40);
  player.WaitUntil("the ceremony opens", [] { return bool(UUIManager::S().GetUIWindow<UICityLevelUp>()); }, 20);
  player.WaitFor("UICityLevelUp/CityLevel");
  EXPECT_EQ(player.Text("UICityLevelUp/CityLevel"), "2");
  EXPECT_FALSE(player.Get<Button>("UICityLevelUp/CloseBtn").IsInteractable()) << "not in the first two seconds";
  player.WaitUntil("the strip of what comes next", [&] { return player.IsShown("UICityLevelUp/bottomNew"); });
  EXPECT_EQ(player.Text("UICityLevelUp/goldReward/TextGoldNum"), "300");
  EXPECT_EQ(player.Text("UICityLevelUp/diamondReward/TextDiamondNum"), "7");
  EXPECT_TRUE(player.IsShown("UICityLevelUp/NewFuncUnlock/Content/item_0"));
  // A card that lands inside the list shows whole as it flies in across the list's right edge; at rest the list's
  // edge cuts them all again.
  const Box2 edge = player.Get<UiRect>("UICityLevelUp/NewFuncUnlock/_viewport").ScreenBox();
  const auto card = [&](int i) { return player.TryFind(fmt::format("UICityLevelUp/Content/item_{}", i)); };
  std::set<int> cut_crossing;
  for (int frame = 0; frame < 90; ++frame) {
    for (int i = 0; card(i); ++i) {
      const Box2 box = card(i)->Get<UiRect>()->ScreenBox();
      const Ref<CanvasGroup> group = card(i)->Get<CanvasGroup>();
      const bool seen = !group || group->Alpha() > 0;
      if (box.min.x < edge.max.x && box.max.x > edge.max.x && seen && (!group || group->IsClipped()))
        cut_crossing.insert(i);
    }
    Step();
  }
  int inside = 0;
  for (int i = 0; card(i); ++i) {
    if (card(i)->Get<UiRect>()->ScreenBox().max.x > edge.max.x) continue;
    ++inside;
    EXPECT_FALSE(cut_crossing.contains(i)) << "card " << i << " was cut on its way in";
    if (const Ref<CanvasGroup> group = card(i)->Get<CanvasGroup>()) EXPECT_TRUE(group->IsClipped()) << i;
  }
  EXPECT_GE(inside, 4);
  std::vector<std::string> named;  // also by the cards still flying in
  for (int i = 0; player.IsShown(fmt::format("UICityLevelUp/Content/item_{}", i)); ++i)
    named.push_back(player.Text(fmt::format("UICityLevelUp/Content/item_{}/TextFuncDeseName", i)));
  EXPECT_THAT(named, testing::IsSupersetOf({"Carrot Soup", "Brick", "Apple"})) << "the goods of level 2's tables";
  EXPECT_THAT(named, testing::Not(testing::Contains(""))) << "every card names its building or good";
  EXPECT_EQ(std::set(named.begin(), named.end()).size(), named.size()) << "each once";
  player.WaitUntil("the card that came in names what is new",
                   [&] { return player.IsShown("UICityLevelUp/tip/TextFuncDeseName"); });
  EXPECT_NE(player.Text("UICityLevelUp/tip/TextFuncDeseName"), "");
  // The names hang below their cells, yet stand whole in the list, above its scroll bar; the list clears the card of
  // what comes next.
  const Box2 viewport = player.Get<UiRect>("UICityLevelUp/NewFuncUnlock/_viewport").ScreenBox();
  const Ref<UiRect> bar = UUIManager::S().GetUIWindow<UICityLevelUp>()->FindChild<UiRect>("_thumb");
  ASSERT_TRUE(bar);
  const float bar_top = bar->ScreenBox().max.y;
  for (size_t i = 0; i < named.size(); ++i) {
    const Box2 name = player.Get<UiRect>(fmt::format("UICityLevelUp/Content/item_{}/TextFuncDeseName", i)).ScreenBox();
    EXPECT_GE(name.min.y, bar_top) << named[i];
    EXPECT_LE(name.max.y, viewport.max.y) << named[i];
  }
  EXPECT_FALSE(player.Get<UiRect>("UICityLevelUp/NewFuncUnlock")
                   .ScreenBox()
                   .Overlaps(player.Get<UiRect>("UICityLevelUp/bottomNew/item0").ScreenBox()));
  // The words of a card of what comes next keep off its rim and the lip at its foot.
  const engine::Insets rim{{10, 12}, {10, 10}};
  for (const char* card : {"item0", "item1", "item2"}) {
    const std::string path = fmt::format("UICityLevelUp/bottomNew/{}", card);
    if (!player.IsShown(path)) continue;
    const Box2 inside = rim.Shrink(player.Get<UiRect>(path).ScreenBox());
    for (const Ref<Text>& text : player.Find(path).GetAllInTree<Text>()) {
      const Box2 words = text->Rect().ScreenBox();
      EXPECT_TRUE(glm::all(glm::lessThanEqual(inside.min, words.min + 0.5f)) &&
                  glm::all(glm::lessThanEqual(words.max, inside.max + 0.5f)))
          << card << " " << text->GetText();
    }
  }
  player.Screenshot("city_level_up");
  CloseCeremony(player);
  EXPECT_EQ(player.Text("UIPlayerInfo/TextLv"), "2");
  player.WaitForText("New Land");  // what the level opens is celebrated after the ceremony
}

// The card of what the next levels open sits just over "Tap anywhere to close", where a player taps: a tap on it
// closes the ceremony too.
TEST_F(CityGrowth, ATapOnTheCardOfWhatComesNextClosesTheCeremony) {
  player.EnterCastle("ada");
  GiveExperience(server, 30);
  player.WaitUntil("the apprenticeship is over", [&] { return PlayerDataManager::S().CityExp() == 30; });
  StepSeconds(8);
  GiveExperience(server, 40);
  player.WaitUntil("the ceremony opens", [] { return bool(UUIManager::S().GetUIWindow<UICityLevelUp>()); }, 20);
  player.WaitUntil("the ceremony may be closed",
                   [&] { return player.Get<Button>("UICityLevelUp/CloseBtn").IsInteractable(); });
  player.WaitUntil("the strip of what comes next", [&] { return player.IsShown("UICityLevelUp/bottomNew/item0"); });
  TapAt(player.Get<UiRect>("UICityLevelUp/bottomNew/item0").ScreenBox().Center());
  player.WaitUntilGone("UICityLevelUp");
}

// A level reached in play, here by a claimed quest's experience, opens its ceremony and then what the level opens,
// the town hall's promotion at level 3, with no new login.
TEST_F(CityGrowth, AClaimedQuestsLevelOpensItsCeremonyAndItsFeatures) {
  constexpr int64_t kShortOfLevelThree = 150;  // level 3 is at 160; the first quest gives 20
  server.Seed("ada").Level(2).Building(kHouse).With(
      [](server::Context& context) { server::SetCount(context, kCityExp, kShortOfLevelThree); });
  player.EnterCastle("ada");
  ASSERT_FALSE(SystemOpenManager::S().IsSystemOpenByName("AssociationUpgrade"));
  player.WaitUntil("the first quest is met", [] {
    const Shared<StoryData> quest = StoryManager::S().GetStoryDataByConfigId(kMoreRoofs);
    return quest && quest->CheckFinishState();
  });
  player.Tap("UICastle/StoryItem_0000/IconQuest");
  player.WaitFor("UIStory/BtnClaim");
  player.Tap("UIStory/BtnClaim");
  player.WaitUntil("the ceremony opens", [] { return bool(UUIManager::S().GetUIWindow<UICityLevelUp>()); }, 30);
  player.WaitFor("UICityLevelUp/CityLevel");
  EXPECT_EQ(player.Text("UICityLevelUp/CityLevel"), "3");
  player.Screenshot("city_level_three_ceremony");
  CloseCeremony(player);
  player.WaitFor("UUIFuncUnlock/TextFuncName");
  EXPECT_TRUE(SystemOpenManager::S().IsSystemOpenByName("AssociationUpgrade"));
  player.Screenshot("city_level_three_promotion_opens");
  const auto close_unlock = [&] {
    player.WaitUntil("the unlock may be closed",
                     [&] { return player.Get<Button>("UUIFuncUnlock/CloseBtn").IsInteractable(); });
    player.Tap("UUIFuncUnlock/CloseBtn");
    player.WaitUntilGone("UUIFuncUnlock/CloseBtn");
  };
  close_unlock();
  EXPECT_FALSE(player.IsShown("UICastle/BtnVidOzBook"));
  player.WaitFor("UUIFuncUnlock/TextFuncName");
  EXPECT_EQ(player.Text("UUIFuncUnlock/TextFuncName"), "The Diary");
  EXPECT_TRUE(SystemOpenManager::S().IsSystemOpenByName("VidOzDiary"));
  player.Screenshot("city_level_three_diary_opens");
  close_unlock();
  // The promotion's unlock has taken the player to the town hall; the castle's button is there behind it.
  player.WaitUntil("the diary's button", [] {
    const Ref<UICastle> castle = UUIManager::S().GetUIWindow<UICastle>();
    const Ref<Button> diary = castle ? castle->FindChild<Button>("BtnVidOzBook") : nullptr;
    return diary && diary->GetNode().IsSelfActive();
  });
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Short of the level, the promotion says which level the city has reached, in red; the workshop that it has stands
// unmarked beside it. Its grey button still answers a tap, with what is missing, and promotes nothing.
TEST_F(CityGrowth, ThePromotionShowsTheCitysLevelAgainstTheLevelItNeeds) {
  server.Seed("ada").Level(2).Building(kWorkshop);
  player.EnterCastle("ada");
  UIAssociationLeveup::Open();
  player.WaitFor("UIAssociationLeveup/promotionBtn");
  StepSeconds(0.5f);
  EXPECT_THAT(player.TextsOf("UIAssociationLeveup/LevUpNeed"),
              testing::ElementsAre("Reach city level 3 (now <color=#FF3D6BFF>2</color>)", "Build a workshop"));
  player.Screenshot("city_promotion_short_of_the_level");
  player.Tap("UIAssociationLeveup/promotionBtn");
  player.WaitForText("Not every condition is met yet.", 1);
  player.Screenshot("city_promotion_not_yet");
  EXPECT_TRUE(player.IsShown("UIAssociationLeveup/promotionBtn"));
  EXPECT_EQ(server::PropertyOf(server.GetPlayer("ada"), proto::CityPromotion), 0);
}

// At the level that the promotion needs but without a workshop, the workshop is the condition in red and the level
// stands plain, in both languages.
TEST_F(CityGrowth, ThePromotionMarksTheBuildingThatIsStillMissing) {
  struct Case {
    const char* language;
    std::vector<std::string> conditions;
  };
  const Case cases[] = {
      {"en", {"Reach city level 3 (now 3)", "<color=#FF3D6BFF>Build a workshop</color>"}},
      {"zh", {"城市达到3级（现为3级）", "<color=#FF3D6BFF>建造一座工坊</color>"}},
  };
  server.Seed("ada").Level(3);
  for (const Case& c : cases) {
    UAppliaction::SetKey("languageCode", c.language);
    if (std::string_view(c.language) == "en") {
      player.EnterCastle("ada");
    } else {
      player.Restart();
    }
    UIAssociationLeveup::Open();
    player.WaitFor("UIAssociationLeveup/promotionBtn");
    StepSeconds(0.5f);
    EXPECT_THAT(player.TextsOf("UIAssociationLeveup/LevUpNeed"), testing::ElementsAreArray(c.conditions));
    player.Screenshot(fmt::format("city_promotion_without_the_workshop_{}", c.language));
    player.Tap("UIAssociationLeveup/CloseBtn");
    player.WaitUntilGone("UIAssociationLeveup/promotionBtn");
  }
}

// The promotion is a box over the castle: the back key and a tap beside it close it, as they close other boxes, and
// neither asks whether to leave the game.
TEST_F(CityGrowth, TheBackKeyAndATapBesideItCloseThePromotion) {
  player.EnterCastle("ada");
  const auto open = [&] {
    UIAssociationLeveup::Open();
    player.WaitFor("UIAssociationLeveup/promotionBtn");
    StepSeconds(1);  // a box heeds a tap outside once it has stood a moment
  };
  open();
  PressKey(Key::kBack);
  Step(3);
  player.WaitUntilGone("UIAssociationLeveup/promotionBtn");
  EXPECT_FALSE(player.IsShown("UUIMessageBox"));

  open();
  const Box2 panel = player.Get<UiRect>("UIAssociationLeveup/Panel").ScreenBox();
  TapAt(Vec2(panel.min.x / 2, panel.Center().y));
  player.WaitUntilGone("UIAssociationLeveup/promotionBtn");
  EXPECT_FALSE(player.IsShown("UUIMessageBox"));
  PressKey(Key::kBack);
  Step(3);
  EXPECT_EQ(player.Text("UUIMessageBox/lb_notify"), "Leave the game?") << "with the box closed, the key asks";
}

TEST_F(CityGrowth, WithItsConditionsMetTheStarPromotesTheCityAndChangesTheTownHall) {
  server.Seed("ada").Level(3).Building(kWorkshop);
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> town_hall = CastlePerceptionView::S().FindOne<CastleBuildingView>(
      [](const CastleBuildingView& view) { return view.Config() && view.Config()->ID == kTownHall; });
  ASSERT_TRUE(town_hall);
  CastleGate::CameraControllor()->SetLookAt(town_hall->WorldCenter());
  const Ref<Node> star = player.WaitForThePromotionStar();
  player.Screenshot("city_promotion_star");
  player.Tap(*star);
  player.WaitFor("UIAssociationLeveup/promotionBtn");
  EXPECT_EQ(player.Text("UIAssociationLeveup/CurCityLabel"), "Village");
  EXPECT_EQ(player.Text("UIAssociationLeveup/NextCityLabel"), "Town");
  player.Screenshot("city_promotion");
  player.Tap("UIAssociationLeveup/promotionBtn");
  player.WaitUntilGone("UIAssociationLeveup");
  player.WaitUntil("the city is a town", [] { return PlayerDataManager::S().CityPromotion() == 1; });
  EXPECT_EQ(server::PropertyOf(server.GetPlayer("ada"), proto::CityPromotion), 1);
  player.WaitForText("Your city has been promoted!");
  float tower = std::numeric_limits<float>::lowest();
  for (const Ref<MeshRenderer>& part : town_hall->Building().GetAllInTree<MeshRenderer>(engine::Search::kActive)) {
    tower = std::max(tower, part->Bounds().max.y);
  }
  EXPECT_GE(town_hall->WorldTop().y, tower) << "the tips stand over the town's taller tower, not inside it";
  player.Screenshot("city_promoted");
  // The houses up by the quests' button have no room to rise over one another under the top bar: their tips still
  // lie on none of the others.
  const std::set<std::string_view> over_buildings = {"UUILevelUp", "UITopStopReason", "UUITipProduceList",
                                                     "UUITipProcessState", "TIPBuildReward"};
  std::vector<Ref<UUITip>> tips;
  for (const Ref<UUITip>& tip : UUIManager::S().LiveTips<UUITip>()) {
    if (tip->Root()->IsActive() && over_buildings.contains(tip->ClassName()) && ShownBox(*tip->Root()).Size().x > 0)
      tips.push_back(tip);
  }
  ASSERT_GE(tips.size(), 4u);
  for (auto one = tips.begin(); one != tips.end(); ++one) {
    for (auto other = std::next(one); other != tips.end(); ++other) {
      EXPECT_FALSE(ShownBox(*(*one)->Root()).Overlaps(ShownBox(*(*other)->Root())))
          << (*one)->ClassName() << " and " << (*other)->ClassName();
    }
  }
  EXPECT_FALSE(UAppliaction::Get<CastleGate>()->cityPromoteCom()->CanLevelUp())
      << "the town's conditions are not met yet";
}

}  // namespace
}  // namespace test
