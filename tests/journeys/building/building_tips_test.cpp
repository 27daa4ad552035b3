#include "game/castle/tips/building_tips.h"

#include "engine/canvas/ui.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "engine/render/renderers/renderer.h"
#include "game/castle/buildings/building_top_widget.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/production/windows/uui_building_collection.h"
#include "game/castle/tips/building_head_tips.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/ui_building_up_grade_new.h"
#include "game/castle/windows/warehouse/ui_warehouse.h"
#include "game/core/app/windows/ui_setting.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/canvas_units.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_message_box_frame.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

template <class Reply>
Reply Ok() {
  Reply reply;
  reply.mutable_code()->set_msg(proto::OK);
  return reply;
}

// Draws a tip over a building in every frame, as the building's own widgets do.
class TipKeeper : public Component {
 public:
  void OnUpdate() override {
    if (draw) draw();
  }
  std::function<void()> draw;
};

class BuildingTips : public Journey {
 protected:
  Ref<CastleBuildingView> View(int32_t kind) {
    const Ref<CastleBuildingView> view = CastlePerceptionView::S().GetBuildingByIdAndIndex(kind, 0);
    if (!view) throw std::runtime_error("no such building in the castle");
    return view;
  }

  Vec3 PointOver(const CastleBuildingView& view) { return Camera::Main()->WorldToViewport(view.WorldTop()); }

  // The tip, drawn from now on in every frame over the building, which the camera comes to look at.
  template <class Tip>
  Ref<Tip> Keep(std::function<int(int, Vec3)> draw, const Ref<CastleBuildingView>& view) {
    CastleCameraControllor::CurrentControllor()->SetLookAt(view->WorldCenter());
    StepSeconds(1);
    const auto id = std::make_shared<int>(0);
    view->GetNode().Add<TipKeeper>()->draw = [this, draw, view, id] { *id = draw(*id, PointOver(*view)); };
    Step();
    const Ref<Tip> tip = UUIManager::S().TryToGetTip<Tip>(*id);
    if (!tip) throw std::runtime_error("the tip was not drawn");
    return tip;
  }

  // The tip that the building's own widget draws, once the camera looks at the building.
  template <class Widget, class Tip>
  Ref<Tip> DrawnOver(const Ref<CastleBuildingView>& view) {
    CastleCameraControllor::CurrentControllor()->SetLookAt(view->WorldCenter());
    StepSeconds(1);
    const Ref<Widget> widget = view->GetNode().Get<Widget>();
    if (!widget) throw std::runtime_error("the building has no such widget");
    const Ref<Tip> tip = UUIManager::S().TryToGetTip<Tip>(widget->id);
    if (!tip) throw std::runtime_error("the widget drew no tip");
    return tip;
  }

  // All that a tip shows, in pixels.
  static Box2 Shown(const UUITip& tip) { return ShownBox(*tip.Root()); }

  // Moves the camera sideways until the top of the building stands at `x` of the screen's width.
  void BringToTheSide(const CastleBuildingView& view, float x) {
    constexpr float kGroundPerScreen = 20;  // about as much ground as the first view shows across
    constexpr int kSteps = 8;
    Vec3 look = view.WorldCenter();
    for (int step = 0; step < kSteps; ++step) {
      CastleCameraControllor::CurrentControllor()->SetLookAt(look);
      StepSeconds(1);
      const Vec3 right = CastleCameraControllor::MainCamera()->GetNode().Right();
      look += glm::normalize(Vec3(right.x, 0, right.z)) * (PointOver(view).x - x) * kGroundPerScreen;
    }
  }

  // As high as the building's highest point, over the point that its tips stand over, on the screen in pixels; its z
  // is how far it is from the camera.
  static Vec3 RoofOnScreen(const CastleBuildingView& view) {
    const Vec3 over = view.WorldTop(), at = Camera::Main()->WorldToViewport({over.x, HighestPoint(view), over.z});
    return {Vec2(at) * Vec2(Screen::Size()), at.z};
  }

  // The highest point of the building's model, in the world.
  static float HighestPoint(const CastleBuildingView& view) {
    float top = std::numeric_limits<float>::lowest();
    for (const Ref<MeshRenderer>& part : view.Building().GetAllInTree<MeshRenderer>(engine::Search::kActive)) {
      top = std::max(top, part->Bounds().max.y);
    }
    return top;
  }

