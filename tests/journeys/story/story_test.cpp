#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/story_data.h"
#include "game/story/story_help_base.h"
#include "game/story/story_manager.h"
#include "game/story/windows/cutscene/ui_select_story.h"
#include "game/story/windows/ui_requisition.h"
#include "game/story/windows/ui_story.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using Story = Journey;

// The talk with the guard, which begins once the first quest is claimed; then the letter from the capital.
constexpr int32_t kGateWatch = 5, kNameTheCity = 6;

void OpenBookOn(int32_t config_id) {
  const Ref<UIStory> book = UUIManager::S().TryToCreateWindow<UIStory>();
  ASSERT_TRUE(book);
  book->RefreshView(StoryManager::S().GetStoryDataByConfigId(config_id));
  book->ShowAsNavigationWindow();
}

void Claimed(server::Context& context, int32_t config_id) {
  auto& quests = *context.player.mutable_quests();
  auto known = std::ranges::find(quests, config_id, &proto::QuestInfo::config_id);
  proto::QuestInfo& quest = known != quests.end() ? *known : *context.player.add_quests();
  if (quest.id() == 0) quest.set_id(context.NewId());
  quest.set_config_id(config_id);
  quest.set_status(proto::QST_SUCCESS);
}

proto::QuestStatusType StatusOnServer(TestServer& server, int32_t config_id) {
  const server::Player ada = server.GetPlayer("ada");
  const auto quest = std::ranges::find(ada.quests(), config_id, &proto::QuestInfo::config_id);
  return quest == ada.quests().end() ? proto::QST_None : quest->status();
}

bool IsMet(int32_t config_id) {
  const Shared<StoryData> quest = StoryManager::S().GetStoryDataByConfigId(config_id);
  return quest && quest->CheckFinishState();
}

// The quest list opens the book on its quest; a met quest is claimed there, the server holds it, and the page turns
// to the next; Go then takes the camera to the bakery and opens its panel.
TEST_F(Story, AClaimTurnsThePageAndGoOpensTheBakery) {
  server.Seed("ada").Level(2).Building(kHouse);
  player.EnterCastle("ada");
  player.WaitUntil("the first quest is met", [] { return IsMet(kMoreRoofs); });
  player.Tap("UICastle/StoryItem_0000/IconQuest");
  player.WaitFor("UIStory/BtnClaim");
  EXPECT_TRUE(player.Reads(player.Text("UIStory/TextTitle"), "More Roofs"));
  EXPECT_FALSE(player.IsShown("UIStory/BtnGo"));
  player.Screenshot("story_window_claim");

  player.Tap("UIStory/BtnClaim");
  player.WaitUntil("the server holds the claim",
                   [&] { return StatusOnServer(server, kMoreRoofs) == proto::QST_SUCCESS; });
  player.WaitUntil("the page turns", [&] { return player.Reads(player.Text("UIStory/TextTitle"), "A Full Larder"); });
  EXPECT_TRUE(player.IsShown("UIStory/BtnGo"));
  EXPECT_FALSE(player.IsShown("UIStory/catIcon"));
  player.Screenshot("story_window");

  player.Tap("UIStory/BtnGo");
  player.WaitUntilGone("UIStory");
  player.WaitFor("UIBuildingView");
  const Ref<UIBuildingView> panel = UUIManager::S().GetUIWindow<UIBuildingView>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->GetBuildingDataID(), kBakery);
}

// The last quest of a section shows the section's closing words before its claim goes: a second tap on Claim in the
// meantime claims nothing more, and the server refuses nothing.
TEST_F(Story, ASecondTapWhileTheSectionClosesClaimsOnce) {
  server.Seed("ada").Level(2).Item(kBread, 30).With([](server::Context& context) { Claimed(context, kMoreRoofs); });
  player.EnterCastle("ada");
  player.WaitUntil("the larder is full", [] { return IsMet(kFullLarder); });
  OpenBookOn(kFullLarder);
  player.Tap("UIStory/BtnClaim");
  player.Tap("UIStory/BtnClaim");
  player.WaitUntil("the server holds the claim",
                   [&] { return StatusOnServer(server, kFullLarder) == proto::QST_SUCCESS; });
  StepSeconds(1);
  EXPECT_EQ(std::ranges::count(server.RequestNames(), std::string("C2S_QuestReward")), 1);
}

// Go on the quest of the guard's word walks the camera to the guard, who speaks; the end of the talk reaches the
// server, which counts it for the quest.
TEST_F(Story, TheGuardsTalkCountsForItsQuest) {
  server.Seed("ada").Level(2).With([](server::Context& context) { Claimed(context, kMoreRoofs); });
  player.EnterCastle("ada");
  player.WaitUntil("the guard's quest", [] { return bool(StoryManager::S().GetStoryDataByConfigId(kGateWatch)); });
  OpenBookOn(kGateWatch);
  player.WaitFor("UIStory/BtnGo");
  EXPECT_TRUE(player.Reads(player.Text("UIStory/TextTitle"), "A Word at the Gate"));
  player.Tap("UIStory/BtnGo");
  player.ReadTheDialog();
  player.WaitUntil("the talk counts", [] { return IsMet(kGateWatch); });
}

