/*
 * Drives the windows that other screens share (question boxes, cost and shortage boxes, gains,
 * unlock popups, tips) and checks what the back key does to each. Windows are mostly opened by
 * direct calls to the game, then answered by taps on paths, and the effects are read from the
 * client's data and from the requests the server has seen. Opening and closing take frames, so
 * steps and waits stand between an act and its check. A recurring rule is that a callback runs
 * once, which is why many tests collect the calls in a string or a counter.
 */
#include "engine/base/files.h"
#include "engine/platform/app.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/scenes.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/tips/click_unlock_tips.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/city/ui_association_leveup.h"
#include "game/castle/windows/city/ui_city_level_up.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/assets_not_enough_procedure.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/quality/quality_setting_manager.h"
#include "game/story/open_func_list_one_by_one.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/windows/ui_cost_message_box.h"
#include "game/ui/windows/uui_asset_not_enough_tip.h"
#include "game/ui/windows/uui_func_unlock.h"
#include "game/ui/windows/uui_message_box.h"
#include "game/ui/windows/uui_message_box_frame.h"
#include "game/ui/windows/uui_resources_get.h"
#include "game/ui/windows/uui_simple_tips.h"
#include "game/ui/windows/uui_small_popups.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using CommonWindows = Journey;
using Procedure = AssetsNotEnoughProcedure;

// Reads the client's copy, not the server's, so a purchase shows here after the answer has
// arrived.
int64_t Owned(int32_t item) { return PlayerDataManager::S().GetItemNumByType(item); }

// Collects the answers of the boxes in one string, which shows their order, a missing one and a
// double one at the same time.
TEST_F(CommonWindows, EachBoxAnswersOnceAndTheCountDownRunsOut) {
  player.EnterCastle("ada");
  std::string answers;
  // The inner lambda copies the pointer, because the parameter is gone by the time a box is
  // answered. The string is taken by reference and outlives the boxes.
  const auto note = [&](const char* answer) { return [&answers, answer] { answers += answer; }; };

  // A box that is asked again forgets the close action of the first question.
  UUIMessageBox::ShowConfirmBox("Pull the weeds?", "Yes", note("ok "), "No", note("cancel "), {}, note("first "));
  // Shown over the first question, which nobody answered. None of the first question's notes may
  // appear later. The empty text for cancel takes that button away.
  UUIMessageBox::ShowConfirmBox("Mend the fence?", "Yes", note("ok "), "", note("cancel "), "Fence", note("close "));
  player.Screenshot("message_box");
  EXPECT_FALSE(player.IsShown("UUIMessageBox/Bt_Cancel"));
  EXPECT_EQ(player.Text("UUIMessageBox/TextTitle"), "Fence");
  // The cross runs the close action and then the cancel action, although the cancel button is
  // hidden: "close cancel ".
  player.Tap("UUIMessageBox/Close");
  player.WaitUntilGone("UUIMessageBox");
  UUIMessageBox::ShowConfirmBox("Ring the bell?", "Yes", note("ok "), "No", note("cancel "));
  player.Tap("UUIMessageBox/Bt_OK");
  player.WaitUntilGone("UUIMessageBox");
  // The first two words come from the cross of the second box and "ok " from the third. "first "
  // would mean that a replaced question still answered.
  EXPECT_EQ(answers, "close cancel ok ");

  answers.clear();
  // {0} in the label is filled with the seconds left, so it reads "Leave (3)" at the start.
  UUIMessageBox::ShowDownTimeBox("The guests are leaving.", "Stay", 3, note("ok "), "Leave ({0})", note("late "));
  EXPECT_EQ(player.Text("UUIMessageBox/Bt_Cancel"), "Leave (3)");
  player.WaitUntilGone("UUIMessageBox");
  // A further second after the box has gone, so that a count-down which ran on and called twice
  // would be caught.
  StepSeconds(1);
  EXPECT_EQ(answers, "late ");

  answers.clear();
  // The second show comes while the first box stands, and its 2 seconds must replace the -1 given
  // before, or the wait for the box to close by itself would fail.
  for (const float seconds : {-1.0f, 2.0f}) {
    UUIMessageBoxFrame::Show_Title_Desc_Diamond_BtnSure_MessageBox(
        "UI_SingleIconTip_Title_QuickFinish", "UI_SingleIconTip_Desc_QuickFinish", "5", note("paid "), seconds);
    player.WaitFor("UUIMessageBoxFrame/BtnSure");
  }
  StepSeconds(0.5);  // the second show takes effect
  EXPECT_EQ(player.Text("UUIMessageBoxFrame/TextTitle"), "Finish now");
  player.Screenshot("message_box_frame");
  player.WaitUntilGone("UUIMessageBoxFrame");  // the second one closes by itself
  // A box that closes by itself is no consent, so the payment must not have been noted.
  EXPECT_EQ(answers, "");
  UUIMessageBoxFrame::Show_Title_Desc_Diamond_BtnSure_MessageBox(
      "UI_SingleIconTip_Title_QuickFinish", "UI_SingleIconTip_Desc_QuickFinish", "5", note("paid "), -1);
  player.Tap("UUIMessageBoxFrame/BtnSure");
  player.WaitUntilGone("UUIMessageBoxFrame");
  EXPECT_EQ(answers, "paid ");
}

// The cost box with the words of the repair that opens it in play, so that its shots read in the player's language.
constexpr std::string_view kRepairLabel = "UI_Building_RepairBuilding_BtnTf";
// A function and not a constant, since the words depend on the language at the moment of the call
// and the tables must be loaded by then.
std::string RepairTitle() {
  UAppliaction& app = UAppliaction::S();
  return app.FormatWord("UI_Building_RepairBuilding_Title", app.Item("Building_Bakery_Name"));
}

