/*
 * Drives the smithy through the client's windows and checks the outcome against the server's own
 * data. The fixture seeds a town, opens the window, assigns a worker and drags a recipe onto a
 * production line. One test follows a sword from a refused drop to its collection and its count on
 * the map. The other walks the windows for screenshots, pushing the ceremonies from the server.
 */
#include "engine/canvas/ui.h"
#include "game/castle/windows/smithy/uui_equip_make.h"
#include "game/data/player_data_manager.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// Enter comes first, as it seeds the building whose id the other helpers look up.
class Smithy : public Journey {
 protected:
  // A town with a smithy and what its first sword takes.
  void Enter() {
    seed.Level(3).Building(kSmithy).Item(kIronOre, 10).Item(kWood, 10);
    player.EnterCastle("ada");
  }

  void OpenSmithy() {
    player.TapBuilding(seed.BuildingId(kSmithy));
    player.WaitFor("UUIEquipMake/Recipe_0000/ImgGoods");
    StepSeconds(1);  // while the window slides in
  }

  // Needs the smithy open, since the button it taps belongs to the building view beside the
  // recipes.
  void GiveWorker(std::string_view name) {
    player.Tap("UIBuildingView/BtnAddWorker");
    player.WaitFor("UIAssignRisker/Candidate_0000");
    player.ChooseCandidate(name);
    player.Tap("UIAssignRisker/BtnStartWork");
    player.WaitUntilGone("UIAssignRisker");
    StepSeconds(1);
  }

  // Does not check that the drop was accepted, so it serves both the refused and the accepted
  // case.
  void DropFirstRecipeOnFirstLine() {
    player.WaitForInput();
    const Vec2 target = player.Reach(player.Find("UUIEquipMake/ProduceSlot_0000/ProduceSlotIcon"));
    player.DragTo("UUIEquipMake/Recipe_0000/ImgGoods", target, 12);
    StepSeconds(0.5f);
  }

  // Gives copies of the server's lines as they stand at the call, so a test calls it again after
  // each step that changes them.
  std::vector<proto::BuildingProductionInfo> Lines() {
    std::vector<proto::BuildingProductionInfo> lines;
    const server::Player ada = server.GetPlayer("ada");
    for (const auto& line : ada.production_lines()) {
      if (line.building_id() == seed.BuildingId(kSmithy)) lines.push_back(line);
    }
    return lines;
  }
  int64_t Count(int32_t item) { return server::CountOf(server.GetPlayer("ada"), item); }

  PlayerSeed seed = server.Seed("ada");
};

TEST_F(Smithy, ASmithMakesTheDroppedSwordWhichIsCollectedIntoTheWarehouseAndTheMapCountsIt) {
  Enter();
  OpenSmithy();
  EXPECT_TRUE(player.IsShown("UUIEquipMake/Recipe_0000/NoRisker")) << "nobody works there yet";
  DropFirstRecipeOnFirstLine();
  EXPECT_TRUE(server.Requests<proto::C2S_ProductionEquip>().empty()) << "no smith, no making";

  GiveWorker("Nell");
  EXPECT_FALSE(player.IsShown("UUIEquipMake/Recipe_0000/NoRisker"));
  DropFirstRecipeOnFirstLine();
  // Exactly one request in total, which also proves that the earlier drop without a smith sent
  // none late.
  ASSERT_EQ(server.Requests<proto::C2S_ProductionEquip>().size(), 1u);
  ASSERT_EQ(Lines().at(0).item_id(), kIronSword);
  // The sword took two of the ten seeded ore.
  EXPECT_EQ(Count(kIronOre), 8);
  player.WaitFor("UUIEquipMake/ProduceSlot_0000/ImgTime");

  // The server's times are in milliseconds: with 30000 left, this steps 30 seconds and one more,
  // so the sword is surely finished before Collect is tapped.
  StepSeconds(static_cast<float>(Lines().at(0).end_time() - server.Now()) / 1000.f + 1);
  player.Tap("UUIEquipMake/ProduceSlot_0000/Collect");
  EXPECT_EQ(Count(kIronSword), 1);
  EXPECT_EQ(PlayerDataManager::S().GetItemDataNumByConfigId(kIronSword), 1) << "the client's warehouse has it";
  // Collecting empties the line but does not remove it: it is still listed, with item id 0.
  EXPECT_EQ(Lines().at(0).item_id(), 0);

  player.Tap("UUIEquipMake/Recipe_0000/ImgGoods");
  player.WaitFor("UUIEquipMapTip/TipBg/ProgressCount");
  EXPECT_EQ(player.Text("UUIEquipMapTip/TipBg/ProgressCount"), "1/2") << "one made of the two of the first reward";
  EXPECT_FLOAT_EQ(player.Get<Slider>("UUIEquipMapTip/TipBg/ProgressSlider").Value(), 0.5f);
  EXPECT_EQ(player.Text("UUIEquipMapTip/TipBg/MadeCount"), "1");
}

