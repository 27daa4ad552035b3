// Two players on one server: Ada plays the game, Bo is a second client of the same server and its chat service.
#include <set>

#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/core/ext/conversions.h"
#include "game/core/json/json_tool.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chat/windows/ui_chat.h"
#include "game/social/relations/friend_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"
#include "support/server/chat_socket.h"

namespace game {
namespace {

constexpr int32_t kSword = 1012;

// Seeds both players while the fixture is built, Bo first and then Ada, because members are
// initialised in the order of their declaration. bo_game and bo_chat stay null until
// BoComesOnLine, which a test must therefore call before BoSays or BoReceives.
class Chat : public test::Journey {
 protected:
  int64_t SeedNamed(const std::string& account, const std::string& name) {
    return server.Seed(account)
        .Level(2)
        .With([name](server::Context& context) { context.player.mutable_role()->set_name(name); })
        .Id();
  }

  // Bo's game and chat, logged in as his own client would.
  void BoComesOnLine() {
    bo_game = std::make_unique<test::TestClient>(server.LogIn("bo"));
    // The token comes as a push and not in the reply, so this request has to go first: the login
    // below takes the newest push, and back() needs at least one.
    bo_game->Ask(proto::C2S_RequestChatLoginToken());
    bo_chat = std::make_unique<test::ChatSocket>(server.ChatPort());
    ASSERT_EQ(bo_chat->LogIn(bo, bo_game->Pushes<proto::Task_ChatLoginToken>().back().token()).Item("type").AsString(),
              "login");
  }

  // What Bo's client sends: a message that claims whatever sender it likes.
  void BoSays(int64_t to, const std::string& text, int64_t claimed_sender, int32_t bubble = 0) {
    // The message is JSON text inside a JSON packet: it is written to a string for chat_info, and
    // BoReceives reads such a string back. sourceId need not be Bo's, which lets a test check
    // whose name the receiver is shown.
    JsonValue message(JsonType::Object);
    message.SetItem("chatType", 4);
    message.SetItem("chatContent", text);
    message.SetItem("sourceId", claimed_sender);
    message.SetItem("sourceName", "Bo");
    message.SetItem("destGuid", to);
    message.SetItem("level", 2);
    // Zero leaves the field out altogether, so the message goes without a bubble rather than with
    // bubble 0.
    if (bubble != 0) message.SetItem("bubbleId", bubble);
    JsonValue receivers(JsonType::Array);
    receivers.Append(std::to_string(to));
    // The sender's own copy is read straight after this; left on the socket, it would be what the
    // next BoReceives returns, in place of Ada's words.
    bo_chat->Send(
        test::ChatPacket("say_playerlist", {{"player_list", receivers}, {"chat_info", JsonWriter::Write(message)}}));
    // The service shows the sender his own message.
    EXPECT_EQ(bo_chat->Next().value_or(JsonValue()).Item("type").AsString(), "say");
  }

  // The next message that reaches Bo.
  JsonValue BoReceives() {
    // Lets the game run between reads, so that a message Ada has just sent can get out. A packet
    // of another type uses up a try as well, which makes 25 steps the limit; after that the test
    // is marked as failed but goes on with an empty value.
    for (int tries = 0; tries < 5; ++tries) {
      Step(5);
      const std::optional<JsonValue> packet = bo_chat->Next();
      if (packet && packet->Item("type").AsString() == "say")
        return JsonReader::Read(packet->Item("chat_info").AsString());
    }
    ADD_FAILURE() << "nothing reached Bo";
    return {};
  }

  void OpenChat() {
    player.WaitFor("UICastle/BtnChat");
    player.WaitUntil("the chat is logged in", [] { return ChatDataManager::S().IsLoggedIn(); });
    player.Tap("UICastle/BtnChat");
    player.WaitFor("UIChat/InputBg");
  }