// Follows a shortage from the cost box through the offer to buy and back into the action that was
// wanted in the first place.
TEST_F(CommonWindows, TheCostBoxShowsWhatIsShortAndGoesOnOnce) {
  // With 5 of each asked for, the 8 stone are enough and the 2 wood are 3 short, so the box has to
  // show one row of either kind.
  server.Seed("ada").Item(kWood, 2).Item(kStone, 8).Diamonds(10);
  player.EnterCastle("ada");
  int repaired = 0;
  // The order decides the rows: stone becomes ContentItem2_0000 and wood ContentItem2_0001.
  std::vector<proto::Item> cost(2);
  cost[0].set_type(kStone);
  cost[0].set_num(5);
  cost[1].set_type(kWood);
  cost[1].set_num(5);
  UUIManager::S()
      .TryToCreateWindow<UICostMessageBox>()
      ->SetCostInfo(RepairTitle(), kRepairLabel, cost, [&] { ++repaired; })
      .ShowWindowWithBlackBg(WindowType::Window);
  EXPECT_EQ(player.Text("UICostMessageBox/ContentItem2_0000/ContentNum"), "8/5");
  // Just the number the player has is red; the price behind the slash keeps its colour.
  EXPECT_EQ(player.Text("UICostMessageBox/ContentItem2_0001/ContentNum"), "<color=red>2</color>/5");
  EXPECT_FALSE(player.IsShown("UICostMessageBox/ContentItem2_0000/BtnGet"));
  EXPECT_TRUE(player.IsShown("UICostMessageBox/ContentItem2_0001/BtnGet"));
  player.Screenshot("cost_box");
  // A good tapped is named in a tip that leaves the box's title to be read.
  player.Tap("UICostMessageBox/ContentItem2_0000/MaterialIcon");
  player.WaitFor("UUISimpleItemInfo/Tip");
  const Box2 named = player.Get<UiRect>("UUISimpleItemInfo/Tip").ScreenBox();
  EXPECT_FALSE(named.Overlaps(player.Get<UiRect>("UICostMessageBox/TextTitle").ScreenBox()));
  EXPECT_FALSE(named.Overlaps(player.Get<UiRect>("UICostMessageBox/ContentItem2_0000/ContentNum").ScreenBox()))
      << "nor what the player has of the good";
  player.Screenshot("cost_box_good_named");
  UUISimpleItemInfo::Hide();

  // Confirming while wood is short does not run the action. It brings up the offer for what is
  // missing, 5 - 2 = 3.
  player.Tap("UICostMessageBox/BtnSure");
  EXPECT_EQ(player.Text("UUIAssetNotEnoughTip/ContentNum"), "3");
  // 3 × 2,000 / 10,000 is 0.6 diamonds, which is charged as a whole one.
  EXPECT_EQ(player.Text("UUIAssetNotEnoughTip/TextSure"), "Pay 1");  // 3 wood at 2,000 diamonds for 10,000
  player.Screenshot("asset_not_enough");
  const Box2 price = player.Get<UiRect>("UUIAssetNotEnoughTip/TextSure").ScreenBox();
  // The icon begins at or after the right end of the words, so it stands to the right of the sum.
  EXPECT_GE(player.Get<UiRect>("UUIAssetNotEnoughTip/ResIcon").ScreenBox().min.x, price.max.x) << "the sum, then 💎";
  const Box2 cell = player.Get<UiRect>("UUIAssetNotEnoughTip/ContentItem2_0000/_cell").ScreenBox();
  // Screen y grows upwards in these boxes, so being under the good means that the top of the count
  // is no higher than the bottom of the cell.
  EXPECT_LE(player.Get<UiRect>("UUIAssetNotEnoughTip/ContentItem2_0000/ContentNum").ScreenBox().max.y, cell.min.y)
      << "the count stands under its good";
  EXPECT_GE(player.Get<Text>("UUIAssetNotEnoughTip/ContentNum").ShownFontSize(),
            player.Get<Text>("UUIAssetNotEnoughTip/TextSure").ShownFontSize())
      << "as large as the button's words";
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  player.WaitUntilGone("UICostMessageBox");
  // Buying goes straight on to the repair, with no second tap on the cost box, and does so once.
  EXPECT_EQ(repaired, 1);
  EXPECT_FALSE(player.IsShown("UUIAssetNotEnoughTip"));
}

// Runs the procedure behind the shortage window without a cost box, through its three outcomes:
// bought, too few diamonds, nothing short.
TEST_F(CommonWindows, ShortGoodsAreBoughtWithDiamondsOnlyWhenThereAreEnough) {
  server.Seed("ada").Item(kWood, 2).Item(kCrystal, 0).Diamonds(10);
  player.EnterCastle("ada");
  std::vector<Procedure::ErrorCode> codes;
  int went_on = 0;
  // The callback names the procedure it is given to. That works because it is first called from
  // Execute, when the object has been built.
  Procedure procedure([&](Procedure::ErrorCode code) {
    codes.push_back(code);
    // Buying is left to the callback, so the other codes are recorded and nothing is sent for
    // them.
    if (code != Procedure::ErrorCode::UseDiamondToBuyAssets) return;
    UUIAssetNotEnoughTip::C2SDiamondBuyItem(procedure.NotEnoughAssets(), [&] { ++went_on; });
  });

  procedure.SetConsumeAssets({{kWood, 5}});
  procedure.Execute();
  EXPECT_EQ(player.Text("UUIAssetNotEnoughTip/ContentNum"), "3");
  EXPECT_EQ(player.Text("UUIAssetNotEnoughTip/TextSure"), "Pay 1");
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  player.WaitUntil("the action goes on", [&] { return went_on == 1; });
  // One tap, one request: a doubled purchase would show here even if the server had refused the
  // second.
  EXPECT_EQ(server.Requests<proto::C2S_DiamondBuyItem>().size(), 1);
  EXPECT_EQ(Owned(kWood), 5);
  // 10 at the start less the 1 that was paid.
  EXPECT_EQ(Owned(kDiamond), 9);

  // The 5 wood are there by now, so just the crystal is short. It costs 10 and the player has 9,
  // which gives the "1 more needed" below.
  procedure.SetConsumeAssets({{kWood, 5}, {kCrystal, 5}});  // 10 diamonds for the crystal
  procedure.Execute();
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  EXPECT_EQ(player.Text("UUISingleIconTip/TextTitle"), "Not enough Diamonds");
  EXPECT_EQ(player.Text("UUISingleIconTip/TextDesc"), "Diamonds: 1 more needed.") << "whatever the count";
  player.Screenshot("diamonds_not_enough");
  player.Tap("UUISingleIconTip/BtnSure");
  player.WaitForText("The diamond shop is not open yet.");
  // In order: the first run bought, the second was refused. The choice between the two is made at
  // the tap, after the same offer was shown.
  EXPECT_EQ(codes, (std::vector{Procedure::ErrorCode::UseDiamondToBuyAssets, Procedure::ErrorCode::DiamondNotEnough}));
  // Still the request of the first run. The shortage of diamonds is found on the client before
  // anything is sent.
  EXPECT_EQ(server.Requests<proto::C2S_DiamondBuyItem>().size(), 1);
  EXPECT_EQ(Owned(kDiamond), 9);
  EXPECT_EQ(Owned(kCrystal), 0);

  // The goods are all there, so Execute reports it at once and opens no window.
  procedure.SetConsumeAssets({{kWood, 5}});
  procedure.Execute();
  EXPECT_EQ(codes.back(), Procedure::ErrorCode::AssetsEnough);
  EXPECT_FALSE(player.IsShown("UUIAssetNotEnoughTip"));
}

