#include <gmock/gmock.h>

#include <limits>

#include "engine/canvas/ui.h"
#include "engine/platform/screen.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "game/avatar/figure/avatar.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/production/windows/uui_building_collection.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/tips/uui_notify.h"
#include "game/ui/uui_manager.h"
#include "journeys/figures.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/buildings/upgrades.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

class Mining : public Journey {
 protected:
  int64_t EnterWithMine() {
    const int64_t mine = server.Seed("ada").Building(kMine).BuildingId(kMine);
    player.EnterCastle("ada");
    player.WaitUntil("the mountains are known", [] { return !PlayerDataManager::S().MineralPoints().empty(); });
    player.TapBuilding(mine);
    player.WaitFor("UUIBuildingCollection/BtnAssign");
    return mine;
  }

  const proto::BuildingInfo& Mine(int64_t id) { return PlayerDataManager::S().GetBuildingById(id)->Info(); }

  // Set off with nobody in the team: the page has no free spot, and the notice stands over the line under the title.
  // It reads whole for as long as it shows: on the screen, and below the words along the middle of the title ribbon,
  // which would show through it if it rose onto them as it fades.
  void ExpectTheEmptyTeamsNoticeWhole(std::string_view shot) {
    EnterWithMine();
    player.Tap("UUIBuildingCollection/BtnAssign");
    player.Tap("UUIBuildingCollection/BtnStartCollect");
    ASSERT_EQ(UUIManager::S().LiveTips<UUINotify>().size(), 1) << "nobody is in the team";
    const Box2 screen({0, 0}, Vec2(Screen::Size()));
    const Box2 ribbon = player.Get<UiRect>("UUIBuildingCollection/_ribbon").ScreenBox();
    for (int frame = 0; !UUIManager::S().LiveTips<UUINotify>().empty(); ++frame) {
      const Ref<Node> plate = UUIManager::S().LiveTips<UUINotify>()[0]->Root()->FindBelow("Image");
      if (plate->IsActive() && plate->Get<CanvasGroup>()->Alpha() > 0) {
        const Box2 box = plate->Get<UiRect>()->ScreenBox();
        EXPECT_TRUE(screen.Contains(box)) << "frame " << frame;
        EXPECT_LT(box.max.y, ribbon.Center().y) << "frame " << frame;
        if (frame == 20) player.Screenshot(shot);
      }
      ASSERT_LT(frame, 1000) << "the notice goes in the end";
      Step();
    }
  }
};