  // The row of the relation panel that shows that name, once it is listed.
  std::string RelationRow(std::string_view name) {
    std::string found;
    player.WaitUntil("the relation is listed", [&] {
      // Looks through rows 0000 to 0009 anew at each poll and stops at the first match. IsShown
      // comes before Text so that no text is read from a row that is not there. A name beyond the
      // tenth row is not found.
      for (int i = 0; i < 10 && found.empty(); ++i) {
        const std::string row = fmt::format("UIChat/Relation_{:04}", i);
        if (player.IsShown(row) && player.Text(row + "/TextName") == name) found = row;
      }
      return !found.empty();
    });
    return found;
  }

  // From the league's people to a head of his own, and to his conversation.
  void TalkToBo() {
    player.Tap("UIChat/TogRoot_0001");
    player.Tap("UIChat/BtnFriendlistOpen");
    player.Tap("UIChat/RelationTab_0001");
    player.Tap(RelationRow("Bo"));
    player.Tap("UIChat/PersonlistClose");
    player.WaitFor("UIChat/Head_0000");
    // Takes the first head, which is Bo's because the tests that call this have no conversation
    // before his.
    player.Tap("UIChat/Head_0000/HeadEntry");
  }

  void Send(std::string_view text) {
    player.TypeInto("UIChat/InputBg", text);
    player.Tap("UIChat/BtnSent");
  }