// The window, its map tip with the details page, and the ceremony, in both languages at the narrow and the wide size.
TEST_F(Smithy, ItsWindowsAtEverySize) {
  Enter();
  const int64_t nell = seed.RiskerId(kNell), smithy = seed.BuildingId(kSmithy);
  // Puts the smith to work directly in the server's data, without the assigning window. The search
  // result is used unchecked, so Enter must have seeded the smithy before this.
  seed.With([&](server::Context& context) {
    proto::BuildingInfo& building =
        *std::ranges::find(*context.player.mutable_buildings(), smithy, &proto::BuildingInfo::id);
    building.set_production_risker_id(nell);
  });
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    // The language is set before the restart, so the client comes up in it; both sizes then run in
    // that same session.
    player.Restart();
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      engine::Screen::SetSize(size);
      OpenSmithy();
      player.Screenshot(fmt::format("smithy_window_{}_{}", language, size.x));
      player.Tap("UUIEquipMake/Recipe_0000/ImgGoods");
      player.WaitFor("UUIEquipMapTip/TipBg/EquipName");
      StepSeconds(0.5f);
      player.Screenshot(fmt::format("smithy_map_tip_{}_{}", language, size.x));
      player.Tap("UUIEquipMapTip/EquipMapEntryBtn");
      player.WaitFor("UUIEquipMapTip/PageProficiency");
      player.Screenshot(fmt::format("smithy_map_detail_{}_{}", language, size.x));
      player.Tap("UUIEquipMapTip/TabDetail");
      player.WaitFor("UUIEquipMapTip/PageDetail/Properties");
      player.Screenshot(fmt::format("smithy_equip_detail_{}_{}", language, size.x));
      player.Tap("UUIEquipMapTip/DetailClose");
      player.Tap("UIBuildingView/CloseDetailBtn");
      // The smithy must be gone before the pushes, so that the ceremony is shot without it and the
      // next round can open it afresh from the map.
      player.WaitUntilGone("UUIEquipMake");
      proto::Task_PaperInfo learnt;
      learnt.mutable_paper_info()->set_paper_config_id(kHelmMap);
      learnt.mutable_paper_info()->set_equip_series_id(kHelmSeries);
      server.Push("ada", learnt);
      player.WaitFor("UIEquipMakeGetReward/RewardName");
      StepSeconds(2);
      player.Screenshot(fmt::format("smithy_new_map_{}_{}", language, size.x));
      TapAt({8, 8});  // beside the board
      player.WaitUntilGone("UIEquipMakeGetReward");
      proto::Task_PaperInfo used;
      used.mutable_paper_info()->set_paper_config_id(kSwordMap);
      used.mutable_paper_info()->set_equip_series_id(kSwordSeries);
      // The first push leaves the count unset and is met by RewardName; with a count, the test
      // waits for AdvancePanel instead.
      used.mutable_paper_info()->set_times(4);  // the steel sword's turn
      server.Push("ada", used);
      player.WaitFor("UIEquipMakeGetReward/AdvancePanel");
      StepSeconds(2);
      player.Screenshot(fmt::format("smithy_better_sword_{}_{}", language, size.x));
      TapAt({8, 8});
      player.WaitUntilGone("UIEquipMakeGetReward");
    }
  }
}

}  // namespace
}  // namespace test
