/*
 * Plays the settings window and the notice board through a running game and checks the outcome on
 * the screen, in the game's own state and on the test server. A journey enters the castle, taps
 * controls by their path and waits for what should follow; where a choice must last, it restarts
 * the game and looks again. State is read afresh through the small helpers at the top, since a
 * restart replaces what was there before. The platform can be swapped in the middle of a test, so
 * that one journey sees both a desktop and a platform with pages.
 */
#include <gmock/gmock.h>

#include "engine/canvas/text/text.h"
#include "engine/platform/app.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/preferences.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/core/app/login/sdk_manager.h"
#include "game/core/app/windows/ui_notice_board.h"
#include "game/data/player_data_manager.h"
#include "game/ui/tips/uui_notify.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using Settings = Journey;

// Asks for the current controller at each call, so it may be used on both sides of a restart.
CameraViewType CameraType() { return CastleCameraControllor::CurrentControllor()->CameraType(); }

// Collects the words of the notices that are live now, in the order the manager lists them. A
// notice with no node called Text is passed over, and with none live the list is empty.
std::vector<std::string> NoticesShown() {
  std::vector<std::string> texts;
  for (const Ref<UUINotify>& notice : UUIManager::S().LiveTips<UUINotify>()) {
    if (const Ref<Node> text = notice->Root()->FindBelow("Text")) texts.push_back(text->Get<Text>()->GetText());
  }
  return texts;
}

// The cast is unchecked: it holds while the installed services are DesktopServices or a class
// derived from it, as PagedServices is.
DesktopServices& Desktop() { return static_cast<DesktopServices&>(PlatformServices::Current()); }

TEST_F(Settings, ChangeTheCameraViewAndTheLanguageAndBothHoldAfterARestart) {
  player.EnterCastle("ada");
  player.Tap("UICastle/Bt_Setting");
  player.WaitFor("UISetting/viewBtn");
  player.Screenshot("settings");
  // Both are kept by value, so they can still be compared after later taps and, for the view,
  // after the restart.
  const CameraViewType before = CameraType();
  const std::string view_text = player.Text("UISetting/viewText");
  player.Tap("UISetting/viewBtn");
  EXPECT_NE(CameraType(), before);
  EXPECT_NE(player.Text("UISetting/viewText"), view_text);
  // The notice of the main screen names the new view as the settings do.
  const auto notice_of = [&](const std::string& view) {
    // The text must match in full. It is polled because the notice need not stand there in the
    // very step of the tap.
    player.WaitUntil(view, [&] { return std::ranges::count(NoticesShown(), view) > 0; });
  };
  notice_of(player.Text("UISetting/viewText"));
  // A second press goes back to the first view, so the button switches between two.
  player.Tap("UISetting/viewBtn");
  EXPECT_EQ(CameraType(), before);
  EXPECT_EQ(player.Text("UISetting/viewText"), view_text);
  notice_of(view_text);
  // The third press leaves the other view in force: changed, back, changed. Stopping after two
  // would leave nothing changed for the restart to keep.
  player.Tap("UISetting/viewBtn");

  // Cancelling comes first, to show that the language button asks for no restart until its
  // question is confirmed.
  player.Tap("UISetting/lanBtn");
  player.Tap("UUIMessageBox/Bt_Cancel");
  EXPECT_FALSE(App::WantsToRestart());
  player.Tap("UISetting/lanBtn");
  player.Tap("UUIMessageBox/Bt_OK");
  EXPECT_TRUE(App::WantsToRestart());

  // Confirming only raises the wish to restart; the journey has to carry it out itself before the
  // new language can be seen.
  player.Restart();
  EXPECT_EQ(Root().Language, "zh");
  EXPECT_NE(CameraType(), before);
  player.Tap("UICastle/Bt_Setting");
  EXPECT_EQ(player.Text("UISetting/TextName"), "设置");
  player.Screenshot("settings_zh");
  // From Chinese the same button leads back to English, again by way of a question and a restart.
  player.Tap("UISetting/lanBtn");
  player.Tap("UUIMessageBox/Bt_OK");
  player.Restart();
  EXPECT_EQ(Root().Language, "en");
}

