/*
 * Checks how a chat bubble's size follows the width of its text, and how ChatModel keeps strangers
 * and active partners by id. Adding a known stranger replaces its record, while adding a known
 * partner is refused, so the two lists settle duplicates in opposite ways.
 */
#include "game/social/chat/chat_model.h"

#include "game/social/chat/windows/ui_chat.h"
#include "support/engine/engine_harness.h"

namespace game {
namespace {

using ChatLists = test::EngineTest;

proto::StrangerInfo StrangerOf(int64_t id, const std::string& name) {
  proto::StrangerInfo info;
  info.set_player_id(id);
  info.set_name(name);
  return info;
}

TEST(ChatBubble, GrowsWithItsTextUpToTheWidestAndALineAtATime) {
  struct Case {
    float text_width;
    engine::Vec2 bubble;
  } const cases[] = {{100, {128, 42}}, {274, {302, 42}}, {302, {302, 42}}, {400, {302, 66}}, {0, {28, 42}}};
  // The sides take 28: a text of 100 gives 128, and 274 just reaches the widest bubble, 302. The
  // height starts at 42 and a second line adds 24, hence 66 for a text of 400.
  for (const Case& c : cases) {
    EXPECT_EQ(UIChat::BubbleSize(c.text_width), c.bubble) << c.text_width;
  }
}

TEST_F(ChatLists, HoldEachStrangerOnceWithTheLatestRecord) {
  ChatModel& model = ChatModel::S();
  model.AddStranger(StrangerOf(1, "old"));
  model.AddStranger(StrangerOf(1, "new"));
  // Updating an id that is not held adds nothing, and neither does adding a record with default
  // fields, so one stranger is left below.
  model.UpdateStranger(StrangerOf(2, "unknown"));
  model.AddStranger({});
  model.GetStranger(1)->UpdateInfo(proto::FriendInfo());
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("info is not StrangerInfo type!")));
  ASSERT_EQ(model.StrangerList().size(), 1);
  EXPECT_EQ(model.GetStranger(1)->Name, "new");

  model.DeleteStranger(StrangerOf(1, ""));
  EXPECT_TRUE(model.StrangerList().empty());
}

TEST_F(ChatLists, KeepTheFirstOfTwoPartnersWithOneId) {
  ChatModel& model = ChatModel::S();
  EXPECT_TRUE(model.AddActiveFriendEntry(MakeShared<StrangerRelation>(StrangerOf(1, "first"))));
  EXPECT_FALSE(model.AddActiveFriendEntry(MakeShared<StrangerRelation>(StrangerOf(1, "second"))));
  EXPECT_EQ(model.ActiveFriendsEntry.at(0)->Name, "first");
  EXPECT_FALSE(model.DeleteActiveFriendEntry(2));
  EXPECT_TRUE(model.DeleteActiveFriendEntry(1));
}

}  // namespace
}  // namespace game
