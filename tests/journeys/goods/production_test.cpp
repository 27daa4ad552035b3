#include <map>
#include <utility>

#include "engine/canvas/ui.h"
#include "engine/platform/preferences.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/tips/building_tips.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/item_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/risker/windows/work/ui_assign_risker_impl.h"
#include "game/ui/tips/uui_notify.h"
#include "game/ui/uui_manager.h"
#include "journeys/figures.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

class Production : public Journey {
 protected:
  static CastleGate& Gate() { return *Root().G<CastleGate>(); }

  // Hazel farms badly and Mabel well; the farm's work goes by farming.
  void Enter() {
    const int64_t hazel = seed.RiskerId(kHazel), mabel = seed.RiskerId(kMabel);
    seed.With([&](server::Context& context) {
      server::SetValue(server::RiskerById(context, hazel), proto::FarmeProduction, 0);
      server::SetValue(server::RiskerById(context, mabel), proto::FarmeProduction, 95);
    });
    player.EnterCastle("ada");
    farm_ = CastlePerceptionView::S().FindBuilding(seed.BuildingId(kFarm));
    ASSERT_TRUE(farm_);
  }

  void OpenFarm() {
    Gate().CameraControllor()->SetLookAt(farm_->WorldTop());
    StepSeconds(2);
    const Vec3 seen = Gate().CameraControllor()->CastleCamera->WorldToScreen(farm_->WorldCenter());
    TapAt({seen.x, seen.y});
    player.WaitFor("UIBuildingView/ObjGoods");
    StepSeconds(1);
  }

  // Gives the bakery its first cook, and expects the notice to name the cook's skill as the worker panel does.
  void ExpectTheNewCookToldBy(std::string_view skill_name, std::string_view notice) {
    Enter();
    player.TapBuilding(seed.BuildingId(kBakery));
    player.Tap("UIBuildingView/BtnAddWorker");
    player.WaitFor("UIAssignRisker/Candidate_0000");
    const std::string first = player.IsShown("UIAssignRisker/Candidate_0000/ImgPic") ? "UIAssignRisker/Candidate_0000"
                                                                                     : "UIAssignRisker/Candidate_0001";
    player.Tap(first + "/ImgPic");
    player.Tap(first + "/SelectRiskerBtn");
    StepSeconds(1.5f);
    const std::string skill = player.Text("UIAssignRisker/TxtProperty");
    ASSERT_TRUE(player.Reads(skill, skill_name, Player::Wording::kStart)) << skill;
    player.Tap("UIAssignRisker/BtnStartWork");
    player.WaitForText(fmt::vformat(notice, fmt::make_format_args(skill)));
    player.Screenshot(fmt::format("production_bakery_at_work_{}", skill_name == "Cooking" ? "en" : "zh"));
  }

  // Chooses the adventurer of that name and starts the work.
  void Assign(std::string_view name) {
    player.ChooseCandidate(name);
    player.Tap("UIAssignRisker/BtnStartWork");
    player.WaitUntilGone("UIAssignRisker");
    StepSeconds(0.5f);
  }

  void DropRecipeOnLine(int recipe, int line) {
    player.WaitForInput();
    const Vec2 target = player.Reach(player.Find(fmt::format("UIBuildingView/Line_{:04}/ImgGoods", line)));
    player.DragTo(fmt::format("UIBuildingView/Recipe_{:04}/ImgGoods", recipe), target, 12);
    StepSeconds(0.5f);
  }

  std::vector<proto::BuildingProductionInfo> Lines() {
    std::vector<proto::BuildingProductionInfo> lines;
    const server::Player player = server.GetPlayer("ada");
    for (const auto& line : player.production_lines()) {
      if (line.building_id() == seed.BuildingId(kFarm)) lines.push_back(line);
    }
    return lines;
  }
  int64_t Count(int32_t item) { return server::CountOf(server.GetPlayer("ada"), item); }
  static std::string WoodCell() {
    for (const auto& [id, item] : PlayerDataManager::S().MainItems()) {
      if (item->Type() == kWood) return fmt::format("UIWarehouse/warehouse_{:04}", item->Index());
    }
    ADD_FAILURE() << "no stack of wood";
    return {};
  }
  Box2 Card() { return player.Find("UIBuildingView/ObjLeftInfo").Get<UiRect>()->ScreenBox(); }
  // The worker card holds its name, skill and button.
  void ExpectTheCardWhole() {
    const Box2 card = Card();
    for (const char* part : {"TextRiskerName", "TxtProperty", "TextDragOutRisker", "ImgClickChange"}) {
      const std::string path = std::string("UIBuildingView/") + part;
      if (!player.IsShown(path)) continue;
      const Box2 box = player.Find(path).Get<UiRect>()->ScreenBox();
      EXPECT_TRUE(card.Contains(box.min) && card.Contains(box.max - Vec2(1))) << part << " leaves the card";
    }
  }
  int64_t Duration(int line) { return Lines().at(line).end_time() - Lines().at(line).start_time(); }

