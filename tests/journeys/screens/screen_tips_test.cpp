/*
 * Plays the castle's on-screen tips in a running game: the commission tag over a map point, the
 * kept roam and new world buttons, and the stack of notify messages. The fixture enters the castle
 * and puts an anchor where the camera looks. Tests then set commission states, tap points through
 * an updater attached to that anchor, and let game time pass before reading the tip's node tree. A
 * Ref turns false once its object is gone, so tests hold on to old Refs to see that a tip has been
 * removed.
 */
#include "game/castle/tips/screen_tips.h"

#include "engine/canvas/ui.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera/camera.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/commission/commission_manager.h"
#include "game/commission/explore_views.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/data/player_data_manager.h"
#include "game/ui/ext/colors.h"
#include "game/ui/tips/uui_notify.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::HasSubstr;

// Three points of the map; the last one is a boss.
constexpr int32_t kMeadow = 1, kMill = 2, kFairground = 3;
// The IDs must agree with the constants above, which the helpers pass around instead of reading
// this table. The boss is likewise marked twice: TapPoint compares with kFairground itself, so
// moving the boss to another row means changing it there too.
constexpr std::string_view kPoints = R"([
  {"ID": 1, "Name": "Commission_Harvest", "UnlockGameID": 3001},
  {"ID": 2, "Name": "Commission_Repairs", "UnlockGameID": 3002},
  {"ID": 3, "Name": "Commission_Fair", "UnlockGameID": 3003, "TitleQuality": 3}
])";

class ScreenTips : public Journey {
 protected:
  void SetUp() override {
    SetTable<row::ExplorePointData>(std::string(kPoints));
    player.EnterCastle("ada");
    anchor_ = Node::Create("Point");
    // The look-at point puts the anchor in view, which the tag needs: once the anchor leaves the
    // view, the tag goes. The controllor is asked for after the castle has been entered.
    anchor_->SetPosition(CastleCameraControllor::CurrentControllor()->TargetLookAtPos);
  }

  // The map with the points in its order.
  Ref<UIExploreMode> OpenMap() {
    const Ref<UIExploreMode> map = UUIManager::S().TryToCreateWindow<UIExploreMode>();
    // The order of pointViewList is what the arrows follow. With 1, 2, 3, the right arrow on the
    // mill (2) leads to the fairground (3).
    for (const int32_t point : {kMeadow, kMill, kFairground}) {
      const Ref<ExplorePointView> view = Node::Create("ExplorePoint")->Add<ExplorePointView>();
      view->pointId = point;
      map->pointViewList.push_back(view);
    }
    return map;
  }

  static void SetState(int32_t commission, proto::CommissionStatusType status) {
    proto::CommissionInfo info;
    // The id depends on the commission alone, so a second call for the same one reports a new
    // status for it and adds no other commission.
    info.set_id(commission);
    info.set_config_id(commission);
    info.set_status(status);
    info.set_type(proto::CT_Life_Commission);
    CommissionManager::S().UpdateCommission(info, /*is_login=*/true);
  }

  // Taps the point, as the map does: the tag of the last point goes, and one comes over this one.
  Ref<CommissionTag> TapPoint(int32_t point, std::string_view name_key, bool first_target = false) {
    // The updater is empty before the first tap and again after zooming out has removed it. The
    // step lets the old tag go before the next one is attached, so that two never stand over the
    // shared anchor.
    if (updater_) updater_->RemoveTip();
    Step();
    updater_ = CommissionTag::AttachUpdater(*anchor_);
    updater_->SetAttachPoint(anchor_);
    const Vec3 at = Camera::Main()->WorldToViewport(anchor_->Position());
    updater_->SetPointData(name_key, point, 0, at, first_target, point == kFairground);
    Step();
    return Tag();
  }

  Ref<CommissionTag> Tag() const {
    // Null means either no updater or an updater whose tag is hidden: the updater outlives its tag
    // while the anchor is out of view. Check the result before using it where the tag may be gone.
    return updater_ ? UUIManager::S().TryToGetTip<CommissionTag>(updater_->InstanceID()) : nullptr;
  }

  static bool Shown(const Ref<CommissionTag>& tag, std::string_view part) {
    // The part has to exist, since the result of FindBelow is used unchecked. A misspelt name
    // therefore crashes instead of counting as hidden.
    return tag->Root()->FindBelow(part)->IsActive();
  }
  static Node& Part(const Ref<UUITip>& tip, std::string_view name) { return *tip->Root()->FindBelow(name); }
  static std::string TextOn(const Ref<UUITip>& tip, std::string_view name) {
    Node& part = Part(tip, name);
    // Some parts carry the Text themselves, as TextLevelName does; for others it sits on a node
    // named "Text" below them.
    const Ref<Text> text = part.Get<Text>() ? part.Get<Text>() : part.FindBelow("Text")->Get<Text>();
    return text->GetText();
  }

