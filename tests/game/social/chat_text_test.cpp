/*
 * Follows chat text from its raw form to what is shown: bad words are masked, the chat address is
 * split into its parts, and tags in messages are turned into links or left as text. Decoding
 * registers the links it makes in ChatModel's herfDic, which the tests read back through the
 * shared instance. System messages are built from a table row and the server's record, and a
 * message is also taken to JSON and back.
 */
#include <gmock/gmock.h>

#include "game/config/tables/rows/system_rows.h"
#include "game/social/chat/chat_href.h"
#include "game/social/chat/chat_model.h"
#include "game/social/chat/illegal_word_detection.h"
#include "game/social/chat/s_data_chat.h"
#include "game/social/chatlib/chat_url.h"
#include "support/engine/engine_harness.h"
#include "support/game/test_tables.h"

namespace game {
namespace {

TEST(BadWords, AreMaskedOverTheirWholeSpan) {
  // Matching ignores case and steps over a hyphen but not over a full stop. The mask also covers
  // what was stepped over, so "a-b-c" becomes five stars, and it counts characters, not bytes:
  // "白-痴" becomes three. Of "ab" and "abc" the shorter one is masked, which leaves "**c". Empty
  // words are passed over, and the listed word "a-bc" does not match even its own spelling.
  const struct {
    std::vector<std::string> words;
    std::string text, masked;
  } cases[] = {
      {{"", "abc", ""}, "xABCx", "x***x"},
      {{"abc"}, "a-b-c", "*****"},
      {{"abc"}, "a.b.c", "a.b.c"},
      {{"ab", "abc"}, "abc", "**c"},
      {{"a-bc"}, "a-bc", "a-bc"},
      {{"x"}, "xyx", "*y*"},
      {{"averyverylongword"}, "it is averyverylongword!", "it is *****************!"},
      {{"白痴"}, "你这个白-痴", "你这个***"},
      {{"end"}, "the end\xef\xbf\xbf", "the ***\xef\xbf\xbf"},
      {{}, "abc", "abc"},
  };
  for (const auto& each : cases) {
    IllegalWordDetection filter;
    filter.Init(each.words);
    EXPECT_EQ(filter.Filter(each.text), each.masked) << each.text;
  }
}

TEST(ChatAddress, IsParsedWithItsSchemePortAndPath) {
  // Without a port, ws gives 80 and wss 443; without a path the path is "/". An IPv6 host loses
  // its brackets. The port 70000 does not fit into 16 bits, so the whole address is refused
  // instead of being cut down.
  const struct {
    std::string_view text;
    std::optional<std::tuple<bool, std::string, uint16_t, std::string>> url;
  } cases[] = {
      {"ws://127.0.0.1:9001", std::tuple{false, "127.0.0.1", 9001, "/"}},
      {"ws://chat.example:9001/room?x=1", std::tuple{false, "chat.example", 9001, "/room?x=1"}},
      {"wss://chat.example", std::tuple{true, "chat.example", 443, "/"}},
      {"ws://chat.example/path", std::tuple{false, "chat.example", 80, "/path"}},
      {"ws://[::1]:9001", std::tuple{false, "::1", 9001, "/"}},
      {"http://chat.example:80", std::nullopt},
      {"ws://:9001", std::nullopt},
      {"ws://host:", std::nullopt},
      {"ws://host:70000", std::nullopt},
      {"host:9001", std::nullopt},
  };
  for (const auto& each : cases) {
    const std::optional<ChatUrl> url = ChatUrl::Parse(each.text);
    ASSERT_EQ(url.has_value(), each.url.has_value()) << each.text;
    if (url) EXPECT_EQ(std::tuple(url->secure, url->host, url->port, url->path), *each.url) << each.text;
  }
}

class ChatText : public test::EngineTest {
 protected:
  test::TestTables tables;
};

TEST_F(ChatText, APeersTagsStayAsWrittenAndOnlyRealLinksLive) {
  proto::Item item;
  item.set_id(7);
  item.set_type(1012);
  const std::string wire = fmt::format("[-2#{}]", EncodeRecord(item));
  SData_Chat chat;
  chat.chatContent = "look " + wire + " [-3#AAAA] [-99#fake]";
  chat.DecodeChatMsg(/*trusted=*/false);
  EXPECT_THAT(chat.chatContent, testing::StartsWith("look [-"));
  EXPECT_THAT(chat.chatContent, testing::Not(testing::HasSubstr(wire))) << "the item became a link";
  EXPECT_THAT(chat.chatContent, testing::HasSubstr("[\u2060-3#AAAA]")) << "a peer's system tag is only text";
  EXPECT_THAT(chat.chatContent, testing::HasSubstr("[\u2060-99#fake]")) << "so is a display tag it typed";
  // One entry means that the item alone was registered; the two typed tags made no link.
  EXPECT_EQ(ChatModel::S().herfDic.size(), 1);

  SData_Chat broken;
  // The number in the second tag is beyond 2147483647, the largest a 32-bit id can hold. Callers
  // must be ready for decoding to throw.
  broken.chatContent = "[-#x] and [-99999999999#y]";
  EXPECT_THROW(broken.DecodeChatMsg(false), std::exception);
  // An id that was never registered still yields an object that can be called, with the name
  // "null".
  EXPECT_EQ(ChatModel::S().GetHerfById(12345)->GetHrefName(), "null");
}

// A peer's message is as long as the chat service lets through; an open tag of that length, or a tag that holds
// all of it, is read without running out of stack.
TEST_F(ChatText, ALongestMessageOfOneOpenOrClosedTagIsRead) {
  constexpr size_t kLongest = 8 << 10;
  // The four shapes are a tag that never closes, one filled with line breaks, 2048 opening
  // brackets in a row, and one filled with the separator itself.
  for (const std::string& text :
       {"[-2#" + std::string(kLongest, 'A'), "[-2#" + std::string(kLongest, '\n') + "]",
        std::string(kLongest / 4, '[') + "-3#x]", "[-2#" + std::string(kLongest, '#') + "]"}) {
    SData_Chat chat;
    chat.chatContent = text;
    chat.DecodeChatMsg(/*trusted=*/false);
    EXPECT_GE(chat.chatContent.size(), text.size()) << "a tag that is no link stays as written";
  }
}

TEST_F(ChatText, ASystemMessageTakesItsArgumentsFromTheServerItsLinksAndTheGame) {
  // ParamType 1 takes the server's parameter at the index in ParamValue, so row 1 puts "Ada" into
  // {0}, while type 2 brings in the link. In row 2 nothing stands at index 5, so "Ada" from index
  // 0 fills {0} and {1} stays as written. Row 3 has a type without a value, which is logged and
  // leaves its text unchanged. An id without a row gives an empty text.
  tables.Set<row::SystemChat>(R"([
    {"ID": 1, "Content": "{0} found {1}", "ParamType": [1, 2], "ParamValue": [0, 2]},
    {"ID": 2, "Content": "{0}/{1}", "ParamType": [1, 1], "ParamValue": [5, 0]},
    {"ID": 3, "Content": "odd {0}", "ParamType": [1], "ParamValue": []}])");
  proto::Item item;
  item.set_id(7);
  item.set_type(1012);
  const auto payload = [&](int32_t config_id) {
    proto::ChatSysHerfInfo info;
    info.set_config_id(config_id);
    proto::ChatContent& link = *info.add_chat_content();
    link.set_type(proto::MTT_Equip);
    link.set_content(item.SerializeAsString());
    info.add_content_params("Ada");
    return EncodeRecord(info);
  };
  const std::string found = SData_Chat::ResolveSysChatMsg(payload(1));
  EXPECT_THAT(found, testing::MatchesRegex(R"(Ada found \[-[0-9]+#.+\])")) << "the text, then the item's link";
  EXPECT_EQ(SData_Chat::ResolveSysChatMsg(payload(2)), "Ada/{1}") << "an index the server did not fill moves up";
  EXPECT_EQ(SData_Chat::ResolveSysChatMsg(payload(3)), "odd {0}");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("ParamType")));
  EXPECT_EQ(SData_Chat::ResolveSysChatMsg(payload(99)), "");
}

TEST_F(ChatText, TheRegistryOfLinksIsCapped) {
  for (size_t i = 0; i < ChatModel::kMostLinks + 10; ++i) ChatModel::S().TryToAdd(MakeShared<proto::Item>());
  EXPECT_LE(ChatModel::S().herfDic.size(), ChatModel::kMostLinks);
}

TEST_F(ChatText, AMessageRoundTripsThroughItsJson) {
  SData_Chat chat;
  chat.chatType = ChatType::Private;
  chat.chatContent = "héllo \"there\"";
  chat.sourceId = 42;
  chat.destGuid = 43;
  chat.hasRead = true;
  const SData_Chat back = SData_Chat::FromJson(chat.ToJson());
  EXPECT_EQ(back.chatType, ChatType::Private);
  EXPECT_EQ(back.chatContent, chat.chatContent);
  // destName is not set above, yet it reads "1234" after the trip.
  EXPECT_EQ(std::tuple(back.sourceId, back.destGuid, back.destName, back.hasRead), std::tuple(42, 43, "1234", true));
  EXPECT_THROW(SData_Chat::FromJson("[1]"), std::exception);
}

}  // namespace
}  // namespace game