  // The worker earns experience while the window is open: its label hops and rests inside the portrait, never on the
  // job's heading over the card.
  void ExpectAnExpGainClearOfTheHeading(std::string_view shot) {
    Enter();
    OpenFarm();
    player.Tap("UIBuildingView/BtnAddWorker");
    player.WaitFor("UIAssignRisker/Candidate_0000");
    Assign("Hazel");
    const Shared<RiskerInfoData> hazel = PlayerDataManager::S().GetRiskerInfoById(seed.RiskerId(kHazel));
    server::SetValue(hazel->MutableInfo(), proto::RPT_Exp, static_cast<int32_t>(hazel->CurrentExp()) + 2);
    UUIManager::S().UpdateUIData();  // as after the push of the worker
    StepSeconds(0.05f);
    Node& window = player.Find("UIBuildingView/ObjLeftInfo");
    const Box2 heading = player.Find("UIBuildingView/TextJobDesc").Get<UiRect>()->ScreenBox();
    const Box2 portrait = player.Find("UIBuildingView/ImgRisker").Get<UiRect>()->ScreenBox();
    // Frame by frame, for the whole of its second; the picture of its hop is taken without stepping the game.
    constexpr int kFramesOfItsSecond = 30, kFrameOfTheShot = 6;
    int seen = 0;
    for (Ref<Node> label = window.FindBelow("lbExp"); label && seen <= kFramesOfItsSecond;
         label = window.FindBelow("lbExp")) {
      const Box2 box = label->Get<UiRect>()->ScreenBox();
      SCOPED_TRACE(seen);
      EXPECT_FALSE(box.Overlaps(heading)) << "the label is on the heading";
      EXPECT_GE(box.min.y, portrait.min.y) << "the label leaves the portrait";
      if (seen++ == kFrameOfTheShot) {
        EngineHarness::Screenshot(shot);
        EXPECT_THAT(player.TextFaults(), testing::IsEmpty());
      }
      Step();
    }
    EXPECT_GE(seen, kFramesOfItsSecond - 2) << "the label shows for the whole of its second";
  }

  // The notice that a new worker has gone to work reads, as it stands and as it rises and fades, clear of the hint
  // over the lines that tells what to do next, and of the farm's title, once they stand still after sliding back in.
  void ExpectTheNewWorkersNoticeClearOfTheHint(std::string_view shot) {
    Enter();
    OpenFarm();
    player.Tap("UIBuildingView/BtnAddWorker");
    player.WaitFor("UIAssignRisker/Candidate_0000");
    player.ChooseCandidate("Hazel");
    player.Tap("UIAssignRisker/BtnStartWork");
    std::map<std::string, Box2> before;
    size_t seen = 0;
    for (int frame = 0; frame < 150; ++frame) {
      Step();
      if (frame == 40) player.Screenshot(shot);
      for (const Ref<UUINotify>& notice : UUIManager::S().LiveTips<UUINotify>()) {
        const Ref<Node> plate = notice->Root()->FindBelow("Image");
        if (plate->Get<CanvasGroup>()->Alpha() <= 0) continue;
        ++seen;
        const Box2 box = plate->Get<UiRect>()->ScreenBox();
        for (const std::string part : {"UIBuildingView/ProductDrugTips", "UIBuildingView/ImgTitle"}) {
          if (!player.IsShown(part)) continue;
          const Box2 still = player.Get<UiRect>(part).ScreenBox();
          const bool moved = std::exchange(before[part], still) != still;
          EXPECT_FALSE(!moved && box.Overlaps(still)) << part << ", frame " << frame;
        }
      }
    }
    EXPECT_GT(seen, 0) << "the notice showed";
  }

  PlayerSeed seed = server.Seed("ada");
  Ref<CastleBuildingView> farm_;
};

// The tip of a candidate's card leaves the hints above the cards to be read, the worker's card of the farm's window
// and what the work needs: it opens beside the card, over the next one, whose figure it covers. The last card's tip has
// the room on its other side.
TEST_F(Production, ACandidatesTipStandsBesideItClearOfTheHintsAndOverTheNextFigure) {
  Enter();
  OpenFarm();
  player.Tap("UIBuildingView/BtnAddWorker");
  player.WaitFor("UIAssignRisker/Candidate_0000");
  int last = 0;
  while (player.IsShown(fmt::format("UIAssignRisker/Candidate_{:04}/ImgPic", last + 1))) ++last;
  // A first card that offers to recruit has no picture.
  const int first = player.IsShown("UIAssignRisker/Candidate_0000/ImgPic") ? 0 : 1;
  ASSERT_GT(last, first + 1);
  for (const int card : {first, last}) {
    const std::string path = fmt::format("UIAssignRisker/Candidate_{:04}", card);
    player.Tap(path + "/ImgPic");
    ASSERT_EQ(player.Text("UIAssignRisker/TipsRiskerName"), player.Text(path + "/TextName"));
    const Box2 tip = player.Get<UiRect>("UIAssignRisker/RiskerTips").ScreenBox();
    for (const std::string& part :
         {std::string("UIBuildingView/ObjLeftInfo"), std::string("UIAssignRisker/RightColumn"), path}) {
      EXPECT_FALSE(tip.Overlaps(player.Get<UiRect>(part).ScreenBox())) << card << " " << part;
    }
    EXPECT_THAT(player.TextFaults(), testing::IsEmpty()) << "the tip of card " << card << " stays on the screen";
  }
  player.Tap(fmt::format("UIAssignRisker/Candidate_{:04}/ImgPic", first));
  const Box2 tip = player.Get<UiRect>("UIAssignRisker/RiskerTips").ScreenBox();
  player.Screenshot("production_candidate_tip_beside");
  EXPECT_EQ(PixelsOfFiguresIn(*this, fmt::format("UIAssignRisker/Candidate_{:04}/ImgPic", first + 1), tip), 0);
}