  // Draws the bar of a building at work over it, and sees it stand just over its roof from near and far, low and
  // steep.
  // A tall building stands under the top bar in more of the views: `fewest` is how many of them show it whole.
  void ExpectABarJustOverTheRoofAtEveryZoom(const Ref<CastleBuildingView>& view, std::string_view shot,
                                            int fewest = 4) {
    // The template's bar stands 8 over the point of the tip, which stands 10 over its anchor; a few more for rounding.
    constexpr float kLowest = 16, kHighest = 24;
    constexpr float kNearest = 3, kUnderTheBar = 0.7f;
    const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
    const Vec2 screen(Screen::Size());
    // Chosen, so that it stands in front of the tips of the buildings around, and none pushes it about.
    const auto draw = [view](int id, Vec3 at) {
      return UUITipDrawer::S().DrawProcessState(id, view->BuildID(), 1, true, ProcessViewType::Building,
                                                TimeSpan::FromSeconds(60), TimeSpan::FromSeconds(120), ServerNow(60),
                                                at);
    };
    const Ref<UUITipProcessState> tip = Keep<UUITipProcessState>(draw, view);
    int seen = 0;
    for (const float distance :
         {CastleCameraControllor::Min3DDistance, 14.f, 20.f, CastleCameraControllor::Max3DDistance}) {
      for (const float pitch : {CastleCameraControllor::Min3DRotationX, 45.f, CastleCameraControllor::Max3DRotationX}) {
        SCOPED_TRACE(testing::Message() << distance << " away, looking down at " << pitch);
        camera->SetDistance(distance).SetRoationX(pitch).SetLookAt(view->WorldCenter());
        StepSeconds(2);
        const Vec3 roof = RoofOnScreen(*view);
        // Nearer, a roof fills the screen; under the top bar the tip comes down clear of it.
        if (roof.z < kNearest || roof.y > screen.y * kUnderTheBar) continue;
        ++seen;
        const Box2 bar = tip->Root()->FindBelow("FasleSlider")->Get<UiRect>()->ScreenBox();
        EXPECT_GE(bar.min.y - roof.y, kLowest);
        EXPECT_LE(bar.min.y - roof.y, kHighest);
        EXPECT_LE(bar.max.y, screen.y);
        if (!shot.empty() && distance < 15 && pitch == 45) player.Screenshot(std::string(shot));
      }
    }
    EXPECT_GE(seen, fewest);
    view->GetNode().Get<TipKeeper>()->draw = nullptr;
  }

  static Shared<BuildingInfoData> Record(const CastleBuildingView& view) {
    return PlayerDataManager::S().GetBuildingById(view.BuildID());
  }

  static int64_t ServerNow(double seconds_later) {
    return TimerManager::S().ServerTick().TotalMilliseconds() + static_cast<int64_t>(seconds_later * 1000);
  }

  // A new castle whose bakery has just begun an hour's upgrade, which it shows.
  Ref<CastleBuildingView> EnterWithTheBakeryUpgrading() {
    server.Seed("ada");
    player.EnterCastle("ada");
    const Ref<CastleBuildingView> bakery = View(kBakery);
    StartAnHourOfUpgrade(*bakery);
    bakery->SetInfo(Record(*bakery));
    return bakery;
  }

  // In the store only: the view shows it at its next bind.
  static void StartAnHourOfUpgrade(const CastleBuildingView& view) {
    const Shared<BuildingInfoData> record = Record(view);
    proto::BuildingInfo& upgrade = record->MutableInfo();
    upgrade.set_status(proto::UP);
    upgrade.set_end_time(ServerNow(3600));
    upgrade.set_building_cost_id(PlayerDataManager::S().GetBuildingCost(record->Config()->ID, 1)->ID);
  }
};