// A view changed again and again is told once, as it is now: the message of the view before gives way, here and on
// the main screen's own button.
TEST_F(Settings, OnlyTheViewThatHoldsIsTold) {
  player.EnterCastle("ada");
  player.Tap("UICastle/Bt_Setting");
  // An odd number of presses, so the view that holds at the end is not the one the test began
  // with.
  for (int change = 0; change < 3; ++change) player.Tap("UISetting/viewBtn");
  StepSeconds(0.5f);
  // ElementsAre with one element asks for exactly one notice, so a message left from an earlier
  // press fails here even if the right one is there too.
  EXPECT_THAT(NoticesShown(), ElementsAre(player.Text("UISetting/viewText")));
  player.Screenshot("view_changed_three_times");
  player.Tap("UISetting/Close");
  player.WaitUntilGone("UISetting");
  // Copied out of the temporary list. The notice must still be live once the settings are gone,
  // since at(0) throws on an empty list.
  const std::string before = NoticesShown().at(0);
  // Two presses come round to the same view, so the one notice left must read as it did before
  // them.
  player.Tap("UICastle/BtnChangeView");
  player.Tap("UICastle/BtnChangeView");
  StepSeconds(0.5f);
  EXPECT_THAT(NoticesShown(), ElementsAre(before));
}

// Arrow keys go from control to control, starting in the middle; the one they reach is framed plainly, and the frame
// gives way to the pointer.
TEST_F(Settings, TheKeysFrameWhatTheyReachUntilThePointerTakesOver) {
  player.EnterCastle("ada");
  player.Tap("UICastle/Bt_Setting");
  player.WaitFor("UISetting/viewBtn");
  StepSeconds(0.5f);
  PressKey(Key::kDown);
  EXPECT_TRUE(player.IsFramed("UISetting/noticeBtn"));
  PressKey(Key::kUp);
  EXPECT_TRUE(player.IsFramed("UISetting/viewBtn"));
  player.Screenshot("focus_on_a_window");
  // Enter presses the framed button, which must not cost it its frame: only the pointer does that.
  PressKey(Key::kEnter);
  EXPECT_TRUE(player.IsFramed("UISetting/viewBtn")) << "pressed from the keyboard";
  player.Tap("UISetting/lanBtn");
  EXPECT_FALSE(player.IsFramed("UISetting/lanBtn")) << "the pointer took over";
  // The line above speaks of the tapped button alone; this one rules out a frame left on any other
  // control.
  EXPECT_FALSE(player.FocusFrame());
}

// Follows one link through its whole life: made, kept over a restart, and undone with the button
// that made it. Screen and server are both asked, as either could be right alone.
TEST_F(Settings, AnAccountIsBoundAndUnbound) {
  player.EnterCastle("ada");
  player.Tap("UICastle/Bt_Setting");
  EXPECT_EQ(player.Text("UISetting/faceBtn"), "Facebook") << "each button says which account it links";
  EXPECT_EQ(player.Text("UISetting/googleBtn"), "Google");
  EXPECT_EQ(player.Text("UISetting/faceText"), "Not linked");
  player.Tap("UISetting/faceBtn");
  player.WaitForText("The account is linked.");
  player.Tap("UUIMessageBox/Bt_OK");
  EXPECT_EQ(player.Text("UISetting/faceText"), "Linked");
  EXPECT_EQ(player.Text("UISetting/googleText"), "Not linked");
  // An ASSERT, because the next line reads the first binding and there must be one to read.
  ASSERT_EQ(server.GetPlayer("ada").bindings_size(), 1);
  EXPECT_EQ(server.GetPlayer("ada").bindings(0).platform(), "facebook");

  player.Restart();
  EXPECT_TRUE(SDKManager::S().Platform_id.contains("facebook"));
  player.Tap("UICastle/Bt_Setting");
  EXPECT_EQ(player.Text("UISetting/faceText"), "Linked");
  player.Tap("UISetting/faceBtn");
  player.WaitForText("The account is no longer linked.");
  player.Tap("UUIMessageBox/Bt_OK");
  EXPECT_EQ(player.Text("UISetting/faceText"), "Not linked");
  EXPECT_EQ(server.GetPlayer("ada").bindings_size(), 0);
}