TEST_F(Mining, ATeamIsSentToTheMountainAndItsOreIsCollected) {
  const int64_t mine = EnterWithMine();
  player.Tap("UUIBuildingCollection/TextsProduceTipsBtn");
  player.WaitForText("Each trip brings home 6 Wood.");
  player.Screenshot("mine_minerals");
  EXPECT_FALSE(player.Get<UiRect>("UUIBuildingCollection/Mineral_0000/ItemMineralSelect")
                   .ScreenBox()
                   .Overlaps(player.Get<UiRect>("UUIBuildingCollection/Mineral_0000/TextName").ScreenBox()))
      << "the chosen mineral's frame leaves its name clear";
  player.Tap("UUIBuildingCollection/BtnAssign");
  // The team's page is the taller: the corners of the top bar give way to its frame, and its close button shows.
  const Box2 frame = player.Get<UiRect>("UUIBuildingCollection/Frame").ScreenBox();
  for (const char* corner : {"UIPlayerInfo/ObjDayTime", "UIPlayerInfo/ObjPlayerInfo"}) {
    EXPECT_FALSE(player.IsShown(corner) && player.Get<UiRect>(corner).ScreenBox().Overlaps(frame)) << corner;
  }
  player.Reach("UUIBuildingCollection/Close");
  EXPECT_EQ(player.Text("UUIBuildingCollection/collectTF1"), "Every gatherer");
  EXPECT_EQ(player.Text("UUIBuildingCollection/collectTF2"), " adds to the haul");
  player.Tap("UUIBuildingCollection/BtnStartCollect");
  EXPECT_TRUE(server.Requests<proto::C2S_AssignProductionMineral>().empty()) << "nobody in the team yet";

  player.Tap("UUIBuildingCollection/Candidate_0001/RiskerPic");
  EXPECT_EQ(player.Text("UUIBuildingCollection/TipsRiskerName"), "Hazel Appleby");
  player.Screenshot("mine_adventurer_tip");
  player.DragBy("UUIBuildingCollection/Candidate_0000/RiskerPic", {0, 240});
  EXPECT_FALSE(player.IsShown("UUIBuildingCollection/RiskerTips"));
  EXPECT_NE(player.Text("UUIBuildingCollection/Slot_0000/RiskerFigure"), "");
  player.Screenshot("mine_team");
  player.Tap("UUIBuildingCollection/BtnStartCollect");
  ASSERT_EQ(server.Requests<proto::C2S_AssignProductionMineral>().size(), 1);
  EXPECT_EQ(Mine(mine).mineral_id(), 1);
  EXPECT_EQ(Mine(mine).mineral_risker_ids_size(), 1);
  StepSeconds(1);
  EXPECT_NE(player.Text("UUIBuildingCollection/Slot_0000/TextTalk"), "") << "a word on setting off";
  player.Screenshot("mine_departing");
  StepSeconds(2);
  EXPECT_FALSE(player.IsShown("UUIBuildingCollection/Slot_0000/ObjRiskerTalk")) << "said, and done";
  player.WaitFor("UUIBuildingCollection/BtnDetails");
  EXPECT_TRUE(player.IsShown("UIPlayerInfo/ObjDayTime")) << "back on the minerals' page";
  player.Screenshot("mine_gathering");

  const int64_t wood = PlayerDataManager::S().GetItemNumByType(kWood);
  const int32_t ore = Mine(mine).production_gold();
  StepSeconds(31);
  player.WaitFor("UUIBuildingCollection/BtnCollect");
  player.Tap("UUIBuildingCollection/BtnCollect");
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(kWood), wood + ore);
  player.WaitForText(fmt::format("{} Wood went into the warehouse.", ore));
  EXPECT_EQ(Mine(mine).mineral_id(), 0) << "the team came home";
  player.WaitFor("UUIBuildingCollection/BtnAssign");
}

// A mineral of a mountain that the city has not reached yet says what opens it where the haul of a trip stands: no
// count is left without its words, and the window keeps its height, its close button clear of the clock's forecast.
// The notice that Start with nobody in the team brings stands clear of the tip of an adventurer's card tapped while it
// shows, so that the adventurer's name reads, and so does the notice; the tip stands clear of the card's ribbon.
TEST_F(Mining, ANoticeStandsClearOfTheTipOfACardTappedWhileItShows) {
  EnterWithMine();
  player.Tap("UUIBuildingCollection/BtnAssign");
  player.Tap("UUIBuildingCollection/BtnStartCollect");
  ASSERT_EQ(UUIManager::S().LiveTips<UUINotify>().size(), 1) << "nobody is in the team";
  // The card of the best choice: its tip stands over the ribbon on the card's edge as well as over the portrait.
  player.Tap("UUIBuildingCollection/Candidate_0000/RiskerPic");
  ASSERT_TRUE(player.IsShown("UUIBuildingCollection/Candidate_0000/ImgRecommand"));
  EXPECT_FALSE(player.Get<UiRect>("UUIBuildingCollection/RiskerTips")
                   .ScreenBox()
                   .Overlaps(player.Get<UiRect>("UUIBuildingCollection/Candidate_0000/ImgRecommand").ScreenBox()));
  // The card in the middle, whose tip stands under the middle of the screen, where notices come.
  player.Tap("UUIBuildingCollection/Candidate_0002/RiskerPic");
  ASSERT_TRUE(player.IsShown("UUIBuildingCollection/RiskerTips/TipsRiskerName"));
  const Box2 tip = player.Get<UiRect>("UUIBuildingCollection/RiskerTips").ScreenBox();
  for (const float seconds : {0.5f, 1.f}) {
    StepSeconds(seconds);
    const std::vector<Ref<UUINotify>> notices = UUIManager::S().LiveTips<UUINotify>();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_FALSE(notices[0]->Root()->FindBelow("Image")->Get<UiRect>()->ScreenBox().Overlaps(tip)) << seconds;
  }
  player.Screenshot("mine_notice_beside_a_cards_tip");
}

