/*
 * Tests what the castle scene shows: missiles in flight, townspeople with their marks, speech
 * bubble wrapping and the fade of dead monsters. The missile and townspeople tests create nodes
 * and step the engine, because their state changes from frame to frame; the townspeople also read
 * tables and the quest state that a test reports. The wrapping and fading tests call plain
 * functions with chosen widths and times and need no scene.
 */
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "game/castle/tips/speech_wrap.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/monster_view.h"
#include "game/castle/views/characters/npc_spawn.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/castle/views/skills/missile_view.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/data/store_fixture.h"
#include "game/story/story_manager.h"
#include "support/engine/engine_harness.h"
#include "support/game/test_tables.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class MissileFlight : public EngineTest {
 protected:
  struct Flight {
    int frames = 0;
    float countdown_from = -1;  // distance to the target when the final countdown began
    int countdown_frame = 0;
    float countdown = 0;  // what was left of it after that frame
  };

  // Flies at the target until it hits, with frames of that length.
  Flight Fly(float speed, Vec3 target_at, double frame_seconds) {
    const Ref<Node> target = Node::Create("Target");
    target->SetPosition(target_at);
    const Ref<MissileInspector> missile = Node::Create("Missile")->Add<MissileInspector>();
    bool hit = false;
    missile->SetTarget(target, speed);
    missile->HitCallBack = [&] { hit = true; };
    Flight flight;
    // The cap ends the loop for a missile that never arrives, and the check on the hit below then
    // fails.
    while (!hit && flight.frames < 300) {
      // Step adds one kFrameTime itself, so only the rest is added here, and a frame lasts
      // frame_seconds in total.
      clock->Advance(frame_seconds - kFrameTime);
      Step();
      ++flight.frames;
      // The delay stays at or below -5 until the countdown starts. The first frame above that is
      // recorded, when one frame has already been taken off.
      if (flight.countdown_from < 0 && missile->delay > -5) {
        flight.countdown_from = glm::distance(missile->GetNode().Position(), target_at);
        flight.countdown = missile->delay;
        flight.countdown_frame = flight.frames;
      }
    }
    EXPECT_TRUE(hit);
    return flight;
  }
};

TEST_F(MissileFlight, CountsDownOnItsLastStretchAndHits) {
  const Flight flight = Fly(20, Vec3(0, 0, 10), kFrameTime);
  EXPECT_LE(flight.countdown_from, 1);
  // The countdown starts on the first frame within 1 of the target, so the missile is short of
  // that mark by less than one frame's flight.
  EXPECT_GT(flight.countdown_from, 1 - 20 * kFrameTime);
  // The countdown covers the last 1 plus 0.1 at speed 20, which is 0.055 s, less the frame that
  // has already passed.
  EXPECT_NEAR(flight.countdown, (1 + 0.1f) / 20 - kFrameTime, 1e-6);
  EXPECT_EQ(flight.frames, flight.countdown_frame + 1);
}

TEST_F(MissileFlight, ASlowFrameRateCannotCarryItPastTheTarget) {
  // The target is about 8.6 away. In a third of a second speed 14 covers about 4.7 and speed 40
  // about 13.3, more than the whole way, so a plain step would overshoot.
  for (const float speed : {14.f, 40.f}) {
    const Flight flight = Fly(speed, Vec3(3, 1, 8), 1 / 3.0);
    EXPECT_LE(flight.frames, 4) << speed;
  }
}

class Townspeople : public StoreTest {
 protected:
  enum Function { kQuests = 1, kEvents = 2, kDialogs = 3 };