// Opens the cost box as a page that covers the scene, with the given kind of picture behind it.
// The kind is set before the page is shown, as the mask is asked for in the showing call.
Ref<UICostMessageBox> ShowAsPage(RTMaskType picture) {
  const Ref<UICostMessageBox> page = UUIManager::S().TryToCreateWindow<UICostMessageBox>();
  page->RTType = picture;
  std::vector<proto::Item> cost(1);
  cost[0].set_type(kStone);
  cost[0].set_num(5);
  page->SetCostInfo(RepairTitle(), kRepairLabel, cost, {}).ShowAsNavigationWindow(/*auto_close=*/false, /*mask=*/true);
  return page;
}

// A page over the castle can lay a still picture under itself and stop drawing the live scene.
// This follows the scene camera through both ways and back.
TEST_F(CommonWindows, AMaskedPageLiesOverAPictureOfTheRestingScene) {
  player.EnterCastle("ada");
  // The quality comes before the snapshot is prepared, so that the preparation already sees a
  // level that allows the picture.
  QualitySettingManager::GetInstance().CurQualityLevel = 3;
  UUIManager::S().InitRenderCameraSnap();
  const Ref<Camera> scene = CastleCameraControllor::MainCamera();
  ASSERT_TRUE(scene);

  ShowAsPage(RTMaskType::WholeType);
  // The camera is not stopped in the call that shows the page, so the test waits for it to rest.
  player.WaitUntil("the scene camera rests", [&] { return !scene->IsEnabled(); });
  EXPECT_TRUE(player.IsShown("UICostMessageBox/__MAKS"));
  // The picture fills the screen, so it has to be exactly as large.
  EXPECT_EQ(UUIManager::S().MainSnap()->Size(), Screen::Size());
  player.Screenshot("masked_page");
  player.Tap("UICostMessageBox/Close");
  player.WaitUntilGone("UICostMessageBox");
  EXPECT_TRUE(scene->IsEnabled());
  // The camera has to be running again and must hold no render target, or the castle would be
  // drawn into the picture and not onto the screen.
  EXPECT_FALSE(scene->target);

  // Without the quality for it, a page with a hole shows the live scene.
  QualitySettingManager::GetInstance().CurQualityLevel = 1;
  ShowAsPage(RTMaskType::HoleType);
  player.WaitFor("UICostMessageBox/BtnSure");
  // There is no event to wait for when nothing should happen, so a second is given in which a mask
  // could have come or the camera stopped.
  StepSeconds(1);
  EXPECT_FALSE(player.IsShown("UICostMessageBox/__MAKS"));
  EXPECT_TRUE(scene->IsEnabled());
}

TEST_F(CommonWindows, TheScreenFadesToBlackAndBackAndATapLeavesARing) {
  player.EnterCastle("ada");
  const Ref<Image> black = UUIManager::S().BackImage();
  bool faded = false;
  // Notes the opacity at the moment of the callback. It must be fully black then, because whatever
  // is changed behind the mask is changed in this call.
  UUIManager::S().ShowBlackMask(0.5f, [&] { faded = black->GetColor().a == 1; }, 0.5f);
  player.WaitUntil("the screen has gone black", [&] { return faded; });
  player.WaitUntil("the black is gone", [&] { return !black->GetNode().IsActive(); });

  // The point is given in screen pixels, while the ring's own position counts from the middle of
  // the layer. The centre of the screen must therefore come out as 0, 0.
  UUIManager::S().AddClickEffect(Vec3(Vec2(Screen::Size() / 2), 0));
  const Ref<Node> ring = FindChild<Node>(UUIManager::S().Top(), "clickeff_ui_screen");
  ASSERT_TRUE(ring);
  EXPECT_EQ(Vec2(ring->LocalPosition()), Vec2(0));
  StepSeconds(2);
  // Nobody removes the ring, so a Ref that is false by now shows that it destroyed itself after
  // its effect.
  EXPECT_FALSE(ring);
}