TEST_F(Mining, TheNoticeOfAnEmptyTeamReadsWholeOverAPageWithNoFreeSpot) {
  ExpectTheEmptyTeamsNoticeWhole("mine_notice_empty_team");
}

TEST_F(Mining, TheNoticeOfAnEmptyTeamReadsWholeOverAPageWithNoFreeSpotInChinese) {
  UAppliaction::SetKey("languageCode", "zh");
  ExpectTheEmptyTeamsNoticeWhole("mine_notice_empty_team_zh");
}

// The tip of a card leaves the hint above the cards to be read: it opens beside the card, over the next one, whose
// figure it covers.
TEST_F(Mining, ACardsTipStandsBesideItClearOfTheHintAndOverTheNextFigure) {
  EnterWithMine();
  player.Tap("UUIBuildingCollection/BtnAssign");
  player.Tap("UUIBuildingCollection/Candidate_0001/RiskerPic");
  ASSERT_TRUE(player.IsShown("UUIBuildingCollection/RiskerTips/TipsRiskerName"));
  const Box2 tip = player.Get<UiRect>("UUIBuildingCollection/RiskerTips").ScreenBox();
  EXPECT_FALSE(tip.Overlaps(player.Get<UiRect>("UUIBuildingCollection/TextDragRiskerTips").ScreenBox()));
  EXPECT_FALSE(tip.Overlaps(player.Get<UiRect>("UUIBuildingCollection/Candidate_0001").ScreenBox()))
      << "nor the card that it tells of";
  player.Screenshot("mine_card_tip_beside");
  EXPECT_EQ(PixelsOfFiguresIn(*this, "UUIBuildingCollection/Candidate_0002/RiskerPic", tip), 0);
}

TEST_F(Mining, ALockedMineralSaysWhatOpensItInPlaceOfItsHaul) {
  EnterWithMine();
  StepSeconds(1);  // while the window opens
  // Under the building's own title the page keeps no room for one of its own, which would lift its top so far that
  // the forecast under the clock cut into its close button.
  EXPECT_FALSE(player.Get<UiRect>("UUIBuildingCollection/Close")
                   .ScreenBox()
                   .Overlaps(player.Get<UiRect>("UIPlayerInfo/Day3").ScreenBox()));
  const Box2 frame = player.Get<UiRect>("UUIBuildingCollection/Frame").ScreenBox();
  constexpr std::string_view kIronOre = "UUIBuildingCollection/Mineral_0003/ItemMineralIcon";
  player.Tap(kIronOre);
  player.WaitForText("Needs city level 4");
  EXPECT_FALSE(player.IsShown("UUIBuildingCollection/MineralNum")) << "no haul without its words";
  EXPECT_FALSE(player.IsShown("UUIBuildingCollection/BtnAssign"));
  // Risen, the frame would carry its close button up under the clock's forecast.
  EXPECT_LE(player.Get<UiRect>("UUIBuildingCollection/Frame").ScreenBox().max.y, frame.max.y) << "the frame rises";
  player.Screenshot("mine_mineral_locked");
}

// Recruiting from another building's worker list leaves word for that building's window to open its list again once
// back; the mine's window, shown next, takes no such worker, and the mine's own team page is what it offers.
TEST_F(Mining, AWorkerListLeftForRecruitingElsewhereDoesNotOpenOverTheMine) {
  const int64_t mine = server.Seed("ada").Building(kMine).BuildingId(kMine);
  player.EnterCastle("ada");
  UIBuildingView::SetBackFrom(true);  // as the recruit entry of the farm's worker list leaves it
  player.TapBuilding(mine);
  player.WaitFor("UUIBuildingCollection/BtnAssign");
  StepSeconds(1);
  EXPECT_FALSE(player.IsShown("UIAssignRisker/BtnStartWork"));
  EXPECT_TRUE(server.Requests<proto::C2S_AssignRiskerProductionItem>().empty());
}