// A game entered by a typed name has no platform to link an account through, so it offers no link.
TEST_F(Settings, WithoutAnAccountServiceNoLinkIsOffered) {
  // Starts from the launch and goes through the login window, since the way of logging in is what
  // this test is about.
  player.Launch();
  player.Tap("UUISelectServer/bt_server");
  player.Tap("UUISelectServer/bt_connect");
  player.TypeInto("UILogin/tf_name", "ada");
  player.Tap("UILogin/bt_login");
  player.Tap("UICastle/Bt_Setting");
  // Waiting for a button that is offered in any case proves the window is up; without it the two
  // checks below could pass on a window not yet there.
  player.WaitFor("UISetting/noticeBtn");
  EXPECT_FALSE(player.IsShown("UISetting/faceBtn"));
  EXPECT_FALSE(player.IsShown("UISetting/googleBtn"));
  player.Screenshot("settings_without_links");
}

// A platform with pages of its own, which keeps those that it is asked to open.
class PagedServices : public DesktopServices {
 public:
  bool HasPage(Page) const override { return true; }
  void OpenPage(Page page) override { opened.push_back(page); }
  // In the order of the calls and with repeats, so a test can tell which page was opened, when and
  // how often.
  std::vector<Page> opened;
};

// Help is a page of the platform: offered where there is one, and not on a desktop, where its button would do nothing.
TEST_F(Settings, HelpIsOfferedWhereThePlatformHasAHelpPage) {
  player.EnterCastle("ada");
  player.Tap("UICastle/Bt_Setting");
  player.WaitFor("UISetting/noticeBtn");
  EXPECT_FALSE(player.IsShown("UISetting/helpBtn"));
  player.Screenshot("settings_without_help");
  // The window is closed and gone before the platform is swapped, so the next one is opened under
  // the new services.
  player.Tap("UISetting/Close");
  player.WaitUntilGone("UISetting");

  auto paged = std::make_unique<PagedServices>();
  // Taken before the move, which empties the pointer but leaves the object where it is. The
  // reference holds as long as these services stay installed.
  const PagedServices& platform = *paged;
  PlatformServices::Install(std::move(paged));
  player.Tap("UICastle/Bt_Setting");
  player.Tap("UISetting/helpBtn");
  EXPECT_THAT(platform.opened, ElementsAre(PlatformServices::Page::kFirst));
}

// The notice's two pictures are the platform's two pages: on a desktop, which has none, they are pictures alone, which
// take no press; where the platform has them, each opens its own.
TEST_F(Settings, TheNoticePicturesOpenThePlatformsPagesWhereItHasThem) {
  player.EnterCastle("ada");
  player.Tap("UICastle/Notice");
  player.WaitFor("UINoticeBoard/Content");
  // The pictures stay on the board and are merely disabled, unlike the help button, which is not
  // shown at all.
  for (const char* picture : {"UINoticeBoard/Pic1", "UINoticeBoard/Pic2"}) {
    EXPECT_FALSE(player.Get<Button>(picture).IsEnabled()) << picture;
  }
  player.Tap("UINoticeBoard/Bt_OK");
  player.WaitUntilGone("UINoticeBoard/Content");

  auto paged = std::make_unique<PagedServices>();
  const PagedServices& platform = *paged;
  PlatformServices::Install(std::move(paged));
  // The board is reached through the settings this time, since the main screen's button goes once
  // the notice has been opened.
  player.Tap("UICastle/Bt_Setting");
  player.Tap("UISetting/noticeBtn");
  // The second picture is pressed first, so the recorded order shows which picture opened which
  // page.
  player.Tap("UINoticeBoard/Pic2");
  player.Tap("UINoticeBoard/Pic1");
  EXPECT_THAT(platform.opened, ElementsAre(PlatformServices::Page::kSecond, PlatformServices::Page::kFirst));
}

