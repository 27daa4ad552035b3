// Each request of building, a sale from the warehouse, the taking back of its overflow or its widening, a team sent out
// or a worker let go, a commission's reward and what diamonds buy or finish goes out once for one tap, for two quick
// ones and for one whose connection is lost on the way, and the city stays as the server has it.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/castle/windows/ui_building_up_grade_new.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/item_data.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/net/wire/message_handle_types.h"
#include "game/ui/uui_manager.h"
#include "journeys/building/building_by_hand.h"
#include "server/rules/buildings/packing.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using testing::HasSubstr;

// The cells (9..11, 48..50) are free; roads are drawn on the free ground west of the village.
constexpr CellPoint kFreeGround{10, 49}, kRoadStart{10, 36}, kRoadEnd{13, 36}, kOnTheRoad{12, 36};
constexpr int32_t kMeadow = 2;
// Three names for one control: what this item of the ring does depends on what is selected, and
// the name tells which action a test means.
constexpr const char* kPackUpOne = "UIBuildingFunction/ContentItem_0001";
constexpr const char* kRoadConfirm = "UIBuildingFunction/ContentItem_0001";
constexpr const char* kDismantle = "UIBuildingFunction/ContentItem_0001";
constexpr const char* kSure = "UUIMessageBoxFrame/BtnSure";
// Only these goods enter the summaries. A difference in another item, such as planks or clay, has
// to be caught by a case's own check.
constexpr int32_t kCounted[] = {kGold, kDiamond, kWood, kStone};

// The checked access throws when the player has no building of that kind, so a missing seed ends
// the test here instead of reading past the end.
Shared<BuildingInfoData> First(int32_t kind) { return PlayerDataManager::S().GetBuildingsByConfigId(kind).at(0); }
Ref<CastleBuildingView> ViewOf(int32_t kind) { return CastlePerceptionView::S().FindBuilding(First(kind)->ID()); }
// The warehouse's cell of the stack of that item.
std::string CellOf(int32_t item) {
  // The first stack of the item wins. Its index is padded to four digits: 7 gives
  // UIWarehouse/warehouse_0007.
  for (const auto& [id, stack] : PlayerDataManager::S().MainItems()) {
    if (stack->Type() == item) return fmt::format("UIWarehouse/warehouse_{:04}", stack->Index());
  }
  // Throwing names the missing item, where an empty path would only show up later as a tap on
  // nothing.
  throw std::runtime_error(fmt::format("no stack of {}", item));
}
bool HasRoadAt(CellPoint cell) {
  for (const Shared<BuildingInfoData>& road : PlayerDataManager::S().GetBuildingsByConfigId(kDirtRoad)) {
    const proto::PVector2& at = road->Info().position().pos();
    // A road counts only by the cell its record stands on, as a drawn road is kept as one record
    // for each cell.
    if (at.x() == cell.X && at.y() == cell.Y) return true;
  }
  return false;
}
Ref<CastleRegionView> Meadow() {
  // Views without region info are passed over first, since the config id is read through that
  // pointer.
  return CastlePerceptionView::S().FindOneI<CastleRegionView>(
      [](const CastleRegionView& view) { return view.GetReginInfo() && view.GetReginInfo()->config_id() == kMeadow; });
}
proto::BlockStatus MeadowStatus() {
  return PlayerDataManager::S().GetReginInoDataByID(kMeadow)->blockInfo.block_status();
}

// What the store and the server must agree on: buildings, goods, the packed-up lanterns and the meadow.
std::string BlockSummary(proto::BlockStatus status, int64_t end_time) {
  // The order of the enum matters here. A status before BS_UNLOCKING reads as plain "locked" and
  // drops its end time, so the two sides need not agree on how they note a block nobody has
  // touched.
  return status >= proto::BS_UNLOCKING ? fmt::format("{} until {}", static_cast<int>(status), end_time) : "locked";
}
std::string BuildingSummary(const proto::BuildingInfo& info) {
  // Store and server records pass through this same text, so two lines differ only if the records
  // do. What is not printed here, such as workers, production lines and rent times, is not
  // compared.
  return fmt::format("{} {} at ({}, {}) turned {}, status {} until {}", info.config_id(), info.level(),
                     info.position().pos().x(), info.position().pos().y(), static_cast<int>(info.position().rotation()),
                     static_cast<int>(info.status()), info.end_time());
}

std::string StoreSummary() {
  const PlayerDataManager& store = PlayerDataManager::S();
  // The ordered map sorts the buildings by id, so the order in which the store walks through them
  // cannot make two equal cities look different.
  std::map<int64_t, std::string> buildings;
  for (const auto& [id, building] : store.Buildings()) buildings[id] = BuildingSummary(building->Info());
  std::map<int32_t, int64_t> goods;
  for (const int32_t item : kCounted) goods[item] = store.GetItemNumByType(item);
  // The meadow's record is dereferenced unchecked, so this may be called only once the store has
  // its regions, that is after entering the castle.
  const proto::BlockInfo& meadow = store.GetReginInoDataByID(kMeadow)->blockInfo;
  return fmt::format("buildings {}\ngoods {}\npacked-up lanterns {}\nmeadow {}", buildings, goods,
                     BuildingMgr::S().GetFreeBuildCount(kLantern),
                     BlockSummary(meadow.block_status(), meadow.end_time()));
}