TEST_F(Production, AWorkerWalksToTheFarmAndMakesWhatIsDroppedOnItsLinesAndABetterOneIsQuicker) {
  Enter();
  OpenFarm();
  EXPECT_EQ(player.Text("UIBuildingView/TextWarning"), "No worker");
  const auto icon = player.Find("UIBuildingView/Recipe_0000/ImgGoods").Children().at(0)->Get<engine::Graphic>();
  EXPECT_LT(icon->GetColor().r, 1) << "the recipes are grey without a worker";
  player.Screenshot("production_no_worker");
  DropRecipeOnLine(0, 0);
  EXPECT_TRUE(server.Requests<proto::C2S_ProductionItem>().empty());

  const auto card_shows = [&] {
    return std::pair(player.IsShown("UIBuildingView/Plus"), player.IsShown("UIBuildingView/DropMark"));
  };
  EXPECT_EQ(card_shows(), std::pair(true, false)) << "the plus opens the worker list";
  player.Tap("UIBuildingView/BtnAddWorker");
  player.WaitFor("UIAssignRisker/Candidate_0000");
  EXPECT_EQ(card_shows(), std::pair(false, true)) << "with the list open, the card marks where a worker goes";
  EXPECT_EQ(player.Text("UIBuildingView/TextDragInRisker"), "Drag an adventurer here");
  player.Screenshot("production_worker_drop_place");
  EXPECT_FALSE(player.IsShown("UIAssignRisker/TimeBox")) << "no recipe time before somebody is chosen";
  EXPECT_EQ(player.Text("UIAssignRisker/TextJobLabel"), "Farmer");
  EXPECT_EQ(player.Text("UIAssignRisker/TextAssignTips"), "Farming skill speeds every recipe.");
  const std::string first = player.IsShown("UIAssignRisker/Candidate_0000/ImgPic") ? "UIAssignRisker/Candidate_0000"
                                                                                   : "UIAssignRisker/Candidate_0001";
  player.Tap(first + "/ImgPic");
  EXPECT_EQ(player.Text("UIAssignRisker/TipsRiskerName"), player.Text(first + "/TextName"));
  EXPECT_FALSE(player.IsShown("UIAssignRisker/RecallBtn"));
  player.Screenshot("production_assign");
  player.ChooseCandidate("Hazel");
  EXPECT_FALSE(player.IsShown("UIAssignRisker/RiskerTips")) << "a tap elsewhere closes the popup";
  // Hazel is better at other work than at farming, and the bar warns of it.
  EXPECT_EQ(player.Text("UIBuildingView/TextWarning"), "Not the best at this work");
  EXPECT_EQ(player.Get<Image>("UIBuildingView/ImgWaringOpen").GetSprite()->Name(), "⚠️");
  player.Tap("UIAssignRisker/BtnStartWork");
  player.WaitUntilGone("UIAssignRisker");
  StepSeconds(0.5f);
  const proto::RiskerInfo hazel = server.GetPlayer("ada").riskers(1);
  EXPECT_EQ(hazel.working_building_id(), farm_->BuildID());
  EXPECT_EQ(player.Text("UIBuildingView/TextRiskerName"), "Hazel Appleby");
  EXPECT_EQ(player.Text("UIBuildingView/TxtProperty"), "Farming 0");
  EXPECT_EQ(icon->GetColor().r, 1) << "a worker makes them usable";
  const Ref<CastleRiskerView> walker = CastlePerceptionView::S().FindOne<CastleRiskerView>(
      [&](const CastleRiskerView& view) { return view.GetInfo() && view.GetInfo()->risker_id() == hazel.risker_id(); });
  ASSERT_TRUE(walker);

  DropRecipeOnLine(0, 0);
  ASSERT_EQ(Lines()[0].item_id(), kWheat);
  const int64_t slow = Duration(0);
  EXPECT_FALSE(player.Text("UIBuildingView/Line_0000/TextTime").empty());
  player.Screenshot("production_timer");
  player.WaitUntil(
      "Hazel is at the farm", [&] { return glm::distance(walker->GetNode().Position(), farm_->WorldBottom()) < 12; },
      90);

  const int64_t wheat = Count(kWheat);
  player.WaitFor("UIBuildingView/Line_0000/Collect", 20);
  player.Tap("UIBuildingView/Line_0000/Collect");
  EXPECT_EQ(Count(kWheat), wheat + 1);
  EXPECT_EQ(Lines()[0].item_id(), 0);
  player.Screenshot("production_collected");

  ExpectTheCardWhole();
  const Box2 laid_out = Card();
  player.Tap("UIBuildingView/ImgClickChange");
  player.WaitFor("UIAssignRisker/Candidate_0000");
  EXPECT_TRUE(player.FigureClippedTo("UIBuildingView/ImgRisker")) << "Hazel's figure goes where the card went";
  player.ChooseCandidate("Mabel");
  StepSeconds(1.5f);
  EXPECT_EQ(player.Text("UIBuildingView/TextWarning"), "Good at this work") << "farming is what she does best";
  EXPECT_EQ(player.Get<Image>("UIBuildingView/ImgWaringOpen").GetSprite()->Name(), "👍") << "good news";
  EXPECT_TRUE(player.IsShown("UIAssignRisker/TimeBox"));
  EXPECT_FALSE(player.Text("UIAssignRisker/TextTime").empty());
  player.Screenshot("production_assign_chosen");
  ExpectTheCardWhole();
  EXPECT_FALSE(Card().Overlaps(player.Find("UIAssignRisker/ImgOperBoder").Get<UiRect>()->ScreenBox()))
      << "the worker card stays above the candidates";
  for (int row = 0; player.IsShown(fmt::format("UIAssignRisker/Candidate_{:04}", row)); ++row) {
    const std::string path = fmt::format("UIAssignRisker/Candidate_{:04}", row);
    const bool marked = player.IsShown(path + "/CurRisker") || player.IsShown(path + "/WorkingTips");
    EXPECT_NE(marked, player.IsShown(path + "/SelectRiskerBtn")) << "a card shows its state or its button: " << path;
  }
  player.Tap("UIAssignRisker/BtnStartWork");
  player.WaitUntilGone("UIAssignRisker");
  StepSeconds(0.5f);
  ExpectTheCardWhole();
  EXPECT_EQ(Card(), laid_out) << "the card is back in its place";
  EXPECT_TRUE(player.IsShown("UIBuildingView/ImgClickChange")) << "and has its button back";
  DropRecipeOnLine(0, 0);
  EXPECT_LT(Duration(0), slow) << "Mabel farms better";
}