  Townspeople() {
    // Zeros in a Param list are dropped before its entries are paired: [5, 101, 0, 7, 102] becomes
    // [5, 101, 7, 102], and every second one gives the quests 101 and 102. Baker 1 has two
    // functions of type 1, of which the first counts. Quest 104 has a row but asks for level 99.
    tables
        ->Set<row::NpcBase>(R"([{"ID": 1, "Name": "Npc_Baker", "Function": [10, 11, 12]},
                                  {"ID": 2, "Function": [20, 21]},
                                  {"ID": 3, "Function": [30, 10]}])")
        .Set<row::NPCFunction>(R"([{"ID": 10, "FunctionType": 1, "Param": [5, 101, 0, 7, 102]},
                                   {"ID": 11, "FunctionType": 2, "Param": [0, 8]},
                                   {"ID": 12, "FunctionType": 1, "Param": [1, 103]},
                                   {"ID": 20, "FunctionType": 2, "Param": [8, 9]},
                                   {"ID": 21, "FunctionType": 4, "Param": [1]},
                                   {"ID": 30, "FunctionType": 3, "Param": [4]}])")
        .Set<row::QuestBase>(R"([{"ID": 101, "Target": "Recruit", "TargetParam": [1], "LevelRequire": -1,
                                  "PreQuest": -1},
                                 {"ID": 102, "Target": "Recruit", "TargetParam": [1], "LevelRequire": -1,
                                  "PreQuest": -1},
                                 {"ID": 104, "Target": "Recruit", "TargetParam": [1], "LevelRequire": 99,
                                  "PreQuest": -1}])");
  }

  template <class View>
  static Ref<View> Figure(std::string name) {
    // No model is loaded to supply bones, so the view's own node serves as its root bone.
    const Ref<View> view = Node::Create(std::move(name))->Add<View>();
    view->SetBone(BoneType::ROOT, view->GetNode());
    return view;
  }

  // Taking the errors empties the log, so a test has to read what the meeting logged from the
  // errors field and not from the log.
  Ref<NPCView> Meet(int32_t npc_id) {
    const Ref<NPCView> npc = Figure<NPCView>("Npc");
    npc->Init(npc_id);
    Step();
    // These figures have no model.
    errors = log.TakeErrors();
    std::erase_if(errors, [](const std::string& error) { return error.starts_with("Character Res is Null"); });
    return npc;
  }

  static void Report(int32_t quest, std::string_view state) {
    // The quest number serves both as the id and as the config id, so a later report on the same
    // number updates the same quest.
    StoryManager::S().UpdateStoryInfo(Make<proto::QuestInfo>("id: {} config_id: {} {}", quest, quest, state));
  }

  std::vector<std::string> errors;
};

TEST_F(Townspeople, WatchEverySecondQuestOfTheirListAndFlagTheMostTelling) {
  const Ref<NPCView> baker = Meet(1);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("duplicated npc func type 1")));
  EXPECT_THAT(baker->OnWatchQuests(), Optional(ElementsAre(101, 102)));
  // Quests 101 and 102 can both be taken, having no level or earlier quest to wait for.
  EXPECT_EQ(baker->eMarkState, EMarkState::Bang);
  EXPECT_TRUE(baker->goTanHao->IsActive());

  // The target is 1, so a value of 1 completes the quest. Its mark outranks the one for 102, which
  // could still be taken.
  Report(101, "status: QST_Doing value: 1");  // done, and to be handed in
  Step();
  EXPECT_EQ(baker->eMarkState, EMarkState::QuestionSuccess);
  EXPECT_TRUE(baker->goQuestionMarkComplete->IsActive());
  EXPECT_FALSE(baker->goTanHao->IsActive());

  Report(101, "status: QST_SUCCESS");
  // No value is reported, so 102 is under way but unfinished and gets the lesser question mark.
  Report(102, "status: QST_Doing");
  Step();
  EXPECT_EQ(baker->eMarkState, EMarkState::QuestionFail);
  EXPECT_THAT(baker->OnWatchQuests(), Optional(ElementsAre(102)));
  // A present but empty list means that the function exists and nothing matches. Someone without
  // the function gives nullopt, as the grocer does for quests.
  EXPECT_THAT(baker->OnWatchNotTakeQuests(), Optional(ElementsAre()));
  EXPECT_THAT(baker->OnWatchEvents(), Optional(ElementsAre(8)));
  EXPECT_EQ(baker->EventNum(), 2);

  baker->HideMark();
  EXPECT_FALSE(baker->goQuestionMarkGray->IsActive());
}

TEST_F(Townspeople, EventsAndShopsCountWithoutASign) {
  const Ref<NPCView> grocer = Meet(2);
  EXPECT_EQ(grocer->eMarkState, EMarkState::Dots);
  EXPECT_TRUE(grocer->HasEvents());
  EXPECT_FALSE(grocer->goTanHao->IsActive());
  EXPECT_EQ(grocer->OnWatchQuests(), std::nullopt);
  EXPECT_EQ(grocer->OnWatchDialogs(), std::nullopt);

  // Both quests must be finished before the guard is met, or their mark would take the place of
  // the dots.
  Report(101, "status: QST_SUCCESS");
  Report(102, "status: QST_SUCCESS");
  const Ref<NPCView> guard = Meet(3);
  EXPECT_EQ(guard->eMarkState, EMarkState::Dots);  // the quests are all done, and its dialog waits
  EXPECT_THAT(guard->OnWatchDialogs(), Optional(ElementsAre(4)));
}