// Mirrors StoreSummary from the server's own player. The labels and their order have to stay the
// same in both functions, because the tests compare the finished strings.
std::string ServerSummary(const server::Player& player) {
  std::map<int64_t, std::string> buildings;
  for (const proto::BuildingInfo& building : player.buildings()) buildings[building.id()] = BuildingSummary(building);
  std::map<int32_t, int64_t> goods;
  for (const int32_t item : kCounted) goods[item] = server::CountOf(player, item);
  const auto meadow = std::ranges::find(player.blocks(), kMeadow, &proto::BlockInfo::config_id);
  // The server may hold no record for the meadow. That case is passed on as BS_None, so that it
  // has a text to compare as well.
  const std::string block = meadow == player.blocks().end() ? BlockSummary(proto::BS_None, 0)
                                                            : BlockSummary(meadow->block_status(), meadow->end_time());
  return fmt::format("buildings {}\ngoods {}\npacked-up lanterns {}\nmeadow {}", buildings, goods,
                     server::FreeCountOf(player, kLantern), block);
}

// Holds the hand-made steps shared by the single tests below and by the DoubleTaps suite. The
// steps that touch the city need an entered castle, while those that seed the server come before
// entering, so that the game loads their result.
class ChargeOnce : public BuildingByHand {
 protected:
  proto::BuildingInfo ServerBuilding(int64_t id) {
    // Reads what the server holds, so a test can wait for the request to be carried out without
    // relying on what the client shows.
    return RecordOf(server.GetPlayer("ada").buildings(), &proto::BuildingInfo::id, id);
  }
  // The camera comes to look at it.
  void LookAt(Vec3 world) {
    Gate().CameraControllor()->SetLookAt(world);
    // The camera needs this time to arrive. Screen points have to be worked out after this call,
    // since one taken earlier belongs to the old view.
    StepSeconds(2);
  }
  // A press held long enough lifts the building, or opens the ring of a decoration.
  void Hold(int32_t kind) {
    LookAt(ViewOf(kind)->WorldCenter());
    // The point is projected only now that the camera rests; the second that passes before Release
    // is what makes the press a hold.
    PressAt(OnScreen(ViewOf(kind)->WorldCenter()));
    StepSeconds(1);
    Release();
    // Returning only once the ring is up lets the caller tap its items straight away.
    player.WaitFor("UIBuildingFunction/ContentItem_0001");
  }
  void DragPlacedTo(CellPoint cell) {
    // Works on the building in hand, so one must have been lifted or dragged out of the menu
    // before.
    PressAt(OnScreen(Gate().CurrentBuilding()->WorldCenter()));
    // One step lets the press take hold of the building before the finger starts to move.
    Step();
    GlideTo(CellOnScreen(cell), 12);
    Release();
    StepSeconds(0.5f);
  }
  // The house is looked up by id on each call and not kept, so a record or view that was replaced
  // in the meantime is never used.
  Shared<BuildingInfoData> House() const { return PlayerDataManager::S().GetBuildingById(house_); }
  Ref<CastleBuildingView> HouseView() const { return CastlePerceptionView::S().FindBuilding(house_); }
  // The house is raised by another client of the player's, as if on another day.
  void RaiseTheHouse() {
    // Callers seed the price of the upgrade first, 350 gold, 8 wood and 5 stone, and enter the
    // castle afterwards, so the game finds the work already begun.
    TestClient ada = server.LogIn("ada");
    proto::C2S_UpBuilding upgrade;
    upgrade.set_id(house_);
    ASSERT_EQ(ada.Ask(upgrade).code().msg(), proto::OK);
  }
  // The dirt road is dragged out of the menu on to the cell, and the ring's confirm starts the drawing from it.
  void BeginRoad() {
    // The camera looks at (12, 36), between the road's ends at 10 and 13, before any cell is
    // turned into a screen point.
    LookAt(CellMiddle(kOnTheRoad));
    OpenBuildMenu();
    ChooseInMenu(kDecorations);
    DragOutOfTheMenu("Dirt Road", kRoadStart);
    // This confirm only fixes where the road begins. The drag after it draws the cells, and the
    // request goes out with the tap on kRoadConfirm, which is left to the caller.
    player.Tap(kConfirm);
    StepSeconds(1.5f);
    PressAt(CellOnScreen(kRoadStart));
    GlideTo(CellOnScreen(kRoadEnd), 12);
    Release();
    Step(2);
  }
  void PackUpTheLantern() {
    Hold(kLantern);
    player.Tap(kPackUpOne);
    // Waits for a count of exactly one, which holds because no lantern was packed up before.
    player.WaitUntil("the lantern is packed up", [] { return BuildingMgr::S().GetFreeBuildCount(kLantern) == 1; });
  }
  void SelectTheMeadow() {
    LookAt(Meadow()->WorldTop());
    // The point is projected again after the camera has moved, or the tap would land beside the
    // meadow.
    TapAt(OnScreen(Meadow()->WorldTop()));
    StepSeconds(0.5f);
  }
  // The first house is full of rent.
  void FillTheHouse() {
    server.Seed("ada").With([](server::Context& context) {
      for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
        // Each house gets a time one second before the server's now, so its rent is already full
        // when the castle is entered.
        if (building.config_id() == kHouse) building.set_gold_full_time(context.now - 1000);
      }
    });
  }
  // True for a gain as well as a loss, so the amount must be noted just before the tap, after all
  // that arranging earns or spends.
  bool GoldChanged(int64_t before) const { return PlayerDataManager::S().GetItemNumByType(kGold) != before; }

  // Read while the fixture is built, before a test can seed further buildings, so it is a house of
  // the starting city.
  const int64_t house_ = server.Seed("ada").BuildingId(kHouse);
  int64_t gold_ = 0, wood_ = 0;
};