// A card's mark tells the cook chosen in the window from the one at work in the bakery.
TEST_F(Production, ACookJustChosenIsMarkedChosenAndOnlyTheCookAtWorkWorksHere) {
  Enter();
  // Nobody cooks well: the first card may be the one that leads to recruiting, and has no name.
  const auto card_of = [&](std::string_view name) {
    for (int row = 0;; ++row) {
      const std::string path = fmt::format("UIAssignRisker/Candidate_{:04}", row);
      if (!player.IsShown(path)) throw std::runtime_error(fmt::format("{} is not a candidate", name));
      if (player.IsShown(path + "/TextName") &&
          player.Reads(player.Text(path + "/TextName"), name, Player::Wording::kStart))
        return path;
    }
  };
  const auto mark_of = [&](std::string_view name) {
    const std::string card = card_of(name);
    return player.IsShown(card + "/CurRisker") ? player.Text(card + "/TextCurRisker") : std::string("no mark");
  };
  const auto choose = [&](std::string_view name) {
    player.Tap(card_of(name) + "/SelectRiskerBtn");
    StepSeconds(0.5f);
  };
  player.TapBuilding(seed.BuildingId(kBakery));
  player.Tap("UIBuildingView/BtnAddWorker");
  player.WaitFor("UIAssignRisker/Candidate_0000");
  StepSeconds(0.5f);
  choose("Bram");
  EXPECT_EQ(mark_of("Bram"), "Chosen") << "chosen, Bram is not at work yet";
  player.Screenshot("production_bakery_chosen");
  player.Tap("UIAssignRisker/BtnStartWork");
  player.WaitUntilGone("UIAssignRisker");
  StepSeconds(0.5f);

  player.Tap("UIBuildingView/ImgClickChange");
  player.WaitFor("UIAssignRisker/Candidate_0000");
  StepSeconds(0.5f);
  EXPECT_EQ(mark_of("Bram"), "Working here");
  choose("Mabel");
  EXPECT_EQ(mark_of("Mabel"), "Chosen");
  EXPECT_EQ(mark_of("Bram"), "no mark") << "the cook at work is busy, not chosen";
}

// Nobody farms well, so the worker list offers to recruit. Recruiting is locked: the entry says so, and the bakery's
// window, opened next, opens no worker list of its own accord.
// A grey recipe pressed again says once that the farm has no worker: the notice stands anew, not a second one over it.
TEST_F(Production, AGreyRecipePressedTwiceSaysOnceThatThereIsNoWorker) {
  Enter();
  OpenFarm();
  const std::string no_worker = UAppliaction::S().Item("UI_Produce_State_NoRisker");
  const auto notices = [&] {
    int count = 0;
    for (const Ref<UUINotify>& notice : UUIManager::S().LiveTips<UUINotify>()) {
      count += notice->Root()->FindBelow("Text")->Get<Text>()->GetText() == no_worker;
    }
    return count;
  };
  for (int press = 0; press < 2; ++press) {
    player.Tap("UIBuildingView/Recipe_0000/ImgGoods");
    StepSeconds(0.5f);
  }
  EXPECT_EQ(notices(), 1);
  player.Screenshot("production_no_worker_notice");
  EXPECT_TRUE(server.Requests<proto::C2S_ProductionItem>().empty());
}

TEST_F(Production, TheWorkerListsRecruitEntrySaysItIsNotOpenAndTheNextBuildingOpensNoWorkerList) {
  seed.With([](server::Context& context) {
    for (proto::RiskerInfo& risker : *context.player.mutable_riskers()) {
      server::SetValue(risker, proto::FarmeProduction, 0);
    }
  });
  player.EnterCastle("ada");
  farm_ = CastlePerceptionView::S().FindBuilding(seed.BuildingId(kFarm));
  OpenFarm();
  player.Tap("UIBuildingView/BtnAddWorker");
  player.Tap("UIAssignRisker/Candidate_0000/BtnRecruit");
  player.WaitForText("Needs city level 2");
  player.Tap("UIAssignRisker/BtnClose");
  player.WaitUntilGone("UIBuildingView");

  player.TapBuilding(seed.BuildingId(kBakery));
  player.WaitFor("UIBuildingView/ObjGoods");
  StepSeconds(1);
  EXPECT_FALSE(player.IsShown("UIAssignRisker/BtnClose"));
}

// A recipe dragged away at once, without resting under the finger first and in long strides, goes onto the line as a
// slower drag does, and the castle behind the window stays where it was.
TEST_F(Production, ARecipeDraggedAtOnceGoesOntoTheLineAndTheCastleStaysStill) {
  seed.Building(kWorkshop);
  Enter();
  player.TapBuilding(seed.BuildingId(kWorkshop));
  player.Tap("UIBuildingView/BtnAddWorker");
  player.WaitFor("UIAssignRisker/Candidate_0000");
  Assign("Nell");
  const Ref<CastleCameraControllor> camera = Gate().CameraControllor();
  const Vec3 looks_at = camera->TargetLookAtPos, stands_at = camera->CastleCamera->GetNode().Position();
  for (const int frames : {1, 2}) {
    const Vec2 target = player.Reach(player.Find(fmt::format("UIBuildingView/Line_{:04}/ImgGoods", frames - 1)));
    player.DragTo("UIBuildingView/Recipe_0000/ImgGoods", target, frames);
    StepSeconds(1);
    EXPECT_EQ(camera->TargetLookAtPos, looks_at) << frames;
    EXPECT_LT(glm::distance(camera->CastleCamera->GetNode().Position(), stands_at), 0.01f) << frames;
  }
  EXPECT_EQ(server.Requests<proto::C2S_ProductionItem>().size(), 2) << "each drop fills its line";
}

TEST_F(Production, AWorkersExpGainRisesClearOfTheJobHeading) { ExpectAnExpGainClearOfTheHeading("worker_exp_gain"); }

TEST_F(Production, AWorkersExpGainRisesClearOfTheJobHeadingInChinese) {
  UAppliaction::SetKey("languageCode", "zh");
  ExpectAnExpGainClearOfTheHeading("worker_exp_gain_zh");
}

