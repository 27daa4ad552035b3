/*
 * Pins the wire protocol to bytes and JSON written out by hand: frames, message ids, services,
 * protobuf bodies, saved records and log texts. Bytes go into a MessageStream, which gives back a
 * frame once it is complete, and ProtoTool turns the frame's content into a message by the type
 * the header names. Input that breaks the protocol must end in a ProtocolError, while input that
 * is merely incomplete gives an empty result.
 */
#include "game/net/wire/message_json.h"
#include "support/server/test_client.h"

namespace game {
namespace {

using test::Hex;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Wire, AFrameIsItsHeaderAndItsBody) {
  proto::C2S_Login login = test::LoginRequest("ada", "");
  // After two single bytes the header holds three 32-bit numbers, low byte first: 13270000 is
  // 10003, 02010000 is 258 and 08000000 is the body's length. The body is 3 bytes for field 1 (f7
  // 4e is 119 + 78 x 128 = 10103) and 5 for the token.
  const std::string bytes = Hex("04 00 13270000 02010000 08000000  08 f74e  12 03 616461");
  EXPECT_EQ(ProtoTool::Create(MessageClass::Request, 258, ContentType::Protobuf, login).ToBytes(), bytes);
  // A ping has ffffffff where a request has its sequence number, and its value fills 8 fixed
  // bytes, not a varint.
  EXPECT_EQ(MakePing(0x0102).ToBytes(), Hex("03 00 00000000 ffffffff 08000000 0201000000000000"));

  MessageStream stream;
  stream.Write(bytes);
  const Message frame = stream.Read().value();
  EXPECT_EQ(frame.SeqIndex, 258);
  EXPECT_EQ(ProtoTool::GetContentFromMessage<proto::C2S_Login>(frame)->token(), "ada");
  EXPECT_FALSE(ProtoTool::GetContentFromMessage<proto::C2S_ReLogin>(frame));
  EXPECT_FALSE(stream.Read());
}

TEST(Wire, ASizeOutOfBoundsBreaksTheStream) {
  const auto read = [](std::string_view size) {
    MessageStream stream;
    stream.Write(Hex("08 00 00000000 00000000") + Hex(size));
    return stream.Read();
  };
  EXPECT_EQ(read("00000000")->Content, "");
  // Low byte first this is 0x04000000 = 67108864, the largest size allowed: the body is still to
  // come, so Read gives nothing. One byte more, 01000004, throws.
  EXPECT_FALSE(read("00000004"));
  EXPECT_THROW(read("01000004"), ProtocolError);
  EXPECT_THROW(read("ffffffff"), ProtocolError);
}

TEST(Wire, IdsAndServicesCoverTheProtocol) {
  // The range starts one before the first id, ends one past the last and crosses the gap from
  // 10410 to 20000, where the lookup has to give null.
  for (int32_t id = 10000; id <= 20018; ++id) {
    const ProtoMessage* prototype = MessageHandleTypes::GetTypeByIndex(id);
    ASSERT_EQ(prototype != nullptr, (id >= 10001 && id <= 10409) || (id >= 20001 && id <= 20017)) << id;
    // The way back from type to id also catches one type listed under two ids.
    if (prototype) EXPECT_EQ(MessageHandleTypes::GetIndex(prototype->GetDescriptor()), id);
  }
  EXPECT_EQ(MessageHandleTypes::GetIndex<proto::Task_NoticeMessage>(), 10409);
  EXPECT_THAT([] { MessageHandleTypes::GetIndex<proto::RiskerInfo>(); },
              ThrowsMessage<ProtocolError>("No found Type:Utility.proto.RiskerInfo"));
  EXPECT_EQ(Services().size(), 187);
  EXPECT_EQ(FindService(proto::C2S_BuildingList::descriptor())->reply,
            &proto::S2C_BuildingInfoList::default_instance());
}

TEST(Wire, ListsAreWrittenUnpackedAndUnknownFieldsAreKept) {
  const auto again = []<class T>(T, std::string_view digits) {
    return ProtoTool::Serialize(ProtoTool::Deserialize<T>(Hex(digits)));
  };
  // A packed list (field 1, 2 bytes, 5 and 6) is accepted, but goes out with a tag before each
  // value.
  EXPECT_EQ(again(proto::C2S_RemoveRoad(), "0a 02 05 06"), Hex("08 05 08 06"));
  // The tag 9806 is 24 + 6 x 128 = 792, a varint in field 99. It is kept, and written after the
  // known field 2.
  EXPECT_EQ(again(proto::BuildingInfo(), "9806 01 10 07"), Hex("10 07 9806 01"));
  // The nested zero is dropped as a default, yet the message around it stays as an empty one.
  EXPECT_EQ(again(proto::S2C_RemoveRisker(), "0a 02 08 00"), Hex("0a 00"));
  EXPECT_EQ(again(proto::ChatContent(), "12 00"), Hex("12 00"));
  EXPECT_THROW(again(proto::ChatContent(), "12 05 00"), ProtocolError);
}

TEST(Wire, UnknownEnumeratorsAreRefusedAtAnyDepthInBothDirections) {
  proto::Task_BuildingProductionInfo task;
  task.add_building_production_infos();
  task.add_building_production_infos()->add_stop_reason(proto::GOLD_FULL);
  EXPECT_NO_THROW(ProtoTool::Serialize(task));
  // The bad value sits in the second element, behind an empty one, so a check of the first element
  // alone would miss it.
  task.mutable_building_production_infos(1)->add_stop_reason(static_cast<proto::BuildingProducterStatus>(12288));
  EXPECT_THROW(ProtoTool::Serialize(task), ProtocolError);
  // SerializeAsString does not refuse the value, which is how the bad bytes get as far as
  // Deserialize.
  EXPECT_THROW(ProtoTool::Deserialize<proto::Task_BuildingProductionInfo>(task.SerializeAsString()), ProtocolError);
  EXPECT_THROW(ProtoTool::Deserialize<proto::S2C_Login>(Hex("0a 03 08 ea07")), ProtocolError);
}

TEST(Wire, SavedRecordsAlwaysWriteTheirPlacesAndTexts) {
  EXPECT_EQ(ProtoTool::Serialize(proto::RiskerPresitedData()), Hex("12 00"));
  // Field 6 is written with its default, a float in field 4: 0000803f is 1.0, the w of a
  // quaternion that does not turn.
  EXPECT_EQ(ProtoTool::Serialize(proto::MixStorageInfo()), Hex("2a 00  32 05 25 0000803f  3a 00"));
  EXPECT_EQ(ProtoTool::Deserialize<proto::MixStorageInfo>("").quat().w(), 1);

  const auto log = ProtoTool::DeserializeList<proto::CastleLogEventData>(Hex("0a 09 10 1e 22 02 01 02 9806 01  0a 00"));
  ASSERT_EQ(log.size(), 2);
  EXPECT_EQ(log[0].type(), proto::Recent::RiskerLive);
  // Unlike BuildingInfo, a saved record loses its unknown field 99, so its length falls from 9 to
  // 6 although 1 and 2 now have a tag each.
  EXPECT_EQ(ProtoTool::Serialize(log), Hex("0a 06 10 1e 20 01 20 02  0a 00"));
  EXPECT_THROW(ProtoTool::Deserialize<proto::CastleLogEventData>(Hex("10 19")), ProtocolError);
  EXPECT_THROW(ProtoTool::DeserializeList<proto::CastleLogEventData>(Hex("0a 05")), ProtocolError);
}

TEST(Wire, JsonBodiesUseTheProtocolsNames) {
  proto::C2S_ConstructRoad road;
  road.set_config(7);
  road.add_road_potions()->set_rotation(proto::R180);
  const Message frame = ProtoTool::Create(MessageClass::Request, 0, ContentType::Json, road);
  EXPECT_EQ(frame.Content, R"({"Config":7,"roadPotions":[{"pos":null,"rotation":2}]})");
  EXPECT_EQ(ProtoTool::GetMessage(frame)->SerializeAsString(), road.SerializeAsString());

  const auto read = [&](std::string text) {
    return ProtoTool::GetMessage({frame.Class, frame.Type, frame.Flag, 0, std::move(text)})->SerializeAsString();
  };
  // Enumerators may come by name and numbers as text, keys in a different order, and an unknown
  // key is passed over.
  EXPECT_EQ(read(R"({"roadPotions":[{"rotation":"R180"}],"other":1,"Config":"7"})"), road.SerializeAsString());
  EXPECT_THROW(read(R"({"roadPotions":[{"rotation":9}]})"), ProtocolError) << "no such rotation";
  // Malformed text is told without an exception as well.
  for (const char* text : {R"({"Config":"x"})", "{", R"({"Config":1,"Config":2})", R"({"roadPotions":[3]})", "[1]",
                           R"({"Config":true})"}) {
    EXPECT_THROW(read(text), ProtocolError) << text;
    proto::C2S_ConstructRoad told;
    std::string why_not;
    EXPECT_FALSE(TryMessageFromJson(text, told, why_not)) << text;
    EXPECT_THAT(why_not, HasSubstr("malformed C2S_ConstructRoad")) << text;
  }
}

TEST(Wire, LogTextsHideSecrets) {
  proto::S2C_BindAccountCallback nested;
  nested.mutable_account_info()->set_login_token("hunter2");
  nested.mutable_account_info()->set_role_name("Ada");
  proto::S2C_Login login;
  login.set_session("hunter2");
  proto::C2S_RPC_ApplyFriend relay;
  relay.set_password("hunter2");
  for (const ProtoMessage* message : std::initializer_list<const ProtoMessage*>{&nested, &login, &relay}) {
    // The full JSON must contain the secret, or its absence from the log text would prove nothing.
    EXPECT_THAT(MessageToJson(*message), HasSubstr("hunter2"));
    EXPECT_THAT(MessageToLogText(*message), Not(HasSubstr("hunter2")));
  }
  EXPECT_THAT(MessageToLogText(nested), HasSubstr("Ada"));
}

}  // namespace
}  // namespace game