// The hall completes itself when its time is up, and a window that was asked to finish it early does too.
TEST_F(ChargeOnce, AHallWhoseWindowWasAskedToFinishItIsCompletedOnceWhenItsTimeIsUp) {
  int64_t hall = 0;
  server.Seed("ada").Diamonds(500).With([&](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      if (building.config_id() != kTownHall) continue;
      // The upgrade is written straight into the server's record with 8 s left, long enough to
      // open the window and close its question before the time runs out.
      building.set_status(proto::UP);
      building.set_start_time(context.now);
      building.set_end_time(context.now + 8000);
      hall = building.id();
    }
  });
  player.EnterCastle("ada");
  UIBuildingUpGradeNew::Open(PlayerDataManager::S().GetBuildingById(hall));
  player.Tap("UIBuildingUpGradeNew/QuickFinish");
  // The question is closed without agreeing, so no early finish is bought, yet the window has been
  // through that path when the time runs out.
  player.Tap("UUIMessageBoxFrame/Close");
  // Waiting on the server's level shows that completion took place there; the client's own level
  // is checked afterwards.
  player.WaitUntil("the next level", [&] { return ServerBuilding(hall).level() == 2; });
  // Three more seconds give a second completion, from the window or from the hall, time to go out
  // and be counted.
  StepSeconds(3);
  EXPECT_EQ(server.Requests<proto::C2S_CompleteBuilding>().size(), 1);
  EXPECT_EQ(PlayerDataManager::S().GetBuildingById(hall)->Level(), 2);
  EXPECT_FALSE(player.IsShown("UIBuildingUpGradeNew"));
}

// Collecting all gold at once, as the app's shortcut does, clicks the icon of every building, also of one whose gold
// is on its way or was collected a moment ago.
TEST_F(ChargeOnce, RentTappedAndThenCollectedAllAtOnceIsPaidOnce) {
  FillTheHouse();
  player.EnterCastle("ada");
  LookAt(HouseView()->WorldCenter());
  const Ref<CastleBuildingRewardItem> icon = HouseView()->GetNode().GetInTree<CastleBuildingRewardItem>();
  ASSERT_TRUE(icon);
  const int64_t gold = PlayerDataManager::S().GetItemNumByType(kGold);
  // Holding the request keeps the first collection unanswered, so the shortcut meets an icon whose
  // gold is still on its way.
  server.Hold<proto::C2S_BuildingReceiveGold>();
  TapAt(OnScreen(icon->GetNode().Position()));
  Step(2);
  Root().DoQuickAction();
  server.Release();
  player.WaitUntil("the rent", [&] { return GoldChanged(gold); });
  // The second shortcut comes right after the gold has arrived, when the icon may still be there
  // to be clicked.
  Root().DoQuickAction();
  StepSeconds(2);
  // The shortcut collects from other buildings too, so only requests naming this house are
  // counted.
  const auto of_the_house = [&] {
    return std::ranges::count(server.Requests<proto::C2S_BuildingReceiveGold>(), house_,
                              &proto::C2S_BuildingReceiveGold::building_id);
  };
  EXPECT_EQ(of_the_house(), 1);
  EXPECT_EQ(StoreSummary(), ServerSummary(server.GetPlayer("ada")));
}

// Declared ahead because the two types need each other: the functions of DoubleTap take the
// fixture, and the fixture takes a DoubleTap as its parameter.
class DoubleTaps;

// A request that a tap sends: the way to its control, the control, and what shows that the request was carried out.
struct DoubleTap {
  // Also becomes the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  std::string name;
  std::function<void(DoubleTaps&)> arrange;
  // Asked for after arrange has run, because the point depends on where the camera and the windows
  // have come to rest.
  std::function<Vec2(DoubleTaps&)> control;
  // Wraps the typed Hold call, so that the tests can hold back the right request without knowing
  // its type.
  std::function<void(TestServer&)> hold;
  // Those of the type that went out, a request sent again counted once.
  std::function<size_t(TestServer&)> sent;
  // Compares with a value that arrange noted or with a known end state, and has to be false before
  // the tap.
  std::function<bool(DoubleTaps&)> done;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const DoubleTap& tap, std::ostream* out) { *out << tap.name; }