// A city of eight adventurers has not met the quest for a ninth: Go on it opens the shop, where one is hired, and asks
// for no help step that the quest lacks.
TEST_F(Story, GoOnTheQuestForANewFaceOpensTheShop) {
  server.Seed("ada").Level(2);
  player.EnterCastle("ada");
  player.WaitUntil("the newcomer's quest", [] { return bool(StoryManager::S().GetStoryDataByConfigId(kNewFace)); });
  ASSERT_FALSE(IsMet(kNewFace));
  std::vector<std::string> warnings;
  const engine::LogListener listener(
      [&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::kWarning) warnings.emplace_back(line);
      },
      engine::LogListener::Muted::kHear);
  OpenBookOn(kNewFace);
  player.WaitFor("UIStory/BtnGo");
  player.Tap("UIStory/BtnGo");
  player.WaitUntilGone("UIStory");
  player.WaitFor("UIRecruitRisker/Offer_0000/BtnBuy");
  EXPECT_THAT(warnings, testing::Not(testing::Contains(testing::HasSubstr("index out of array"))));
}

// The letter of the quest's help takes the city's name: the stamp comes down, and 1.8 s after the tap the server
// holds the name, once however often the seal is tapped; the top bar shows it, and the quest is met.
TEST_F(Story, TheLetterNamesTheCityAndTheTopBarShowsIt) {
  server.Seed("ada").Level(2).With([](server::Context& context) {
    Claimed(context, kMoreRoofs);
    Claimed(context, kGateWatch);
  });
  player.EnterCastle("ada");
  player.WaitUntil("the letter's quest", [] { return bool(StoryManager::S().GetStoryDataByConfigId(kNameTheCity)); });
  OpenBookOn(kNameTheCity);
  player.Tap("UIStory/BtnGo");
  player.WaitFor("UIRequisition/InputName");
  EXPECT_FALSE(player.IsShown("UIRequisition/ImgStamp"));
  player.Screenshot("requisition_letter");

  player.TypeInto("UIRequisition/InputName", "");
  player.Tap("UIRequisition/BtnSubmit");
  player.WaitForText("The register needs a name. Write one first.");
  player.TypeInto("UIRequisition/InputName", "Ravensby");
  player.Tap("UIRequisition/BtnSubmit");
  player.Tap("UIRequisition/BtnSubmit");
  StepSeconds(1.3);
  EXPECT_TRUE(player.IsShown("UIRequisition/ImgStamp"));
  EXPECT_TRUE(server.Requests<proto::C2S_UpdateCityName>().empty()) << "sent only as the stamp has dried";
  StepSeconds(0.6);
  player.WaitUntil("the server holds the name",
                   [&] { return server.GetPlayer("ada").role().city_name() == "Ravensby"; });
  player.WaitUntilGone("UIRequisition");
  EXPECT_EQ(server.Requests<proto::C2S_UpdateCityName>().size(), 1);
  EXPECT_EQ(server.GetPlayer("ada").role().application_process(), 2);
  player.WaitUntil("the top bar names the city",
                   [&] { return player.Text("UIPlayerInfo/TextCityTitle") == "Ravensby"; });
  player.WaitUntil("the letter's quest is met", [] { return IsMet(kNameTheCity); });
  player.Screenshot("requisition_city_named");
}