// The server sends no team from a mine under upgrade; the mine's window, which its progress tip opens, says why.
TEST_F(Mining, NoTeamSetsOffFromAMineUnderUpgrade) {
  PlayerSeed seed = server.Seed("ada");
  const int64_t mine = seed.Building(kMine).BuildingId(kMine);
  seed.With([&](server::Context& context) {
    proto::BuildingInfo& building = server::BuildingById(context, mine);
    building.set_status(proto::UP);
    building.set_building_cost_id(server::CostOfNextLevel(context, kMine, building.level())->ID);
    building.set_start_time(context.now);
    building.set_end_time(context.now + 3'600'000);
  });
  player.EnterCastle("ada");
  player.WaitUntil("the mountains are known", [] { return !PlayerDataManager::S().MineralPoints().empty(); });
  UIBuildingView::ShowNavigation(mine);  // as the progress tip's button does
  player.Tap("UUIBuildingCollection/BtnAssign");
  player.DragBy("UUIBuildingCollection/Candidate_0000/RiskerPic", {0, 240});
  player.Tap("UUIBuildingCollection/BtnStartCollect");
  player.WaitForText("Work is under way");
  EXPECT_TRUE(server.Requests<proto::C2S_AssignProductionMineral>().empty());
  EXPECT_EQ(Mine(mine).mineral_id(), 0);
  // Nor is another place for the team bought.
  player.WaitFor("UUIBuildingCollection/Slot_0002/AddRoot");
  StepSeconds(5);  // the first notice has gone
  player.Tap("UUIBuildingCollection/Slot_0002/AddRoot");
  player.WaitForText("Work is under way");
  EXPECT_FALSE(player.IsShown("UUIAssetNotEnoughTip"));
  EXPECT_TRUE(server.Requests<proto::C2S_AddProductionLine>().empty());
}

TEST_F(Mining, AGatheringIsFinishedForDiamonds) {
  const int64_t mine = EnterWithMine();
  player.Tap("UUIBuildingCollection/BtnAssign");
  player.DragBy("UUIBuildingCollection/Candidate_0000/RiskerPic", {0, 240});
  player.Tap("UUIBuildingCollection/BtnStartCollect");
  player.WaitFor("UUIBuildingCollection/Mineral_0000/ItemMineralBtnQuick");
  const int64_t wood = PlayerDataManager::S().GetItemNumByType(kWood);
  player.Tap("UUIBuildingCollection/Mineral_0000/ItemMineralBtnQuick");
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  EXPECT_GT(PlayerDataManager::S().GetItemNumByType(kWood), wood);
  EXPECT_EQ(Mine(mine).mineral_id(), 0);
}

TEST_F(Mining, TheLastTeamIsPutBackWithoutThoseWhoHaveLeft) {
  const int64_t mine = EnterWithMine();
  constexpr int64_t kDismissed = 987654321;
  const int64_t tobin = server.Seed("ada").RiskerId(kTobin);
  PlayerDataManager::S().SetCollectPlayersAndBuildingID(mine, {kDismissed, tobin});
  player.Tap("UUIBuildingCollection/BtnAssign");
  EXPECT_EQ(player.Text("UUIBuildingCollection/Slot_0000/RiskerFigure"), "Tobin Barley");
  EXPECT_FALSE(player.IsShown("UUIBuildingCollection/Slot_0001/Selected"));
  EXPECT_TRUE(player.IsShown("UUIBuildingCollection/yipaiqian"));
  player.Tap("UUIBuildingCollection/BtnStartCollect");
  ASSERT_EQ(server.Requests<proto::C2S_AssignProductionMineral>().size(), 1);
  EXPECT_THAT(server.Requests<proto::C2S_AssignProductionMineral>()[0].risker_ids(), testing::ElementsAre(tobin));
}

TEST_F(Mining, AnotherSlotIsBoughtForDiamondsAndThoseAlreadyPlacedStay) {
  EnterWithMine();
  player.Tap("UUIBuildingCollection/BtnAssign");
  player.DragBy("UUIBuildingCollection/Candidate_0000/RiskerPic", {0, 240});
  const std::string placed = player.Text("UUIBuildingCollection/Slot_0000/RiskerFigure");
  const int64_t diamonds = PlayerDataManager::S().GetItemNumByType(kDiamond);
  player.Tap("UUIBuildingCollection/Slot_0002/AddRoot");
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(kDiamond), diamonds - 10);
  player.WaitFor("UUIBuildingCollection/Slot_0003/AddRoot");
  EXPECT_EQ(player.Text("UUIBuildingCollection/Slot_0000/RiskerFigure"), placed);
  EXPECT_FALSE(player.IsShown("UUIBuildingCollection/Slot_0002/AddRoot"));
  player.Screenshot("mine_more_slots");
}

