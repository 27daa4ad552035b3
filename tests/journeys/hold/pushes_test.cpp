/*
 * Sends server pushes and chat packets into the running client and checks what its store, windows
 * and red dots show afterwards. The fixture seeds an account and enters the castle. From there,
 * Receive turns protobuf text into a push that travels through the test server, while HandleEach
 * calls the registered handlers directly. The later tests put gold, clock times and marks in place
 * and ask UIRedFlagTools for its answer. State carries over within a test, so the order of pushes
 * and checks matters: several cases only mean something after the one before.
 */
#include <google/protobuf/text_format.h>

#include "engine/platform/preferences.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/windows/city/ui_city_level_up.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/risker_event_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/net/push_handler.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chatlib/web_packets.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace game {
namespace {

// Every number is one that no table and no record has, and every list has one entry.
void FillWithUnknownIds(ProtoMessage& message, int depth = 0) {
  using Field = google::protobuf::FieldDescriptor;
  // The push itself is depth 0 and a nested message is entered while depth is below 3, so message
  // fields at depth 3 stay unset. Without the limit a message type that contains itself would
  // recurse for ever.
  constexpr int kUnknown = 987'654, kDeepest = 3;
  const auto& set = *message.GetReflection();
  for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
    const Field* field = message.GetDescriptor()->field(i);
    const bool is_list = field->is_repeated();
    // Only 32-bit and 64-bit signed integers and messages are filled. Strings, enums, bools and
    // the other kinds keep their defaults.
    if (field->cpp_type() == Field::CPPTYPE_INT32) {
      // Protobuf reflection aborts the process when Set is used on a repeated field or Add on a
      // single one, hence the choice at each kind.
      is_list ? set.AddInt32(&message, field, kUnknown) : set.SetInt32(&message, field, kUnknown);
    } else if (field->cpp_type() == Field::CPPTYPE_INT64) {
      is_list ? set.AddInt64(&message, field, kUnknown) : set.SetInt64(&message, field, kUnknown);
    } else if (field->cpp_type() == Field::CPPTYPE_MESSAGE && depth < kDeepest) {
      FillWithUnknownIds(is_list ? *set.AddMessage(&message, field) : *set.MutableMessage(&message, field), depth + 1);
    }
  }
}

class Pushes : public test::Journey {
 protected:
  void SetUp() override {
    // Seeded before the castle is entered, so that the client starts with these values. Later
    // tests compare against the 500 gold, and hazel is the id their pushes name.
    hazel = server.Seed("ada").Gold(500).RiskerId(test::kHazel);
    player.EnterCastle("ada");
  }

  static PlayerDataManager& Store() { return PlayerDataManager::S(); }

  // Each '$' in the text gives way to the next argument, from left to right: "value: $" with 3
  // becomes "value: 3". There must be a '$' for each argument, since replace throws when find
  // comes back with nothing. Text with no '$' is sent as it stands, and an empty text makes an
  // empty push.
  template <class Push, class... Args>
  void Receive(std::string_view text, const Args&... args) {
    Push push;
    std::string filled(text);
    ((filled.replace(filled.find('$'), 1, std::to_string(args))), ...);
    // A failed ASSERT leaves only this function, so the test goes on without the push having been
    // sent.
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(filled, &push));
    server.Push("ada", push);
    // Callers look at the store right after Receive, so the push has to arrive and be handled
    // within these steps.
    Step(2);
  }

  // Past the dispatcher's net, so that an exception fails the test.
  template <class Kind>
  void HandleEach(bool with_unknown_ids) {
    for (const auto& [name, maker] : Registry<PushHandlerMaker<Kind>>::All()) {
      // The prototype makes an empty message of the very type the handler expects, so a newly
      // registered handler is covered here without a change to the test.
      const std::unique_ptr<ProtoMessage> push(maker.prototype->New());
      if (with_unknown_ids) FillWithUnknownIds(*push);
      EXPECT_NO_THROW(maker.make()->DoHandle(*push)) << name;
      Step(2);
    }
  }

  int64_t hazel = 0;
};

TEST_F(Pushes, EmptyOnesAndUnknownIdsAreSurvived) {
  std::atomic<int> exceptions = 0;
  // An exception caught and logged inside the game never reaches EXPECT_NO_THROW, so it is counted
  // from the log instead. The counter is declared before the listener that refers to it and
  // therefore outlives it.
  const LogListener counter([&](LogLevel level, std::string_view) { exceptions += level == LogLevel::kException; },
                            LogListener::Muted::kHear);
  for (const bool with_unknown_ids : {false, true}) {
    HandleEach<ITaskHandler>(with_unknown_ids);
    HandleEach<INotifyHandler>(with_unknown_ids);
  }
  // Gives work that the handlers put off time to run, so that an exception in it is counted before
  // the check below.
  Step(30);
  // Errors about empty or unknown records are to be expected here and are taken without a look;
  // only exceptions fail the test.
  log.TakeErrors();
  EXPECT_EQ(exceptions, 0);
  TakeMissingKeys();
  EXPECT_EQ(Store().GetItemNumByType(test::kGold), 500);
}