template <class Request>
size_t Sent(TestServer& server) {
  // A request sent again after a lost connection keeps its SeqIndex, so the set holds it once.
  // Frames numbered 7 and 7 count as one request, 7 and 8 as two, which would mean a double
  // charge.
  std::set<int32_t> sent;
  for (const Message& frame : server.RequestFrames()) {
    if (frame.Flag == MessageHandleTypes::GetIndex<Request>()) sent.insert(frame.SeqIndex);
  }
  return sent.size();
}

// The request type is named once here and fixes both what is held and what is counted, so the two
// cannot drift apart.
template <class Request>
DoubleTap Of(std::string name, std::function<void(DoubleTaps&)> arrange, std::function<Vec2(DoubleTaps&)> control,
             std::function<bool(DoubleTaps&)> done) {
  return {std::move(name), std::move(arrange), std::move(control), [](TestServer& server) { server.Hold<Request>(); },
          Sent<Request>,   std::move(done)};
}

// Runs each case the same way: Arrange leads to the control, the test holds the request and taps,
// and ExpectDoneOnce judges the outcome. Cases differ only in their DoubleTap.
class DoubleTaps : public ChargeOnce, public testing::WithParamInterface<DoubleTap> {
 public:
  // Called while the tests are registered, before a fixture or server exists, so it may only build
  // functions and must leave the work to their bodies.
  static std::vector<DoubleTap> Cases();

 protected:
  // The path is captured as a view, not a copy, so it must outlive the registered case; string
  // literals and the constants above do.
  static std::function<Vec2(DoubleTaps&)> At(std::string_view path) {
    return [path](DoubleTaps& test) { return test.player.Reach(test.player.WaitFor(path)); };
  }
  static bool EditingDone(DoubleTaps&) { return IsEditingDone(); }
  static bool DiamondsSpent(DoubleTaps& test) {
    // Needs diamonds_ noted while arranging. Left at its initial 0 it would differ from any seeded
    // amount at once, and the wait would end before the purchase.
    return PlayerDataManager::S().GetItemNumByType(kDiamond) != test.diamonds_;
  }

  // Finn sells in the shop, and the sale has some time to go.
  void PutShopkeeperIn() {
    // Changes only the server's record, so it has to run before the castle is entered.
    PlayerSeed seed = server.Seed("ada");
    seed.Selling(shop_, seed.RiskerId(kFinn), kShopCycleGold, kShopCycleLeft);
  }
  // Expects the castle to be entered already, unlike the mine's and the warehouse's helpers, which
  // enter it themselves.
  void OpenTheFarmWithHazel() {
    player.TapBuilding(farm_);
    player.Tap("UIBuildingView/BtnAddWorker");
    player.ChooseCandidate("Hazel");
    player.Tap("UIAssignRisker/BtnStartWork");
    player.WaitUntilGone("UIAssignRisker");
    StepSeconds(0.5f);
    // Noted after the worker has started, so that only the purchase under test can change the
    // amount.
    diamonds_ = PlayerDataManager::S().GetItemNumByType(kDiamond);
  }
  // The mine's team page, with one gatherer in it.
  void ChooseATeamForTheMine() {
    server.Seed("ada").Building(kMine).Diamonds(100);
    // The mine is not part of the starting city. Its id can be read only after it has been seeded,
    // which is why it is not a constant like shop_ and farm_.
    mine_ = server.Seed("ada").BuildingId(kMine);
    player.EnterCastle("ada");
    // The list of minerals reaches the store some time after entering, and the team page is opened
    // only once it is there.
    player.WaitUntil("the mountains are known", [] { return !PlayerDataManager::S().MineralPoints().empty(); });
    player.TapBuilding(mine_);
    player.Tap("UUIBuildingCollection/BtnAssign");
    // Dragging the candidate's picture puts him into the team; without a member there would be
    // nobody to send.
    player.DragBy("UUIBuildingCollection/Candidate_0000/RiskerPic", {0, 240});
    diamonds_ = PlayerDataManager::S().GetItemNumByType(kDiamond);
  }
  const proto::BuildingInfo& Mine() const { return PlayerDataManager::S().GetBuildingById(mine_)->Info(); }