// Rewards given by the server while the player looks on have to pop up in turn, and the amounts
// must be right once the last one has landed.
TEST_F(CommonWindows, GainsPopUpOneAfterAnotherAndFlyToTheTopBar) {
  player.EnterCastle("ada");
  // Taken before the reward, so the check at the end does not depend on what the starter account
  // owns.
  const int64_t wood = Owned(kWood);
  server.Seed("ada").With([](server::Context& context) { server::Reward(context, {{kWood, 2}, {kGold, 50}}); });
  player.WaitFor("UUIResourcesGet/IconResources");
  StepSeconds(0.2);
  // The views stay under the node while hidden, so the active ones are counted: each true adds 1.
  const auto shown = [&] {
    int count = 0;
    for (const Ref<Node>& view : player.Find("UUIResourcesGet/Node").Children()) count += view->IsActive();
    return count;
  };
  EXPECT_EQ(shown(), 1);  // wood has the higher rank, and goes first
  EXPECT_EQ(player.Text("UUIResourcesGet/Text"), "+2");
  Screenshot("gains_pop_up");  // at once, for the flights are short
  // Half a second later the gold has joined the wood, which shows that the second gain follows the
  // first without waiting for its end.
  StepSeconds(0.5);
  EXPECT_EQ(shown(), 2);
  Screenshot("gains_fly_off");
  player.WaitUntilGone("UUIResourcesGet");
  EXPECT_EQ(Owned(kWood), wood + 2);
  EXPECT_EQ(player.Text("UIPlayerInfo/Currency_0000/Text"), "2,050");

  // A second display that is asked for at once follows the first, and each calls back once.
  std::string ends;
  // Both displays are asked for within one frame, before the first can have begun. The items carry
  // just a difference, as they are for show and change nothing the player owns.
  for (const char* end : {"first ", "second "}) {
    google::protobuf::RepeatedPtrField<proto::Item> items;
    proto::Item& item = *items.Add();
    item.set_type(kStone);
    item.set_diff(3);
    UUIResourcesGet::Builder().SetRewardItemList(items).SetCallback([&ends, end] { ends += end; }).Build(false);
  }
  player.WaitUntil("both have shown", [&] { return ends == "first second "; });
  player.WaitUntilGone("UUIResourcesGet");
  // Looked at again after the window has gone, to catch a callback that came once more at the
  // closing.
  EXPECT_EQ(ends, "first second ");
}

// Flying gains are no question to answer: the back key is lost on them while they fly, and asks nothing over them.
TEST_F(CommonWindows, TheBackKeyAsksNothingOverFlyingGains) {
  player.EnterCastle("ada");
  server.Seed("ada").With([](server::Context& context) { server::Reward(context, {{kWood, 2}, {kGold, 50}}); });
  player.WaitFor("UUIResourcesGet/IconResources");
  // Two presses, because the second one would answer or close a question that the first had
  // wrongly opened.
  for (int press = 0; press < 2; ++press) {
    PressKey(Key::kBack);
    Step(3);
    EXPECT_FALSE(player.IsShown("UUIMessageBox")) << press;
  }
  // Proves that both presses fell into the flight and not after it, where they would mean
  // something else.
  EXPECT_TRUE(player.IsShown("UUIResourcesGet/IconResources")) << "they fly on";
  player.WaitUntilGone("UUIResourcesGet");
  EXPECT_FALSE(player.IsShown("UUIMessageBox")) << "nor is the question asked once they have landed";
  // With the gains gone the same key reaches the castle again, so it was the flight that swallowed
  // it before.
  PressKey(Key::kBack);
  Step(3);
  EXPECT_EQ(player.Text("UUIMessageBox/lb_notify"), "Leave the game?");
}

// Shows one unlocked feature by direct call and then two from a queue, both times through the same
// popup.
TEST_F(CommonWindows, AnOpenedFeatureIsCelebrated) {
  player.EnterCastle("ada");
  SystemOpenManager::S().ShowUnlockWindow(FindRow<row::Open>(kNewLandFeature));
  player.WaitForText("New Land");
  // The button is locked while the popup plays in, so a hasty tap cannot dismiss news that has not
  // been seen. The wait below is for that lock to open.
  EXPECT_FALSE(player.Get<Button>("UUIFuncUnlock/CloseBtn").IsInteractable());
  player.WaitUntil("it may be closed", [&] { return player.Get<Button>("UUIFuncUnlock/CloseBtn").IsInteractable(); });
  EXPECT_EQ(player.Text("UUIFuncUnlock/TextNewFunc"), "New feature!");
  player.Screenshot("feature_unlocked");
  player.Tap("UUIFuncUnlock/CloseBtn");
  player.WaitUntilGone("UUIFuncUnlock");

  // Queued features come one popup at a time.
  const Ref<OpenFuncListOneByOne> queue = Node::Create("Unlocks")->Add<OpenFuncListOneByOne>();
  queue->openIDs = {kNewLandFeature, kPromotionFeature};
  queue->StartNext();
  for (const char* name : {"New Land", "Promotion"}) {
    player.WaitForText(name);
    // Counts the windows by name, so a second popup opened underneath the first is noticed as
    // well.
    EXPECT_EQ(UUIManager::S().GetUIWindows("UUIFuncUnlock").size(), 1);
    player.WaitUntil("it may be closed", [&] { return player.Get<Button>("UUIFuncUnlock/CloseBtn").IsInteractable(); });
    player.Tap("UUIFuncUnlock/CloseBtn");
    player.WaitUntilGone("UUIFuncUnlock");
  }
  Step(2);
  // The queue removes itself after its last popup; the Ref turning false shows it.
  EXPECT_FALSE(queue);
}