// ElementsAre with one matcher asks for exactly one error, so a second line in the log fails the
// test as well.
TEST_F(Pushes, OneWithoutAHandlerIsLogged) {
  Receive<proto::Task_SyncTime>("");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("No handle:")));
}

TEST_F(Pushes, TheStoreFollowsTheServer) {
  // Seeded while the player is already in the castle: the client entered with 500 gold and has to
  // learn of the 70 and of the fountain from the server.
  const int64_t fountain = server.Seed("ada").Gold(70).Building(test::kFountain).BuildingId(test::kFountain);
  Receive<proto::Task_WorldChat>("world_group_id: 5 alliance_group_id: 6");
  // The size is sent as a total and not as a gain: with room for 100 the push says 107, and the
  // text must speak of the 7.
  Receive<proto::Task_BarnChange>("package_max_size: $", Store().PlayerInfo->package_max_size() + 7);
  player.WaitForText("holds 7 more");
  EXPECT_EQ(Store().GetItemNumByType(test::kGold), 70);
  EXPECT_TRUE(Store().GetBuildingById(fountain));
  EXPECT_EQ(ChatDataManager::S().WorldGroup, 5);
}

TEST_F(Pushes, OnlyAHigherLevelIsALevelUp) {
  struct Listener : ICastleGateEventListener {
    // The comma keeps the level first and then returns true. std::get throws if the event's first
    // argument is not an int32_t.
    bool OnEvent(const CastleGateEventArgs& args) override {
      return levels.push_back(std::get<int32_t>(args[0])), true;
    }
    std::vector<int32_t> levels;
  } listener;
  UAppliaction::Get<CastleGate>()->AddListener(CastleGateEvent::CityLevel, listener);
  // The player starts at level 1, so 3 is a rise, 3 again is no change and 2 is a fall. The store
  // takes the value in each case, but only the rise counts as a level-up and reaches the listener.
  for (const auto& [level, rose] : {std::pair{3, true}, {3, false}, {2, false}}) {
    Receive<proto::Task_RoleDrop>("role_drop { properties { type: Level value: $ } }", level);
    EXPECT_EQ(Store().RoleLevel(), level);
    EXPECT_EQ(UICityLevelUp::isLevelUp(), rose);
  }
  EXPECT_EQ(listener.levels, std::vector{3});
  EXPECT_EQ(Preferences::GetInt("RecipeItem_" + std::to_string(test::kMilk)), 1);
  // Asks whether the key exists, because reading it as a number might not tell a missing mark from
  // a stored 0.
  EXPECT_FALSE(Preferences::Has("RecipeItem_" + std::to_string(test::kWool)));
}

TEST_F(Pushes, ADropDuringAVisitLeavesTheHostAlone) {
  proto::S2C_QueryCityInfo city;
  // One more than the player's own id, so the city belongs to somebody else. Its role is a copy of
  // the player's, which is why the host's level is 1 below.
  city.set_owner_id(Store().PlayerID() + 1);
  *city.mutable_role_info() = *Store().RoleInfo();
  Store().ApplyCityInfo(city, city.owner_id());
  Receive<proto::Task_RoleDrop>("role_drop { properties { type: Level value: 2 } items { id: 900 type: 101 num: 5 } }");
  // The level-up is the player's and is noticed during the visit, while RoleLevel and the item
  // count still answer for the host's city.
  EXPECT_TRUE(UICityLevelUp::isLevelUp());
  EXPECT_EQ(Store().RoleLevel(), 1);
  EXPECT_EQ(Store().GetItemNumByType(test::kWood), 0);
}

TEST_F(Pushes, AnUnknownAdventurerDoesNotHoldUpTheOthers) {
  // The unknown id comes first on purpose: a handler that gave up there would never reach hazel.
  Receive<proto::Task_RiskerStateChange>("states { risker_id: 999 } states { risker_id: $ big_state: RBST_Working }",
                                         hazel);
  EXPECT_TRUE(Store().GetRiskerInfoById(hazel)->IsWorking());
  Receive<proto::Task_RiskerEventChange>("id: $ event_id: 4", hazel);
  EXPECT_EQ(Store().GetRiskerInfoById(hazel)->EventData->EventID, 4);
  // A push without an event id ends the event, so EventData is empty again and must be tested
  // before use.
  Receive<proto::Task_RiskerEventChange>("id: $", hazel);
  EXPECT_FALSE(Store().GetRiskerInfoById(hazel)->EventData);
}