TEST_F(Production, TheWorkerWindowAndTheFarmPanelFitInChinese) {
  UAppliaction::SetKey("languageCode", "zh");
  Enter();
  OpenFarm();
  player.Tap("UIBuildingView/BtnAddWorker");
  player.WaitFor("UIAssignRisker/Candidate_0000");
  StepSeconds(0.5f);
  player.Tap("UIAssignRisker/Candidate_0000/SelectRiskerBtn");
  StepSeconds(1.5f);
  player.Screenshot("production_assign_zh");
  // On the parchment of a card the keys' frame shows as plainly as on the walnut of a window.
  player.Get<Button>("UIAssignRisker/Candidate_0001/SelectRiskerBtn").Select();
  PressKey(Key::kRight);
  EXPECT_TRUE(player.IsFramed("UIAssignRisker/Candidate_0002/SelectRiskerBtn"));
  player.Screenshot("focus_on_a_card_zh");
  player.Tap("UIAssignRisker/BtnStartWork");
  player.WaitUntilGone("UIAssignRisker");
  DropRecipeOnLine(0, 0);
  player.Screenshot("production_timer_zh");
  player.Tap("UIBuildingView/Line_0000/BtnQuick");
  player.Screenshot("production_finish_early_zh");
}

TEST_F(Production, TheNoticeOfANewWorkerLeavesTheHintOverTheLinesToBeRead) {
  ExpectTheNewWorkersNoticeClearOfTheHint("production_new_worker_notice");
}

TEST_F(Production, TheNoticeOfANewWorkerLeavesTheHintOverTheLinesToBeReadInChinese) {
  UAppliaction::SetKey("languageCode", "zh");
  ExpectTheNewWorkersNoticeClearOfTheHint("production_new_worker_notice_zh");
}

// A farm without a worker offers to find one from the bar that says so, and offers it again once the worker window
// goes back by Start work with nobody chosen.
TEST_F(Production, TheFixForAFarmWithoutAWorkerStaysOnceTheWorkerWindowGoesBackWithNobody) {
  Enter();
  OpenFarm();
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(player.IsShown("UIBuildingView/BtnDoWarning")) << "visit " << visit;
    EXPECT_TRUE(player.Reads(player.Text("UIBuildingView/TextWarning"), "No worker"));
    player.Tap("UIBuildingView/BtnDoWarning");
    player.WaitFor("UIAssignRisker/Candidate_0000");
    StepSeconds(0.5f);
    player.Tap("UIAssignRisker/BtnStartWork");
    player.WaitUntilGone("UIAssignRisker");
    StepSeconds(0.5f);
  }
  EXPECT_TRUE(player.IsShown("UIBuildingView/BtnDoWarning"));
  EXPECT_TRUE(player.Reads(player.Text("UIBuildingView/TextWarning"), "No worker"));
  EXPECT_EQ(PlayerDataManager::S().GetBuildingById(seed.BuildingId(kFarm))->Info().production_risker_id(), 0)
      << "nobody was put to work";
  player.Screenshot("production_no_worker_fix");
}

TEST_F(Production, ALineIsBoughtAndOneIsFinishedEarlyForDiamonds) {
  seed.Diamonds(100);
  Enter();
  OpenFarm();
  player.Tap("UIBuildingView/BtnAddWorker");
  Assign("Hazel");
  player.Tap("UIBuildingView/Line_0002/BtnBuyGoodsSlot");
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  EXPECT_EQ(Lines().size(), 3);
  EXPECT_EQ(Count(kDiamond), 95);
  player.WaitFor("UIBuildingView/Line_0003/BtnBuyGoodsSlot");
  EXPECT_TRUE(player.IsShown("UIBuildingView/Line_0002/ImgNewFunc"));
  player.Screenshot("production_new_line");

  DropRecipeOnLine(1, 0);
  ASSERT_EQ(Lines()[0].item_id(), kCarrot);
  player.Tap("UIBuildingView/Line_0000/BtnQuick");
  player.WaitForText("Finish this now for 1 diamond?");
  EXPECT_EQ(player.Text("UUIMessageBoxFrame/TextSureDesc"), "Pay 1") << "the price on the button, as every finish has";
  player.Screenshot("production_finish_early");
  player.Tap("UUIMessageBoxFrame/BtnSure");
  player.WaitForText("Received 1 × Carrot");
  EXPECT_EQ(Count(kCarrot), 1) << "finished and collected";
  EXPECT_LT(Count(kDiamond), 95);
}

// A finish left waiting for its confirmation while the product got done collects the product as it stands, for
// nothing, rather than asking the server to finish what has ended.
TEST_F(Production, AFinishConfirmedOnceTheProductIsDoneCollectsItForNothing) {
  seed.Diamonds(100);
  Enter();
  OpenFarm();
  player.Tap("UIBuildingView/BtnAddWorker");
  Assign("Hazel");
  DropRecipeOnLine(1, 0);
  player.Tap("UIBuildingView/Line_0000/BtnQuick");
  player.WaitForText("Finish this now for 1 diamond?");
  StepSeconds(static_cast<double>(Duration(0)) / 1000 + 1);
  player.Tap("UUIMessageBoxFrame/BtnSure");
  StepSeconds(1);
  EXPECT_TRUE(server.Requests<proto::C2S_FinishProductionItem>().empty());
  EXPECT_EQ(Count(kCarrot), 1) << "collected";
  EXPECT_EQ(Count(kDiamond), 100);
  EXPECT_FALSE(player.IsShown("UIBuildingView/Line_0000/Collect"));
}

// The second tap of a double tap on a dialog's button lands where the dialog was, and reaches nothing of the farm's
// window behind it: paying for a line, or for a line finished early, leaves the window open.
TEST_F(Production, ADoubleTapOnAPaymentLeavesTheWindowBehindItOpen) {
  seed.Diamonds(100);
  Enter();
  OpenFarm();
  player.Tap("UIBuildingView/BtnAddWorker");
  Assign("Hazel");
  const auto tap_twice = [&](std::string_view path) {
    player.WaitFor(path);
    player.WaitForInput();
    const Vec2 place = player.Reach(path);
    TapAt(place);
    Step(3);
    TapAt(place);
    StepSeconds(1);
  };
  player.Tap("UIBuildingView/Line_0002/BtnBuyGoodsSlot");
  tap_twice("UUIAssetNotEnoughTip/BtnSure");
  EXPECT_TRUE(player.IsShown("UIBuildingView/ObjGoods"));
  EXPECT_EQ(Lines().size(), 3);

  DropRecipeOnLine(1, 0);
  player.Tap("UIBuildingView/Line_0000/BtnQuick");
  tap_twice("UUIMessageBoxFrame/BtnSure");
  EXPECT_TRUE(player.IsShown("UIBuildingView/ObjGoods"));
  EXPECT_EQ(Count(kCarrot), 1);
}