  const int64_t bo = SeedNamed("bo", "Bo");
  const int64_t ada = SeedNamed("ada", "Ada");
  std::unique_ptr<test::TestClient> bo_game;
  std::unique_ptr<test::ChatSocket> bo_chat;
};

TEST_F(Chat, TwoPlayersTalkInPrivate) {
  BoComesOnLine();
  player.EnterCastle("ada");
  OpenChat();
  player.Screenshot("chat_league");
  player.Tap("UIChat/TogRoot_0001");
  player.Tap("UIChat/BtnFriendlistOpen");
  player.Tap("UIChat/RelationTab_0001");
  const std::string bo_row = RelationRow("Bo");
  EXPECT_TRUE(player.Reads(player.Text(bo_row + "/TextTimeOnline"), "Online"));
  EXPECT_TRUE(player.Reads(player.Text(bo_row + "/LvTf"), "Lv. 2"));
  player.Screenshot("chat_people");
  player.Tap(bo_row);
  player.Tap("UIChat/PersonlistClose");
  player.Tap("UIChat/Head_0000/HeadEntry");
  EXPECT_TRUE(player.Reads(player.Text("UIChat/PrivateChatTf"), "Talking with Bo"));

  Send("hello");
  const JsonValue heard = BoReceives();
  EXPECT_EQ(heard.Item("chatContent").AsString(), "hello");
  EXPECT_EQ(heard.Item("sourceId").AsLong(), ada);
  player.WaitUntil("Ada's own message shows", [&] { return player.IsShown("UIChat/ChatItem_0000/MyMsg"); });
  EXPECT_EQ(player.Text("UIChat/ChatItem_0000/MyMessageInfo"), "hello");
  // The push comes after Ada's message is on the screen and row 0000 is read again, so a new title
  // has to show on rows that are already there.
  proto::Task_ChatInfo title;
  title.mutable_chat_info()->set_title("Baker of the Realm");
  server.Push("ada", title);
  player.WaitUntil("Ada's messages take her new title",
                   [&] { return player.Text("UIChat/ChatItem_0000/MyTextTitle") == "Baker of the Realm"; });

  // Bo's client claims to be Ada; the message arrives as his.
  BoSays(ada, "hello Ada", ada);
  player.WaitUntil("Bo's answer shows", [&] { return player.IsShown("UIChat/ChatItem_0001/OthersMsg"); });
  EXPECT_EQ(player.Text("UIChat/ChatItem_0001/MessageInfo"), "hello Ada");
  EXPECT_EQ(player.Text("UIChat/ChatItem_0001/RoleName"), "Bo");
  EXPECT_TRUE(player.Reads(player.Text("UIChat/ChatItem_0001/LvTf"), "Lv. 2"));
  player.Screenshot("chat_private");

  // A bad word is masked whole, the hyphens between its letters too.
  Send("you i-d-i-o-t");
  // Five letters and four hyphens give nine asterisks; the word before them comes through
  // unchanged.
  EXPECT_EQ(BoReceives().Item("chatContent").AsString(), "you *********");
}

TEST_F(Chat, TheCastlesBarMakesWayForTheChatAndComesBackWhenItCloses) {
  player.EnterCastle("ada");
  const auto bar = [] { return UUIManager::S().TryToCreateWindow<UIPlayerInfo>()->CurStyle(); };
  player.WaitUntil("the castle's bar shows", [&] { return bar() != TopInfoStyle::None; });
  // Whatever style the castle uses is kept for the comparison at the end. The wait above makes
  // sure that it is not None, as otherwise both later checks would pass with a bar that never
  // changed.
  const TopInfoStyle before = bar();
  OpenChat();
  EXPECT_EQ(bar(), TopInfoStyle::None) << "nothing lies over the chat's title and tabs";
  player.Tap("UIChat/Close");
  player.WaitUntilGone("UIChat");
  EXPECT_EQ(bar(), before);
}

TEST_F(Chat, AMessageFromAnotherPartnerBringsAHeadAndABadge) {
  BoComesOnLine();
  const int64_t cy = SeedNamed("cy", "Cy");
  player.EnterCastle("ada");
  OpenChat();
  TalkToBo();
  Send("hello");
  // Waiting until Bo has the message makes sure that his conversation is under way before Cy
  // writes, so that Cy's head comes second, as Head_0001.
  BoReceives();

  test::TestClient cy_game = server.LogIn("cy");
  cy_game.Ask(proto::C2S_RequestChatLoginToken());
  test::ChatSocket cy_chat(server.ChatPort());
  cy_chat.LogIn(cy, cy_game.Pushes<proto::Task_ChatLoginToken>().back().token());
  // Unlike BoSays, this leaves out sourceId, destGuid and level; the head is still expected to
  // carry Cy's name, and its badge to count one message.
  JsonValue message(JsonType::Object);
  message.SetItem("chatType", 4);
  message.SetItem("chatContent", "psst");
  message.SetItem("sourceName", "Cy");
  JsonValue receivers(JsonType::Array);
  receivers.Append(std::to_string(ada));
  cy_chat.Send(
      test::ChatPacket("say_playerlist", {{"player_list", receivers}, {"chat_info", JsonWriter::Write(message)}}));

  player.WaitUntil("Cy's head has a badge", [&] { return player.IsShown("UIChat/Head_0001/MsgNumBg"); });
  EXPECT_EQ(player.Text("UIChat/Head_0001/HeadName"), "Cy");
  EXPECT_EQ(player.Text("UIChat/Head_0001/TxtMsgNum"), "1");
  EXPECT_FALSE(player.IsShown("UIChat/Head_0000/MsgNumBg")) << "the chosen head shows no badge";
  EXPECT_FALSE(player.IsShown("UIChat/ChatItem_0001")) << "Bo's conversation stays on the screen";
  EXPECT_EQ(ChatDataManager::S().receiverId, bo) << "and the reply still goes to Bo";
  player.Screenshot("chat_new_partner");
}

TEST_F(Chat, AnAwayPlayersMessagesAndTheConversationAndPhrasesLast) {
  BoComesOnLine();
  // Sent before Ada enters the game, so the message has to be kept for her until she does. Her id
  // is known already, as the fixture has seeded her account.
  BoSays(ada, "while you were away", bo);
  player.EnterCastle("ada");
  OpenChat();
  player.Tap("UIChat/TogRoot_0001");
  player.WaitUntil("Bo's head", [&] { return player.IsShown("UIChat/Head_0000"); });
  player.Tap("UIChat/Head_0000/HeadEntry");
  player.WaitUntil("the message that waited", [&] { return player.IsShown("UIChat/ChatItem_0000/OthersMsg"); });
  EXPECT_EQ(player.Text("UIChat/ChatItem_0000/MessageInfo"), "while you were away");
  Send("good to see you");
  // A restart straight after Send could cut the message off on its way; Bo having it proves that
  // it went out.
  BoReceives();

  player.Restart();
  OpenChat();
  player.Tap("UIChat/TogRoot_0001");
  player.WaitUntil("Bo's head again", [&] { return player.IsShown("UIChat/Head_0000"); });
  player.Tap("UIChat/QuickTalk");
  player.Tap("UIChat/RecentWordTog");
  player.WaitFor("UIChat/EntryButton_0000");
  EXPECT_EQ(player.Text("UIChat/EntryButton_0000/QuickWordInfo"), "good to see you");
  player.Screenshot("chat_recent_phrases");
  player.Tap("UIChat/QuickTalkCloseBg");
  player.Tap("UIChat/Head_0000/HeadEntry");
  // Bo's message was row 0000 and Ada's answer came after it, so finding the answer at row 0001
  // shows that the restart kept the order of the two.
  player.WaitUntil("the conversation again", [&] { return player.IsShown("UIChat/ChatItem_0001/MyMsg"); });
  EXPECT_EQ(player.Text("UIChat/ChatItem_0001/MyMessageInfo"), "good to see you");
}

TEST_F(Chat, AnItemArrivesAsALinkThatOpensItsTip) {
  server.Seed("ada").Gear(kSword, proto::CookProduction, 12);
  BoComesOnLine();
  player.EnterCastle("ada");
  OpenChat();
  TalkToBo();
  player.Tap("UIChat/BtnEmoji");
  player.Tap("UIChat/Emoji_0000");
  player.Tap("UIChat/FuncTab_0001");
  player.WaitFor("UIChat/Risker_0000");
  EXPECT_THAT(player.Text("UIChat/Risker_0000/TextPropertyNum"), testing::MatchesRegex("[0-9]+"));
  EXPECT_TRUE(player.FigureClippedTo("UIChat/Risker_0000/BgHead"));
  player.Screenshot("chat_adventurer_picker");
  player.Tap("UIChat/FuncTab_0002");
  player.Screenshot("chat_equipment_picker");
  player.Tap("UIChat/Equip_0000");
  player.Tap("UIChat/CloseChatFunction");
  player.Tap("UIChat/BtnSent");
  const std::string sent = BoReceives().Item("chatContent").AsString();
  EXPECT_THAT(sent, testing::StartsWith("😀[-2#")) << "the emoji as itself, the item as a link";

  // Bo sends back the very text that Ada's client made, so the reading of a link is tested on what
  // the writing of one yields. On the screen the # has to be gone, while the bracket stays.
  BoSays(ada, sent, bo);
  player.WaitUntil("Bo's link shows", [&] { return player.IsShown("UIChat/ChatItem_0001/OthersMsg"); });
  EXPECT_THAT(player.Text("UIChat/ChatItem_0001/MessageInfo"), testing::StartsWith("😀["));
  EXPECT_THAT(player.Text("UIChat/ChatItem_0001/MessageInfo"), testing::Not(testing::HasSubstr("#")));
  player.Tap("UIChat/ChatItem_0001/MessageInfo");
  player.WaitFor("UUIWarehouseItemTip");
  player.Screenshot("chat_item_tip");
}

TEST_F(Chat, TheEquipmentPickerFramesEachItemInTheColourOfItsQuality) {
  constexpr int32_t kKnightBlade = 3103;  // of the third quality
  server.Seed("ada").Gear(kSword, proto::CookProduction, 12).Gear(kKnightBlade, proto::CookProduction, 13);
  player.EnterCastle("ada");
  OpenChat();
  player.Tap("UIChat/BtnEmoji");
  player.Tap("UIChat/FuncTab_0002");
  player.WaitFor("UIChat/Equip_0001");
  // A set drops repeats and sorts, so the rows may come in any order and several plain frames
  // count once; 4FA8EE is expected first because '4' sorts before 'A'.
  std::set<std::string> frames;
  for (int i = 0; player.IsShown(fmt::format("UIChat/Equip_{:04}", i)); ++i) {
    const engine::Color color = player.Get<Image>(fmt::format("UIChat/Equip_{:04}/QualityIcon", i)).GetColor();
    frames.insert(fmt::format("{:02X}{:02X}{:02X}", int(std::lround(color.r * 255)), int(std::lround(color.g * 255)),
                              int(std::lround(color.b * 255))));
  }
  EXPECT_THAT(frames, testing::ElementsAre("4FA8EE", "A08C74")) << "the blade's blue, and the plain frame of the rest";
  player.Screenshot("chat_equipment_qualities");
}

TEST_F(Chat, ASenderHasACardAndAHeadThatCanBeClosed) {
  BoComesOnLine();
  player.EnterCastle("ada");
  OpenChat();
  BoSays(ada, "hi there", bo);
  // The counts are read before the head is chosen, since choosing it takes its badge away: one
  // message gives 1 on the private tab and 1 on Head_0000, and after the tap the head shows none.
  player.WaitUntil("the private tab counts it", [&] { return player.IsShown("UIChat/TogRoot_0001/MsgNumBg"); });
  EXPECT_EQ(player.Text("UIChat/TogRoot_0001/TxtMsgNum"), "1");
  EXPECT_FALSE(player.IsShown("UIChat/TogRoot_0000/MsgNumBg")) << "only the private tab counts";
  player.Tap("UIChat/TogRoot_0001");
  EXPECT_FALSE(player.IsShown("UIChat/ToggleTab"));
  EXPECT_EQ(player.Text("UIChat/Head_0000/HeadName"), "Bo");
  EXPECT_EQ(player.Text("UIChat/Head_0000/TxtMsgNum"), "1");
  player.Tap("UIChat/Head_0000/HeadEntry");
  EXPECT_FALSE(player.IsShown("UIChat/Head_0000/MsgNumBg"));

  player.Tap("UIChat/ChatItem_0000/Headframe");
  player.WaitFor("UIChat/PersonCard");
  EXPECT_EQ(player.Text("UIChat/PersonCardName"), "Bo");
  EXPECT_TRUE(player.Reads(player.Text("UIChat/PersonCardLvTf"), "Lv. 2"));
  EXPECT_TRUE(player.IsShown("UIChat/BtnAddFriend"));
  EXPECT_FALSE(player.IsShown("UIChat/InvateJoinUnion")) << "every player of the server is in its league";
  player.Screenshot("chat_person_card");
  player.Tap("UIChat/BtnAddFriend");
  player.WaitUntil("Bo is a friend", [&] { return FriendManager::S().IsFriend(bo); });
  player.Tap("UIChat/ClosePersonCard");
  player.Tap("UIChat/ChatItem_0000/Headframe");
  EXPECT_FALSE(player.IsShown("UIChat/BtnAddFriend")) << "a friend is not asked again";
  player.Tap("UIChat/BtnStartChat");
  EXPECT_FALSE(player.IsShown("UIChat/PersonCard"));
  EXPECT_FALSE(player.IsShown("UIChat/Head_0001")) << "Bo is a partner once";

  Send("and hello to you");
  BoReceives();
  player.WaitFor("UIChat/ChatItem_0001/MyMsg");
  // Ada's own head opens a card too, but starting a chat from it is refused with a text and the
  // card stays, so it has to be closed before the test goes on to Bo's head.
  player.Tap("UIChat/ChatItem_0001/MyHeadframe");
  player.Tap("UIChat/BtnStartChat");
  player.WaitForText("That is you.");

  player.Tap("UIChat/ClosePersonCard");
  player.Tap("UIChat/Head_0000/PrivateClose");
  EXPECT_FALSE(player.IsShown("UIChat/Head_0000"));
  // Closing the chosen head also clears the receiver: 0 stands for nobody, so the next Send asks
  // for a person instead of going to Bo.
  EXPECT_EQ(ChatDataManager::S().receiverId, 0);
  Send("anyone?");
  player.WaitForText("Pick a person to talk to first.");
  player.Tap("UIChat/BtnFriendlistOpen");
  // No RelationTab has been tapped in this test, so this is the tab that the panel opens with; Bo
  // is on it since the card made him a friend.
  EXPECT_EQ(player.Text("UIChat/Relation_0000/TextName"), "Bo") << "among the friends";
  player.Tap("UIChat/PersonlistClose");
  player.Tap("UIChat/BtnBackFromPrivate");
  EXPECT_TRUE(player.IsShown("UIChat/ToggleTab"));
  EXPECT_FALSE(player.IsShown("UIChat/Privatechat"));
}

TEST_F(Chat, MessagesThatComeWhileTheListIsScrolledUpAreCounted) {
  BoComesOnLine();
  for (int i = 0; i < 12; ++i) BoSays(ada, fmt::format("line {}", i), bo);
  player.EnterCastle("ada");
  OpenChat();
  player.Tap("UIChat/TogRoot_0001");
  player.WaitFor("UIChat/Head_0000");
  player.Tap("UIChat/Head_0000/HeadEntry");
  player.WaitFor("UIChat/ChatItem_0011");
  EXPECT_FALSE(player.IsShown("UIChat/JumpTag")) << "the list stands at the newest";

  player.Get<engine::ScrollView>("UIChat/ChatBubbleRoot").ScrollToTop();
  // The scroll has to be settled before Bo writes, or the list could still count as standing at
  // its end. The first twelve messages took rows 0000 to 0011, so these two become 0012 and 0013,
  // hence "2 new".
  player.WaitForInput();
  BoSays(ada, "are you there?", bo);
  BoSays(ada, "hello?", bo);
  player.WaitFor("UIChat/ChatItem_0013");
  player.WaitFor("UIChat/JumpTag");
  EXPECT_TRUE(player.Reads(player.Text("UIChat/JumpTagTf"), "2 new"));
  player.Screenshot("chat_new_messages");
  // Position 0 on the vertical axis is the end of the list, where the newest message is; reaching
  // it takes the count away without a tap on the tag.
  player.Get<engine::ScrollView>("UIChat/ChatBubbleRoot").SetNormalizedPosition(engine::kAxisY, 0);
  player.WaitUntilGone("UIChat/JumpTag");
}

TEST_F(Chat, EachSenderSpeaksInTheBubbleTheyChose) {
  BoComesOnLine();
  // The order fixes the row numbers used below: Bo's three messages are rows 0 to 2 and Ada's is
  // row 3. Bubble 4 is known, 99 is not, and the third message carries no bubble at all.
  BoSays(ada, "a rose for you", bo, 4);
  BoSays(ada, "no such bubble", bo, 99);
  BoSays(ada, "a very long message that cannot fit on one line of the bubble, so that it has to wrap onto more", bo);
  player.EnterCastle("ada");
  proto::Task_ChatInfo bubble;
  bubble.mutable_chat_info()->set_bubble_id(5);
  server.Push("ada", bubble);
  OpenChat();
  player.Tap("UIChat/TogRoot_0001");
  player.WaitFor("UIChat/Head_0000");
  player.Tap("UIChat/Head_0000/HeadEntry");
  Send("and a crown for you");
  player.WaitFor("UIChat/ChatItem_0003/MyMsg");
  const auto skin = [&](int row, std::string_view part) {
    return player.Get<Image>(fmt::format("UIChat/ChatItem_{:04}/{}", row, part)).GetSprite()->Name();
  };
  EXPECT_THAT(skin(0, "MessagesBg"), testing::HasSubstr("Bubble_Rose"));
  EXPECT_THAT(skin(1, "MessagesBg"), testing::HasSubstr("Bubble_Sky")) << "an unknown bubble is the default";
  EXPECT_THAT(skin(3, "MyMessagesBg"), testing::HasSubstr("Bubble_Royal"));
  const float one_line = player.Get<UiRect>("UIChat/ChatItem_0000/MsgRoot").Height();
  const float long_one = player.Get<UiRect>("UIChat/ChatItem_0002/MsgRoot").Height();
  // The height is a base plus one cell for each line. A single line gives exactly base + 1 cell;
  // the long text has to take base + 2 cells or more, because its width may not pass
  // SV_CELL_MAX_WIDTH.
  EXPECT_FLOAT_EQ(one_line, UIChat::SV_CELL_BASE_HEIGHT + UIChat::SV_CELL_CELL_HEIGHT);
  EXPECT_GE(long_one, UIChat::SV_CELL_BASE_HEIGHT + 2 * UIChat::SV_CELL_CELL_HEIGHT);
  EXPECT_LE(player.Get<UiRect>("UIChat/ChatItem_0002/MsgRoot").Width(), UIChat::SV_CELL_MAX_WIDTH);
  EXPECT_TRUE(player.TextFaults().empty());
  player.Screenshot("chat_bubbles");
  player.Get<engine::ScrollView>("UIChat/ChatBubbleRoot").ScrollToTop();
  player.WaitForInput();
  player.Screenshot("chat_bubbles_chosen");
}

TEST_F(Chat, TheSettingsSwitchChannels) {
  player.EnterCastle("ada");
  OpenChat();
  player.Tap("UIChat/BtnSetup");
  player.WaitFor("UIChatSetup/TogLeague");
  EXPECT_TRUE(player.Get<engine::Toggle>("UIChatSetup/TogLeague").IsOn());
  player.Tap("UIChatSetup/TogLeague");
  // The fallback is 1, so reading 0 proves that the tap stored the setting; a key that was not
  // written would give 1.
  EXPECT_EQ(engine::Preferences::GetInt("PrefsChatLeague", 1), 0);
  player.Screenshot("chat_settings");
}

// The bubbles at the narrowest and the widest screens that the game supports.
class ChatAtEverySize : public Chat, public testing::WithParamInterface<engine::Int2> {};

TEST_P(ChatAtEverySize, BubblesFitTheirTextsAndTheWindowTheScreen) {
  BoComesOnLine();
  BoSays(ada, "a very long message that cannot fit on one line of the bubble, so that it has to wrap onto more", bo, 4);
  player.EnterCastle("ada");
  // The size changes while the castle is up and before the chat opens, so the window is laid out
  // for the new size from the start; the second that follows lets the castle settle.
  engine::Screen::SetSize(GetParam());
  StepSeconds(1);
  OpenChat();
  player.Tap("UIChat/TogRoot_0001");
  player.WaitFor("UIChat/Head_0000");
  player.Tap("UIChat/Head_0000/HeadEntry");
  Send("hello");
  player.WaitFor("UIChat/ChatItem_0001/MyMsg");
  EXPECT_TRUE(player.TextFaults().empty());
  player.Screenshot(fmt::format("chat_bubbles_{}x{}", GetParam().x, GetParam().y));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChatAtEverySize, testing::Values(engine::Int2(1024, 768), engine::Int2(2560, 1080)),
                         [](const testing::TestParamInfo<engine::Int2>& size) {
                           // Names the case after its size, as in 1024x768, which keeps to the
                           // characters that GoogleTest allows in a test name.
                           return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

// What the files below a folder hold, by their paths; and each file or folder there that another user may open.
struct FilesBelow {
  std::map<std::string, std::string> contents;
  std::vector<std::string> open_to_others;
};
FilesBelow ReadEverythingBelow(const engine::FilePath& folder) {
  // The mask joins read, write and execute for group and others, so an entry has to have none of
  // them: mode 0600 leaves 0, while 0640 leaves 0040 and puts the path on the list.
  constexpr auto kOthers = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
  FilesBelow files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // status() follows a link and would report the permissions of its target, which may lie
    // outside the folder.
    if (entry.is_symlink()) continue;
    if ((entry.status().permissions() & kOthers) != std::filesystem::perms::none)
      files.open_to_others.push_back(entry.path().string());
    if (entry.is_regular_file()) files.contents[entry.path().string()] = engine::ReadFile(entry.path()).value_or("");
  }
  return files;
}

// With every log on, at every level and into its file, a session that logs in, chats and is visited writes none of
// its secrets anywhere: neither the client's secret that owns the account, nor the session key, nor either chat
// token. No file or folder that the game or the server writes may be opened by another user.
TEST_F(Chat, NoLogNorFileHoldsASecretAndNoneIsOpenToOtherUsers) {
  config.Set("IsDebug", true);
  std::string logged;
  // The listener writes to logged by reference, so it is declared after it and goes away first. It
  // stands before Bo and Ada log in, so that what their logins write is caught too.
  const engine::LogListener listener([&](engine::LogLevel, std::string_view message) { (logged += message) += '\n'; },
                                     engine::LogListener::Muted::kHear);
  BoComesOnLine();
  const std::string bos_chat_token = bo_game->Pushes<proto::Task_ChatLoginToken>().back().token();
  player.EnterCastle("ada");
  OpenChat();
  TalkToBo();
  Send("hello");
  EXPECT_EQ(BoReceives().Item("chatContent").AsString(), "hello");
  BoSays(ada, "hello Ada", bo);
  player.WaitUntil("Bo's answer shows", [&] { return player.IsShown("UIChat/ChatItem_0001/OthersMsg"); });

  proto::C2S_EnterOtherPlayerCity visit;  // Bo walks into Ada's city, and out again
  visit.set_other_player_id(ada);
  *visit.mutable_position() = ToPVector3(Vec3(30, 0, 100), CruiseMgr::RateInt);
  ASSERT_EQ(bo_game->Ask(visit).code().msg(), proto::OK);
  StepSeconds(2);
  proto::C2S_ExitOtherPlayerCity leave;
  leave.set_other_player_id(ada);
  ASSERT_EQ(bo_game->Ask(leave).code().msg(), proto::OK);
  StepSeconds(2);
  player.Restart();  // the settings and the chat's records are saved on the way out
  player.WaitForCastle();

  const std::map<std::string_view, std::string> secrets = {{"the client's secret", engine::InstallId()},
                                                           {"the session key", Root().SessionKey},
                                                           {"Ada's chat token", PlayerDataManager::S().ChatToken},
                                                           {"Bo's chat token", bos_chat_token}};
  FilesBelow files = ReadEverythingBelow(Home());
  FilesBelow servers = ReadEverythingBelow(server.Home());
  files.contents.merge(servers.contents);
  std::ranges::copy(servers.open_to_others, std::back_inserter(files.open_to_others));
  // Without a log file and a .player file among the contents, the search below could pass because
  // there was nothing to search.
  EXPECT_TRUE(std::ranges::any_of(files.contents, [](const auto& file) { return file.first.ends_with(".log"); }))
      << "the log is written to its file";
  EXPECT_TRUE(std::ranges::any_of(files.contents, [](const auto& file) { return file.first.ends_with(".player"); }));
  // The client's secret is the installation's own, and is kept in its preferences, which only their owner can read.
  const std::string preferences = (Home() / "preferences.xml").string();
  ASSERT_TRUE(files.contents.contains(preferences));
  for (const auto& [what, secret] : secrets) {
    ASSERT_GE(secret.size(), 8u) << what;
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr(secret))) << what << " is logged";
    for (const auto& [path, content] : files.contents) {
      // The exemption is for one secret in one file: the session key and both chat tokens are
      // searched for in the preferences as well.
      if (path == preferences && secret == engine::InstallId()) continue;
      EXPECT_THAT(content, testing::Not(testing::HasSubstr(secret))) << what << " is in " << path;
    }
  }
  EXPECT_THAT(files.open_to_others, testing::IsEmpty());
  log.TakeErrors();
}

}  // namespace
}  // namespace game