TEST_F(Pushes, ANoticeIsShownAsItStands) {
  // The text holds a placeholder and an unclosed brace. Passed through a formatter it would change
  // or fail, so it must reach the label untouched.
  Receive<proto::Task_NoticeMessage>("message: 'Back at {0} {'");
  player.WaitForText("Back at {0} {");
  TakeMissingKeys();
}

TEST_F(Pushes, OnlyANoticeOfStatusNoneClosesOnOk) {
  Receive<proto::Task_NoticeMessage>("message: 'The mill is closed today.' status: 1");
  player.Tap("UUIMessageBox/Bt_OK");
  // Leaves time for a closing animation, so that a box on its way out is not taken for one that
  // stays.
  Step(30);
  EXPECT_TRUE(player.IsShown("UUIMessageBox/Bt_OK"));
  EXPECT_EQ(player.Text("UUIMessageBox/lb_notify"), "The mill is closed today.");
  Receive<proto::Task_NoticeMessage>("message: 'The mill is open again.' status: 0");
  player.Tap("UUIMessageBox/Bt_OK");
  player.WaitUntilGone("UUIMessageBox");
  TakeMissingKeys();
}

// Every kind of packet that the chat service may send, read as the chat client reads one, empty, of the wrong shape and
// full of ids and texts that name nothing: none throws past the reader, and the game stays as it was.
TEST_F(Pushes, EveryChatPacketEmptyAndWithUnknownIdsIsSurvived) {
  // The first five texts carry no fields. The sixth names its fields but fills them with unknown
  // ids, and some of its strings hold JSON of their own, as chat_info does. The last gives fields
  // another JSON type, such as a number for a string or an object for a list.
  const std::vector<std::string> texts = {
      "",
      "{}",
      "[]",
      "null",
      "5",
      R"({"client_id": "987654", "group_info2client": {"987654": {"group_id": 987654}, "x": 5}, "chat_info": "{}",
          "msg_id": "987654", "time": "not a time", "errcmd": "987654", "errcode": "-1", "errmsg": {"987654": 7},
          "msg_list": [{"msg_id": "987654", "chat_info": "{\"dataGuid\": 987654, \"chatType\": 987654}"},
                       {"msg_id": "x"}, {}],
          "notify": "{\"chatType\": 987654, \"sourceId\": 987654}", "group_id": "987654", "mem_cnt": "-1",
          "cnt": 987654, "accid": "987654", "token": "", "player_id": 987654, "srv_cmdid": "987654"})",
      R"({"client_id": 5, "chat_info": 5, "msg_list": {}, "notify": [], "errmsg": "x", "group_info2client": []})"};
  std::atomic<int> exceptions = 0;
  const LogListener counter([&](LogLevel level, std::string_view) { exceptions += level == LogLevel::kException; },
                            LogListener::Muted::kHear);
  ChatMessageHandler_Client handler;
  // The elements of an initializer_list are const and a unique_ptr cannot be moved out of it, so
  // plain pointers are listed and each pass takes ownership of its own.
  for (Web_PacketManager* table :
       std::initializer_list<Web_PacketManager*>{new Web_PacketManager_Client, new Web_PacketManager_Server}) {
    const std::unique_ptr<Web_PacketManager> owned(table);
    // Must come before the loop, which walks the table of parsers.
    table->RegisterAllParseHandler();
    for (const auto& [type, parse] : table->parse_handler_table) {
      for (const std::string& text : texts) {
        // As the chat client reads a packet: one that does not fit its record is logged and dropped.
        std::shared_ptr<Web_TC_Msg> packet;
        try {
          packet = parse(text);
        } catch (const std::exception&) {
          continue;
        }
        // A parser may return null, and then there is nothing to handle. The call stands outside
        // the try, so a throw from the handler is a failure and not a dropped packet.
        if (packet) EXPECT_NO_THROW(packet->HandleBy(handler)) << type << ": " << text;
      }
      Step(2);
    }
  }
  Step(30);
  log.TakeErrors();
  TakeMissingKeys();
  EXPECT_EQ(exceptions, 0);
  EXPECT_EQ(Store().GetItemNumByType(test::kGold), 500);
  // Packets may have opened windows. With those hidden and the main screen back, input must come
  // free, or the player would be stuck.
  UUIManager::S().HideAllWindowExceptSpecial();
  UICastle::ShowMainScreen();
  EXPECT_TRUE(StepUntil([] { return !UUIManager::S().IsInputBlocked(); }, 30)) << "input stays masked";
}

using RedDots = Pushes;

