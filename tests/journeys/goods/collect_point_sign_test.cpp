/*
 * Shows the sign window over a collection point made by hand and checks when the point can be
 * marked. Start logs in and gives the client one worker, whose level the sign weighs against the
 * level the point requires; ShowOverPoint then builds the point and its window. One test goes
 * through the refusal and the marking, the other through a feature table that closes the button
 * and opens it again.
 */
#include "game/castle/views/collection_point_view.h"
#include "game/castle/windows/uui_sign_collect_point.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/data/player_data_manager.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;

class CollectPointSign : public Journey {
 protected:
  // The player's best worker is of level 1.
  void Start() {
    server.Seed("ada");
    player.Launch();
    player.WaitFor("UUISelectServer");
    UUIManager::S().TryToHideAllWindowByExcpet(true, {});
    StepSeconds(1);
    LogInAs("ada");
    // The index counts from zero, so this is the second risker of the account. It has to be added
    // before a sign is shown, or there is no such worker to compare with the point.
    PlayerDataManager::S().AddRiskerInfo(server.GetPlayer("ada").riskers(1));
  }

  void ShowOverPoint(int32_t required_level) {
    const Ref<CollectionPointView> view = Node::Create("Point")->Add<CollectionPointView>();
    view->LevelRequire = required_level;
    // An entry already stored under the same config_id is kept as it is, because emplace does not
    // overwrite.
    PlayerDataManager::S().CollectPoints.emplace(view->CollectPoint().config_id(), view->CollectPoint());
    const auto sign = UUIManager::S().TryToCreateWindow<UUISignCollectPoint>();
    // The window is told its point before it is shown.
    sign->OnSetInfo(view);
    sign->ShowWindow();
    // Moves the sign to the middle of the screen, so that its button can be tapped wherever the
    // made-up point lies.
    sign->FindChild<UiRect>("BG")->SetAnchoredPosition(UUIManager::S().Size() / 2.0f);
    player.WaitFor("UUISignCollectPoint/BG");
  }
};

TEST_F(CollectPointSign, MarksAPointThatAWorkerIsGoodEnoughFor) {
  Start();
  ShowOverPoint(2);
  // The point asks for level 2 and the worker has level 1, so the text must name the level that is
  // wanted.
  EXPECT_NE(player.Text("UUISignCollectPoint/LockInfo").find('2'), std::string::npos);
  player.Screenshot("collect_point_locked");
  TapAt({20, 20});
  player.WaitUntilGone("UUISignCollectPoint/BG");

  proto::S2C_SetPriorityCollectionPoint accepted;
  accepted.mutable_code()->set_msg(proto::OK);
  // The answer has to be lined up before the tap that sends the request.
  server.AnswerNext<proto::C2S_SetPriorityCollectionPoint>(accepted);
  ShowOverPoint(1);
  player.Screenshot("collect_point_sign");
  player.Tap("UUISignCollectPoint/SignBtn");
  // The request must set the mark and not take it away; the flag on the stored point then shows
  // that the accepted answer was applied.
  EXPECT_FALSE(server.Requests<proto::C2S_SetPriorityCollectionPoint>().at(0).cancel());
  EXPECT_TRUE(PlayerDataManager::S().AllCollectPoints().at(0).is_flag());
}

TEST_F(CollectPointSign, GetsALockedButtonBackWhenItsFeatureOpens) {
  SetTable<row::Open>(R"([{"ID": 1, "SysName": "Marks", "ShowTye": -1, "OpenConditions": [99],
                           "UINames": ["UUISignCollectPoint"], "Paths": ["SignBtn"], "HideType": [1]}])");
  // The table is replaced before this call, so the game starts with the single row for "Marks"
  // that names the sign's button.
  Start();
  SystemOpenManager& features = SystemOpenManager::S();
  // An empty list leaves the feature closed, and the button disappears from the sign.
  features.InitSystemOpenList({});
  ShowOverPoint(1);
  player.WaitUntilGone("UUISignCollectPoint/SignBtn");
  EXPECT_FALSE(features.IsSystemOpenByName("Marks", true));
  player.WaitForText("Not open yet");
  // The 1 is the ID of the row above. The sign stays up meanwhile, so the button must return to a
  // window that is already showing.
  features.InitSystemOpenList(std::array{1});
  player.WaitFor("UUISignCollectPoint/SignBtn");
}

}  // namespace
}  // namespace test