TEST_F(BuildingTips, AFinishedConstructionIsCompletedFromItsRewardTip) {
  server.Seed("ada");
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> bakery = View(kBakery);
  Record(*bakery)->MutableInfo().set_status(proto::CREATE);
  Record(*bakery)->MutableInfo().set_end_time(ServerNow(1.5));
  const Ref<TIPBuildReward> tip =
      Keep<TIPBuildReward>([&](int id, Vec3 at) { return UUITipDrawer::S().DrawTipReward(id, *bakery, at); }, bakery);
  EXPECT_TRUE(tip->Rows().empty()) << "the work is not over yet";

  StepSeconds(2.2);
  EXPECT_THAT(tip->Rows(), ElementsAre(TIPBuildReward::kCompleted)) << "within a second of its end";
  player.Screenshot("building_reward_tip");
  server.AnswerNext<proto::C2S_CompleteBuilding>(Ok<proto::S2C_CompleteBuilding>());
  player.Tap(*tip->Root()->FindBelow("ObjTop")->Children().back());
  ASSERT_EQ(server.Requests<proto::C2S_CompleteBuilding>().size(), 1);
  EXPECT_THAT(server.Requests<proto::C2S_CompleteBuilding>()[0].building_ids(), ElementsAre(bakery->BuildID()));
}

TEST_F(BuildingTips, AQuickFinishAsksForDiamondsAndCompletesOnlyWhatTheServerFinished) {
  server.Seed("ada").Diamonds(500);
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> bakery = View(kBakery);
  StartAnHourOfUpgrade(*bakery);
  const Ref<UUITipProcessState> tip = Keep<UUITipProcessState>(
      [&](int id, Vec3 at) {
        return UUITipDrawer::S().DrawProcessState(id, bakery->BuildID(), 0, true, ProcessViewType::Building,
                                                  TimerManager::S().DiffTime(ServerNow(3600) - 1),
                                                  TimeSpan::FromSeconds(7200), ServerNow(3600), at);
      },
      bakery);
  StepSeconds(1);
  EXPECT_TRUE(tip->Root()->FindBelow("bt_Assign_Risker")->IsActive()) << "an upgrade wants a worker";
  EXPECT_TRUE(tip->Root()->FindBelow("bt_Enter_Building")->IsActive());
  EXPECT_NE(tip->Root()->FindBelow("Text")->Get<Text>()->GetText(), "");
  player.Screenshot("building_progress_tip");

  server.RefuseNext<proto::C2S_FinishBuilding>();
  player.Tap(*tip->Root()->FindBelow("bt_quick_finish"));
  player.Tap("UUIMessageBoxFrame/BtnSure");
  EXPECT_EQ(server.Requests<proto::C2S_FinishBuilding>().size(), 1);
  EXPECT_TRUE(server.Requests<proto::C2S_CompleteBuilding>().empty()) << "a refused finish completes nothing";
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("S2C_FinishBuilding")));

  server.AnswerNext<proto::C2S_FinishBuilding>(Ok<proto::S2C_FinishBuilding>());
  server.AnswerNext<proto::C2S_CompleteBuilding>(Ok<proto::S2C_CompleteBuilding>());
  player.Tap(*tip->Root()->FindBelow("bt_quick_finish"));
  player.Tap("UUIMessageBoxFrame/BtnSure");
  ASSERT_EQ(server.Requests<proto::C2S_CompleteBuilding>().size(), 1);
  EXPECT_THAT(server.Requests<proto::C2S_CompleteBuilding>()[0].building_ids(), ElementsAre(bakery->BuildID()));
}

// Over a building at either side of the screen the tip of its upgrade stands whole on the screen, beside the buttons
// down that side: those of the quests on the left, of the adventurers' talks on the right.
TEST_F(BuildingTips, AnUpgradeTipAtEitherSideOfTheScreenIsWholeAndClearOfTheButtonsThere) {
  const Ref<CastleBuildingView> bakery = EnterWithTheBakeryUpgrading();
  bakery->IsSelected = true;  // which shows the tip's buttons
  const Ref<UUITipProcessState> tip = DrawnOver<CastleBuildingProcess, UUITipProcessState>(bakery);
  const float width = UUIManager::S().Size().x;
  for (const float side : {0.04f, 0.96f}) {
    SCOPED_TRACE(side);
    BringToTheSide(*bakery, side);
    ASSERT_NEAR(PointOver(*bakery).x, side, 0.01f);
    for (const char* button : {"bt_Assign_Risker", "bt_quick_finish", "bt_Enter_Building"}) {
      Node& shown = *tip->Root()->FindBelow(button);
      const Box2 box = shown.Get<UiRect>()->ScreenBox();
      EXPECT_GE(box.min.x, 0) << button;
      EXPECT_LE(box.max.x, width) << button;
      player.Reach(shown);  // nothing covers it
    }
    EXPECT_GE(tip->Root()->FindBelow("Slider")->Get<UiRect>()->ScreenBox().min.x, 0) << "the bar too";
    // The arrows over the houses nearby, which stand nearer the camera, give way to the tip of the chosen building:
    // with no room over it under the bar, they stand beneath it, and one that finds no room there either goes behind.
    const Box2 shown = Shown(*tip);
    int beneath = 0;
    for (const Ref<UUITip>& other : UUIManager::S().LiveTips<UUITip>()) {
      if (other == tip) continue;
      const Box2 box = Shown(*other);
      if (box.Overlaps(shown)) {
        EXPECT_LT(other->Root()->Get<Canvas>()->SortingOrder(), tip->Root()->Get<Canvas>()->SortingOrder());
      } else if (box.max.y <= shown.min.y && box.min.x < shown.max.x && shown.min.x < box.max.x) {
        ++beneath;
      }
    }
    if (side > 0.5f) EXPECT_GT(beneath, 0) << "the houses' arrows stand beneath the tip on the right";
    player.Screenshot(side < 0.5f ? "building_tip_at_the_left" : "building_tip_at_the_right");
  }
}