  // The warehouse at its top level, with what its next widening costs, and its upgrade window open from it.
  void OpenTheWarehousesWidening(int32_t item = kPlank, int64_t count = 4) {
    // The default of 4 planks covers the widening. The case that buys what is short passes 1
    // instead, so the tap leads to the diamond question.
    server.Seed("ada").Gold(500).Item(item, count).With([](server::Context& context) {
      for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
        if (building.config_id() == kWarehouse) building.set_level(3);
      }
    });
    player.EnterCastle("ada");
    // The size before the widening is noted here; the case is done when the store reports a larger
    // one.
    room_ = PlayerDataManager::S().RoleInfo()->package_max_size();
    player.Tap("UIPlayerInfo/BtnStore");
    player.Tap("UIWarehouse/BtnUpgrade");
  }
  // The cave explored and waiting to be claimed, in the list of commissions.
  void OpenTheCommissionsWithTheCave() {
    constexpr int32_t kCommissionFeature = 13, kCave = 1003, kCaveGold = 300;
    server.Seed("ada").Feature(kCommissionFeature).With([&](server::Context& context) {
      proto::CommissionInfo& cave = *context.player.add_commissions();
      cave.set_id(context.NewId());
      cave.set_config_id(kCave);
      cave.set_type(proto::CT_Battle_Commission);
      // Taken from the table row of the same commission, so the seeded record agrees with the
      // game's own data.
      cave.set_spawn_id(context.tables.GetConfigByID<row::BattleCommission>(kCave)->MonsterSpawn);  // its monsters
      cave.set_status(proto::CST_SUCCESS_NotReward);
      cave.set_reward_gold(kCaveGold);
      // Takes the player's first risker, so the player must have at least one.
      cave.add_risker_id(context.player.riskers(0).risker_id());
    });
    player.EnterCastle("ada");
    gold_ = PlayerDataManager::S().GetItemNumByType(kGold);
    player.Tap("UICastle/BtnFuncCommissior");
  }

  int32_t room_ = 0;

  static constexpr int32_t kShopCycleGold = 170;
  static constexpr int64_t kShopCycleLeft = 60000;
  const int64_t shop_ = server.Seed("ada").BuildingId(kShop);
  const int64_t farm_ = server.Seed("ada").BuildingId(kFarm);
  // Filled in while arranging, and only by the cases that use them.
  int64_t mine_ = 0, diamonds_ = 0, waiting_ = 0;

  // The way to the control, until input is free, and where the control is.
  void Arrange() {
    // A failed ASSERT inside arrange only leaves that function. This macro passes the failure on,
    // so the test does not go on to tap a control that was never reached.
    ASSERT_NO_FATAL_FAILURE(request_.arrange(*this));
    // While input is blocked a tap would be swallowed and the test would count nothing, so it
    // waits up to 10 s for the block to end.
    ASSERT_TRUE(StepUntil([] { return !UUIManager::S().IsInputBlocked(); }, 10));
    control_ = request_.control(*this);
  }
  // The request is carried out, it went out once, and the game shows what the server has.
  void ExpectDoneOnce() {
    player.WaitUntil(request_.name, [&] { return request_.done(*this); });
    // A second request could still be on its way when the first is done; these two seconds let it
    // arrive and spoil the count.
    StepSeconds(2);
    // Losing the connection may be logged, anything else fails. An empty list passes too, so a
    // disconnect need not leave an error.
    EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("Disconnect")));
    EXPECT_EQ(request_.sent(server), 1);
    EXPECT_EQ(StoreSummary(), ServerSummary(server.GetPlayer("ada")));
  }

  const DoubleTap& request_ = GetParam();
  Vec2 control_;
};