// The server sells no line to a building under upgrade; the window says why rather than sending what it would refuse,
// whether the upgrade began before the buy row was tapped or while its confirmation was open.
TEST_F(Production, NoLineIsBoughtWhileTheBuildingIsBeingUpgraded) {
  seed.Diamonds(100);
  Enter();
  OpenFarm();
  player.Tap("UIBuildingView/BtnAddWorker");
  Assign("Hazel");
  const auto upgrading = [&](bool on) { farm_->DataInfo->MutableInfo().set_status(on ? proto::UP : proto::DEFAULT); };
  player.Tap("UIBuildingView/Line_0002/BtnBuyGoodsSlot");
  player.WaitFor("UUIAssetNotEnoughTip/BtnSure");
  upgrading(true);
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  player.WaitForText("Work is under way");
  StepSeconds(1);
  EXPECT_EQ(Lines().size(), 2);
  EXPECT_EQ(Count(kDiamond), 100);

  player.Tap("UIBuildingView/Line_0002/BtnBuyGoodsSlot");
  StepSeconds(0.5f);
  EXPECT_FALSE(player.IsShown("UUIAssetNotEnoughTip/BtnSure"));
  upgrading(false);
  player.Tap("UIBuildingView/Line_0002/BtnBuyGoodsSlot");
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  EXPECT_EQ(Lines().size(), 3);
  EXPECT_EQ(Count(kDiamond), 95);
}

// At its top level the farm's upgrade window celebrates it, and offers no button, where a blank grey one stood.
TEST_F(Production, AFarmAtItsTopLevelShowsItsWindowWithNoUpgradeButton) {
  seed.With([](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      if (building.config_id() == kFarm) building.set_level(3);
    }
  });
  Enter();
  ASSERT_FALSE(farm_->DataInfo->NextLevelConfig());
  OpenFarm();
  player.Tap("UIBuildingView/BtnInfo");
  player.WaitForText("It has reached its highest level.");
  StepSeconds(0.5f);
  EXPECT_FALSE(player.IsShown("UIBuildingUpGradeNew/BtnBuildingLevelUp"));
  player.Screenshot("upgrade_window_top_level");
}