  static std::string LastCelebrated() {
    // The key is the player's ID followed by "comTag", so each player has an own memory. The value
    // is the ID of a point, not of a commission, and "-1" means nothing has been celebrated yet.
    return std::to_string(Preferences::GetInt(fmt::format("{}comTag", PlayerDataManager::S().PlayerID()), -1));
  }

  Ref<Node> anchor_;
  Ref<CommissionTag::TipUpdater> updater_;
};

// A pair holds the left neighbour, then the right one, and both ends wrap: for 1 in {1, 2, 3} the
// left is 3 and the right is 2. A lone point is its own neighbour on both sides, while an unknown
// point or an empty list gives no pair at all.
TEST(CommissionTagArrows, GoRoundThePointsOfTheMap) {
  const std::vector<int32_t> points{kMeadow, kMill, kFairground};
  using Pair = std::pair<int32_t, int32_t>;
  EXPECT_EQ(CommissionTag::Neighbours(points, kMeadow), Pair(kFairground, kMill));
  EXPECT_EQ(CommissionTag::Neighbours(points, kMill), Pair(kMeadow, kFairground));
  EXPECT_EQ(CommissionTag::Neighbours(points, kFairground), Pair(kMill, kMeadow));
  EXPECT_EQ(CommissionTag::Neighbours(std::vector{kMill}, kMill), Pair(kMill, kMill));
  EXPECT_EQ(CommissionTag::Neighbours(points, 99), std::nullopt);
  EXPECT_EQ(CommissionTag::Neighbours({}, kMeadow), std::nullopt);
}

TEST_F(ScreenTips, ATagNamesItsPointFitsItAndFollowsItsCommission) {
  OpenMap();
  SetState(kHarvest, proto::CST_Doing);
  const Ref<CommissionTag> tag = TapPoint(kMeadow, "Commission_Harvest");
  ASSERT_TRUE(tag);
  EXPECT_EQ(TextOn(tag, "TextLevelName"), "Bring in the Harvest");
  const float name_width = tag->Root()->FindBelow("TextLevelName")->Get<Text>()->PreferredWidth();
  // The tag grows with its name: a text 200 wide gives a tagRoot 285 wide.
  EXPECT_FLOAT_EQ(tag->Root()->FindBelow("tagRoot")->Get<UiRect>()->Size().x, name_width + 85);
  EXPECT_TRUE(Shown(tag, "Icon"));
  EXPECT_FALSE(Shown(tag, "IconBoss"));
  EXPECT_TRUE(Shown(tag, "EffectTag"));
  EXPECT_FALSE(Shown(tag, "SuccessTag"));
  player.Screenshot("commission_tag_under_way");

  // The status changes while the tag is up, and the same tag has to follow without another tap.
  SetState(kHarvest, proto::CST_SUCCESS_NotReward);
  Step();
  EXPECT_FALSE(Shown(tag, "EffectTag"));
  EXPECT_FALSE(Shown(tag, "SuccessTag")) << "the map celebrates first";
  // The point is remembered as the celebration starts, not when it ends.
  EXPECT_EQ(LastCelebrated(), "1");
  const auto seal = [] {
    return bool(UUIManager::S().GetUIWindow<UIExploreMode>()->Root()->FindBelow("UIEffect_SuccessTag"));
  };
  EXPECT_TRUE(seal()) << "the seal over the map";
  // The wait is chosen to land between two events: the seal has gone, and the stamp is showing but
  // still larger than 1.5. A further 0.6 s brings it to its final scale of 1, so changing either
  // animation's length means changing these waits.
  StepSeconds(1.9);
  EXPECT_FALSE(seal()) << "gone by itself";
  EXPECT_TRUE(Shown(tag, "SuccessTag"));
  EXPECT_GT(tag->Root()->FindBelow("SuccessTag")->LocalScale().x, 1.5f) << "the stamp comes down";
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(tag->Root()->FindBelow("SuccessTag")->LocalScale().x, 1);
  player.Screenshot("commission_tag_success");

  const Ref<CommissionTag> boss = TapPoint(kFairground, "Commission_Fair");
  EXPECT_FALSE(tag) << "one tag at a time";
  EXPECT_TRUE(Shown(boss, "IconBoss"));
  EXPECT_FALSE(Shown(boss, "Icon"));
  EXPECT_FALSE(Shown(boss, "EffectTag")) << "its commission has not been heard of";
}