// A tip over a building that would stand on the name under a button of the main screen, such as the notice board's,
// steps out of its way: a button's name is read with the button, and is as much in the way.
TEST_F(BuildingTips, ATipWhereAButtonOfTheMainScreenHasItsNameStandsClearOfTheName) {
  server.Seed("ada");
  player.EnterCastle("ada");
  player.WaitFor("UICastle/Notice");
  const Box2 name = player.Get<UiRect>("UICastle/Notice/Text").ScreenBox();
  const Box2 button = player.Get<UiRect>("UICastle/Notice").ScreenBox();
  ASSERT_LT(name.max.y, button.min.y + 1) << "the name stands under its button";
  const Ref<CastleBuildingView> bakery = View(kBakery);
  // The bar of a building at work, whose point the name's middle is: the bar stands just over the point.
  const Vec3 point(Vec2(name.Center().x, name.min.y - 12) / Vec2(Screen::Size()), 10);
  const auto draw = [bakery, point](int id, Vec3) {
    return UUITipDrawer::S().DrawProcessState(id, bakery->BuildID(), 1, false, ProcessViewType::Building,
                                              TimeSpan::FromSeconds(60), TimeSpan::FromSeconds(120), ServerNow(60),
                                              point);
  };
  const Ref<UUITipProcessState> tip = Keep<UUITipProcessState>(draw, bakery);
  StepSeconds(1);
  const Box2 shown = Shown(*tip);
  EXPECT_FALSE(shown.Overlaps(name)) << "the name";
  EXPECT_FALSE(shown.Overlaps(button)) << "the button";
  player.Screenshot("building_tip_beside_a_buttons_name");
}

TEST_F(BuildingTips, TheGoodsListShowsEachFinishedLineAndOneTapCollectsThemAll) {
  server.Seed("ada");
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> bakery = View(kBakery);
  const Shared<BuildingInfoData> record = Record(*bakery);
  const auto lines_of = [&](std::vector<int32_t> items) {
    Records<proto::BuildingProductionInfo> lines;
    int32_t index = 1;
    for (const int32_t item : items) {
      proto::BuildingProductionInfo& line = *lines.Add();
      line.set_building_id(record->ID());
      line.set_index(index++);
      line.set_item_id(item);
      line.set_building_producter_status(proto::PRODUCTER_COMPLETE);
      line.set_end_time(ServerNow(-5));
    }
    record->SetProduceList(lines);
  };
  lines_of({kBread, kBread, kApplePie});
  const Ref<UUITipProduceList> tip = Keep<UUITipProduceList>(
      [&](int id, Vec3 at) { return UUITipDrawer::S().DrawProductList(id, *bakery, at); }, bakery);
  EXPECT_THAT(tip->Items(), ElementsAre(kBread, kBread, kApplePie));
  player.Screenshot("building_goods_tip");

  lines_of({kBread, kApplePie, kApplePie});
  Step();
  EXPECT_THAT(tip->Items(), ElementsAre(kBread, kApplePie, kApplePie)) << "a change of one good for another shows";

  proto::S2C_QueryBuildingProductList collected = Ok<proto::S2C_QueryBuildingProductList>();
  collected.add_item_ids(kBread);
  server.AnswerNext<proto::C2S_QueryBuildingProductList>(collected);
  player.Tap(*tip->Root()->FindBelow("ProductionRoot"));
  const std::vector<proto::C2S_QueryBuildingProductList> asked = server.Requests<proto::C2S_QueryBuildingProductList>();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().building_id(), record->ID());
  EXPECT_EQ(asked.back().index(), -1) << "one request for all the lines";
}