// Two openings that come closer together than the popup's delay must not swallow each other.
TEST_F(CommonWindows, TwoFeaturesOpenedWithinTheDelayAreEachCelebrated) {
  // Leaves just two rows in the table, so no other feature can open and add a popup of its own.
  SetTable<row::Open>(R"([
      {"ID": 5, "SysName": "A", "ShowTye": 2, "OpenConditions": [201],
       "ShowParams": ["UnlockBlock", "Open_UnlockBlock_Desc", "Open_UnlockBlock_Name"]},
      {"ID": 6, "SysName": "B", "ShowTye": 2,
       "ShowParams": ["AssociationUpgrade", "Open_AssociationUpgrade_Desc", "Open_AssociationUpgrade_Name"]}])");
  player.EnterCastle("ada");
  SystemOpenManager::S().Clear();
  // Starts from nothing open, so that 5 and 6 on the next line count as newly opened and not as
  // known from before.
  SystemOpenManager::S().InitSystemOpenList(std::vector<int32_t>{});
  SystemOpenManager::S().InitSystemOpenList(std::vector{5, 6});  // presents the first
  Step(2);
  EXPECT_TRUE(SystemOpenManager::S().CheckSystemOpen());  // and the second, before the first has shown
  // The popups may stand at different times, so the names are gathered over the frames of the
  // wait. A set keeps one of each, however long a popup stays.
  std::set<std::string> celebrated;
  player.WaitUntil("both have shown", [&] {
    for (const Ref<UUIWindow>& window : UUIManager::S().GetUIWindows("UUIFuncUnlock")) {
      if (const Ref<Text> name = FindChild<Text>(window->Root(), "TextFuncName")) celebrated.insert(name->GetText());
    }
    return celebrated.size() == 2;
  });
  // A set is sorted, so the names come in alphabetical order here, whatever order they were shown
  // in.
  EXPECT_THAT(celebrated, testing::ElementsAre("New Land", "Promotion"));
  while (!UUIManager::S().GetUIWindows("UUIFuncUnlock").empty()) {
    player.WaitUntil("it may be closed", [&] { return player.Get<Button>("UUIFuncUnlock/CloseBtn").IsInteractable(); });
    player.Tap("UUIFuncUnlock/CloseBtn");
    // Gives a closed popup time to leave the list of windows before the loop looks at it again.
    StepSeconds(3);
  }
}

// The same unlock can be reported more than once, and each report could put up another harp.
TEST_F(CommonWindows, TheHarpStandsOnceWhileRecruitingIsClosed) {
  player.EnterCastle("ada");
  SystemOpenManager& features = SystemOpenManager::S();
  features.Clear();
  features.InitSystemOpenList(std::vector<int32_t>{});
  // Set by hand, since earning the diary lines would need a long stretch of play.
  PlayerDataManager::S().VidozDiaryUnLockLines = {1, 2, 3, 4, 5};
  for (int call = 0; call < 3; ++call) features.OnVidozUnLock();
  // Searches the whole scene, so a harp that the manager has lost track of would be counted too.
  const auto harps = engine::FindComponents<ClickUnlockTips>();
  ASSERT_EQ(harps.size(), 1u);
  EXPECT_EQ(&harps[0]->GetNode(), features.GetHarpUnlockTips().get());
}

// Covers a small question with arguments of its own and the ring that fills while a finger is
// held.
TEST_F(CommonWindows, SmallPopupsAnswerAndLastAsLongAsTheyAreWanted) {
  player.EnterCastle("ada");
  std::string answers;
  const Ref<UINormalTip> tip = UUIManager::S().TryToCreateWindow<UINormalTip>();
  // Builds a callback that writes its word and the first argument behind it. The cast throws
  // unless the argument is an int, so the 7 has to arrive as the type it was given in.
  const auto note = [&](const char* what) {
    return [&answers, what](const UINormalTip::Arguments& arguments) {
      answers += fmt::format("{}{} ", what, std::any_cast<int>(arguments.at(0)));
    };
  };
  tip->SetTip("Feast", "Hold a feast tonight?", note("yes"), note("no"), {7});
  tip->ShowAsConfirm();
  player.Screenshot("normal_tip");
  player.Tap("UINormalTip/BtnNo");
  player.WaitUntilGone("UINormalTip");
  // The 7 comes back with the refusal, and "yes7" is missing, so one answer was called with the
  // arguments handed to SetTip.
  EXPECT_EQ(answers, "no7 ");

  // The frames for which the circle showed while it was confirmed in that many, and whether it is gone after them.
  const auto press = [&](int frames) {
    // Returns the number of frames in which the ring was seen and whether it has gone. The circle
    // can destroy itself while the loop runs, so the Ref is asked before each use.
    const Ref<UUILongPressCircle> circle = UUIManager::S().TryToCreateWindow<UUILongPressCircle>();
    circle->ShowCircle(Vec3(200, 200, 0));
    circle->ShowAsConfirm();
    int shown = 0;
    for (int i = 0; i < frames; ++i) {
      // The ring stays for as long as this is repeated each frame. That way it goes when the
      // finger's owner stops calling, without being told to close.
      if (circle) circle->SetIsShow();
      Step();
      shown += circle && circle->IsVisable();
    }
    Step(3);
    return std::pair(shown, !circle || !circle->IsVisable());
  };
  // Confirmed for 5 frames and seen in exactly 5, so it neither closes early nor lingers.
  EXPECT_EQ(press(5), std::pair(5, true));  // and gone at the first frame without a confirmation
  const auto [held, gone] = press(60);
  EXPECT_TRUE(gone);
  EXPECT_LT(held, 30);  // the ring fills in 0.8 s, and then it closes however long it is held
}

TEST_F(CommonWindows, FitEveryScreenInBothLanguages) {
  // 3 wood, much stone and some crystal are short and there are no diamonds, so paying leads on to
  // the second window that is to be pictured.
  server.Seed("ada").Item(kWood, 2).Diamonds(0);
  player.EnterCastle("ada");
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    player.Restart();
    // Given no callback, since just the windows matter here and nothing is bought.
    Procedure procedure({});
    procedure.SetConsumeAssets({{kWood, 5}, {kStone, 900}, {kCrystal, 3}});
    procedure.Execute();
    player.WaitFor("UUIAssetNotEnoughTip/BtnSure");
    for (const Int2 size : {Int2(2560, 1080), Int2(1024, 768)}) {
      Screen::SetSize(size);
      player.Screenshot(fmt::format("asset_not_enough_{}_{}", language, size.x));
    }
    // With 0 diamonds the button cannot buy, which is the way to the window that the next picture
    // shows.
    player.Tap("UUIAssetNotEnoughTip/BtnSure");
    player.Screenshot(fmt::format("diamonds_not_enough_{}", language));
    player.Tap("UUISingleIconTip/Close");
    SystemOpenManager::S().ShowUnlockWindow(FindRow<row::Open>(kPromotionFeature));
    player.WaitFor("UUIFuncUnlock/TextFuncDescribe");
    player.Screenshot(fmt::format("feature_unlocked_{}", language));
  }
}