TEST_F(ScreenTips, EachSuccessIsCelebratedOnceInARowAndOnlyTheLastIsRemembered) {
  OpenMap();
  SetState(kRepairs, proto::CST_SUCCESS_NotReward);
  SetState(kFair, proto::CST_SUCCESS_NotReward);
  // Tells a celebration by the missing stamp: right after the tap, SuccessTag is held back if the
  // map celebrates first, and shown at once if not.
  const auto celebrated = [&](int32_t point, std::string_view key) {
    const Ref<CommissionTag> tag = TapPoint(point, key, /*first_target=*/true);
    return !Shown(tag, "SuccessTag");
  };
  // The remembered point goes from -1 to 2, stays 2 on the repeat, becomes 3 and then 2 again. The
  // last tap has no first target, so it neither celebrates nor writes 3, which is why "2" is left.
  EXPECT_TRUE(celebrated(kMill, "Commission_Repairs"));
  EXPECT_FALSE(celebrated(kMill, "Commission_Repairs"));
  EXPECT_TRUE(celebrated(kFairground, "Commission_Fair"));
  EXPECT_TRUE(celebrated(kMill, "Commission_Repairs")) << "only the last point is remembered";
  EXPECT_TRUE(Shown(TapPoint(kFairground, "Commission_Fair"), "SuccessTag")) << "nor without a first target";
  EXPECT_EQ(LastCelebrated(), "2");

  player.Restart();
  EXPECT_EQ(LastCelebrated(), "2") << "it outlasts the game";
}

TEST_F(ScreenTips, TheArrowsGoToTheNeighboursOnlyWhileTheMapIsOpen) {
  const Ref<CommissionTag> alone = TapPoint(kMill, "Commission_Repairs");
  EXPECT_FALSE(alone->Root()->FindBelow("SwitchLeft")->Get<Button>()->IsInteractable()) << "no map, no neighbours";
  EXPECT_FALSE(alone->Root()->FindBelow("SwitchRight")->Get<Button>()->IsInteractable());

  const Ref<UIExploreMode> map = OpenMap();
  // Tapped again so that the tag is made with the map open; the one before it was made without
  // neighbours.
  const Ref<CommissionTag> tag = TapPoint(kMill, "Commission_Repairs");
  ASSERT_TRUE(tag->Root()->FindBelow("SwitchRight")->Get<Button>()->IsInteractable());
  player.Tap(Part(tag, "SwitchRight"));
  EXPECT_EQ(map->currentPointId, kFairground) << "the map moves on to the next point";

  // Out of view the arrows are forgotten, and found again when it comes back.
  anchor_->SetPosition(anchor_->Position() - CastleCameraControllor::MainCamera()->GetNode().Forward() * 200.f);
  Step();
  EXPECT_TRUE(updater_->hideDirty);
  EXPECT_FALSE(Tag());
  // The list changes while the tag is hidden. The mill is now last of {1, 2}, so both its
  // neighbours are the meadow and the arrow still has somewhere to go.
  map->pointViewList.pop_back();
  anchor_->SetPosition(CastleCameraControllor::CurrentControllor()->TargetLookAtPos);
  Step(2);
  EXPECT_FALSE(updater_->hideDirty);
  EXPECT_TRUE(Tag()->Root()->FindBelow("SwitchLeft")->Get<Button>()->IsInteractable());
}

TEST_F(ScreenTips, ZoomingOutRemovesTheTagOnlyAfterItsFirstSecond) {
  TapPoint(kMeadow, "Commission_Harvest");
  const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor();
  // Too far out at once, but within the first second, so the tag has to stay. The camera is back
  // inside the limit before that second ends, and at 1.3 s the tag is still there: the early zoom
  // is not held against it. Going out again later removes it.
  camera->SetDistance(UIExploreMode::HideDetailDistance + 5);
  StepSeconds(0.5);
  EXPECT_TRUE(updater_);
  camera->SetDistance(UIExploreMode::HideDetailDistance - 10);
  StepSeconds(0.8);
  EXPECT_TRUE(updater_) << "close again after the first second";
  camera->SetDistance(UIExploreMode::HideDetailDistance + 5);
  StepSeconds(1.5);
  EXPECT_FALSE(updater_);
  Step();
  // Looked up by name because the updater is gone, and Tag() would give null without looking.
  EXPECT_FALSE(UUIManager::S().TryToGetTipByName("CommissionTag"));
}