// The workshop makes gear on its lines: what it made comes in by the request for made things, from the tip over it.
TEST_F(BuildingTips, AWorkshopsGoodsComeInFromTheTipOverIt) {
  PlayerSeed seed = server.Seed("ada");
  const int64_t workshop = seed.Building(kWorkshop).BuildingId(kWorkshop), hazel = seed.RiskerId(kHazel);
  seed.Made(workshop, 1, kPlank, hazel);
  player.EnterCastle("ada");
  const Ref<UUITipProduceList> tip = DrawnOver<CastleBuildingProduceList, UUITipProduceList>(View(kWorkshop));
  ASSERT_THAT(tip->Items(), ElementsAre(kPlank));
  player.Screenshot("building_workshop_goods_tip");
  const int64_t planks = PlayerDataManager::S().GetItemNumByType(kPlank);
  player.Tap(*tip->Root()->FindBelow("ProductionRoot"));
  ASSERT_EQ(server.Requests<proto::C2S_ReceiveCompleteEquip>().size(), 1);
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(kPlank), planks + 1);
  Step();
  EXPECT_THAT(tip->Items(), testing::IsEmpty()) << "nothing is left to collect";
}

// The bakery's worker has left: the building says so over itself until somebody works there again.
// A building without a worker whose goods are done shows only those, as the workshop above does.
TEST_F(BuildingTips, ABuildingWithoutAWorkerSaysSoOverItself) {
  PlayerSeed seed = server.Seed("ada");
  const int64_t bakery = seed.BuildingId(kBakery);
  seed.With([&](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      if (building.id() == bakery) building.set_production_risker_id(0);
    }
  });
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> view = View(kBakery);
  const Ref<UITopStopReason> tip = DrawnOver<CastleBuildingStopReasonProcess, UITopStopReason>(view);
  EXPECT_EQ(tip->State(), proto::NOT_RISKER);
  player.Screenshot("building_no_worker_tip");
  const size_t stopped = UUIManager::S().LiveTips<UITopStopReason>().size();
  PutOneLineAtWork(bakery, seed.RiskerId(kHazel), kBread, 60);
  StepSeconds(0.5f);
  EXPECT_FALSE(view->GetNode().Get<CastleBuildingStopReasonProcess>()) << "the widget goes once work can go on";
  EXPECT_EQ(UUIManager::S().LiveTips<UITopStopReason>().size(), stopped - 1) << "and its tip with it";
}

// However near the camera comes, and however low or steep it looks, the bar over a building at work stands just over
// its roof, and is whole on the screen while the roof is.
TEST_F(BuildingTips, ATipStandsJustOverItsBuildingAtEveryZoom) {
  server.Seed("ada");
  player.EnterCastle("ada");
  for (const int32_t kind : {kTownHall, kHouse, kBakery, kWarehouse, kShop, kFarm}) {
    SCOPED_TRACE(kind);
    ExpectABarJustOverTheRoofAtEveryZoom(View(kind), kind == kHouse ? "building_tip_near" : "");
  }
}

// A promoted city's town hall shows the promotion's model, with its taller tower: the tips stand over that tower, and
// the gold of a house stands just over the house's roof, as the tips do.
TEST_F(BuildingTips, TheTipsOverAPromotedTownHallStandOverItsTower) {
  server.Seed("ada").With([](server::Context& context) { server::SetProperty(context, proto::CityPromotion, 1); });
  player.EnterCastle("ada");
  ASSERT_EQ(PlayerDataManager::S().CityPromotion(), 1);
  ExpectABarJustOverTheRoofAtEveryZoom(View(kTownHall), "building_tip_over_a_promoted_town_hall", 3);
}