TEST_F(CommonWindows, AListOfItemsShowsWithItsTextsAndButton) {
  player.EnterCastle("ada");
  int taken = 0;
  const Ref<UUICommonItemListDisplay> window = UUIManager::S().TryToCreateWindow<UUICommonItemListDisplay>();
  window->SetTitle("Harvest");
  window->SetDescTop("The fields gave");
  window->SetDescBottom("Take it all to the warehouse?");
  // Two lists side by side: 12 wheat and 5 carrots. The second row therefore has to read 5.
  window->SetItemList({kWheat, kCarrot}, {12, 5});
  window->SetButton("Take", [&] { ++taken; }, true);
  window->ShowAsConfirm();
  EXPECT_EQ(player.Text("UUICommonItemListDisplay/ContentItem2_0001/ContentNum"), "5");
  player.Screenshot("item_list_display");
  player.Tap("UUICommonItemListDisplay/BtnSure");
  // The button has run its action and the window still stands, as the cross has to close it
  // afterwards.
  EXPECT_EQ(taken, 1);
  player.Tap("UUICommonItemListDisplay/Close");
  player.WaitUntilGone("UUICommonItemListDisplay");
}

TEST_F(CommonWindows, ASimpleTipStandsByItsControlAndATapOutsideReachesWhatIsBelow) {
  player.EnterCastle("ada");
  Node& anchor = player.WaitFor("UIPlayerInfo/BtnProsperityTip");
  // The texts are given by key and looked up for the tip, which is why the checks expect "Wood"
  // and not the key. The offset moves it 150 below the button.
  UUISimpleTips::CreateTitleDescTips("Item_Wood_Name", "Item_Wood_Desc")->SetPosition(anchor, Vec2(0, -150));
  player.WaitForText("Logs from the hills");
  EXPECT_EQ(player.Text("UUISimpleTips/Title"), "Wood");
  player.Screenshot("simple_tip");
  player.Tap("UUISimpleTips/Bg");  // inside: it stays
  EXPECT_TRUE(player.IsShown("UUISimpleTips/Desc"));
  // The tap falls outside the tip. It must close the tip and also press the button it lands on,
  // which the wait for BtnHideCityInfoTip proves.
  player.Tap("UIPlayerInfo/BtnShowCityInfoTip");
  player.WaitUntilGone("UUISimpleTips/Desc");
  player.WaitFor("UIPlayerInfo/BtnHideCityInfoTip");
}

// A tip is no page: the back key closes the one that is open, and only then asks whether to leave.
TEST_F(CommonWindows, TheBackKeyClosesAnOpenTipBeforeItAsksToLeave) {
  player.EnterCastle("ada");
  // A name for the trace and the picture, a way to open the tip, and the path that shows whether
  // it is there.
  struct Case {
    const char* tip;
    std::function<void()> open;
    const char* shown;
  };
  const Case cases[] = {
      {"gold", [&] { player.Tap("UIPlayerInfo/Currency_0000/BtnShowTips"); }, "UIPlayerInfo/Currency_0000/ObjTips"},
      {"prosperity", [&] { player.Tap("UIPlayerInfo/BtnProsperityTip"); }, "UIPlayerInfo/ObjProspeityTip"},
      {"apprentice", [&] { player.Tap("UIPlayerInfo/Internship"); }, "UIPlayerInfo/InternshipTip"},
      {"city", [&] { player.Tap("UIPlayerInfo/BtnShowCityInfoTip"); }, "UIPlayerInfo/CityInfoTip"},
      {"simple",
       [&] {
         UUISimpleTips::CreateTitleDescTips("Item_Wood_Name", "Item_Wood_Desc")
             ->SetPosition(player.WaitFor("UIPlayerInfo/BtnProsperityTip"), Vec2(0, -150));
       },
       "UUISimpleTips/Desc"},
  };
  // Each tip is closed by one key before the next is opened. The second check makes sure that the
  // same press did not also go on to the question.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.tip);
    each.open();
    player.WaitFor(each.shown);
    player.Screenshot(std::string("tip_") + each.tip);
    PressKey(Key::kBack);
    Step(3);
    EXPECT_FALSE(player.IsShown(each.shown));
    EXPECT_FALSE(player.IsShown("UUIMessageBox"));
  }
  PressKey(Key::kBack);
  Step(3);
  EXPECT_EQ(player.Text("UUIMessageBox/lb_notify"), "Leave the game?") << "with no tip open it asks";
  PressKey(Key::kBack);
  Step(3);
  EXPECT_FALSE(player.IsShown("UUIMessageBox")) << "and the next one closes the question";

  // A question over a page is closed before the page.
  player.Tap("UICastle/Bt_Setting");
  // This button asks before it restarts the game, which puts a question on top of a page.
  player.Tap("UISetting/lanBtn");
  player.WaitFor("UUIMessageBox/Bt_Cancel");
  StepSeconds(1);  // a box heeds a tap outside once it has stood a moment
  PressKey(Key::kBack);
  Step(3);
  EXPECT_FALSE(player.IsShown("UUIMessageBox"));
  EXPECT_TRUE(player.IsShown("UISetting/lanBtn"));
  // Closing the question by the key must count as a refusal, so the restart it asked about is not
  // wanted.
  EXPECT_FALSE(App::WantsToRestart());
  PressKey(Key::kBack);
  Step(3);
  EXPECT_FALSE(player.IsShown("UISetting/lanBtn"));
}