TEST_F(Townspeople, AQuestWithoutARowNeverQualifies) {
  tables->Set<row::NPCFunction>(R"([{"ID": 10, "FunctionType": 1, "Param": [1, 404, 1, 104]}])");
  const Ref<NPCView> stranger = Meet(1);
  EXPECT_EQ(stranger->eMarkState, EMarkState::Null);
  EXPECT_THAT(stranger->OnWatchQuests(), Optional(ElementsAre()));
  // This list keeps the quest without a row and the one whose level is too high, though neither
  // may be offered.
  EXPECT_THAT(stranger->OnWatchNoSuccessQuests(), Optional(ElementsAre(404, 104)));
  EXPECT_THAT(errors, testing::Contains(HasSubstr("No found Quest:404")));
  log.TakeErrors();
}

TEST_F(Townspeople, APetWhoseMasterIsGoneLeavesWithoutReadingIt) {
  const Ref<CastleRiskerView> master = Figure<CastleRiskerView>("Master");
  const Ref<NPCView> pet = Meet(2);
  pet->isPet = true;
  pet->master = master;
  // The master goes at once while the pet still refers to it, so the pet's next update has to
  // check before it reads. The pet's own reference then turns null.
  master->GetNode().DestroyNow();
  Step(2);
  EXPECT_FALSE(pet);
}

TEST_F(Townspeople, APlaceWithoutARowOrAMapSpawnsNothing) {
  NpcSpawn(1).SetSpawnId(404).Spawn(UAppliaction::S());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No found 404 in npcspawn")));
  // Now the row is found, so the spawn gets as far as looking for a map, which this scene does not
  // have.
  tables->Set<row::NpcSpawn>(R"([{"ID": 5, "Zone": 3, "MapIndex": 1}])");
  NpcSpawn(1).SetSpawnId(5).Spawn(UAppliaction::S());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("has no map to stand on")));
}

TEST(SpeechBubble, KeepsEmojiTagsWholeAndReadsBadOnesAsPlainText) {
  const SpeechWrap wrap{.measure = [](std::string_view letters) { return static_cast<float>(letters.size()); },
                        .line_width = 4,
                        .emoji_width = 2};
  // Traced with a width of 4: "ab" and a tag make 2 + 2 = 4, so the "c" breaks. "[-#x]" still
  // counts as a tag, 1 + 2 + 1 = 4. A negative number or one too large to read makes plain
  // letters, which may be split: the 9 that breaks the line is free, so the second line holds
  // five.
  struct Case {
    std::string_view text, wrapped;
  };
  // A letter that breaks a line is not counted on the new one; a closing bracket stays on its line.
  for (const Case& each :
       {Case{"abcdef", "abcd\nef"}, Case{"ab[1#smile]c", "ab[1#smile]\nc"}, Case{"abc[#x]", "abc\n[#x]"},
        Case{"a[-#x]b", "a[-#x]b"}, Case{"ab[-1#x]", "ab[-\n1#x]"}, Case{"[99999999999#x]", "[999\n99999\n999#x]"}}) {
    EXPECT_EQ(wrap.Apply(each.text), each.wrapped) << each.text;
  }
}

TEST(SpeechBubble, NeverBeginsALineWithAClosingMarkOrABlank) {
  SpeechWrap wrap{.measure = [](std::string_view) { return 1.f; }, .line_width = 4, .emoji_width = 2};
  struct Case {
    std::string_view text, wrapped;
  };
  // Closing marks may run past the width: the full stop is a fifth letter on a line of 4, and "!?"
  // goes two over.
  for (const Case& each : {Case{"小心地板。", "小心地板。"}, Case{"小心地板，我刚扫过。", "小心地板，\n我刚扫过。"},
                           Case{"abcd!?", "abcd!?"}, Case{"abcdefgh", "abcd\nefgh"}}) {
    EXPECT_EQ(wrap.Apply(each.text), each.wrapped) << each.text;
  }
  // Now lines break at blanks and the blank gives way to the break. "swept" has five letters on a
  // width of 4 and still stays whole.
  wrap.keeps_words = true;
  for (const Case& each : {Case{"just swept it.", "just\nswept\nit."}, Case{"a b c d e", "a b c\nd e"}}) {
    EXPECT_EQ(wrap.Apply(each.text), each.wrapped) << each.text;
  }
}