TEST_F(Mining, TheTeamAndItsWordsOnSettingOffFitInChinese) {
  UAppliaction::SetKey("languageCode", "zh");
  EnterWithMine();
  // One title at a time: the panel's over the minerals, the window's own over the team.
  EXPECT_FALSE(player.IsShown("UUIBuildingCollection/_ribbon"));
  EXPECT_TRUE(player.IsShown("UIBuildingView/ImgTitle"));
  player.Tap("UUIBuildingCollection/BtnAssign");
  EXPECT_TRUE(player.IsShown("UUIBuildingCollection/_ribbon"));
  EXPECT_FALSE(player.IsShown("UIBuildingView/ImgTitle"));
  player.DragBy("UUIBuildingCollection/Candidate_0000/RiskerPic", {0, 240});
  EXPECT_EQ(player.Text("UUIBuildingCollection/collectTF2"), "都会增加收获");
  // One sentence in two colours, with no space inside it as Chinese has none between words.
  EXPECT_FLOAT_EQ(player.Get<UiRect>("UUIBuildingCollection/collectTF2").ScreenBox().min.x,
                  player.Get<UiRect>("UUIBuildingCollection/collectTF1").ScreenBox().max.x);
  player.Screenshot("mine_team_zh");
  // The first card half out of the list: its mark goes no further than its figure.
  player.DragBy("UUIBuildingCollection/Candidate_0002/RiskerPic", {-40, 0}, 30);
  StepSeconds(1);
  player.Screenshot("mine_team_scrolled_zh");
  player.Tap("UUIBuildingCollection/BtnStartCollect");
  StepSeconds(1);
  EXPECT_NE(player.Text("UUIBuildingCollection/Slot_0000/TextTalk"), "");
  player.Screenshot("mine_departing_zh");
}

// A card drawn up out of the list is lifted, also at a slant, and the list holds still under it; drawn sideways, the
// list scrolls, unless it is at its end on that side.
TEST_F(Mining, ACardDrawnUpAtASlantIsLiftedAndTheListHoldsStillUnderIt) {
  EnterWithMine();
  player.Tap("UUIBuildingCollection/BtnAssign");
  const auto left_edge = [&] { return player.Get<UiRect>("UUIBuildingCollection/Candidate_0000").ScreenBox().min.x; };
  // The names in the team's slots.
  const auto team = [&] {
    std::vector<std::string> names;
    for (const char* slot : {"UUIBuildingCollection/Slot_0000", "UUIBuildingCollection/Slot_0001"}) {
      const std::string figure = fmt::format("{}/RiskerFigure", slot);
      if (player.IsShown(figure)) names.push_back(player.Text(figure));
    }
    std::ranges::sort(names);
    return names;
  };
  const float before = left_edge();
  player.DragBy("UUIBuildingCollection/Candidate_0001/RiskerPic", {190, 145}, 20);
  StepSeconds(1);
  EXPECT_THAT(team(), testing::ElementsAre("Hazel Appleby"))
      << "towards the second slot, more sideways than up, where the list cannot go";
  player.DragBy("UUIBuildingCollection/Candidate_0000/RiskerPic", {-150, 200}, 20);
  StepSeconds(1);
  EXPECT_THAT(team(), testing::ElementsAre("Hazel Appleby", "Tobin Barley")) << "up at a slant";
  EXPECT_NEAR(left_edge(), before, 1) << "the list held still";
  player.DragBy("UUIBuildingCollection/Candidate_0002/RiskerPic", {-200, 60}, 20);
  StepSeconds(1);
  EXPECT_LT(left_edge(), before - 50) << "sideways, where it can go, it scrolls";
}