// A box takes the back key from its first moment: while it is too young to heed a tap beside it, the key is lost,
// and never reaches the page or the castle below it; once it has stood a moment, the key closes it.
TEST_F(CommonWindows, TheBackKeyNeverPassesAYoungBoxToWhatLiesBelow) {
  player.EnterCastle("ada");
  player.Tap("UICastle/Bt_Setting");
  player.WaitFor("UISetting/lanBtn");
  StepSeconds(1);
  // 0 presses in the moment of opening, 1 a frame later and 5 while it is still coming in.
  for (const int frames : {0, 1, 5}) {
    SCOPED_TRACE(frames);
    player.Tap("UISetting/lanBtn");
    Step(frames);
    PressKey(Key::kBack);
    Step(3);
    EXPECT_TRUE(player.IsShown("UISetting/lanBtn")) << "the page below stays";
    // The early key closed nothing: the box is still to be found, and after a second the same key
    // closes it.
    player.WaitFor("UUIMessageBox/Bt_Cancel");
    StepSeconds(1);
    PressKey(Key::kBack);
    Step(3);
    EXPECT_FALSE(player.IsShown("UUIMessageBox"));
    EXPECT_TRUE(player.IsShown("UISetting/lanBtn"));
  }
  // After three rounds of closing the question by the key, none may have been taken for a yes.
  EXPECT_FALSE(App::WantsToRestart());
  PressKey(Key::kBack);
  Step(3);
  EXPECT_FALSE(player.IsShown("UISetting/lanBtn"));

  for (const int frames : {0, 1, 6}) {
    SCOPED_TRACE(frames);
    UIAssociationLeveup::Open();
    Step(frames);
    PressKey(Key::kBack);
    Step(3);
    // Over the castle a key that slips through would show as the question to leave, so that is
    // what is looked for here.
    EXPECT_FALSE(player.IsShown("UUIMessageBox")) << "the castle below does not ask whether to leave";
    player.WaitFor("UIAssociationLeveup/promotionBtn");
    StepSeconds(1);
    PressKey(Key::kBack);
    Step(3);
    player.WaitUntilGone("UIAssociationLeveup/promotionBtn");
  }
  // The question to leave is a box too, and the key that follows it at once still closes it.
  PressKey(Key::kBack);
  Step(3);
  EXPECT_EQ(player.Text("UUIMessageBox/lb_notify"), "Leave the game?");
  PressKey(Key::kBack);
  Step(3);
  EXPECT_FALSE(player.IsShown("UUIMessageBox"));
}