// As in every other text of the game: an opening mark goes to the next line with what it opens, and no closing one,
// of quotes and titles too, starts a line.
TEST(SpeechBubble, KeepsItsMarksWithWhatTheyOpenAndClose) {
  // This measures characters and not bytes, since one Chinese character takes three bytes in
  // UTF-8.
  const SpeechWrap wrap{
      .measure = [](std::string_view letters) { return static_cast<float>(engine::DecodeUtf8(letters).size()); },
      .line_width = 4};
  struct Case {
    std::string_view text, wrapped;
  };
  // In the first case the opening quote would fit as the fourth letter, but what follows would
  // not, so the quote moves down with it.
  for (const Case& each :
       {Case{"他说：“走吧”", "他说：\n“走吧”"}, Case{"我去读《三国》", "我去读\n《三国》"},
        Case{"小心地板》", "小心地板》"}, Case{"小心地板”", "小心地板”"}, Case{"好的好的～", "好的好的～"}}) {
    EXPECT_EQ(wrap.Apply(each.text), each.wrapped) << each.text;
  }
}

TEST(SpeechBubble, KeepsTheLettersThatAWordJoinerTiesOnOneLine) {
  const SpeechWrap wrap{.measure =
                            [](std::string_view letters) {
                              // The joiner has no width of its own, so it must not use up room on
                              // the line.
                              return static_cast<float>(std::ranges::count_if(
                                  engine::DecodeUtf8(letters), [](char32_t code) { return code != U'\u2060'; }));
                            },
                        .line_width = 4};
  EXPECT_EQ(wrap.Apply("一栋新房子"), "一栋新房\n子");
  // The break would fall between the two tied letters, so the first moves down too and leaves a
  // line of three.
  EXPECT_EQ(wrap.Apply("一栋新房\u2060子"), "一栋新\n房\u2060子");
  EXPECT_EQ(wrap.Apply("“房\u2060子”"), "“房\u2060子”");
}

TEST(SpeechBubble, ABalancedOneLeavesNoWordAloneOnItsLastLineAndTakesNoMoreLines) {
  SpeechWrap wrap{.measure = [](std::string_view) { return 1.f; }, .line_width = 16, .keeps_words = true};
  // Filled greedily, the first line takes "and" as well. Balancing below moves it down and still
  // needs two lines.
  EXPECT_EQ(wrap.Apply("For the castle and the king!"), "For the castle and\nthe king!");
  wrap.balances = true;
  struct Case {
    std::string_view text, wrapped;
  };
  for (const Case& each : {Case{"For the castle and the king!", "For the castle\nand the king!"},
                           Case{"Stew's on! Come and get it!", "Stew's on! Come\nand get it!"},
                           Case{"For the castle!", "For the castle!"}}) {
    EXPECT_EQ(wrap.Apply(each.text), each.wrapped) << each.text;
  }
  wrap.keeps_words = false;
  // Without whole words the balance is by letters: 19 split into 9 and 10 instead of 16 and 3, and
  // the letter that starts the second line is not counted.
  for (const Case& each :
       {Case{"abcdefghijklmnopqrs", "abcdefghi\njklmnopqrs"},
        Case{"小心地板，我刚扫过。我刚扫过，小心地板。", "小心地板，我刚扫过。\n我刚扫过，小心地板。"}}) {
    EXPECT_EQ(wrap.Apply(each.text), each.wrapped) << each.text;
  }
}

TEST(MonsterFadeOut, GoesFromWholeToGoneAndNeverDividesByZero) {
  struct Case {
    float cur_time, hidden_time, alpha;
  };
  // Alpha is 1 - time / duration, held at 0 from the end on: 3 of 2 gives 0 and not -0.5. A
  // duration of 0 counts as gone at once.
  for (const Case& each : {Case{0, 2, 1}, Case{1, 2, 0.5f}, Case{2, 2, 0}, Case{3, 2, 0}, Case{0, 0, 0}}) {
    const float alpha = MonsterFadeOutEffect::AlphaAt(each.cur_time, each.hidden_time);
    EXPECT_FLOAT_EQ(alpha, each.alpha) << each.cur_time << " of " << each.hidden_time;
  }
}

}  // namespace
}  // namespace test