// The server gives the lead of a city of the fourth level a free story when its time comes; half a second later the
// story's cutscene plays and stops at its question. The answer reaches the server once the choice is made, and the
// store keeps the record that the biography shows; the story goes on, in a letter, when the next one is due.
TEST_F(Story, AFreeStoryPlaysItsChoiceAndTheAnswerIsKept) {
  const auto due = [](server::Context& context) { context.player.set_next_free_story(context.now); };
  const int64_t lead = server.Seed("ada").Level(4).RiskerId(kLead);
  player.EnterCastle("ada");
  server.Seed("ada").With(due);
  player.WaitUntil("the story's cutscene", [] { return CutsceneMgr::S().InCutscene(); });
  player.WaitFor("UUIDailog/bt_countine_left");
  EXPECT_TRUE(player.Reads(player.Text("UUIDailog/lb_left"), "A wolf, right on the road! It hasn't seen me yet."));
  player.Screenshot("free_story_sighted");
  player.WaitFor("UISelectStory/Btn02");
  EXPECT_FALSE(player.IsShown("UISelectStory/Btn03"));
  EXPECT_TRUE(server.Requests<proto::C2S_SelectFreeStory>().empty());
  player.Screenshot("free_story_choice");
  player.Tap("UISelectStory/Btn01");
  player.WaitUntil("the server keeps the answer", [&] {
    const server::Player ada = server.GetPlayer("ada");
    return ada.free_stories_size() == 1 && ada.free_stories(0).current().story_size() == 1;
  });
  EXPECT_EQ(server.GetPlayer("ada").free_stories(0).current().story(0).option(), 0);
  player.WaitUntil("the store keeps it", [&] { return bool(PlayerDataManager::S().GetStoryManager(lead)); });
  EXPECT_EQ(PlayerDataManager::S().GetStoryManager(lead)->acceptable().id(), 2) << "the line goes on";
  player.WaitUntil("the cutscene ends", [] { return !CutsceneMgr::S().InCutscene(); });

  server.Seed("ada").With(due);
  player.WaitFor("UIFreeStoreRequisition/TextFreeStory");
  EXPECT_FALSE(player.IsShown("UIFreeStoreRequisition/BtnSubmit"));
  player.Screenshot("free_story_letter");
  StepSeconds(1);
  TapAt({40, 40});  // beside the letter
  player.WaitUntilGone("UIFreeStoreRequisition");
  player.WaitUntil("the line is closed", [&] {
    const server::Player ada = server.GetPlayer("ada");
    return ada.free_stories_size() == 1 && ada.free_stories(0).completed_size() == 1;
  });
}

// A step of help goes to the first of its buildings that stands, or says why there is none; a parameter that does not
// parse ends a strict step silently and reads 0 in a lenient one, and a kind that is not known only says its name.
TEST_F(Story, HelpStepsFindTheirPlaceOrSayWhyNot) {
  SetTable<row::QuestHelp>(R"([
    {"ID": 1, "HelpType": "SelectBuilding", "HelpParam": ["6|4", "Quest_Help_NoBakery"]},
    {"ID": 2, "HelpType": "SelectBuilding", "HelpParam": ["6|8", "Quest_Help_NoBakery"]},
    {"ID": 3, "HelpType": "OpenRikser", "HelpParam": ["x"]},
    {"ID": 4, "HelpType": "HelpDialog", "HelpParam": ["x"]},
    {"ID": 5, "HelpType": " Nowhere ", "HelpParam": []}])");
  std::vector<std::string> warnings;
  const engine::LogListener listener{[&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::kWarning) warnings.emplace_back(line);
  }};
  server.Seed("ada");
  player.EnterCastle("ada");
  const auto help = [](int32_t id) { StoryHelpBase::Create(FindRow<row::QuestHelp>(id))->HandleHelp(); };

  help(1);
  player.WaitFor("UIBuildingView");
  EXPECT_EQ(UUIManager::S().GetUIWindow<UIBuildingView>()->GetBuildingDataID(), kBakery) << "no workshop stands";
  UUIManager::S().GetUIWindow<UIBuildingView>()->HideWindow();
  player.WaitUntilGone("UIBuildingView");
  help(2);
  player.WaitForText("Build a bakery first");

  help(3);
  StepSeconds(0.5);
  EXPECT_FALSE(player.IsShown("UIAdventurerList"));
  EXPECT_TRUE(log.TakeErrors().empty());
  help(4);
  StepSeconds(0.5);
  EXPECT_FALSE(player.IsShown("UUIDailog"));
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("IntParse Error for str:x return 0")));
  warnings.clear();
  help(5);
  EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Nowhere")));
}

// The book's contents name the chapters; a chapter that has not begun says so and opens nothing.
TEST_F(Story, TheBookOpensOnlyChaptersThatHaveBegun) {
  server.Seed("ada").Level(2);
  player.EnterCastle("ada");
  player.WaitUntil("the first quest", [] { return bool(StoryManager::S().GetStoryDataByConfigId(kMoreRoofs)); });
  UUIManager::S().TryToCreateWindow<UIStoryBook>()->ShowAsNavigationWindow();
  player.WaitFor("UIStoryBook/BtnChapter1");
  EXPECT_FALSE(player.IsShown("UIStoryBook/BtnChapter3")) << "there is no third chapter";
  player.Screenshot("story_book");
  player.Tap("UIStoryBook/BtnChapter2");
  player.WaitForText("This part of the story has not begun yet.");
  EXPECT_FALSE(player.IsShown("UIStory"));
  player.Tap("UIStoryBook/BtnChapter1");
  player.WaitFor("UIStory/BtnGo");
  EXPECT_TRUE(player.Reads(player.Text("UIStory/TextTitle"), "More Roofs"));
  player.Tap("UIStory/BtnBack");
  player.WaitFor("UIStoryBook/BtnChapter1");
}