// A box that a tap beside leaves open, and the main screen's unfolded buttons, take the back key as their own cross
// would, and a press that would lift a building is let go; none lets the key reach the castle below, which would ask
// whether to leave.
TEST_F(CommonWindows, TheBackKeyClosesWhatATapBesideLeavesOpenAndLetsGoOfAHeldBuilding) {
  // The ruin needs a row for level 0 with a model to stand for it, so one is added for the house
  // before the castle is entered.
  std::string levels = engine::ReadFile(engine::SourceFolder() / "content/Configs/BuildingLevel.json").value_or("[]");
  levels.insert(levels.rfind(']'),
                R"(, {"ID": 100, "BuidlingID": 3, "Level": 0, "ModelRes": "House_1", "FloatUIOffectY": 450})");
  SetTable<row::BuildingLevel>(levels);
  PlayerSeed seed = server.Seed("ada");
  // The house is seeded at level 0, and its id on the server is what TapBuilding and FindBuilding
  // use below.
  const int64_t ruin = seed.Building(kHouse, 0).BuildingId(kHouse);
  player.EnterCastle("ada");
  const CastleGate& gate = *Root().G<CastleGate>();
  const int64_t bakery_id = PlayerDataManager::S().GetBuildingsByConfigId(kBakery).at(0)->ID();
  const Ref<CastleBuildingView> bakery = CastlePerceptionView::S().FindBuilding(bakery_id);
  ASSERT_TRUE(bakery);
  // Presses without releasing, so the finger is still down when the loop sends the key. The
  // release comes at the end of the round.
  const auto hold_bakery_for = [&](float seconds) {
    PressAt(OnScreen(bakery->WorldCenter()));
    StepSeconds(seconds);
  };
  // after_the_key may be empty when a case has nothing beyond the common checks.
  struct Case {
    const char* box;
    std::function<void()> open;
    std::function<void()> after_the_key;
  };
  const Case cases[] = {
      {"the repair of a ruin",
       [&] {
         player.TapBuilding(ruin);
         player.WaitFor("UICostMessageBox/Close");
       },
       [&] {
         EXPECT_FALSE(player.IsShown("UICostMessageBox")) << "it closes as its cross does";
         // The cross and the key have to mean the same, so no upgrade may have been asked of the
         // server.
         EXPECT_TRUE(server.Requests<proto::C2S_UpBuilding>().empty()) << "nothing is repaired";
         // Opened a second time to press the key at once: the box is then too young to close, yet
         // must not let the key through to the castle.
         TapAt(OnScreen(CastlePerceptionView::S().FindBuilding(ruin)->WorldCenter()));
         player.WaitFor("UICostMessageBox/Close");
         PressKey(Key::kBack);
         Step(3);
         EXPECT_TRUE(player.IsShown("UICostMessageBox/Close")) << "too young to close, it keeps the key";
         EXPECT_FALSE(player.IsShown("UUIMessageBox"));
         StepSeconds(1);
         player.Screenshot("back_key_repair");
         PressKey(Key::kBack);
         Step(3);
         EXPECT_FALSE(player.IsShown("UICostMessageBox"));
       }},
      {"the main screen's buttons unfolded",
       [&] {
         player.Tap("UICastle/BtnNav");
         player.WaitFor("UICastle/BtnFuncBuit");
       },
       [&] {
         // The key before this one started the folding. A second one during it must go to the
         // castle and not turn the folding round.
         PressKey(Key::kBack);  // while they fold
         Step(3);
         EXPECT_EQ(player.Text("UUIMessageBox/lb_notify"), "Leave the game?") << "they are not unfolded again";
         PressKey(Key::kBack);
         Step(3);
         EXPECT_FALSE(player.IsShown("UICastle/BtnFuncBuit"));
       }},
      {"the ceremony of a new level",
       [&] {
         // The window is loaded first and gets its levels in the callback, so the case waits for
         // its close button before the key is sent.
         UUIManager::S().ShowWindowsAsync<UICityLevelUp>([](UICityLevelUp& ceremony) { ceremony.SetLevel(1, 2); },
                                                         {.WType = WindowType::Notify});
         player.WaitFor("UICityLevelUp/CloseBtn");
       },
       [&] {
         EXPECT_TRUE(player.IsShown("UICityLevelUp/CloseBtn")) << "while it opens, it keeps the key";
         // The first key came while the ceremony was opening and was lost. Once the button can be
         // pressed, the next key closes it.
         player.WaitUntil("the ceremony may be closed",
                          [&] { return player.Get<Button>("UICityLevelUp/CloseBtn").IsInteractable(); });
         PressKey(Key::kBack);
         Step(3);
         player.WaitUntilGone("UICityLevelUp");
       }},
      {"a building pressed a moment", [&] { hold_bakery_for(0.1f); }, {}},
      {"a building pressed until its ring fills",
       [&] {
         // Long enough for the ring to show and too short for the building to be lifted; the 1.0 s
         // at the end of the test does lift it.
         hold_bakery_for(0.5f);
         ASSERT_TRUE(player.IsShown("UUILongPressCircle"));
       },
       {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.box);
    each.open();
    PressKey(Key::kBack);
    Step(3);
    EXPECT_FALSE(player.IsShown("UUIMessageBox")) << "the castle below does not ask whether to leave";
    // Calling an empty std::function throws, so the cases without a step of their own are skipped
    // here.
    if (each.after_the_key) each.after_the_key();
    // Well past the time that lifts a building. With the finger still down, a press that was
    // merely paused by the key would lift it now.
    StepSeconds(1.5f);  // a finger still down
    EXPECT_FALSE(player.IsShown("UUILongPressCircle"));
    EXPECT_EQ(gate.DragType(), CastleDragType::None) << "nothing is lifted";
    Release();
    Step(3);
    EXPECT_FALSE(player.IsShown("UUIMessageBox"));
    // The main screen is back as it was, so the next case starts from the same place.
    EXPECT_TRUE(player.IsShown("UICastle/Bt_Setting"));
  }
  // The next press lifts the bakery as ever.
  hold_bakery_for(1.0f);
  Release();
  Step(3);
  EXPECT_EQ(gate.DragType(), CastleDragType::MoveBuildingDrag);
  PressKey(Key::kBack);
  Step(3);
  EXPECT_EQ(gate.DragType(), CastleDragType::None);
}

// The loading cover goes by itself once its bar is full, so the key waits while the bar fills, never reaching the
// castle that it hides; one that stands on, waiting for a castle that does not come, asks whether to leave.
TEST_F(CommonWindows, TheLoadingCoverWaitsOutTheBackKeyButNeverForGood) {
  // Keeps back an answer the castle needs, so the cover stays for as long as the test wants.
  server.Hold<proto::C2S_QueryCityInfo>();
  // Logs in without waiting for the castle, which cannot come before the answer is let go.
  player.LogIn("ada");
  player.WaitFor("UUILoading");
  // Pressed at once and again after 30 frames, both while the bar still fills.
  for (const int frames : {0, 30}) {
    Step(frames);
    PressKey(Key::kBack);
    Step(3);
    EXPECT_FALSE(player.IsShown("UUIMessageBox")) << "while the bar fills";
  }
  // Enough time for the bar to fill, after which the cover would go by itself if the castle were
  // there.
  StepSeconds(4);
  ASSERT_TRUE(player.IsShown("UUILoading/Slider")) << "full, and the castle does not come";
  PressKey(Key::kBack);
  Step(3);
  EXPECT_EQ(player.Text("UUIMessageBox/lb_notify"), "Leave the game?");
  player.Screenshot("back_key_loading_cover");
  PressKey(Key::kBack);
  Step(3);
  EXPECT_FALSE(player.IsShown("UUIMessageBox")) << "the next key closes the question";
  EXPECT_TRUE(player.IsShown("UUILoading"));
  // Lets the answer go, and the cover that outlived the question has to give way to the castle as
  // usual.
  server.Release();
  player.WaitForCastle();

  // On the way to the beach the cover hides the castle and then the beach, whose pages come and go below it.
  Root().GoToMap(1);
  // The cover takes some frames to come up. The limit of 10 keeps the loop from running on if it
  // does not.
  for (int frame = 0; !player.IsShown("UUILoading/Slider") && frame < 10; ++frame) Step();
  // Presses the key again and again while the cover exists, so some fall at the change from the
  // castle to the beach. The limit of 20 ends the loop if the cover stays, and the wait below then
  // fails.
  for (int key = 0; key < 20 && UUIManager::S().GetUIWindowByName("UUILoading"); ++key) {
    PressKey(Key::kBack);
    Step(3);
    EXPECT_FALSE(player.IsShown("UUIMessageBox")) << key;
  }
  // The keys must not have stopped the journey: the beach has to be ready and the cover gone.
  player.WaitUntil("the beach", [] {
    const Ref<OutLandGate> beach = UAppliaction::Get<OutLandGate>();
    return beach && beach->InitCompleted() && !UUIManager::S().GetUIWindowByName("UUILoading");
  });
}

}  // namespace
}  // namespace test