TEST_F(ScreenTips, TheKeeperHoldsTheRoamAndNewWorldButtonsWhichCallTheirWindows) {
  const Ref<TipRunner> runner = TipRunner::Instance();
  EXPECT_EQ(runner->GetNode().Name(), "Tips");
  EXPECT_EQ(TipRunner::Instance(), runner);
  runner->Init<UICruiseTip>();
  StepSeconds(2);
  // Kept as a plain number, since runner->instanceId changes when another tip takes over, and the
  // old one must then be looked up to see that it is gone.
  const int first = runner->instanceId;
  ASSERT_TRUE(UUIManager::S().TryToGetTip<UICruiseTip>(first));
  StepSeconds(2);
  EXPECT_EQ(runner->instanceId, first) << "kept, not made again";
  const Ref<UUITip> roam = UUIManager::S().TryToGetTip(first);
  EXPECT_EQ(TextOn(roam, "BtnBeginCruise"), "Walk here");
  player.Screenshot("roam_tip");
  player.Tap(Part(roam, "BtnBeginCruise"));
  player.WaitUntil("the walk is asked for",
                   [this] { return !server.Requests<proto::C2S_EnterOtherPlayerCity>().empty(); });

  runner->Init<UUITipGuideBtn>();
  Step(2);
  EXPECT_FALSE(UUIManager::S().TryToGetTip(first)) << "the roam tip is let go";
  const Ref<UUITip> guide = UUIManager::S().TryToGetTip(runner->instanceId);
  EXPECT_EQ(TextOn(guide, "bt_quick_finish"), "New world");
  player.Tap(Part(guide, "bt_quick_finish"));
  player.WaitFor("UINewWorld/bt_skip_left");
}

// The notify messages shown, oldest first.
std::vector<Ref<UUINotify>> Notifies() {
  std::vector<Ref<UUINotify>> tips;
  for (Node* node : UUIManager::S().Top()->GetNode().ChildList()) {
    int id = 0;
    // The number in the node's name is the tip's instance ID, so "_TIP_12_UUINotify" leads to tip
    // 12. Inactive nodes are passed over, and a tip that the lookup does not find is left out.
    if (node->IsActive() && std::sscanf(node->Name().c_str(), "_TIP_%d_UUINotify", &id) == 1) {
      if (const Ref<UUINotify> tip = UUIManager::S().TryToGetTip<UUINotify>(id)) tips.push_back(tip);
    }
  }
  // A lower instance ID counts as older; the order of the child nodes is not relied on.
  std::ranges::sort(tips, {}, [](const Ref<UUINotify>& tip) { return tip->InstanceID(); });
  return tips;
}

// Three messages stack one above another, pop in, hold, then rise and fade; a fourth pushes out the oldest.
TEST_F(ScreenTips, NotifyMessagesStackPopInHoldAndFloatAway) {
  for (const char* text : {"First", "Second", "Third"}) UUITipDrawer::S().ShowNotify(text);
  Step();
  const std::vector<Ref<UUINotify>> tips = Notifies();
  ASSERT_EQ(tips.size(), 3);
  // Read one step after the messages were asked for, while the pop is still under way; 1.5 s later
  // the scale has settled at exactly 1.
  EXPECT_LT(tips[0]->Root()->LocalScale().x, 0.9f) << "it pops in";
  StepSeconds(1.5);
  EXPECT_FLOAT_EQ(tips[0]->Root()->LocalScale().x, 1);
  for (size_t i = 1; i < tips.size(); ++i) {
    // Neighbours are 65 apart: with the newest at y, the second is at y + 65 and the oldest at y +
    // 130.
    EXPECT_NEAR(tips[i - 1]->Rect()->AnchoredPosition().y - tips[i]->Rect()->AnchoredPosition().y, 65, 1)
        << "the oldest on top";
  }
  player.Screenshot("notify_stack");

  // The newest, which has the room to rise below the bar at the top of the screen, as its hold ends.
  const float held = tips[2]->Rect()->AnchoredPosition().y;
  StepSeconds(0.5);
  EXPECT_GT(tips[2]->Rect()->AnchoredPosition().y, held + 50) << "it rises";
  EXPECT_LT(tips[2]->Root()->FindBelow("Image")->Get<CanvasGroup>()->Alpha(), 0.5f) << "and fades";
  StepSeconds(2);
  for (const auto& tip : tips) EXPECT_FALSE(tip) << "gone 4.5 s after it came";

  // All four are asked for before a single step, so the limit of three has to hold even within one
  // frame: "A" is pushed out at once, without waiting for its hold to end.
  for (const char* text : {"A", "B", "C", "D"}) UUITipDrawer::S().ShowNotify(text);
  Step();
  std::vector<std::string> texts;
  for (const auto& tip : Notifies()) texts.push_back(tip->Root()->FindBelow("Text")->Get<Text>()->GetText());
  EXPECT_THAT(texts, testing::ElementsAre("B", "C", "D"));
}

}  // namespace
}  // namespace test