std::vector<DoubleTap> DoubleTaps::Cases() {
  const auto enter = [](DoubleTaps& test) { test.player.EnterCastle("ada"); };
  return {
      Of<proto::C2S_ConstructBuilding>(
          "Construct",
          [=](DoubleTaps& test) {
            enter(test);
            test.OpenBuildMenu();
            // The house is still only a plan at this point; the confirm that follows sends the
            // request.
            test.DragOutOfTheMenu("House", kFreeGround);
          },
          At(kConfirm), EditingDone),
      Of<proto::C2S_MoveBuilding>(
          "Move",
          [=](DoubleTaps& test) {
            enter(test);
            test.Hold(kBakery);
            // The bakery is already lifted by the hold, so it can be dragged, and the same confirm
            // as for a new building sends its move.
            test.DragPlacedTo(kFreeGround);
          },
          At(kConfirm), EditingDone),
      Of<proto::C2S_UpBuilding>(
          "Upgrade",
          [=](DoubleTaps& test) {
            // The price is seeded before entering, so the window opens with all that the upgrade
            // needs.
            test.server.Seed("ada").Gold(350).Item(kWood, 8).Item(kStone, 5);
            enter(test);
            UIBuildingUpGradeNew::Open(test.House());
          },
          At("UIBuildingUpGradeNew/BtnBuildingLevelUp"),
          [](DoubleTaps& test) { return test.House()->GetBuildingStatus() == proto::UP; }),
      Of<proto::C2S_FinishBuilding>(
          "QuickFinish",
          [=](DoubleTaps& test) {
            test.server.Seed("ada").Gold(350).Item(kWood, 8).Item(kStone, 5).Diamonds(500);
            // The upgrade is begun by the other client, so its own request does not mix with the
            // finish request counted here.
            test.RaiseTheHouse();
            enter(test);
            UIBuildingUpGradeNew::Open(test.House());
            test.player.Tap("UIBuildingUpGradeNew/QuickFinish");
          },
          At(kSure), [](DoubleTaps& test) { return test.House()->Level() == 2; }),
      Of<proto::C2S_CompleteBuilding>(
          "Complete",
          [=](DoubleTaps& test) {
            test.server.Seed("ada").Gold(350).Item(kWood, 8).Item(kStone, 5);
            test.RaiseTheHouse();
            enter(test);
            // A minute takes the upgrade past its end, so that the tap on the building itself, not
            // on a button, completes it.
            test.StepSeconds(60);
            test.LookAt(test.HouseView()->WorldCenter());
          },
          [](DoubleTaps& test) { return test.OnScreen(test.HouseView()->WorldCenter()); },
          [](DoubleTaps& test) { return test.House()->Level() == 2; }),
      Of<proto::C2S_PackUpBuild>(
          "PackUp",
          [=](DoubleTaps& test) {
            test.server.Seed("ada").Level(2);
            enter(test);
            test.Hold(kLantern);
          },
          At(kPackUpOne), [](DoubleTaps&) { return BuildingMgr::S().GetFreeBuildCount(kLantern) == 1; }),
      Of<proto::C2S_ConstructBuilding>(
          "PlaceFromTheWarehouse",
          [=](DoubleTaps& test) {
            test.server.Seed("ada").Level(2);
            enter(test);
            // The lantern goes into the warehouse first. That sends a request of another type, so
            // only the placing is counted.
            test.PackUpTheLantern();
            test.OpenBuildMenu();
            test.ChooseInMenu(kDecorations);
            test.ChooseInMenu(kPackedUp);
            test.DragOutOfTheMenu("Lantern", kFreeGround);
          },
          At(kConfirm), EditingDone),
      Of<proto::C2S_ConstructRoad>(
          "Road",
          [=](DoubleTaps& test) {
            enter(test);
            test.BeginRoad();
          },
          At(kRoadConfirm), EditingDone),
      Of<proto::C2S_RemoveRoad>(
          "RemoveRoad",
          [=](DoubleTaps& test) {
            enter(test);
            test.BeginRoad();
            // The road is really built first, since there must be one to remove. The wait and the
            // two seconds let the drawing end before the tap selects a cell.
            test.player.Tap(kRoadConfirm);
            test.player.WaitUntil("the road", IsEditingDone);
            test.StepSeconds(2);
            test.TapAt(test.CellOnScreen(kOnTheRoad));
            test.StepSeconds(0.5f);
          },
          At(kDismantle), [](DoubleTaps&) { return !HasRoadAt(kOnTheRoad); }),
      Of<proto::C2S_UnLockBlock>(
          "UnlockBlock",
          [=](DoubleTaps& test) {
            test.server.Seed("ada").Level(2);
            enter(test);
            test.SelectTheMeadow();
            // Selects again only if the first tap did not bring up the window, because a needless
            // second tap could change the selection.
            if (!test.player.IsShown("UUIUnlockCondition/BtnSure")) test.SelectTheMeadow();
          },
          At("UUIUnlockCondition/BtnSure"), [](DoubleTaps&) { return MeadowStatus() == proto::BS_UNLOCKING; }),
      Of<proto::C2S_QuickFinishBlock>(
          "QuickFinishBlock",
          [=](DoubleTaps& test) {
            test.server.Seed("ada").Level(2).Diamonds(500);
            // Another client starts the unlocking before the castle is entered, which leaves only
            // the quick finish to this case.
            TestClient ada = test.server.LogIn("ada");
            proto::C2S_UnLockBlock unlock;
            unlock.set_block_id(kMeadow);
            ASSERT_EQ(ada.Ask(unlock).code().msg(), proto::OK);
            enter(test);
            test.SelectTheMeadow();
            // Opens the question about the price; the tap under test is the one on its BtnSure.
            test.player.Tap("bt_quick_finish");
          },
          At(kSure), [](DoubleTaps&) { return MeadowStatus() == proto::BS_UNLOCKED; }),
      Of<proto::C2S_BuildingReceiveGold>(
          "RentFromTheIcon",
          [=](DoubleTaps& test) {
            test.FillTheHouse();
            enter(test);
            test.LookAt(test.HouseView()->WorldCenter());
            // Noted after the camera has settled, right before the tap, so that no other change of
            // gold counts as the rent.
            test.gold_ = PlayerDataManager::S().GetItemNumByType(kGold);
          },
          [](DoubleTaps& test) {
            return test.OnScreen(
                test.HouseView()->GetNode().GetInTree<CastleBuildingRewardItem>()->GetNode().Position());
          },
          [](DoubleTaps& test) { return test.GoldChanged(test.gold_); }),
      Of<proto::C2S_BuildingReceiveGold>(
          "RentFromTheRooms",
          [=](DoubleTaps& test) {
            test.FillTheHouse();
            enter(test);
            // The same request as from the icon, but sent from the house's window, so both ways
            // must be guarded against a second tap.
            test.player.TapBuilding(test.house_);
            test.player.WaitFor("UIRooms/BtnCollect");
            test.gold_ = PlayerDataManager::S().GetItemNumByType(kGold);
          },
          At("UIRooms/BtnCollect"), [](DoubleTaps& test) { return test.GoldChanged(test.gold_); }),
      Of<proto::C2S_SoldItem>(
          "SellFromTheTip",
          [=](DoubleTaps& test) {
            enter(test);
            test.player.Tap("UIPlayerInfo/BtnStore");
            test.player.Tap(CellOf(kWood));
            test.player.Tap("UUIWarehouseItemTip/BtnLeft");
            test.wood_ = PlayerDataManager::S().GetItemNumByType(kWood);
          },
          At("UUIWarehouseItemTip/BtnSellSure"),
          [](DoubleTaps& test) { return PlayerDataManager::S().GetItemNumByType(kWood) != test.wood_; }),
      Of<proto::C2S_WithdrawItem>(
          "TakeAllBackFromTheOverflow",
          [=](DoubleTaps& test) {
            // The clay overflows the warehouse, which is then widened.
            test.server.Seed("ada").Item(kClay, 400).With([](server::Context& context) {
              context.player.mutable_role()->set_add_capacity_count(1);
            });
            enter(test);
            // The number of items waiting in the overflow before the tap. The case is done as soon
            // as it falls, and it must start above 0 or it could never fall.
            test.waiting_ = PlayerDataManager::S().GetCountByBarnType(proto::BT_TEMP);
            ASSERT_GT(test.waiting_, 0) << "the clay overflowed";
            test.player.Tap("UIPlayerInfo/BtnStore");
            test.player.Tap("UIWarehouse/BtnTempWarehouse");
          },
          At("UUITempWarehouse/BtnGetAll"),
          [](DoubleTaps& test) { return PlayerDataManager::S().GetCountByBarnType(proto::BT_TEMP) < test.waiting_; }),
      Of<proto::C2S_FinishProductionItem>(
          "FinishTheShopNow",
          [=](DoubleTaps& test) {
            test.server.Seed("ada").Diamonds(100);
            test.PutShopkeeperIn();
            enter(test);
            test.player.TapBuilding(test.shop_);
            test.player.Tap("UUIBuildingSale/BtnAccelerate");
            // The sale is paid out in gold when it is finished, so a change of gold shows it,
            // although diamonds pay for the hurry.
            test.gold_ = PlayerDataManager::S().GetItemNumByType(kGold);
          },
          At("UUIAssetNotEnoughTip/BtnSure"), [](DoubleTaps& test) { return test.GoldChanged(test.gold_); }),
      Of<proto::C2S_AssignRiskerProductionItem>(
          "StartWorkOnTheFarm",
          [=](DoubleTaps& test) {
            enter(test);
            test.player.TapBuilding(test.farm_);
            test.player.Tap("UIBuildingView/BtnAddWorker");
            test.player.ChooseCandidate("Hazel");
          },
          At("UIAssignRisker/BtnStartWork"),
          [](DoubleTaps& test) {
            // A worker id of 0 means that nobody works there; the case that takes the farmer off
            // waits for the opposite.
            return PlayerDataManager::S().GetBuildingById(test.farm_)->Info().production_risker_id() != 0;
          }),
      Of<proto::C2S_LeaveProduction>(
          "TakeTheFarmerOff",
          [=](DoubleTaps& test) {
            enter(test);
            test.OpenTheFarmWithHazel();
            test.player.Tap("UIBuildingView/ImgClickChange");
          },
          At("UIAssignRisker/BtnDeleteWorker"),
          [](DoubleTaps& test) {
            return PlayerDataManager::S().GetBuildingById(test.farm_)->Info().production_risker_id() == 0;
          }),
      Of<proto::C2S_AddProductionLine>(
          "BuyAFarmLine",
          [=](DoubleTaps& test) {
            test.server.Seed("ada").Diamonds(100);
            enter(test);
            test.OpenTheFarmWithHazel();
            test.player.Tap("UIBuildingView/Line_0002/BtnBuyGoodsSlot");
          },
          At("UUIAssetNotEnoughTip/BtnSure"), DiamondsSpent),
      Of<proto::C2S_FinishProductionItem>(
          "FinishAFarmLineNow",
          [=](DoubleTaps& test) {
            test.server.Seed("ada").Diamonds(100);
            enter(test);
            test.OpenTheFarmWithHazel();
            // The line's place on the screen is found first, then the recipe is dropped on it, as
            // only a line with goods in work can be finished early.
            const Vec2 line = test.player.Reach(test.player.Find("UIBuildingView/Line_0000/ImgGoods"));
            test.player.DragTo("UIBuildingView/Recipe_0001/ImgGoods", line, 12);
            test.StepSeconds(0.5f);
            test.player.Tap("UIBuildingView/Line_0000/BtnQuick");
          },
          At("UUIMessageBoxFrame/BtnSure"), DiamondsSpent),
      Of<proto::C2S_AssignProductionMineral>(
          "SendATeamToTheMine", [=](DoubleTaps& test) { test.ChooseATeamForTheMine(); },
          At("UUIBuildingCollection/BtnStartCollect"), [](DoubleTaps& test) { return test.Mine().mineral_id() != 0; }),
      Of<proto::C2S_FinishProductionItem>(
          "FinishTheMineNow",
          [=](DoubleTaps& test) {
            test.ChooseATeamForTheMine();
            // Sending the team is a request of another type, so it does not add to the count of
            // finish requests.
            test.player.Tap("UUIBuildingCollection/BtnStartCollect");
            test.player.Tap("UUIBuildingCollection/Mineral_0000/ItemMineralBtnQuick");
          },
          At("UUIAssetNotEnoughTip/BtnSure"), DiamondsSpent),
      Of<proto::C2S_AddProductionLine>(
          "BuyAMineSlot",
          [=](DoubleTaps& test) {
            test.ChooseATeamForTheMine();
            test.player.Tap("UUIBuildingCollection/Slot_0002/AddRoot");
          },
          At("UUIAssetNotEnoughTip/BtnSure"), DiamondsSpent),
      Of<proto::C2S_AddBarnCapacity>(
          "WidenTheWarehouse", [](DoubleTaps& test) { test.OpenTheWarehousesWidening(); },
          At("UIBuildingUpGradeNew/BtnBuildingLevelUp"),
          [](DoubleTaps& test) { return PlayerDataManager::S().RoleInfo()->package_max_size() > test.room_; }),
      Of<proto::C2S_AddBarnCapacity>(
          "WidenTheWarehouseWithWhatIsShortBought",
          [](DoubleTaps& test) {
            test.server.Seed("ada").Diamonds(100);
            test.OpenTheWarehousesWidening(kPlank, 1);
            // With one plank the first tap does not yet widen anything but opens the question
            // whether to buy the rest, and that one is tapped twice.
            test.player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
          },
          At("UUIAssetNotEnoughTip/BtnSure"),
          [](DoubleTaps& test) { return PlayerDataManager::S().RoleInfo()->package_max_size() > test.room_; }),
      Of<proto::C2S_RewardCommission>(
          "ClaimACommission", [](DoubleTaps& test) { test.OpenTheCommissionsWithTheCave(); },
          At("UICommissionMain/CommissionItem_0000/ButtonGetReward"),
          [](DoubleTaps& test) { return test.GoldChanged(test.gold_); }),
      Of<proto::C2S_CityPromote>(
          "PromoteTheCity",
          [=](DoubleTaps& test) {
            test.server.Seed("ada").Level(3).Building(kWorkshop);
            enter(test);
            test.LookAt(ViewOf(kTownHall)->WorldCenter());
            // The star's place is waited for and then dereferenced, so the building's view has to
            // be in sight, as the line above ensures.
            test.player.Tap(*test.player.WaitForThePromotionStar());
          },
          At("UIAssociationLeveup/promotionBtn"),
          [](DoubleTaps&) { return PlayerDataManager::S().CityPromotion() == 1; }),
  };
}