// The server gives a building under upgrade no worker and starts no recipe there until the upgrade is done. The
// window that the progress tip opens says why, rather than sending what would be refused; the worker stays on.
TEST_F(Production, NoWorkerIsTakenOnAndNoRecipeStartedWhileTheBuildingIsBeingUpgraded) {
  seed.Gold(10'000).Level(2);
  Enter();
  OpenFarm();
  player.Tap("UIBuildingView/BtnAddWorker");
  Assign("Hazel");
  player.Tap("UIBuildingView/BtnInfo");
  player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
  player.Tap("UIAssignRisker/BtnClose");  // no builder
  player.WaitUntilGone("UIBuildingView");
  ASSERT_EQ(farm_->DataInfo->GetBuildingStatus(), proto::UP);
  const Vec3 seen = Gate().CameraControllor()->CastleCamera->WorldToScreen(farm_->WorldCenter());
  TapAt({seen.x, seen.y});
  StepSeconds(1);
  const auto progress = UUIManager::S().LiveTips<UUITipProcessState>();
  ASSERT_EQ(progress.size(), 1);
  player.Tap(*progress[0]->Root()->FindBelow("bt_Enter_Building"));
  player.WaitFor("UIBuildingView/ObjGoods");
  StepSeconds(1);

  DropRecipeOnLine(0, 0);
  player.WaitForText("Work is under way");
  player.Tap("UIBuildingView/ImgClickChange");
  StepSeconds(0.5f);
  EXPECT_FALSE(player.IsShown("UIAssignRisker/Candidate_0000")) << "no other worker is offered";
  EXPECT_TRUE(server.Requests<proto::C2S_ProductionItem>().empty());
  EXPECT_THAT(server.Requests<proto::C2S_AssignRiskerProductionItem>(), testing::SizeIs(1)) << "Hazel's alone";
  EXPECT_EQ(farm_->DataInfo->Info().production_risker_id(), seed.RiskerId(kHazel));
}

TEST_F(Production, AFullWarehouseStopsTheLinesAndSellingLetsThemGoOnAlsoWhileTheGameIsClosed) {
  Enter();
  OpenFarm();
  player.Tap("UIBuildingView/BtnAddWorker");
  Assign("Hazel");
  seed.With([](server::Context& context) {
    const proto::Role& role = context.player.role();
    const auto used = std::ranges::count(role.items(), proto::BT_MAIN, &proto::Item::barn_type);
    const int64_t stack = 20;
    server::Grant(context, {{kWheat, stack - server::CountOf(context.player, kWheat) % stack},
                            {kWood, (role.package_max_size() - used) * stack + stack -
                                        server::CountOf(context.player, kWood) % stack}});
  });
  DropRecipeOnLine(0, 0);
  DropRecipeOnLine(0, 1);
  player.WaitForText("Warehouse full", 30);
  EXPECT_EQ(player.Text("UIBuildingView/TextWarning"), "The warehouse is full");
  player.Screenshot("production_warehouse_full");

  const int64_t wheat = Count(kWheat);
  player.Tap("UIBuildingView/CloseDetailBtn");
  player.WaitUntilGone("UIBuildingView");
  const int64_t wood = Count(kWood);
  player.Tap("UIPlayerInfo/BtnStore");
  player.Tap(WoodCell());
  player.Tap("UUIWarehouseItemTip/BtnLeft");
  player.Tap("UUIWarehouseItemTip/BtnMax");
  player.Tap("UUIWarehouseItemTip/BtnSellSure");
  EXPECT_LT(Count(kWood), wood) << "wood was sold from the warehouse";
  server.DropConnections();
  server.AdvanceClock(120);
  player.Restart();
  farm_ = CastlePerceptionView::S().FindBuilding(seed.BuildingId(kFarm));
  OpenFarm();
  player.WaitFor("UIBuildingView/Line_0001/Collect");
  player.Tap("UIBuildingView/Line_0000/Collect");
  player.Tap("UIBuildingView/Line_0001/Collect");
  EXPECT_EQ(Count(kWheat), wheat + 2) << "the second was made while the game was closed";
}

// The copy of a recipe that was let go glides back to the wheel and goes, and the recipe shows again.
TEST_F(Production, ARecipeLetGoGlidesBackToTheWheel) {
  Enter();
  OpenFarm();
  player.Tap("UIBuildingView/BtnAddWorker");
  Assign("Mabel");
  const size_t panel_parts = player.Find("UIBuildingView/Panel").Children().size();
  Node& recipe = player.Find("UIBuildingView/Recipe_0000/ImgGoods");
  const Vec2 target = player.Reach(player.Find("UIBuildingView/Line_0000/ImgGoods"));
  player.DragTo("UIBuildingView/Recipe_0000/ImgGoods", target, 12);
  EXPECT_EQ(player.Find("UIBuildingView/Panel").Children().size(), panel_parts + 1) << "the copy glides back";
  EXPECT_FALSE(recipe.Children().at(0)->IsActive()) << "while the copy is away";
  StepSeconds(1);
  EXPECT_EQ(player.Find("UIBuildingView/Panel").Children().size(), panel_parts) << "and goes";
  EXPECT_TRUE(recipe.Children().at(0)->IsActive());
}

// A pressed recipe shows what it is and needs beside the wheel, high on it as low, clear of its own icon and the other
// recipes, of the lines and of the bar at the top of the screen that stays over the window: the bakery's soup, which
// the city has not unlocked yet, says so on a line of its own. The panel stays open once the press is let go, and the
// soup's leaves the bread free to be pressed.
TEST_F(Production, APressedRecipeShowsItsPanelClearOfTheBar) {
  Enter();
  player.TapBuilding(seed.BuildingId(kBakery));
  player.WaitFor("UIBuildingView/ObjGoods");
  player.Tap("UIBuildingView/BtnAddWorker");
  // Nobody cooks well enough to be called good at it, so the list starts with its entry to recruit.
  player.Tap("UIAssignRisker/Candidate_0001/SelectRiskerBtn");
  player.Tap("UIAssignRisker/BtnStartWork");
  player.WaitUntilGone("UIAssignRisker");
  StepSeconds(3);  // for the notices of the new worker to go
  // The higher first: a panel stays open over the wheel once the press is let go.
  for (const int recipe : {1, 0}) {
    SCOPED_TRACE(recipe);
    PressAt(player.CenterOf(fmt::format("UIBuildingView/Recipe_{:04}/ImgGoods", recipe)));
    Step();
    const Box2 panel = player.Get<UiRect>("UIBuildingView/ObjGoodsMat").ScreenBox();
    for (const Box2& part : player.TopBar()) EXPECT_FALSE(panel.Overlaps(part)) << "the bar hides the panel";
    EXPECT_FALSE(panel.Overlaps(player.Get<UiRect>("UIBuildingView/ImgTitle").ScreenBox())) << "nor the title";
    for (const int shown : {0, 1}) {
      const std::string icon = fmt::format("UIBuildingView/Recipe_{:04}/ImgGoods", shown);
      EXPECT_FALSE(panel.Overlaps(player.Get<UiRect>(icon).ScreenBox())) << "it covers the icon of " << shown;
    }
    EXPECT_FALSE(panel.Overlaps(player.Get<UiRect>("UIBuildingView/ProductDrugTips").ScreenBox()))
        << "nor the lines that it is dragged onto";
    if (player.IsShown("UIBuildingView/ObjGoodsMat/LockConditionTf")) player.Screenshot("production_recipe_locked");
    Release();
    Step();
  }
}

TEST_F(Production, ARecipeThatTheCityHasJustUnlockedShinesOnce) {
  Enter();
  // As the level-up leaves it for the carrots.
  const std::string unlocked = "RecipeItem_" + std::to_string(kCarrot);
  Preferences::SetInt(unlocked, 1);
  OpenFarm();
  const std::string shine = "UIBuildingView/Recipe_0001/UIEffect_ItemUnlock";
  EXPECT_EQ(player.Find(shine).Children().size(), 1u);
  EXPECT_TRUE(player.Find("UIBuildingView/Recipe_0000/UIEffect_ItemUnlock").Children().empty());
  EXPECT_FALSE(Preferences::Has(unlocked)) << "once";
  player.Screenshot("production_recipe_unlocked");
  StepSeconds(3);
  EXPECT_TRUE(player.Find(shine).Children().empty()) << "the shine fades";
  player.Tap("UIBuildingView/CloseDetailBtn");
  player.WaitUntilGone("UIBuildingView/CloseDetailBtn");
  OpenFarm();
  EXPECT_TRUE(player.Find(shine).Children().empty()) << "and not again";
}

// The workshop makes things by hand: its worker window ranks by crafting and its candidates' tips name that skill.
TEST_F(Production, TheWorkshopsWorkersAreMeasuredByCrafting) {
  seed.Building(kWorkshop);
  Enter();
  const Ref<CastleBuildingView> workshop = CastlePerceptionView::S().FindBuilding(seed.BuildingId(kWorkshop));
  ASSERT_TRUE(workshop);
  player.TapBuilding(workshop->BuildID());
  player.Tap("UIBuildingView/BtnAddWorker");
  player.WaitFor("UIAssignRisker/Candidate_0000");
  EXPECT_TRUE(player.Reads(player.Text("UIAssignRisker/TextAssignTips"), "Crafting skill speeds every recipe."));
  const std::string first = player.IsShown("UIAssignRisker/Candidate_0000/ImgPic") ? "UIAssignRisker/Candidate_0000"
                                                                                   : "UIAssignRisker/Candidate_0001";
  player.Tap(first + "/ImgPic");
  EXPECT_TRUE(player.Reads(player.Text("UIAssignRisker/TipsTextAssignName"), "Crafting"));
  player.Screenshot("production_workshop_assign");
  // Planks and bricks are goods: the notice speaks of pieces, and of nobody's trade but the worker's own. The worker
  // brings a skill, which cuts each recipe's time in its own way: the panel and the notice give its figure, no time.
  player.Tap(first + "/SelectRiskerBtn");
  StepSeconds(1.5f);
  const std::string skill = player.Text("UIAssignRisker/TxtProperty");
  ASSERT_TRUE(player.Reads(skill, "Crafting", Player::Wording::kStart)) << skill;
  EXPECT_EQ(player.Text("UIAssignRisker/TextTime"), skill);
  player.Tap("UIAssignRisker/BtnStartWork");
  player.WaitForText(fmt::format("Each piece is now made with {}.", skill));
  player.Screenshot("production_workshop_at_work");
  EXPECT_FALSE(player.ShowsText("smith"));
}

// The bakery's new cook is told by the skill's figure and name, in the language's own order, and by no seconds: the
// skill cuts each recipe's time in its own way.
TEST_F(Production, TheBakerysNewCookIsToldByTheCookingSkill) {
  ExpectTheNewCookToldBy("Cooking", "Each meal is now made with {}.");
}

TEST_F(Production, TheBakerysNewCookIsToldByTheCookingSkillInChinese) {
  UAppliaction::SetKey("languageCode", "zh");
  ExpectTheNewCookToldBy("烹饪", "现在每一份食物都出自{} 的工人之手。");
}

// What the assignment window may ask of a place besides who works there.
TEST_F(Production, EachKindOfPlaceNamesItsWorkAndKnowsWhetherItIsUnderThePointer) {
  seed.Building(kWorkshop);
  Enter();
  const auto farm = UIAssignRiskerBuildingImpl::Create(farm_->BuildID(), AssignType::eProduceGoods);
  const auto shop = UIAssignRiskerBuildingImpl::Create(seed.BuildingId(kShop), AssignType::eSellGolds);
  const auto building = UIAssignRiskerBuildingImpl::Create(farm_->BuildID(), AssignType::eBuildBuilding);
  const auto bakery = UIAssignRiskerBuildingImpl::Create(seed.BuildingId(kBakery), AssignType::eProduceGoods);
  const auto workshop = UIAssignRiskerBuildingImpl::Create(seed.BuildingId(kWorkshop), AssignType::eProduceGoods);
  ASSERT_TRUE(farm && shop && building && bakery && workshop);
  EXPECT_EQ(farm->GetRiskerPropertyType(), proto::FarmeProduction);
  EXPECT_EQ(bakery->GetRiskerPropertyType(), proto::CookProduction);
  EXPECT_EQ(workshop->GetRiskerPropertyType(), proto::MakeProduction);
  EXPECT_EQ(shop->GetRiskerPropertyType(), proto::GoldProduction);
  EXPECT_EQ(building->GetRiskerPropertyType(), proto::BuildingProduction);
  EXPECT_FALSE(farm->ShowGlodIcon());
  EXPECT_EQ(farm->GetItemId(), 0);
  EXPECT_TRUE(farm->ShowImgJobIcon());
  EXPECT_EQ(farm->GetConstructLabel(), "");
  EXPECT_TRUE(shop->ShowGlodIcon());
  EXPECT_EQ(shop->GetItemId(), kGold);
  EXPECT_FALSE(shop->ShowImgJobIcon());
  EXPECT_FALSE(building->ShowImgJobIcon());
  EXPECT_EQ(building->GetConstructLabel(), "Building time");

  Gate().CameraControllor()->SetLookAt(farm_->WorldCenter());
  StepSeconds(2);
  const Vec3 seen = Gate().CameraControllor()->CastleCamera->WorldToScreen(farm_->WorldCenter());
  EXPECT_TRUE(farm->CheckRaycastHit({seen.x, seen.y}));
  EXPECT_FALSE(shop->CheckRaycastHit({seen.x, seen.y}));
  EXPECT_FALSE(farm->CheckRaycastHit({2, 2})) << "the sky";
}

// Each line's bar fills its own track, also the second line's while the first waits to be collected.
TEST_F(Production, EveryLinesTimeBarStaysInsideItsTrack) {
  Enter();
  OpenFarm();
  player.Tap("UIBuildingView/BtnAddWorker");
  Assign("Mabel");
  DropRecipeOnLine(0, 0);
  player.WaitFor("UIBuildingView/Line_0000/Collect", 30);
  DropRecipeOnLine(0, 1);
  int seen = 0;
  while (player.IsShown("UIBuildingView/Line_0001/TimeSlider") && seen < 900) {
    const Box2 track = player.Find("UIBuildingView/Line_0001/TimeSlider").Get<UiRect>()->ScreenBox();
    if (const Ref<Node> fill = player.Find("UIBuildingView/Line_0001/TimeSlider").FindBelow("_fill");
        fill && fill->IsActive()) {
      const Box2 box = fill->Get<UiRect>()->ScreenBox();
      SCOPED_TRACE(seen);
      ASSERT_GE(box.min.x, track.min.x) << "the fill starts left of its track";
      ASSERT_LE(box.max.x, track.max.x) << "the fill ends right of its track";
    }
    if (seen++ == 60) player.Screenshot("production_second_line_bar");
    Step();
  }
  EXPECT_GT(seen, 60) << "the second line's bar was shown";
}

}  // namespace
}  // namespace test