// The coin of a house's rent stands just over its roof at every zoom, not high over it.
TEST_F(BuildingTips, AHousesGoldStandsJustOverItsRoof) {
  server.Seed("ada").With([](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      if (building.config_id() == kHouse) building.set_gold_full_time(context.now - 1000);
    }
  });
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> house = View(kHouse);
  CastleCameraControllor::CurrentControllor()->SetLookAt(house->WorldCenter());
  StepSeconds(1.5f);
  const Ref<CastleBuildingRewardItem> coin = house->GetNode().GetInTree<CastleBuildingRewardItem>();
  ASSERT_TRUE(coin && coin->GetNode().IsActive()) << "the house's rent is full";
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  int seen = 0;
  for (const float distance : {14.f, 20.f, 30.f, CastleCameraControllor::Max3DDistance}) {
    SCOPED_TRACE(distance);
    camera->SetDistance(distance).SetLookAt(house->WorldCenter());
    StepSeconds(2);
    // Come down clear of the top bar, it is not measured.
    if (glm::distance(coin->GetNode().LocalPosition(), house->GoldModelTop()) > 0.01f) continue;
    ++seen;
    float bottom = std::numeric_limits<float>::max();
    for (const Ref<MeshRenderer>& part : coin->rewardPart->GetAllInTree<MeshRenderer>(engine::Search::kActive)) {
      bottom = std::min(bottom, part->Bounds().min.y);  // the coin, without its glow
    }
    const float gap = bottom - HighestPoint(*house);
    EXPECT_GE(gap, 0) << "the coin stands clear of the roof";
    EXPECT_LE(gap, 0.5f) << "and just over it";
    if (distance == 20) player.Screenshot("building_gold_over_a_house");
  }
  EXPECT_GE(seen, 3);
}

// While a window is open, the tips over the buildings go or stand under it, never over it: a dialog or box, and a
// window that asks for it, as the production panel does, hides them; a page or window that leaves the castle in sight,
// as the settings, the warehouse and the upgrade window do, keeps them beside it, under its own layer.
TEST_F(BuildingTips, AWindowHidesTheTipsOrStandsOverThem) {
  const Ref<CastleBuildingView> bakery = EnterWithTheBakeryUpgrading();
  DrawnOver<CastleBuildingProcess, UUITipProcessState>(bakery);
  struct Case {
    const char* window;
    std::function<void()> open;
    bool hides_tips;
  };
  const std::vector<Case> cases{
      {"UISetting", [] { UUIManager::S().TryToCreateWindow<UISetting>()->ShowAsNavigationWindow(); }, false},
      {"UIWarehouse", [] { UUIManager::S().TryToCreateWindow<UIWarehouse>()->ShowAsNavigationWindow(); }, false},
      {"UIBuildingUpGradeNew", [&] { UIBuildingUpGradeNew::Open(Record(*bakery)); }, false},
      {"UIBuildingView", [&] { UIBuildingView::ShowNavigation(bakery->BuildID()); }, true},
      {"UUIMessageBoxFrame",
       [] {
         UUIMessageBoxFrame::Show_Title_Desc_Diamond_BtnSure_MessageBox(
             "UI_Quickfinish_UseDiamond", "UI_BUILDING_BUILD_QUICKFINISH_DESC", "", {}, 0);
       },
       true},
  };
  for (const Case& shown : cases) {
    SCOPED_TRACE(shown.window);
    shown.open();
    StepSeconds(1);
    const Ref<UUIWindow> window = UUIManager::S().GetUIWindowByName(shown.window);
    ASSERT_TRUE(window && window->IsVisable());
    EXPECT_EQ(UUIManager::S().IsMaskTips(), shown.hides_tips);
    const int order = window->GetRootCanvas()->SortingOrder();
    int under = 0;
    for (const Ref<UUITip>& tip : UUIManager::S().LiveTips<UUITip>()) {
      if (tip->Layer != UUITip::ShowLayerType::Normal) continue;
      ++under;
      EXPECT_LT(tip->Root()->Get<Canvas>()->SortingOrder(), order) << tip->Root()->Name();
    }
    if (!shown.hides_tips) EXPECT_GT(under, 0) << "the tips over the castle stay";
    window->HideWindow();
    StepSeconds(1);
    EXPECT_FALSE(UUIManager::S().IsMaskTips()) << "the tips come back";
  }
}