TEST_F(Settings, TheLandingWindowComparesTwoCharactersAndTakesTheChosenOne) {
  // Ada last came in on 2026/06/01 at 15:30 UTC.
  server.Seed("ada").Level(3).With([](server::Context& context) { context.player.set_last_login(1780327800000); });
  player.EnterCastle("bob");
  // The account at the provider already belongs to ada, so when bob links it there are two
  // characters to choose between.
  Desktop().provider_accounts["facebook"] = "ada";
  player.Tap("UICastle/Bt_Setting");
  player.Tap("UISetting/faceBtn");
  player.WaitFor("UUISDKLanding/CharacterInfo");
  player.Tap("UUIMessageBox/Bt_OK");
  EXPECT_EQ(player.Text("UUISDKLanding/namethis"), PlayerDataManager::S().GetLeadName());
  EXPECT_EQ(player.Text("UUISDKLanding/text2this"), "Game in progress");
  EXPECT_EQ(player.Text("UUISDKLanding/namethat"), server.GetPlayer("ada").role().name());
  EXPECT_EQ(player.Text("UUISDKLanding/lv1"), "3");
  // The pattern leaves room for the time zone: 15:30 UTC is 21:00 on the 1st at +5:30 and 00:30 on
  // the 2nd at +9.
  EXPECT_THAT(player.Text("UUISDKLanding/text2that"),
              testing::MatchesRegex("Last played 2026/06/0[12] [0-9]{2}:[03]0"));
  player.Screenshot("landing_two_characters");

  // The character in play is chosen first and the question closed again, to show that a choice can
  // be taken back before the other is made.
  player.Tap("UUISDKLanding/chosserthis");
  player.Tap("UUISDKLanding/closeSecondComfirm");
  player.Tap("UUISDKLanding/chosserthat");
  EXPECT_THAT(player.Text("UUISDKLanding/titlesecondconfirm"), HasSubstr(server.GetPlayer("ada").role().name()));
  // The trailing space is enough for a refusal, while the capital letter further down is accepted.
  player.TypeInto("UUISDKLanding/InputField", "confirm ");
  player.Tap("UUISDKLanding/chosser");
  player.WaitForText("Type the word confirm first.");
  StepSeconds(0.5f);
  // The box of the field's parent, the card around it, which the refusal's notice must not cover.
  const Box2 confirming = player.Find("UUISDKLanding/InputField").Parent()->Get<UiRect>()->ScreenBox();
  for (const Box2& notice : player.NoticePlates()) EXPECT_FALSE(notice.Overlaps(confirming)) << "the card is read";
  player.Screenshot("landing_confirm_notice");
  EXPECT_FALSE(App::WantsToRestart());
  player.TypeInto("UUISDKLanding/InputField", "Confirm");
  player.Screenshot("landing_confirm");
  player.Tap("UUISDKLanding/chosser");
  EXPECT_TRUE(App::WantsToRestart());
  // The choice is written to the preferences, which outlast the restart; after it the game comes
  // up as ada.
  EXPECT_EQ(Preferences::GetText(SDKManager::kChosenTokenKey), "!ada");
  log.TakeErrors();

  player.Restart();
  EXPECT_EQ(PlayerDataManager::S().PlayerID(), server.GetPlayer("ada").id());
}