// Two taps while the server holds the first request back, then the connection is lost: the request is carried out
// once, and the game shows what the server has, also after a restart.
TEST_P(DoubleTaps, ChargeOnceThroughALostConnectionAndLeaveTheClientAsTheServerHasIt) {
  ASSERT_NO_FATAL_FAILURE(Arrange());
  // Held only after arranging, so that requests made on the way are answered as usual and just the
  // tapped one is caught.
  request_.hold(server);
  TapTwiceAndLoseTheConnection(control_);
  ExpectDoneOnce();

  // After the restart the store is filled afresh from the server, so this also catches a state
  // that was right only in the running client.
  player.Restart();
  EXPECT_EQ(StoreSummary(), ServerSummary(server.GetPlayer("ada")));
}

// The connection is lost after the first tap and comes back while the server still holds the request, and only then
// does the second tap come.
TEST_P(DoubleTaps, ChargeOnceWhenTheSecondTapComesAfterTheConnectionCameBack) {
  ASSERT_NO_FATAL_FAILURE(Arrange());
  request_.hold(server);
  TapAt(control_);
  // Two steps let the first request leave before the connection is cut; otherwise the test would
  // not cover a request already sent.
  Step(2);
  server.DropConnections();
  // Being connected is not enough: the client must also be admitted again before the second tap
  // counts as one made on a working connection.
  ASSERT_TRUE(StepUntil([] { return Net().IsConnected() && Net().HaveAdmission; }, 30));
  StepSeconds(1);
  TapAt(control_);
  Step(2);
  // Released only after the second tap, so that this tap meets a request still unanswered and not
  // a finished one.
  server.Release();
  ExpectDoneOnce();
}

// Each case is registered under its own name, so a failure shows which request was charged twice.
INSTANTIATE_TEST_SUITE_P(, DoubleTaps, testing::ValuesIn(DoubleTaps::Cases()),
                         [](const testing::TestParamInfo<DoubleTap>& info) { return info.param.name; });

}  // namespace
}  // namespace test