// Each window of the story, in English and Chinese, at the narrowest and the widest screen.
TEST_F(Story, TheWindowsReadInBothLanguages) {
  server.Seed("ada").Level(2).With([](server::Context& context) {
    Claimed(context, kMoreRoofs);
    Claimed(context, kGateWatch);
  });
  player.EnterCastle("ada");
  // Long enough for a window to have grown to its size.
  constexpr double kOpened = 0.6;
  const auto shot = [&](auto window, std::string_view shown, std::string_view name) {
    window->ShowUseInnerType();
    player.WaitFor(shown);
    StepSeconds(kOpened);
    player.Screenshot(name);
    window->HideWindow();
    StepSeconds(0.5);
  };
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    player.Restart();
    player.WaitUntil("the quests", [] { return bool(StoryManager::S().GetStoryDataByConfigId(kNameTheCity)); });
    for (const engine::Int2 size : {engine::Int2(1024, 768), engine::Int2(2560, 1080)}) {
      engine::Screen::SetSize(size);
      const std::string suffix = fmt::format("{}_{}", language, size.x);
      OpenBookOn(kFullLarder);
      player.WaitFor("UIStory/BtnGo");
      player.Screenshot("story_window_" + suffix);
      UUIManager::S().GetUIWindow<UIStory>()->HideWindow();
      StepSeconds(0.5);
      shot(UUIManager::S().TryToCreateWindow<UIStoryBook>(), "UIStoryBook/BtnChapter1", "story_book_" + suffix);
      shot(UUIManager::S().TryToCreateWindow<UIRequisition>(), "UIRequisition/InputName", "requisition_" + suffix);
      const Ref<UIFreeStoreRequisition> letter = UUIManager::S().TryToCreateWindow<UIFreeStoreRequisition>();
      letter->FreeStoryOpenMail(Root().Item("FreeStory_Wolf_Mail"), {});
      shot(letter, "UIFreeStoreRequisition/TextFreeStory", "free_story_letter_" + suffix);
      UISelectStory::SelectScene(FindRow<row::Cutscene>(1), [](int32_t) {});
      shot(UUIManager::S().TryToCreateWindow<UISelectStory>(), "UISelectStory/Btn02", "free_story_choice_" + suffix);
      UISelectStory::SelectScene(nullptr, {});
      const Ref<UIRequisitionNotify> notice = UUIManager::S().TryToCreateWindow<UIRequisitionNotify>();
      notice->SetData(kNameTheCity);
      shot(notice, "UIRequisitionNotify/TextDesc", "requisition_notify_" + suffix);
    }
  }
}

// The first chapter's closing page: the mayor asks how the town is to remember it, and the answer is stamped on the
// page, kept, and the chapter's reward claimed.
TEST_F(Story, TheFirstChaptersEndAsksHowToRememberItAndStampsTheAnswer) {
  constexpr int32_t kChapterOneEnd = 7, kChapterEndLesson = 3001;
  WithTheShippedLessons();
  server.Seed("ada").Level(2).With([](server::Context& context) {
    for (const int32_t quest : {kMoreRoofs, kGateWatch, kNameTheCity, kFullLarder, kHelpingHands})
      Claimed(context, quest);
  });
  player.EnterCastle("ada");
  player.WaitUntil("the chapter's end is reached",
                   [] { return bool(StoryManager::S().GetStoryDataByConfigId(kChapterOneEnd)); });
  OpenBookOn(kChapterOneEnd);
  player.WaitFor("UIStory/TextEnd");
  player.WaitFor("UUIDailog/UIOptionGrid/bt_option_0001");
  StepSeconds(0.5f);
  player.Screenshot("story_chapter_end_choice");
  EXPECT_FALSE(player.IsShown("UIStory/ImgGoodMark"));
  EXPECT_FALSE(player.IsShown("UIStory/ImgBadMark"));

  player.Tap("UUIDailog/UIOptionGrid/bt_option_0001");
  player.WaitUntil("the server holds the claim",
                   [&] { return StatusOnServer(server, kChapterOneEnd) == proto::QST_SUCCESS; });
  player.WaitFor("UIStory/ImgBadMark");
  player.Screenshot("story_chapter_end_stamped");
  EXPECT_FALSE(player.IsShown("UIStory/ImgGoodMark"));
  const auto kept = StoryManager::S().GetStorySignSaveDataByID(kChapterOneEnd);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->boo()) << "the second answer, thanks, is the book's other ending";
  player.WaitUntil("the lesson is kept",
                   [&] { return std::ranges::count(server.GetPlayer("ada").guide_records(), kChapterEndLesson) > 0; });
  player.WaitUntil("the next chapter opens",
                   [&] { return player.Reads(player.Text("UIStory/TextTitle"), "A Grander Hall"); });
}

}  // namespace
}  // namespace test