// From afar the bars over two neighbours at work would cover each other: the nearer one's stands over its building,
// and the farther one's just above it.
TEST_F(BuildingTips, TheBarsOverNeighboursAtWorkStandOneAboveTheOther) {
  server.Seed("ada");
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> bakery = View(kBakery);
  const Ref<CastleBuildingView> house = CastlePerceptionView::S().GetBuildingByIdAndIndex(kHouse, 0);
  ASSERT_LT(glm::distance(bakery->WorldCenter(), house->WorldCenter()), 8) << "the house beside the bakery";
  for (const Ref<CastleBuildingView>& view : {bakery, house}) {
    StartAnHourOfUpgrade(*view);
    view->SetInfo(Record(*view));
  }
  CastleCameraControllor::CurrentControllor()->SetDistance(CastleCameraControllor::Max3DDistance);
  const Ref<UUITipProcessState> over_bakery = DrawnOver<CastleBuildingProcess, UUITipProcessState>(bakery);
  const Ref<UUITipProcessState> over_house = DrawnOver<CastleBuildingProcess, UUITipProcessState>(house);
  const bool bakery_is_nearer = PointOver(*bakery).z < PointOver(*house).z;
  const auto& [nearer, farther] =
      bakery_is_nearer ? std::pair(over_bakery, over_house) : std::pair(over_house, over_bakery);
  const CastleBuildingView& nearer_view = bakery_is_nearer ? *bakery : *house;
  const Box2 front = Shown(*nearer), behind = Shown(*farther);
  EXPECT_FALSE(front.Overlaps(behind));
  EXPECT_GT(std::min(front.max.x, behind.max.x), std::max(front.min.x, behind.min.x)) << "they share columns";
  EXPECT_GE(behind.min.y, front.max.y);
  // The nearer bar has not moved: it stands just over its point.
  EXPECT_NEAR(front.min.y, PointOver(nearer_view).y * Screen::Size().y, 24);
  player.Screenshot("building_bars_of_neighbours");
}

// The farm has nobody to work it, and says so over itself; the mine stands behind it. In the first view, where the
// farm's tip steps out beside the buttons down the side, and at every zoom, the farm's tip stands clear of the middle
// of the mine, and a tap on the middle of the mine opens the mine, not the farm.
TEST_F(BuildingTips, TheTipOverTheFarmStandsClearOfTheMineBehindIt) {
  server.Seed("ada").BuildingAt(kMine, 24, 35, 1, proto::R180);
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> farm = View(kFarm), mine = View(kMine);
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  std::vector<std::function<void()>> views = {[] {}};
  for (const float distance :
       {CastleCameraControllor::Min3DDistance, 14.f, 20.f, 30.f, CastleCameraControllor::Max3DDistance}) {
    views.push_back([=] { camera->SetDistance(distance).SetLookAt(farm->WorldCenter()); });
  }
  int seen = 0;
  for (size_t view = 0; view < views.size(); ++view) {
    SCOPED_TRACE(testing::Message() << "view " << view);
    views[view]();
    StepSeconds(2);
    const Ref<CastleBuildingStopReasonProcess> widget = farm->GetNode().Get<CastleBuildingStopReasonProcess>();
    ASSERT_TRUE(widget) << "the farm has no worker";
    // Near, the camera is too close for tips.
    const Ref<UITopStopReason> tip = UUIManager::S().TryToGetTip<UITopStopReason>(widget->id);
    if (!tip) continue;
    ++seen;
    const Ref<Camera> eye = CastleCameraControllor::MainCamera();
    const std::optional<Box2> body = SeenInCanvasUnits(*eye, mine->Building(), engine::Search::kActive);
    const std::optional<Box2> field = SeenInCanvasUnits(*eye, farm->Building(), engine::Search::kActive);
    ASSERT_TRUE(body && field);
    // The half of the box that the mine is seen in, about its middle, is the mine's body whatever the view.
    const Vec2 quarter = body->Size() / 4.f;
    const Box2 shown = PixelsToCanvasUnits(Shown(*tip)), middle{body->min + quarter, body->max - quarter};
    EXPECT_FALSE(shown.Overlaps(middle)) << "the farm's tip stands on the mine";
    EXPECT_GE(shown.Center().x, field->min.x) << "and over the farm";
    EXPECT_LE(shown.Center().x, field->max.x);
    if (view == 0) player.Screenshot("building_tip_clear_of_the_mine_behind");
    if (view == 4) player.Screenshot("building_tip_clear_of_the_mine_behind_near");
    TapAt(body->Center() / CanvasUnitsPerPixel());
    StepSeconds(1);
    EXPECT_TRUE(UUIManager::S().GetUIWindow<UUIBuildingCollection>()) << "the tap opens the mine, not the farm";
    for (const Ref<UUIWindow> window : {Ref<UUIWindow>(UUIManager::S().GetUIWindow<UUIBuildingCollection>()),
                                        Ref<UUIWindow>(UUIManager::S().GetUIWindow<UIBuildingView>())}) {
      if (window) window->HideWindow();
    }
    StepSeconds(1);
  }
  EXPECT_GE(seen, 4);
}