TEST_F(RedDots, ANewAdventurerIsMarkedUntilSeen) {
  // The lead adventurer does not count as new: tagging it raises no flag.
  UIRedFlagTools::SetAdventurerNewTag(Store().GetLeadInfo()->ID());
  EXPECT_FALSE(UIRedFlagTools::UICastAdventurerRedOrNewFlag().newFlag);
  UIRedFlagTools::SetAdventurerNewTag(hazel);
  // The mark has to outlast a restart, so it cannot live in memory alone.
  player.Restart();
  EXPECT_TRUE(UIRedFlagTools::UICastAdventurerRedOrNewFlag().newFlag);
  const auto marks = UIRedFlagTools::GetAdventuererListNewTag();
  // An adventurer belongs to one of the two lists, so exactly one of the flags is set.
  EXPECT_NE(marks.life.newFlag, marks.fight.newFlag);
  UIRedFlagTools::DeleteAdventererNewTag(hazel);
  EXPECT_FALSE(UIRedFlagTools::UICastAdventurerRedOrNewFlag().newFlag);
}

TEST_F(RedDots, TheDailyReminderTurnsAtTwoInTheMorning) {
  const auto set_clock = [](std::string_view time) {
    // A tick is 100 nanoseconds, so dividing by 10,000 gives milliseconds since the epoch.
    TimerManager::S().SetServerTime((*DateTime::Parse(time) - DateTime::Epoch()).Ticks / 10'000);
  };
  // A stored value that is no time counts as due and does not throw.
  UAppliaction::SetUserKey("DayFirstDRCF1", "soon");
  EXPECT_TRUE(UIRedFlagTools::GetDayFirstDRCF());
  set_clock("2024-01-31 12:00");
  UIRedFlagTools::SetDayFirstDRCF();
  // Each time is measured against the mark set at noon on 31 January, which the loop never renews.
  // At 01:59 the old day still runs; at 02:00 the new one begins, though the day of the month
  // drops from 31 to 1. The last case falls on a 31st again, so comparing the day of the month
  // alone would miss it.
  for (const auto& [time, is_due] : {std::pair{"2024-01-31 23:00", false},
                                     {"2024-02-01 01:59", false},
                                     {"2024-02-01 02:00", true},
                                     {"2024-02-02 00:30", true},
                                     {"2024-03-31 12:00", true}}) {
    set_clock(time);
    EXPECT_EQ(UIRedFlagTools::GetDayFirstDRCF(), is_due) << time;
  }
}

// The main screen reads the rule when the castle opens, so the player comes without gold.
using BuildingDots = test::Journey;

TEST_F(BuildingDots, ABuildingThatWasOnceAffordableCountsUntilItIsBuilt) {
  server.Seed("ada").Level(5).Gold(0);
  player.EnterCastle("ada");
  Step(2);
  // at() throws on an empty list, so the test stops here if nothing can be built.
  const int32_t kind = UIRedFlagTools::GetCanBuildList().at(0);
  EXPECT_FALSE(UIRedFlagTools::CheckBuildingInRedDot(test::kFarm, false)) << "the city has one";
  EXPECT_TRUE(UIRedFlagTools::CheckBuildingInRedDot(kind, false));
  EXPECT_FALSE(UIRedFlagTools::CheckBuildingInRedDot(kind, true));
  // Sets the gold, lets the client hear of it and then counts. The calls build on each other: 0
  // gold counts none, 100,000 counts some, and back at 0 the count stays because those buildings
  // were affordable once. Building one of them takes exactly one off.
  const auto count_with_gold = [&](int64_t gold) {
    server.Seed("ada").Gold(gold);
    Step(2);
    return UIRedFlagTools::GetNewBuildsCount();
  };
  EXPECT_EQ(count_with_gold(0), 0);
  const int32_t affordable = count_with_gold(100'000);
  EXPECT_GT(affordable, 0);
  EXPECT_EQ(count_with_gold(0), affordable);
  server.Seed("ada").Building(kind);
  EXPECT_EQ(count_with_gold(0), affordable - 1);
}

TEST_F(RedDots, TheHarpCallsForAFreeDraw) {
  Receive<proto::Task_PrizePoolGroup>("prize_pool_info { config_id: 1 next_free_extract: $ }", server.Now() - 1000);
  UIRedFlagTools::SummonFirstInit() = true;
  EXPECT_TRUE(UIRedFlagTools::SummonRedFlag());
  // The same config id as before, so this time replaces the earlier one. Were both kept, the free
  // draw already due could still light the dot.
  Receive<proto::Task_PrizePoolGroup>("prize_pool_info { config_id: 1 next_free_extract: $ }", server.Now() + 60'000);
  EXPECT_FALSE(UIRedFlagTools::SummonRedFlag());
}

}  // namespace
}  // namespace game