// When every card fits, there is nothing to scroll, and a card drawn sideways is lifted too.
TEST_F(Mining, ACardOfAListThatFitsIsLiftedWhicheverWayItIsDrawn) {
  server.Seed("ada").With([](server::Context& context) {
    context.player.mutable_riskers()->DeleteSubrange(3, context.player.riskers_size() - 3);
  });
  EnterWithMine();
  player.Tap("UUIBuildingCollection/BtnAssign");
  const std::string hazel = "UUIBuildingCollection/Candidate_0001";
  ASSERT_EQ(player.Text(hazel + "/RiskerFigure"), "Hazel Appleby") << "the recruit's card comes first";
  const float before = player.Get<UiRect>(hazel).ScreenBox().min.x;
  player.DragBy(hazel + "/RiskerPic", {-200, 60}, 20);
  StepSeconds(1);
  EXPECT_EQ(player.Text("UUIBuildingCollection/Slot_0000/RiskerFigure"), "Hazel Appleby") << "lifted sideways";
  EXPECT_NEAR(player.Get<UiRect>(hazel).ScreenBox().min.x, before, 1);
}

// On the team's page the back button leaves the haul's figure clear; a card of somebody at work elsewhere says so
// within its frame, with the figure greyed; and the whole team, setting off, speaks without one word hiding another.
TEST_F(Mining, TheTeamPageKeepsEachWordClearAndWithinItsFrame) {
  PlayerSeed seed = server.Seed("ada");
  seed.Building(kMine).Selling(seed.BuildingId(kShop), seed.RiskerId(kFinn), 0, 60'000);
  player.EnterCastle("ada");
  player.WaitUntil("the mountains are known", [] { return !PlayerDataManager::S().MineralPoints().empty(); });
  player.TapBuilding(seed.BuildingId(kMine));
  player.Tap("UUIBuildingCollection/BtnAssign");
  player.WaitFor("UUIBuildingCollection/Candidate_0000");
  StepSeconds(1);
  const Box2 back = player.Get<UiRect>("UUIBuildingCollection/Back").ScreenBox();
  for (const char* label : {"UUIBuildingCollection/DetailProduceText", "UUIBuildingCollection/DetailProduceNum"}) {
    EXPECT_FALSE(back.Overlaps(player.Get<UiRect>(label).ScreenBox())) << label;
  }

  const std::string shopkeeper = PlayerDataManager::S().GetRiskerInfoById(seed.RiskerId(kFinn))->Name;
  Ref<Node> finn;
  for (const Ref<Node>& card : player.Find("UUIBuildingCollection/RiskerList").Children()) {
    const Ref<Node> name = card->FindBelow("RiskerFigure");
    if (card->IsActive() && name && name->Get<Text>()->GetText() == shopkeeper) finn = card;
  }
  ASSERT_TRUE(finn) << "the shopkeeper has a card";
  player.ScrollTo("UUIBuildingCollection/" + finn->Name());
  const Ref<Node> busy = finn->FindBelow("WorkingTips");
  ASSERT_TRUE(busy && busy->IsActive());
  const Box2 card = finn->Get<UiRect>()->ScreenBox();
  const Box2 note = busy->Get<UiRect>()->ScreenBox();
  EXPECT_TRUE(glm::all(glm::greaterThanEqual(note.min, card.min)) && glm::all(glm::lessThanEqual(note.max, card.max)))
      << "the busy note stands within its card";
  int parts = 0, grey_parts = 0;
  for (const Ref<MeshRenderer>& part : finn->FindBelow("FigureHolder")->GetAllInTree<MeshRenderer>()) {
    for (const Shared<Material>& material : part->SharedMaterials()) {
      ++parts;
      grey_parts += material->GetFloat(Avatar::kGrayScale) == 1;
    }
  }
  EXPECT_GT(parts, 0) << "the shopkeeper's figure is drawn";
  EXPECT_EQ(grey_parts, parts) << "all in grey";
  player.Screenshot("mine_team_with_a_busy_card");

  player.ScrollTo("UUIBuildingCollection/Candidate_0000");
  player.DragBy("UUIBuildingCollection/Candidate_0000/RiskerPic", {0, 240});
  player.DragBy("UUIBuildingCollection/Candidate_0001/RiskerPic", {0, 240});
  player.Tap("UUIBuildingCollection/BtnStartCollect");
  StepSeconds(1);
  const Box2 first = player.Get<UiRect>("UUIBuildingCollection/Slot_0000/ObjRiskerTalk").ScreenBox();
  const Box2 second = player.Get<UiRect>("UUIBuildingCollection/Slot_0001/ObjRiskerTalk").ScreenBox();
  EXPECT_FALSE(first.Overlaps(second)) << "both speak at once, side by side";
  player.Screenshot("mine_team_speaks");
}

// The top on the screen of the figure below the node, hat and all, as it stands now: each vertex where its bones
// carry it.
float FigureTop(Node& figure, const Canvas& canvas) {
  float top = -std::numeric_limits<float>::infinity();
  const auto see = [&](Vec3 world) { top = std::max(top, canvas.WorldToScreen(world).y); };
  for (const Ref<MeshRenderer>& part : figure.GetAllInTree<MeshRenderer>(Search::kActive)) {
    if (!part->mesh) continue;
    const MeshData& data = part->mesh->Data();
    const Ref<SkinnedMeshRenderer> skinned = part.As<SkinnedMeshRenderer>();
    for (size_t i = 0; i < data.positions.size(); ++i) {
      const Vec4 at(data.positions[i], 1);
      if (!skinned || data.joints.empty() || skinned->bones.size() < data.bind_poses.size()) {
        see(Vec3(part->GetNode().WorldMatrix() * at));
        continue;
      }
      Vec4 moved(0);
      for (int k = 0; k < 4; ++k) {
        const size_t bone = data.joints[i][k];
        if (data.weights[i][k] > 0 && skinned->bones[bone]) {
          moved += data.weights[i][k] * (skinned->bones[bone]->WorldMatrix() * data.bind_poses[bone] * at);
        }
      }
      see(Vec3(moved));
    }
  }
  if (top == -std::numeric_limits<float>::infinity()) ADD_FAILURE() << figure.Path() << " shows no figure";
  return top;
}

// The ribbon of the best choice stands on its card's top edge: whole within the list, clear of the name, and above the
// figure of whoever it marks, the tallest hat included.
TEST_F(Mining, TheBestChoiceRibbonLeavesTheFaceAndTheNameFree) {
  EnterWithMine();
  player.Tap("UUIBuildingCollection/BtnAssign");
  player.WaitFor("UUIBuildingCollection/Candidate_0000");
  StepSeconds(1);
  std::vector<Ref<Node>> cards;
  Ref<Node> best;
  for (const Ref<Node>& card : player.Find("UUIBuildingCollection/RiskerList").Children()) {
    if (!card->IsActive()) continue;
    cards.push_back(card);
    const Ref<Node> ribbon = card->FindBelow("ImgRecommand");
    if (ribbon && ribbon->IsActive()) best = card;
  }
  ASSERT_TRUE(best) << "somebody is the best choice";
  const Ref<UiRect> ribbon = best->FindBelow("ImgRecommand")->Get<UiRect>();
  const Box2 seen = ribbon->ScreenBox();
  const Box2 list = player.Get<UiRect>("UUIBuildingCollection/AssignRiskerScrollView").ScreenBox();
  EXPECT_TRUE(glm::all(glm::greaterThanEqual(seen.min, list.min)) && glm::all(glm::lessThanEqual(seen.max, list.max)))
      << "not cut off by the list";
  EXPECT_FALSE(seen.Overlaps(best->FindBelow("RiskerFigure")->Get<UiRect>()->ScreenBox())) << "the name";
  // Its words keep to the middle of the ribbon, between the tails on either side.
  constexpr float kRibbonTail = 24;
  EXPECT_LE(best->FindBelow("TextRecommand")->Get<Text>()->PreferredWidth(), ribbon->Width() - 2 * kRibbonTail)
      << "the words run over the ribbon's tails";
  // Any of them may be the best choice: the ribbon, where it would stand on each card, clears each figure's top.
  const float ribbon_foot = seen.min.y - best->Get<UiRect>()->ScreenBox().max.y;
  for (const Ref<Node>& card : cards) {
    const float top = FigureTop(*card->FindBelow("FigureHolder"), *ribbon->RootCanvas());
    EXPECT_LE(top, card->Get<UiRect>()->ScreenBox().max.y + ribbon_foot) << card->Path() << ": the figure's top";
  }
  player.Screenshot("mine_team_best_choice");
}

}  // namespace
}  // namespace test