// The bakery is being upgraded beside houses that can be: from near and far, the bar of its countdown stands clear
// of the houses' upgrade arrows, with room between, never touching one.
TEST_F(BuildingTips, TheBarOfAnUpgradeStandsClearOfTheArrowsOfItsNeighbours) {
  const Ref<CastleBuildingView> bakery = EnterWithTheBakeryUpgrading();
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  int seen = 0;
  for (const float distance : {14.f, 20.f, 26.f, 32.f, 40.f, CastleCameraControllor::Max3DDistance}) {
    for (const float aside : {-6.f, -3.f, 0.f, 3.f, 6.f}) {
      SCOPED_TRACE(testing::Message() << distance << " away, " << aside << " aside");
      camera->SetDistance(distance).SetLookAt(bakery->WorldCenter() + Vec3(aside, 0, aside / 2));
      StepSeconds(1);
      const Ref<CastleBuildingProcess> widget = bakery->GetNode().Get<CastleBuildingProcess>();
      ASSERT_TRUE(widget);
      const Ref<UUITipProcessState> bar = UUIManager::S().TryToGetTip<UUITipProcessState>(widget->id);
      if (!bar) continue;
      const Box2 shown = Shown(*bar);
      for (const Ref<UUILevelUp>& arrow : UUIManager::S().LiveTips<UUILevelUp>()) {
        const Box2 other = Shown(*arrow);
        const Vec2 apart = glm::max(other.min - shown.max, shown.min - other.max);
        ++seen;
        EXPECT_GE(std::max(apart.x, apart.y), 4) << "the bar touches an arrow";
      }
      if (distance == CastleCameraControllor::Max3DDistance && aside == -6) {
        player.Screenshot("building_bar_clear_of_a_neighbours_arrow");
      }
    }
  }
  EXPECT_GE(seen, 10);
}

TEST_F(BuildingTips, ATapOnTheIdleTipOfAnUpgradeWhoseTimeIsUpCompletesItAndOffersNoWorker) {
  PlayerSeed seed = server.Seed("ada");
  const int64_t bakery = seed.BuildingId(kBakery);
  seed.With([&](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      if (building.id() != bakery) continue;
      building.set_production_risker_id(0);
      building.set_status(proto::UP);
      building.set_start_time(context.now - 120'000);
      building.set_end_time(context.now - 60'000);
    }
  });
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> view = View(kBakery);
  const Ref<UITopStopReason> tip = DrawnOver<CastleBuildingStopReasonProcess, UITopStopReason>(view);
  ASSERT_EQ(tip->State(), proto::NOT_RISKER);
  player.Tap(*tip->Root()->FindBelow("ObjStopReasonPic"));
  StepSeconds(1);
  ASSERT_EQ(server.Requests<proto::C2S_CompleteBuilding>().size(), 1);
  EXPECT_THAT(server.Requests<proto::C2S_CompleteBuilding>()[0].building_ids(), ElementsAre(bakery));
  EXPECT_FALSE(UUIManager::S().GetUIWindow<UIBuildingView>()) << "no worker can be chosen for it yet";
  EXPECT_EQ(Record(*view)->GetBuildingStatus(), proto::DEFAULT);
}

TEST_F(BuildingTips, AWorkshopWithoutAWorkerAsksForOne) {
  server.Seed("ada");
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> bakery = View(kBakery);
  Record(*bakery)->MutableInfo().set_risker_id(0);
  const Ref<UITopStopReason> tip =
      Keep<UITopStopReason>([&](int id, Vec3 at) { return UUITipDrawer::S().DrawStopReason(id, *bakery, at); }, bakery);
  tip->UpdataUIShow();
  ASSERT_EQ(tip->State(), proto::NOT_RISKER);
  EXPECT_TRUE(tip->Root()->FindBelow("ObjStopReasonPic")->IsActive());
  EXPECT_FALSE(tip->Root()->FindBelow("ImgReasonBg_z")->IsActive());
  player.Screenshot("building_stop_reason_tip");
}

}  // namespace
}  // namespace test