TEST_F(Settings, AnUnreadNoticeShowsItsButtonUntilItIsOpened) {
  player.EnterCastle("ada");
  player.WaitFor("UICastle/Notice");
  player.Tap("UICastle/Notice");
  player.WaitFor("UINoticeBoard/Content");
  EXPECT_EQ(player.Text("UINoticeBoard/Content/NoticeRoot/TagName"), "The harvest fair");
  EXPECT_EQ(player.Find("UINoticeBoard/Content").ChildCount(), 2);
  EXPECT_EQ(player.Text("UINoticeBoard/Pic1"), "The harvest fair") << "each picture says which event it shows";
  EXPECT_EQ(player.Text("UINoticeBoard/Pic2"), "The dream beach");
  player.Screenshot("notice_board");
  player.Tap("UINoticeBoard/Bt_OK");
  EXPECT_FALSE(player.IsShown("UICastle/Notice"));

  player.Restart();
  EXPECT_FALSE(player.IsShown("UICastle/Notice"));

  proto::S2C_QueryNotice newer;
  newer.add_title("UI_Notice_Title_Shore");
  newer.set_notice_id(2);
  // Queued before the restart, so that the query the game makes as it starts gets this answer. It
  // has a title and no text, hence the empty description below.
  server.AnswerNext<proto::C2S_QueryNotice>(newer);
  player.Restart();
  player.WaitFor("UICastle/Notice");
  player.Tap("UICastle/Notice");
  EXPECT_EQ(player.Text("UINoticeBoard/Content/NoticeRoot/TagName"), "The dream beach");
  EXPECT_EQ(player.Text("UINoticeBoard/Content/NoticeRoot/TxtDesc"), "");
}

// The board opened from the settings is read as well: the main screen's button goes at once, and stays away after a
// restart. The settings come back as they were, with the bar at the top that the board hid.
TEST_F(Settings, ANoticeOpenedFromTheSettingsIsReadOnTheMainScreenToo) {
  player.EnterCastle("ada");
  player.WaitFor("UICastle/Notice");
  // This button stands for the whole top bar in the checks below, so it must be seen once before
  // its absence means anything.
  player.WaitFor("UIPlayerInfo/BtnStore");
  player.Tap("UICastle/Bt_Setting");
  player.WaitFor("UISetting/noticeBtn");
  EXPECT_TRUE(player.IsShown("UIPlayerInfo/BtnStore"));
  player.Tap("UISetting/noticeBtn");
  player.WaitFor("UINoticeBoard/Content");
  EXPECT_FALSE(player.IsShown("UIPlayerInfo/BtnStore"));
  player.Tap("UINoticeBoard/Bt_OK");
  player.WaitFor("UISetting/noticeBtn");
  StepSeconds(1);
  EXPECT_TRUE(player.IsShown("UIPlayerInfo/BtnStore")) << "the bar comes back with the settings";
  player.Screenshot("settings_after_the_notice");
  // The board is opened a second time to leave it by the back key, which must bring the bar back
  // just as the button does.
  player.Tap("UISetting/noticeBtn");
  player.WaitFor("UINoticeBoard/Content");
  PressKey(Key::kBack);
  player.WaitFor("UISetting/noticeBtn");
  StepSeconds(1);
  EXPECT_TRUE(player.IsShown("UIPlayerInfo/BtnStore")) << "and so it does after the back key";
  player.Tap("UISetting/Close");
  player.WaitUntilGone("UISetting");
  StepSeconds(1);
  EXPECT_TRUE(player.IsShown("UICastle/Bt_Setting"));
  EXPECT_FALSE(player.IsShown("UICastle/Notice")) << "the notice is read";

  player.Restart();
  // The button could be missing simply because no answer has come yet. Only once the notice is
  // held does its absence show that it counts as read.
  player.WaitUntil("the notice", [] { return UINoticeBoard::cacheMsg().has_value(); });
  EXPECT_TRUE(player.IsShown("UICastle/Bt_Setting"));
  EXPECT_FALSE(player.IsShown("UICastle/Notice"));
}

}  // namespace
}  // namespace test
